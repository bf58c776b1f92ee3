// What another program did to the appointment while the window was open.
#include "entry/detarv.h"
#include "shared/core/contexte.h"
#include "shared/kit/mini_97.h"

bool detarv::par_dessus_hote()
{
    if (!m_releve || ctx.num_rv == 0)
        return true;
    const Resultat<Releve::Ecart> ecart = m_releve->relit(ctx.fichiers.rv);
    if (!ecart) {
        m_occupe = false;
        if (mini_97::quitte_sans_enregistrer(ctx, this, ecart.echec()))
            sortie();
        return false;
    }
    if (ecart->inchange())
        return true;
    if (mini_97::question(ctx, this, 4, ecart->question()) != mini_97::reponse_valider) {
        sortie(); // left as the other program left it
        return false;
    }
    // Gone from the file: saved again as a new appointment, after the last one
    // present, never at its old place past the end.
    if (ecart->nouvelle_entree)
        ctx.num_rv = 0;
    return true;
}
