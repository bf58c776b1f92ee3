/*
 * Finds and writes weekly note records in a file whose record 1 holds the count of entries. A week
 * is named by its Monday, and its key is "SE:" followed by the date as yyMMdd, which makes nine
 * characters. cherche returns the first of records 2 to count + 1 whose key starts with that key,
 * and reecrit and ajoute store the text and two colours.
 */
#include "note_semaine.h"

#include <algorithm>

#include "shared/evenements.h"
#include "shared/fichiers.h"
#include "shared/texte.h"

namespace note_semaine {

using namespace fiche_rv;

QDate lundi(const QDate &d)
{
    // dayOfWeek runs from 1 on Monday to 7 on Sunday, so a Sunday steps back 6 days.
    return d.addDays(1 - d.dayOfWeek());
}

QString cle(const QDate &l)
{
    return QStringLiteral("SE:") + l.toString(QStringLiteral("yyMMdd"));
}

trouvee cherche(FichierEnreg &f, const QString &c)
{
    trouvee t;
    const QByteArray voulue = texte::encode(c);
    const qint64 n = std::max<qint32>(0, f.lit(1).entier(rv_nombre));
    Parcours p(f, 2, n + 1);
    if (voulue.size() != 9)
        return t; // a key of another length never equals nine characters
    while (p.suivant()) {
        if (p.octets(rv_cle).startsWith(voulue)) {
            // The index is the record number less one, and reecrit writes back at index + 1;
            // ajoute writes at n + 1 and hands back n as the index, so the three agree.
            t.index = int(p.numero() - 1);
            t.enreg = p.enreg();
            break;
        }
    }
    return t;
}

namespace {
void remplit(Enreg &e, const QString &texte, qint32 fond, qint32 couleur_texte)
{
    e.setTexte(rv_texte, texte);
    e.setEntier(rv_couleur, fond);
    e.setEntier(rv_cadre, couleur_texte);
}
} // namespace

Enreg reecrit(FichierEnreg &f, int index, const QString &texte, qint32 fond, qint32 couleur_texte)
{
    Enreg e = f.lit(qint64(index) + 1);
    remplit(e, texte, fond, couleur_texte);
    f.ecrit(qint64(index) + 1, e);
    laisse_evenements();
    return e;
}

Enreg ajoute(FichierEnreg &f, const QString &c, const QString &texte, qint32 fond, qint32 couleur_texte, int *index)
{
    const qint64 n = reserve_entree(f, rv_nombre);
    laisse_evenements();
    Enreg e = vierge();
    e.setTexte(rv_cle, c);
    remplit(e, texte, fond, couleur_texte);
    f.ecrit(n + 1, e);
    laisse_evenements();
    if (index)
        *index = int(n);
    return e;
}

} // namespace note_semaine
