#pragma once
// Before a window writes back a record it read: the record is read again and
// what another program did to it since is weighed by its Releve. The salon is
// asked about what both changed (or, for a deletion, about every change), and
// told what stops the write: an appointment moved to another staff member, a
// record gone that cannot come back as a new one, another record at its place
// while it is nowhere else in the file. A record the file now holds at another
// place is weighed there, and written there (Reponse::ecart.entree). After every answer the
// record is read again, and asked about again while something new appears, so
// that nothing changed during a question is written over.
#include <QString>

#include "shared/core/releve.h"
#include "shared/core/resultat.h"

class ContexteLivre;
class FichierEnreg;
class QWidget;

namespace relecture {

// The words of one act: the end of its question, and what is said when nothing
// is done; whether a record gone from the file may be written as a new entry.
struct Mots {
    QString question;
    QString rien;
    bool ajout = false;
};
inline Mots enregistrer(bool ajout)
{
    return {QStringLiteral("Enregistrer quand même\u00A0?"), QStringLiteral("Rien n'est enregistré."), ajout};
}
inline Mots effacer()
{
    return {QStringLiteral("Effacer quand même\u00A0?"), QStringLiteral("Rien n'est effacé."), false};
}
inline Mots annuler()
{
    return {QStringLiteral("Annuler quand même\u00A0?"), QStringLiteral("Rien n'est annulé."), false};
}

struct Reponse {
    bool ecrire = false; // false: the file is left as it stands (ecart.maintenant)
    // What to write: ecart.a_ecrire in its record, or a new entry when
    // ecart.nouvelle_entree.
    Releve::Ecart ecart;
};

// Reads the record of `releve` again from `f` and settles what to write for
// `voulu` (see Releve::compare) until the salon has nothing left to answer; a
// failed reading is answered. `releve` is left on the record last accepted.
Resultat<Reponse> relit(ContexteLivre &ctx, QWidget *parent, Releve &releve, FichierEnreg &f, Enreg voulu,
                        Releve::Acte acte, const Mots &mots);

} // namespace relecture
