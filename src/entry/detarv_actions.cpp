// The appointment window's buttons (save, delete, clear, change of date), its
// colour palette and its ways out.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "entry/core/ancien_rappel.h"
#include "entry/core/carte_rv.h"
#include "entry/core/mobile.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/sms.h"
#include "entry/core/temps_rv.h"
#include "entry/detarv.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/texte.h"
#include "shared/kit/date_97.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

bool detarv::eventFilter(QObject *o, QEvent *e)
{
    if ((o == duree || o == Text2) && e->type() == QEvent::FocusOut) {
        // Only a move of the focus inside the window counts, not another window
        // (a message box) taking it; and only a duration typed sets the end: the
        // box passed through leaves the times as they are.
        const auto r = static_cast<QFocusEvent *>(e)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
            return false;
        if (o == Text2)
            normalise_mobile();
        else if (m_duree_tapee)
            calcul_fin();
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress && o == Picture1) {
        // Any mouse button picks the colour.
        clic_palette(static_cast<QMouseEvent *>(e)->position().toPoint());
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && saisie_tactile(o))
        return true;
    if (e->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(e);
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || m->button() != Qt::LeftButton || !w->rect().contains(m->position().toPoint()))
            return false;
        const int i = w->property("index").toInt();
        if (o == Picture3 || o == picture4) {
            m_apres_midi = o == picture4;
            analyse_per();
        } else if (o == sheur.at(size_t(i))) {
            clic_heure(i);
        } else if (o == sminu.at(size_t(i))) {
            clic_minute(i);
        } else {
            return false;
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void detarv::keyPressEvent(QKeyEvent *e)
{
    // Neither Escape nor Enter closes the window.
    e->accept();
}

void detarv::closeEvent(QCloseEvent *e)
{
    if (!m_sortie)
        e->ignore();
}

void detarv::reject() {}

void detarv::sortie()
{
    m_sortie = true;
    ctx.num_rv = 0;
    accept();
}

void detarv::pose_couleur(qint32 c)
{
    m_couleur = c;
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, ecran::couleur(c));
    Text1->setPalette(p);
}

void detarv::clic_palette(QPoint pos)
{
    const QImage palette = icc::lib().image_palette();
    if (!palette.valid(pos))
        return;
    const QColor c = palette.pixelColor(pos);
    const qint32 v = ecran::valeur_couleur(c);
    if (c.alpha() == 0 || v == 0)
        return; // black is not an appointment colour
    pose_couleur(v);
}

Resultat<bool> detarv::sauve_rv()
{
    rv_fichier::Saisie s;
    s.jour = ctx.date_courante.date();
    s.heure_debut = Combo1->currentText();
    s.minute_debut = Combo2->currentText();
    s.heure_fin = Combo3->currentText();
    s.minute_fin = Combo4->currentText();
    s.texte = Text1->toPlainText();
    s.texte_lu = m_texte_lu;
    s.couleur = m_couleur;
    s.cadre = Check1->isChecked();
    s.duree = duree->text();
    s.temps_lus = temps_lus();
    s.cadre_lu = m_releve && Check1->isChecked() == m_cadre_lu;
    s.plafond_duree = plafond_duree();
    s.client = m_client;
    // The number as stored: the key and the queue line hold the same one, the
    // one the SMS manager looks for.
    s.mobile = mobile::normalise(Text2->text());
    // The reminder queued under the key the file holds, when this save stores
    // another: settled right before the write.
    AncienRappel ancien({}, {}, {}, {}); // none for a new appointment
    bool gestionnaire = false;
    const Resultat<std::optional<rv_fichier::Sauvegarde>> r = ecrit_rv(s, ancien, gestionnaire);
    if (!r || !*r) {
        remet_ancien_rappel(ancien);
        return r ? Resultat<bool>(false) : Resultat<bool>(r.echec());
    }
    ctx.num_rv = (*r)->num;
    ctx.cle_sms = (*r)->cle_sms;
    rappel(s, ancien, gestionnaire);
    return true;
}

void detarv::clic_valid()
{
    if (m_occupe)
        return;
    // The button takes no focus: a time still in the typing is taken in here.
    prend_saisies();
    if (!heures_acceptees() || !mobile_accepte())
        return; // an impossible time or number: nothing is written, the window stays as typed
    m_occupe = true;
    if (!texte::trim_blancs(Text1->toPlainText()).isEmpty()) {
        const Resultat<bool> ecrit = sauve_rv();
        if (!ecrit) {
            // Nothing written: the window stays open on what was typed, unless
            // the salon chooses to leave without saving.
            m_occupe = false;
            if (mini_97::quitte_sans_enregistrer(ctx, this, ecrit.echec()))
                sortie();
            return;
        }
        if (!*ecrit) {
            sortie(); // left as another program left it
            return;
        }
    }
    ctx.num_rv = 0;
    // The card is the host program's: the appointment stands without it.
    if (Statut c =
            carte_rv::ecrit_rendez_vous(ctx.fichiers.carte, Label4->text(), temps_rv::texte_cle(Combo1->currentText()),
                                        temps_rv::texte_cle(Combo2->currentText()));
        !c)
        mini_97::echec(ctx, this, c.echec());
    sortie();
}

void detarv::clic_annul()
{
    if (m_occupe)
        return;
    if (ctx.num_rv == 0) {
        sortie();
        return;
    }
    m_occupe = true;
    if (mini_97::question(ctx, this, 4, QStringLiteral("Confirmez l'effacement du rendez-vous ?")) != 6) {
        m_occupe = false;
        return;
    }
    const Resultat<Effacement> efface = efface_rv();
    if (!efface) {
        // Nothing deleted: the window stays open on the appointment, unless the
        // salon chooses to leave it as it is.
        m_occupe = false;
        if (mini_97::quitte_sans_enregistrer(ctx, this, efface.echec()))
            sortie();
        return;
    }
    if (*efface == Effacement::laisse) {
        sortie(); // left as another program left it
        return;
    }
    if (*efface == Effacement::fait)
        ctx.laisse_evenements();
    ctx.num_rv = 0;
    // Deleted, by the salon or already by another program: its reminder goes.
    annule_rappel_efface();
    sortie();
}

void detarv::clic_annull()
{
    if (m_occupe)
        return;
    m_occupe = true;
    const int r = mini_97::question(ctx, this, 4,
                                    QStringLiteral("Confirmez l'effacement du texte et du détail des prestations ?"));
    m_occupe = false;
    if (r != 6)
        return;
    Text1->clear();
    m_duree_a_remplacer = true;
    ecrit_duree(QString::number(ctx.duree_rv));
    calcul_fin(); // the end shown is the one saved with this duration
    Text1->setFocus();
    ctx.laisse_evenements();
}

void detarv::clic_corr()
{
    if (m_occupe)
        return;
    m_occupe = true;
    const std::optional<QDate> jour = fenetres::ouvre<date_97>(ctx, this);
    m_occupe = false;
    if (!jour)
        return;
    ctx.date_courante = QDateTime(*jour, QTime(0, 0));
    Label4->setText(ecran::date_longue(*jour));
    ctx.laisse_evenements();
}
