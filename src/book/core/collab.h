#pragma once
// The staff list lien_pladox.txt written by the host program.
#include <QString>

class ContexteLivre;

enum class LectureCollab { ok, absente, illisible, trop_de_lignes, numero_invalide };

// Reads the staff list into tab_collab, tab_collab_num and nb_collab (cleared
// first). Stops at the first fault and says which; `raison` receives the
// system's reason when the list cannot be read.
LectureCollab lit_liste_collab(ContexteLivre &ctx, const QString &chemin = QStringLiteral("lien_pladox.txt"),
                               QString *raison = nullptr);

// The message shown when the staff list cannot be used.
QString message_collab(LectureCollab r, const QString &raison = {});

// The staff number of a staff line: the numeric value of its first two characters.
int numero_collab(const QString &ligne);
