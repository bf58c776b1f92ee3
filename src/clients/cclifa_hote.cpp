// What another program did to the client while the card was open.
#include "clients/cclifa.h"
#include "shared/core/contexte.h"
#include "shared/kit/mini_97.h"

void cclifa::ferme_sans_ecrire()
{
    m_fin = true;
    QDialog::done(Rejected);
}

bool cclifa::par_dessus_hote()
{
    if (!m_releve)
        return true;
    const Resultat<Releve::Ecart> ecart = m_releve->relit(ctx.fichiers.clients);
    if (!ecart) {
        if (mini_97::quitte_sans_enregistrer(ctx, this, ecart.echec()))
            ferme_sans_ecrire();
        return false;
    }
    if (ecart->inchange())
        return true;
    if (ecart->etat == Releve::Etat::absent) {
        // The card cannot add a client: the host program numbers them.
        (void)mini_97::question(ctx, this, 0, ecart->message + QStringLiteral("\n\nRien n'est enregistré."));
        ferme_sans_ecrire();
        return false;
    }
    if (mini_97::question(ctx, this, 4, ecart->question()) == mini_97::reponse_valider)
        return true;
    ferme_sans_ecrire();
    return false;
}
