// What another program did to the note while the editor was open.
#include "entry/saisnote.h"
#include "shared/core/contexte.h"
#include "shared/kit/mini_97.h"

Resultat<saisnote::Hote> saisnote::suite_hote()
{
    if (!m_releve || ctx.num_note == 0)
        return Hote::ecrire;
    Statut s = ctx.ouvre_notes();
    Resultat<Releve::Ecart> ecart = s ? m_releve->relit(ctx.fichiers.notes) : Resultat<Releve::Ecart>(s.echec());
    ctx.fichiers.notes.ferme();
    if (!ecart)
        return ecart.echec();
    if (ecart->inchange())
        return Hote::ecrire;
    if (mini_97::question(ctx, this, 4, ecart->question()) != mini_97::reponse_valider) {
        // The answer is the note as the file now holds it.
        m_ecrit = ecart->etat == Releve::Etat::change ? ecart->maintenant.texte(fiche_rv::rv_texte) : QString();
        return Hote::laisser;
    }
    return ecart->nouvelle_entree ? Hote::nouvelle : Hote::ecrire;
}
