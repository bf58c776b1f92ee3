// The appointment window's reminder: the one it queues when it saves, and the
// one the appointment had under its former key.
#include <QLineEdit>

#include "entry/core/ancien_rappel.h"
#include "entry/core/mobile.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "entry/verifsmss.h"
#include "shared/core/contexte.h"
#include "shared/kit/limite_saisie.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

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
            (void)mini_97::question(
                ctx, this, 0,
                file.echec().message()
                    + QStringLiteral("\n\nLe rendez-vous est enregistré, mais son rappel SMS ne partira pas."));
        } else if (*file) {
            fenetres::ouvre<verifsmss>(ctx, this, s.mobile, gestionnaire ? ancien.cle() : QString());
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
    if (const std::optional<QString> non = AncienRappel::annule_efface(ctx, m_cle_sms_rv, m_mobile_lu))
        (void)mini_97::question(ctx, this, 0, *non);
}

void detarv::montre_mobile()
{
    // The line queued under the key holds the number whole (the key keeps its
    // first 10 characters), whether or not the appointment has a client.
    // Without one, a client's telephone is shown already; else the key's.
    // Without the SMS files (no SMS module here) there is no queue to read and
    // nothing to tell.
    if (ctx.sms_ok) {
        const Resultat<QString> en_file = sms::mobile_en_file(ctx.fichiers, m_cle_sms_rv);
        if (!en_file)
            mini_97::echec(ctx, this, en_file.echec());
        m_mobile_lu = en_file.valeur_ou({});
    }
    if (!m_mobile_lu.isEmpty())
        limite_saisie::montre(Text2, m_mobile_lu);
    else if (m_client == 0)
        limite_saisie::montre(Text2, mobile::normalise(m_cle_sms_rv.left(10)));
}

void detarv::montre_telephone(const QString &telephone)
{
    limite_saisie::montre(Text2, mobile::du_telephone(telephone));
}

void detarv::normalise_mobile()
{
    // A number that cannot be stored stays as typed, for Valider to name it.
    if (!mobile::valable(Text2->text()))
        return;
    const QString n = mobile::normalise(Text2->text());
    if (n != Text2->text())
        limite_saisie::montre(Text2, n);
}

bool detarv::mobile_accepte()
{
    const std::optional<QString> refus = mobile::refus(Text2->text());
    if (refus)
        (void)mini_97::question(ctx, this, 0, *refus);
    else
        normalise_mobile();
    return !refus;
}
