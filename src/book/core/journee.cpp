/*
 * Reads one day's or one week's appointments from an appointment file in a single pass, after
 * checking the header's count against the file's length. repare_compte reads record 1 and compares
 * its count with the number of fixed-length records after it. If the file holds more, it raises
 * the count and writes it back, unless the file is read only. The loaders call repare_compte first
 * and pass its count to parcourt_jours. That walks records 2 to nb + 1 and hands each record whose
 * key falls on a wanted day to a callback, with the day's index. charge_journee puts the day's
 * list and count into the context.
 */
#include "book/core/journee.h"

#include <algorithm>
#include <limits>

#include "shared/core/contexte.h"
#include "shared/core/parcours.h"
#include "shared/core/texte.h"

Resultat<qint64> repare_compte(FichierEnreg &f, Statut *ecriture)
{
    Resultat<Enreg> tete = f.lit(1);
    if (!tete)
        return tete.echec();
    qint64 nb = tete->entier(fiche_rv::rv_nombre);
    // Records after the header, fractional when a record is cut short: with 512-byte records, a
    // 5376-byte file gives 10.5 - 1 = 9.5.
    const double c = double(f.longueurOctets()) / fiche_rv::longueur - 1;
    // The count is only ever raised; a count already at or above the file's length is kept as
    // read.
    if (c > double(nb)) {
        // Capped to fit the 32-bit field it is stored in.
        nb = std::min<qint64>(texte::arrondi(c), std::numeric_limits<qint32>::max());
        tete->setEntier(fiche_rv::rv_nombre, qint32(nb));
        // A read-only file keeps the raised count in memory only, and `ecriture` is left
        // untouched.
        if (!f.lecture_seule()) {
            Statut s = f.ecrit(1, *tete);
            if (ecriture)
                *ecriture = s;
        }
    }
    return nb;
}

namespace {
// One pass over the entries, handing each record of one of the wanted days to
// `prend` with the day's index.
template <class Prend>
Statut parcourt_jours(FichierEnreg &f, qint64 nb, const QList<JourCle> &jours, Prend prend)
{
    // Entry n sits at record n + 1, so entries 1..nb are records 2..nb + 1; a negative nb gives
    // the empty range 2..1.
    Parcours p(f, 2, std::max<qint64>(0, nb) + 1);
    while (p.suivant()) {
        const char *o = p.octets();
        for (qsizetype j = 0; j < jours.size(); ++j) {
            if (jours[j].de(o + fiche_rv::rv_cle.offset)) {
                // The record number is turned back into its entry number; the break hands a record
                // to the first matching day only.
                prend(j, RendezVous::depuis(o, p.numero() - 1));
                break;
            }
        }
    }
    return p.statut();
}
} // namespace

Resultat<QList<RendezVous>> rv_du_jour(FichierEnreg &f, qint64 nb, const QDate &jour)
{
    QList<RendezVous> l;
    const Statut s =
        parcourt_jours(f, nb, {JourCle(jour)}, [&l](qsizetype, RendezVous rv) { l.append(std::move(rv)); });
    if (!s)
        return s.echec();
    return l;
}

Resultat<Journee> charge_jour(FichierEnreg &f, const QDate &jour)
{
    Journee j;
    const Resultat<qint64> nb = repare_compte(f, &j.reparation);
    if (!nb)
        return nb.echec();
    j.nb_rv = *nb;
    Resultat<QList<RendezVous>> rv = rv_du_jour(f, j.nb_rv, jour);
    if (!rv)
        return rv.echec();
    j.rv = std::move(*rv);
    return j;
}

Resultat<Semaine> charge_semaine(FichierEnreg &f, const QDate &lundi)
{
    Semaine sem;
    const Resultat<qint64> nb = repare_compte(f, &sem.reparation);
    if (!nb)
        return nb.echec();
    sem.nb_rv = *nb;
    QList<JourCle> jours;
    for (int i = 0; i < 7; ++i)
        jours.append(JourCle(lundi.addDays(i)));
    const Statut s = parcourt_jours(f, sem.nb_rv, jours,
                                    [&sem](qsizetype j, RendezVous rv) { sem.jours[size_t(j)].append(std::move(rv)); });
    if (!s)
        return s.echec();
    return sem;
}

Statut charge_journee(ContexteLivre &ctx)
{
    // Emptied first, so that a failed read leaves no list from an earlier day.
    ctx.tab_rv_jour.clear();
    Resultat<Journee> j = charge_jour(ctx.fichiers.rv, ctx.date_courante.date());
    if (!j)
        return j.statut();
    ctx.nb_rv = j->nb_rv;
    ctx.tab_rv_jour = std::move(j->rv);
    // Success unless the repair's write of record 1 failed; the list and count are set either way.
    return j->reparation;
}
