// The appointment window's reminder: the one it queues when it saves, and the
// one the appointment had under its former key.
#include <QLineEdit>

#include "entry/core/ancien_rappel.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "entry/verifsmss.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/limite_saisie.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

Statut detarv::annule_ancien_rappel(AncienRappel &ancien, bool gestionnaire)
{
    const Statut s = ancien.annule(ctx, gestionnaire);
    if (s || mini_97::question(ctx, this, 4, ancien.question_enregistrer(s.echec())) == mini_97::reponse_valider)
        return {};
    return s;
}

void detarv::remet_ancien_rappel(AncienRappel &ancien)
{
    if (Statut s = ancien.remet(ctx); !s)
        (void)mini_97::question(ctx, this, 0, ancien.non_remis(s.echec()));
}

void detarv::rappel(const rv_fichier::Saisie &s, AncienRappel &ancien, bool gestionnaire)
{
    // The reminder, when reminders are on; the SMS manager then shows the
    // messages of this mobile number. The appointment stands even when its
    // reminder cannot be queued: the salon is told so.
    bool montre = false;
    if (ctx.sms_ok && !ctx.cle_sms.isEmpty()) {
        const Resultat<bool> file =
            sms::met_en_file(ctx, {s.jour, s.heure_debut, s.minute_debut, s.mobile, ctx.cle_sms});
        if (!file) {
            mini_97::echec(ctx, this, file.echec());
        } else if (*file) {
            fenetres::ouvre<verifsmss>(ctx, this, ctx.cle_sms.left(10), gestionnaire ? ancien.cle() : QString());
            montre = true;
        }
    }
    // The manager was to show the former key's messages and did not open.
    if (gestionnaire && !montre) {
        if (Statut a = ancien.annule(ctx, false); !a)
            (void)mini_97::question(ctx, this, 0, ancien.non_annule(a.echec()));
    }
}

void detarv::annule_rappel_efface()
{
    if (const std::optional<QString> non = AncienRappel::annule_efface(ctx, m_cle_sms_rv))
        (void)mini_97::question(ctx, this, 0, *non);
}

void detarv::montre_mobile()
{
    // The line queued under the key holds the number whole (the key keeps its
    // first 10 characters), whether or not the appointment has a client.
    // Without one, a client's telephone is shown already; else the key's.
    // Without the SMS files (no SMS module here) there is no queue to read and
    // nothing to tell.
    QString mobile;
    if (ctx.sms_ok) {
        const Resultat<QString> en_file = sms::mobile_en_file(ctx.fichiers, m_cle_sms_rv);
        if (!en_file)
            mini_97::echec(ctx, this, en_file.echec());
        mobile = en_file.valeur_ou({});
    }
    if (!mobile.isEmpty())
        limite_saisie::montre(Text2, mobile);
    else if (m_client == 0)
        limite_saisie::montre(Text2, texte::trim_blancs(m_cle_sms_rv.left(10)));
}
