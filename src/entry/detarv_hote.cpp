// The appointment written back over what another program did to it while the
// window was open.
#include "entry/detarv.h"
#include "shared/core/contexte.h"
#include "shared/kit/relecture.h"

Resultat<std::optional<rv_fichier::Sauvegarde>> detarv::ecrit_rv(rv_fichier::Saisie &s)
{
    using Ecrit = std::optional<rv_fichier::Sauvegarde>;
    FichierEnreg &f = ctx.fichiers.rv;
    if (!m_releve || ctx.num_rv == 0) {
        Resultat<rv_fichier::Sauvegarde> r = rv_fichier::sauve(f, 0, s, ctx.duree_rv, ctx.pause);
        return r ? Resultat<Ecrit>(Ecrit(*r)) : Resultat<Ecrit>(r.echec());
    }
    const Enreg voulu = rv_fichier::remplit(m_releve->lu(), s, ctx.duree_rv);
    const Resultat<relecture::Reponse> lu =
        relecture::relit(ctx, this, *m_releve, f, voulu, Releve::Acte::enregistre, relecture::enregistrer(true));
    if (!lu)
        return lu.echec();
    if (!lu->ecrire)
        return Ecrit(); // left as the other program left it
    // Gone from the file: saved again as a new appointment, after the last one
    // present, never at its old place past the end. Else written where the
    // file now holds it.
    Resultat<rv_fichier::Sauvegarde> r =
        lu->ecart.nouvelle_entree ? rv_fichier::sauve(f, 0, s, ctx.duree_rv, ctx.pause)
                                  : rv_fichier::reecrit(f, int(lu->ecart.entree), lu->ecart.a_ecrire, s, voulu);
    return r ? Resultat<Ecrit>(Ecrit(*r)) : Resultat<Ecrit>(r.echec());
}

Resultat<bool> detarv::efface_rv()
{
    FichierEnreg &f = ctx.fichiers.rv;
    Enreg voulu = m_releve->lu();
    voulu.setTexte(fiche_rv::rv_cle, rv_fichier::k_efface);
    const Resultat<relecture::Reponse> lu =
        relecture::relit(ctx, this, *m_releve, f, voulu, Releve::Acte::efface, relecture::effacer());
    if (!lu)
        return lu.echec();
    if (!lu->ecrire)
        return false;
    if (Statut s = rv_fichier::efface(f, int(lu->ecart.entree), lu->ecart.a_ecrire); !s)
        return s.echec();
    // The reminder to cancel is the one of the record deleted.
    m_cle_sms_rv = lu->ecart.a_ecrire.texte(fiche_rv::rv_cle_sms);
    return true;
}
