#pragma once
// The staff list lien_pladox.txt written by the host program.
#include <QString>

enum class LectureCollab { ok, absente, trop_de_lignes, numero_invalide };

// Reads the staff list into tab_collab, tab_collab_num and nb_collab (cleared
// first). Stops at the first fault and says which.
LectureCollab lit_liste_collab(const QString &chemin = QStringLiteral("lien_pladox.txt"));

// The message shown when the staff list cannot be used.
QString message_collab(LectureCollab r);

// The staff number of a staff line: the numeric value of its first two characters.
int numero_collab(const QString &ligne);
