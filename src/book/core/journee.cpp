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
    const double c = double(f.longueurOctets()) / fiche_rv::longueur - 1;
    if (c > double(nb)) {
        nb = std::min<qint64>(texte::arrondi(c), std::numeric_limits<qint32>::max());
        tete->setEntier(fiche_rv::rv_nombre, qint32(nb));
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
Statut parcourt_jours(FichierEnreg &f, qint64 nb, const QList<QByteArray> &cles, Prend prend)
{
    Parcours p(f, 2, std::max<qint64>(0, nb) + 1);
    while (p.suivant()) {
        const char *o = p.octets();
        for (qsizetype j = 0; j < cles.size(); ++j) {
            if (cle_du_jour(o + fiche_rv::rv_cle.offset, cles.at(j))) {
                prend(j, RendezVous::depuis(o, p.numero() - 1));
                break;
            }
        }
    }
    return p.statut();
}
} // namespace

Resultat<Journee> charge_jour(FichierEnreg &f, const QDate &jour)
{
    Journee j;
    const Resultat<qint64> nb = repare_compte(f, &j.reparation);
    if (!nb)
        return nb.echec();
    j.nb_rv = *nb;
    const Statut s = parcourt_jours(f, j.nb_rv, {cle_jour(jour).toLatin1()},
                                    [&j](qsizetype, RendezVous rv) { j.rv.append(std::move(rv)); });
    if (!s)
        return s.echec();
    return j;
}

Resultat<Semaine> charge_semaine(FichierEnreg &f, const QDate &lundi)
{
    Semaine sem;
    const Resultat<qint64> nb = repare_compte(f, &sem.reparation);
    if (!nb)
        return nb.echec();
    sem.nb_rv = *nb;
    QList<QByteArray> cles;
    for (int i = 0; i < 7; ++i)
        cles.append(cle_jour(lundi.addDays(i)).toLatin1());
    const Statut s = parcourt_jours(f, sem.nb_rv, cles,
                                    [&sem](qsizetype j, RendezVous rv) { sem.jours[size_t(j)].append(std::move(rv)); });
    if (!s)
        return s.echec();
    return sem;
}

Statut charge_journee(ContexteLivre &ctx)
{
    ctx.tab_rv_jour.clear();
    Resultat<Journee> j = charge_jour(ctx.fichiers.rv, ctx.date_courante.date());
    if (!j)
        return j.statut();
    ctx.nb_rv = j->nb_rv;
    ctx.tab_rv_jour = std::move(j->rv);
    return j->reparation;
}
