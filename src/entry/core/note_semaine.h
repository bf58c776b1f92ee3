#pragma once
// Week notes: one free text per staff member and week in the staff member's note
// file ("qo_a####.wdo", appointment records). A note is found by its key, "SE:"
// and the week's Monday written "yymmdd", on the first nine characters of rv_cle;
// the first matching entry in file order wins. Notes are never removed: an
// emptied note keeps its record with a blank text.
#include <QDate>
#include <QString>
#include <functional>

#include "shared/core/enreg.h"
#include "shared/core/resultat.h"

class FichierEnreg;

namespace note_semaine {

// Colours of a note that has none stored yet: light yellow, window text.
inline constexpr qint32 fond_defaut = 0xC0FFFF;
inline constexpr qint32 texte_defaut = couleur_systeme::texte_fenetre;

// The Monday of the week that holds `d`; a Sunday belongs to the week ending on it.
QDate lundi(const QDate &d);
// "SE:" followed by the Monday's "yymmdd" (nine characters).
QString cle(const QDate &lundi);

struct trouvee {
    int index = 0;                   // entry number (record index + 1), 0 = none
    Enreg enreg{fiche_rv::longueur}; // the entry as read
};
// The first entry among 1..count of record 1 whose key begins with `cle`.
Resultat<trouvee> cherche(FichierEnreg &f, const QString &cle);

// The note `e` with its text (bytes in the code page) and colours set.
Enreg remplit(Enreg e, const QByteArray &texte, qint32 fond, qint32 couleur_texte);

// Writes entry `index` as `e`, then lets pending events run. Returns the
// record as written.
Resultat<Enreg> reecrit(FichierEnreg &f, int index, const Enreg &e, const std::function<void()> &pause);

// Appends a note: the count of record 1 is raised and written first, pending
// events run, then the new entry is written as its record. `index` receives the
// new entry's number. Returns the record as written.
Resultat<Enreg> ajoute(FichierEnreg &f, const QString &cle, const QString &texte, qint32 fond, qint32 couleur_texte,
                       const std::function<void()> &pause, int *index = nullptr);

} // namespace note_semaine
