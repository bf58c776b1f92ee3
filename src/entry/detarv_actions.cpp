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

#include "carte_rv.h"
#include "detarv.h"
#include "sauve_rv.h"
#include "sms.h"
#include "verifsmss.h"
#include "shared/date_97.h"
#include "shared/ecran.h"
#include "shared/enreg.h"
#include "shared/evenements.h"
#include "shared/fichiers.h"
#include "shared/globales.h"
#include "shared/icc.h"
#include "shared/mini_97.h"
#include "shared/texte.h"
#include "temps_rv.h"

bool detarv::eventFilter(QObject *o, QEvent *e)
{
    if (o == Label7 && e->type() == QEvent::FocusOut) {
        // Only a move of the focus inside the window counts, not another window
        // (a message box) taking it.
        const auto r = static_cast<QFocusEvent *>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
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
            Check2->setChecked(o == picture4);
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
    g::num_rv = 0;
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

void detarv::sauve_rv()
{
    FichierEnreg &f = canaux::canal(canaux::rv);
    int num = g::num_rv;
    if (num == 0) {
        // The new entry's number stays in `num`: whatever runs while the events
        // are let through cannot change which record is written.
        num = int(reserve_entree(f, fiche_rv::rv_nombre));
        g::num_rv = num;
        laisse_evenements();
        f.ecrit(num + 1, fiche_rv::vierge());
    }
    rv_fichier::Saisie s;
    s.jour = g::date_courante.date();
    s.heure_debut = Combo1->currentText();
    s.minute_debut = Combo2->currentText();
    s.heure_fin = Combo3->currentText();
    s.minute_fin = Combo4->currentText();
    s.texte = Text1->toPlainText();
    s.couleur = m_couleur;
    s.cadre = Check1->isChecked();
    s.duree = Label7->text();
    s.client = Label14->text();
    // The mobile number without the blanks around it: the key and the queue
    // line hold the same number, the one the SMS manager looks for.
    s.mobile = texte::trim_blancs(Text2->text());
    g::cle_sms = rv_fichier::ecrit(f, num, s, g::duree_rv);

    // The reminder, when reminders are on; the SMS manager then shows the
    // messages of this mobile number.
    if (g::sms_ok && !g::cle_sms.isEmpty()
        && sms::met_en_file({s.jour, s.heure_debut, s.minute_debut, s.mobile, g::cle_sms}))
        ouvre_verifsmss(this);
}

void detarv::clic_valid()
{
    if (m_occupe)
        return;
    m_occupe = true;
    if (temps_rv::fin_a_recalculer(Combo1->currentText(), Combo2->currentText(), Combo3->currentText(),
                                   Combo4->currentText(), Label7->text(), g::duree_rv))
        calcul_fin();
    if (!texte::trim_blancs(Text1->toPlainText()).isEmpty())
        sauve_rv();
    g::num_rv = 0;
    carte_rv::ecrit_rendez_vous(Label4->text(), temps_rv::texte_cle(Combo1->currentText()),
                                temps_rv::texte_cle(Combo2->currentText()));
    sortie();
}

void detarv::clic_annul()
{
    if (m_occupe)
        return;
    if (g::num_rv == 0) {
        sortie();
        return;
    }
    m_occupe = true;
    if (mini_97::question(this, 4, QStringLiteral("Confirmez l'effacement du rendez-vous ?")) != 6) {
        m_occupe = false;
        return;
    }
    rv_fichier::efface(canaux::canal(canaux::rv), g::num_rv);
    laisse_evenements();
    g::num_rv = 0;
    if (g::sms_ok)
        annule_sms(Label8->text());
    sortie();
}

void detarv::clic_annull()
{
    if (m_occupe)
        return;
    m_occupe = true;
    const int r = mini_97::question(this, 4, QStringLiteral("Confirmez l'effacement du texte et du détail des prestations ?"));
    m_occupe = false;
    if (r != 6)
        return;
    Text1->clear();
    Label9->setText(QStringLiteral("NO"));
    Label7->setText(QString::number(g::duree_rv));
    Text1->setFocus();
    laisse_evenements();
}

void detarv::clic_corr()
{
    if (m_occupe)
        return;
    m_occupe = true;
    g::chaine_retour.clear();
    {
        date_97 d(this);
        d.exec();
    }
    m_occupe = false;
    if (texte::trim_blancs(g::chaine_retour).isEmpty())
        return;
    g::chaine_retour = ecran::date_longue(g::date_courante.date());
    Label4->setText(g::chaine_retour);
    laisse_evenements();
}
