/*
 * Finds, fills and writes week notes in an appointment-record file. cherche scans the entries for
 * the nine-byte key, remplit sets text and colours on a copy, and the note is then either
 * rewritten in place by reecrit or added by ajoute. The optional pause runs after each write, so
 * pending events are handled between file steps.
 */
#include "entry/core/note_semaine.h"

#include <algorithm>

#include "shared/core/parcours.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"

namespace note_semaine {

using namespace fiche_rv;

QDate lundi(const QDate &d)
{
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Sunday goes back 6 days.
    return d.addDays(1 - d.dayOfWeek());
}

QString cle(const QDate &l)
{
    return QStringLiteral("SE:") + cle_jour(l);
}

Resultat<trouvee> cherche(FichierEnreg &f, const QString &c)
{
    trouvee t;
    const QByteArray voulue = texte::encode(c);
    // A key not encoding to nine bytes returns an empty result (index 0) without reading the file.
    if (voulue.size() != 9)
        return t; // a key of another length never equals nine characters
    const Resultat<qint64> n = nombre_entrees(f, rv_nombre);
    if (!n)
        return n.echec();
    // Entries 1..count are records 2..count + 1, so index is the record number minus 1.
    Parcours p(f, 2, *n + 1);
    while (p.suivant()) {
        if (p.octets(rv_cle).startsWith(voulue)) {
            t.index = int(p.numero() - 1);
            t.enreg = p.enreg();
            return t;
        }
    }
    // A scan failure is returned only when no match was found before it.
    if (!p.statut())
        return p.statut().echec();
    return t;
}

// `e` is taken by value, so the caller's record is left unchanged.
Enreg remplit(Enreg e, const QByteArray &texte, qint32 fond, qint32 couleur_texte)
{
    e.setOctets(rv_texte, texte);
    e.setEntier(rv_couleur, fond);
    e.setEntier(rv_cadre, couleur_texte);
    return e;
}

Resultat<Enreg> reecrit(FichierEnreg &f, int index, const Enreg &e, const std::function<void()> &pause)
{
    if (Statut s = f.reecrit(qint64(index) + 1, e); !s)
        return s.echec();
    if (pause)
        pause();
    return e;
}

Resultat<Enreg> ajoute(FichierEnreg &f, const QString &c, const QString &texte, qint32 fond, qint32 couleur_texte,
                       const std::function<void()> &pause, int *index)
{
    Resultat<Ajout> a = f.reserve(rv_nombre);
    if (!a)
        return a.echec();
    if (pause)
        pause();
    // The new record starts blank, so every field other than the key, the text and the colours
    // keeps vierge's value.
    Enreg e = vierge();
    e.setTexte(rv_cle, c);
    e = remplit(e, texte::encode(texte), fond, couleur_texte);
    if (Statut s = a->ecrit(e); !s)
        return s.echec();
    if (pause)
        pause();
    // On any failure `index` is left untouched.
    if (index)
        *index = int(a->numero());
    return e;
}

} // namespace note_semaine
