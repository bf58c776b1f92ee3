// The appointment written back over what another program did to it while the
// window was open.
#include "entry/core/ancien_rappel.h"
#include "entry/detarv.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/relecture.h"

Resultat<std::optional<rv_fichier::Sauvegarde>> detarv::ecrit_rv(rv_fichier::Saisie &s, AncienRappel &ancien,
                                                                 bool &gestionnaire)
{
    using Ecrit = std::optional<rv_fichier::Sauvegarde>;
    FichierEnreg &f = ctx.fichiers.rv;
    if (!m_releve || ctx.num_rv == 0) {
        Resultat<rv_fichier::Sauvegarde> r = rv_fichier::sauve(f, 0, s, ctx.duree_rv, ctx.pause);
        return r ? Resultat<Ecrit>(Ecrit(*r)) : Resultat<Ecrit>(r.echec());
    }
    const Enreg voulu = rv_fichier::remplit(m_releve->lu(), s, ctx.duree_rv);
    Enreg demande = voulu;
    std::optional<QString> laissee; // the former key whose messages the salon chose to leave queued
    for (;;) {
        const Resultat<relecture::Reponse> lu =
            relecture::relit(ctx, this, *m_releve, f, demande, Releve::Acte::enregistre, relecture::enregistrer(true));
        if (!lu)
            return lu.echec();
        if (!lu->ecrire)
            return Ecrit(); // left as the other program left it
        // Gone from the file: saved again as a new entry, after the last one
        // present, never at its old place past the end; its reminder is the
        // one the window read. Else the record as the file holds it now, with
        // the salon's changes.
        const bool nouvelle = lu->ecart.nouvelle_entree;
        rv_fichier::Saisie t = s;
        Enreg e = lu->ecart.a_ecrire;
        const QString cle = nouvelle ? rv_fichier::cle_saisie(t) : rv_fichier::accorde(e, t, voulu);
        const QString lue = nouvelle ? m_cle_sms_rv : lu->ecart.maintenant.texte(fiche_rv::rv_cle_sms);
        QString ecrite = nouvelle ? cle : e.texte(fiche_rv::rv_cle_sms);
        if (texte::trim_blancs(ecrite).isEmpty())
            ecrite.clear(); // no reminder
        ancien = AncienRappel(lue, lue == m_cle_sms_rv ? m_mobile_lu : QString(), ecrite, t.mobile);
        // The appointment whose reminder this is: where the file now holds it.
        if (!nouvelle)
            ancien.exclut(f.chemin(), lu->ecart.entree);
        if (laissee == lue)
            ancien.laisse();
        gestionnaire = ancien.a_suivre() && ancien.gestionnaire_prevu(ctx);
        if (Statut a = ancien.annule(ctx, gestionnaire); !a) {
            if (mini_97::question(ctx, this, 4, ancien.question_enregistrer(a.echec())) != mini_97::reponse_valider)
                return a.echec();
            ancien.laisse();
            laissee = lue;
            if (!nouvelle) {
                // Read again after the answer: what changed meanwhile is weighed too.
                m_releve->accepte(lu->ecart);
                demande = lu->ecart.a_ecrire;
                continue;
            }
        }
        s = t;
        if (nouvelle) {
            Resultat<rv_fichier::Sauvegarde> r = rv_fichier::sauve(f, 0, s, ctx.duree_rv, ctx.pause);
            return r ? Resultat<Ecrit>(Ecrit(*r)) : Resultat<Ecrit>(r.echec());
        }
        if (Statut w = f.reecrit(lu->ecart.entree + 1, e); !w)
            return w.echec();
        return Ecrit(rv_fichier::Sauvegarde{int(lu->ecart.entree), cle});
    }
}

Resultat<detarv::Effacement> detarv::efface_rv()
{
    FichierEnreg &f = ctx.fichiers.rv;
    Enreg voulu = m_releve->lu();
    voulu.setTexte(fiche_rv::rv_cle, rv_fichier::k_efface);
    const Resultat<relecture::Reponse> lu =
        relecture::relit(ctx, this, *m_releve, f, voulu, Releve::Acte::efface, relecture::effacer());
    if (!lu)
        return lu.echec();
    // The reminder to cancel is the one of the record deleted, by the salon
    // or already by the other program.
    const auto rappel = [this](const Enreg &e) {
        const QString cle = e.texte(fiche_rv::rv_cle_sms);
        if (cle != m_cle_sms_rv)
            m_mobile_lu.clear();
        m_cle_sms_rv = cle;
    };
    if (!lu->ecrire) {
        if (lu->ecart.etat != Releve::Etat::efface)
            return Effacement::laisse;
        rappel(lu->ecart.maintenant);
        return Effacement::deja_fait;
    }
    if (Statut s = rv_fichier::efface(f, int(lu->ecart.entree), lu->ecart.a_ecrire); !s)
        return s.echec();
    rappel(lu->ecart.a_ecrire);
    return Effacement::fait;
}
