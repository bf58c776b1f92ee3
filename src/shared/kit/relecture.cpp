#include "shared/kit/relecture.h"

#include "shared/kit/mini_97.h"

namespace relecture {

Resultat<Reponse> relit(ContexteLivre &ctx, QWidget *parent, Releve &releve, FichierEnreg &f, Enreg voulu,
                        Releve::Acte acte, const Mots &mots)
{
    using Etat = Releve::Etat;
    for (;;) {
        Resultat<Releve::Ecart> e = releve.relit(f, voulu, acte);
        if (!e)
            return e.echec();
        if (e->inchange())
            return Reponse{true, std::move(*e)};
        // Nothing to ask: an appointment moved away is never written back, a
        // record gone only where it may come back as a new one, a deletion
        // already done.
        const bool deja_efface = acte == Releve::Acte::efface && e->etat == Etat::efface;
        if (e->etat == Etat::parti || e->etat == Etat::remplace || (e->etat == Etat::absent && !mots.ajout)
            || deja_efface) {
            (void)mini_97::question(ctx, parent, 0,
                                    deja_efface ? e->message : e->message + QStringLiteral("\n\n") + mots.rien);
            return Reponse{false, std::move(*e)};
        }
        if (mini_97::question(ctx, parent, 4, e->message + u'\n' + mots.question) != mini_97::reponse_valider)
            return Reponse{false, std::move(*e)};
        if (e->nouvelle_entree)
            return Reponse{true, std::move(*e)};
        releve.accepte(*e);
        voulu = e->a_ecrire;
    }
}

} // namespace relecture
