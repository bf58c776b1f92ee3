// The staff board's transfer: the appointment picked and dropped on a free
// place of a column is moved there whole, its reminder with it, before the
// appointment window opens on it. Backing out of that window leaves it moved.
#include <QLabel>

#include "book/core/pemro11_journee.h"
#include "book/pemro11.h"
#include "entry/core/transfert_rv.h"
#include "entry/detarv.h"
#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

void pemro11::transfert(int cible, int y)
{
    pose_mode(mode::normal);
    Label1->clear();
    Label1->hide();
    if (!m_pris)
        return; // nothing was picked since the board opened

    const Releve pris = *m_pris;
    m_pris.reset();
    const QDate jour = ctx.date_courante.date();
    const int heure = planning::heure_sous(y, m_geo, ctx.heure_debut);
    const QString source = nom_fichier_collab(QStringLiteral("qo_r"), m_pris_collab);
    // The old reminder is cancelled right before the copy is written. When it
    // cannot be, nothing is written: the salon chooses to move the appointment
    // all the same, leaving its old messages queued, and the move starts again
    // from the file as it then stands.
    bool laisse = false;
    for (;;) {
        std::optional<TransfertRv> t;
        Statut rappel;
        const Resultat<planning::Deplacement> r =
            planning::deplace(ctx, m_pris_collab, pris, cible, [&](const Enreg &maintenant) -> Resultat<Enreg> {
                t.emplace(ctx, maintenant, jour, heure);
                if (laisse)
                    t->laisse();
                rappel = t->annule_ancien(ctx, source, pris.entree());
                if (!rappel)
                    return rappel.echec();
                return t->copie();
            });
        if (!rappel) {
            if (mini_97::question(ctx, this, 4, t->question(rappel.echec())) != mini_97::reponse_valider)
                break;
            laisse = true;
            continue;
        }
        if (!r) {
            // Nothing moved: the messages cancelled for it go back in the queue.
            if (t)
                if (Statut s = t->remet(ctx); !s)
                    (void)mini_97::question(ctx, this, 0, t->non_remis(s.echec()));
            mini_97::echec(ctx, this, r.echec());
            break;
        }
        if (r->num == 0) {
            (void)mini_97::question(ctx, this, 0, r->refus + QStringLiteral("\n\nRien n'est transféré."));
            break;
        }
        // The appointment stands moved: its reminder is queued at its new time.
        if (const Resultat<bool> file = t->met_en_file(ctx); !file)
            (void)mini_97::question(ctx, this, 0, TransfertRv::non_mis_en_file(file.echec()));
        m_nouveau = r->num;
        fenetres::ouvre<detarv>(ctx, this);
        break;
    }
    chargement();
}
