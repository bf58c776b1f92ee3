// The settings window: loading, the clock choice, the weekday offsets, the
// template counter, the list of appointment records and the save on "Fin".
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "entry/core/ancien_rappel.h"
#include "entry/core/horloge.h"
#include "entry/core/reglages.h"
#include "entry/core/sms.h"
#include "entry/pemoutils.h"
#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/limite_saisie.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/relecture.h"

namespace {
constexpr qint32 k_fond_entete = 0xC0E0FF;

// Records 1100 to 1110 of the SMS settings file from the record 1100 and the
// template's 200 characters as read.
std::array<QString, 1 + reglages::k_nb_pieces> sms_stockes(const QString &param, const QString &modele)
{
    std::array<QString, 1 + reglages::k_nb_pieces> s;
    s[0] = param;
    for (int k = 0; k < reglages::k_nb_pieces; ++k)
        s[size_t(k) + 1] = modele.mid(20 * k, 20);
    return s;
}
const QString k_jours[7] = {QStringLiteral("Dimanche"), QStringLiteral("Lundi"), QStringLiteral("Mardi"),
                            QStringLiteral("Mercredi"), QStringLiteral("Jeudi"), QStringLiteral("Vendredi"),
                            QStringLiteral("Samedi")};

} // namespace

struct pemoutils::Reglages {
    reglages::Enregistrement stocke, initial;

    // The settings as the controls of `w` give them, those that were read only.
    static reglages::Enregistrement valeurs(const pemoutils &w);
    // The stored settings read again, those that were read at the opening.
    static Resultat<reglages::Enregistrement> relit(const pemoutils &w);
};

void pemoutils::chargement()
{
    m_reglages = std::make_shared<Reglages>();
    // 1. Frame and place: centred across the screen, at its top.
    pose_cadre(this);
    centre_haut(this);

    // 3-4. Weekday send-day offsets.
    const Resultat<QString> jours = ctx.parametres().lit(k_jour_pla);
    m_lu.jours = jours.ok();
    if (!jours)
        mini_97::echec(ctx, this, jours.echec());
    ctx.jours_decal = jours.valeur_ou({});
    if (jours)
        m_reglages->stocke.jours = *jours;
    const int largeur = ecran::px(int(texte::arrondi(6885.0 / 7)));
    for (int i = 0; i < 7; ++i) {
        g1->setColumnWidth(i, largeur);
        auto *tete = new QTableWidgetItem(k_jours[i]);
        tete->setTextAlignment(Qt::AlignCenter);
        tete->setFont(ecran::police(QStringLiteral("Arial"), 10));
        tete->setBackground(ecran::couleur(k_fond_entete));
        tete->setFlags(Qt::ItemIsEnabled);
        g1->setItem(0, i, tete);
        auto *cel = new QTableWidgetItem(QString::number(reglages::decalage(ctx.jours_decal, i)));
        cel->setTextAlignment(Qt::AlignCenter);
        g1->setItem(1, i, cel);
    }
    for (int r = 0; r < 2; ++r)
        g1->setRowHeight(r, (g1->height() - 2 * g1->frameWidth()) / 2);

    // 5. The send-day list shows its first entry.
    Combo3->setCurrentIndex(0);

    // 7. Day hours and standard length.
    const Resultat<QString> heures = ctx.parametres().lit(k_heure);
    m_lu.heure = heures.ok();
    if (!heures)
        mini_97::echec(ctx, this, heures.echec());
    QString v = heures.valeur_ou({});
    if (v.isEmpty()) {
        v = reglages::k_heure_defaut;
        // Shown in any case; stored when it can be, the salon told otherwise.
        if (heures) {
            if (Statut s = ctx.parametres().ecrit(k_heure, v); !s)
                mini_97::echec(ctx, this, s.echec());
        }
    }
    if (heures)
        m_reglages->stocke.heure = v;
    Combo1[0]->setCurrentIndex(reglages::heure_de(v, 1, 7));
    Combo1[2]->setCurrentIndex(reglages::heure_de(v, 7, 19));
    Combo1[1]->setCurrentIndex(reglages::heure_de(v, 4, 12));
    Combo2->setEditText(texte::car(v, 10, 12));

    // 8. Reminder settings and template. Settings that would not be saved
    // cannot be typed.
    if (!ctx.sms_ok) {
        grise_sms(QStringLiteral("Le dossier SMS «\u00A0%1\u00A0» ne peut pas être ouvert.").arg(dossier_sms()));
    } else {
        charge_sms();
        if (!m_lu.sms)
            grise_sms(QStringLiteral("Les réglages SMS ne peuvent pas être lus."));
    }

    // 9. Clock style and hand colours.
    m_coul_heures = QString::number(aiguilh->couleur());
    m_coul_minutes = QString::number(aiguilm->couleur());
    const Resultat<QString> horl = ctx.parametres().lit(k_horl);
    m_lu.horl = horl.ok();
    if (!horl)
        mini_97::echec(ctx, this, horl.echec());
    v = horl.valeur_ou({});
    if (horl)
        m_reglages->stocke.horl = v;
    m_style = QString::number(texte::valeur_entier(v));
    reglages::couleur_horl(v, QStringLiteral("|H|"), &m_coul_heures);
    reglages::couleur_horl(v, QStringLiteral("|M|"), &m_coul_minutes);

    // 10.
    sel_horloge();
}

void pemoutils::charge_sms()
{
    const Resultat<QString> param = sms::lit_param(ctx.fichiers);
    const Resultat<QString> lu_modele = sms::lit_modele(ctx.fichiers);
    m_lu.sms = param && lu_modele;
    if (!m_lu.sms)
        mini_97::echec(ctx, this, param ? lu_modele.echec() : param.echec());
    else
        m_reglages->stocke.sms = sms_stockes(*param, *lu_modele);
    const reglages::ParamSms p = reglages::lit_param_sms(param.valeur_ou({}));
    Check1->setChecked(p.actif);
    Combo3->setCurrentIndex(p.choix >= 0 && p.choix < Combo3->count() ? p.choix : 0);
    m_param_lu = param.valeur_ou({});
    limite_saisie::montre(Text1, reglages::minutes_affichees(p)); // as stored, whatever its length

    const QString modele = reglages::vers_boite(texte::trim_blancs(lu_modele.valeur_ou({})));
    if (modele != Text2->toPlainText())
        limite_saisie::montre(Text2, modele); // a stored template is shown whole
}

void pemoutils::grise_sms(const QString &avis)
{
    // The weekday offsets are parameters of the book, saved all the same, and
    // the help page says how to install the module.
    for (QWidget *w : std::initializer_list<QWidget *>{Check1, Label2[10], Combo3, Label2[6], Text1, Label2[7], Label7,
                                                       Label2[5], Label2[9], Label6, Text2})
        w->setEnabled(false);
    avis_sms->setText(avis);
    avis_sms->show();
}

void pemoutils::sel_horloge()
{
    const int style = texte::valeur_entier(m_style);
    // A style that names no face shows no frame.
    const bool face = style >= 0 && style <= 6;
    Shape2->setHidden(!face);
    if (face)
        Shape2->move(ecran::px(k_gauches_faces[size_t(style)] - 120), Shape2->y());
    // A text that names no colour leaves the design's.
    aiguilh->pose_couleur(horloge::couleur_aiguille(m_coul_heures).value_or(0x0040C0));
    aiguilm->pose_couleur(horloge::couleur_aiguille(m_coul_minutes).value_or(0xC0E0FF));
}

bool pemoutils::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress && (o == Picture1 || o == Picture2)) {
        clic_palette(static_cast<QLabel *>(o), static_cast<QMouseEvent *>(e)->position().toPoint());
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress && o->property("index").isValid())
        return true; // the face keeps the press, so that its release comes back to it
    if (e->type() == QEvent::MouseButtonRelease && o->property("index").isValid()) {
        auto *m = static_cast<QMouseEvent *>(e);
        auto *w = static_cast<QWidget *>(o);
        if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
            m_style = QString::number(o->property("index").toInt());
            sel_horloge();
        }
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void pemoutils::clic_palette(QLabel *palette, QPoint pos)
{
    const QImage image = icc::lib().image_palette();
    if (!image.valid(pos) || image.pixelColor(pos).alpha() == 0)
        return;
    const qint32 c = ecran::valeur_couleur(image.pixelColor(pos));
    trait *aiguille = palette == Picture1 ? aiguilh : aiguilm;
    aiguille->pose_couleur(c);
    (palette == Picture1 ? m_coul_heures : m_coul_minutes) = QString::number(c);
}

void pemoutils::saisit_decalage(int colonne)
{
    g1->setCurrentCell(1, colonne);
    QTableWidgetItem *cel = g1->item(1, colonne);
    QInputDialog boite(this);
    boite.setWindowTitle(QStringLiteral("Pladox"));
    boite.setLabelText(QStringLiteral("Entrez le nb de jours de décalage en plus ou en moins pour 'lenvoi du sms"));
    boite.setTextValue(cel->text());
    // The offset keeps two characters: no more can be typed.
    if (auto *champ = boite.findChild<QLineEdit *>())
        limite_saisie::pose(champ, reglages::k_largeur_decalage, limite_saisie::Sorte::entier);
    const bool ok = boite.exec() == QDialog::Accepted;
    cel->setText(QString::number(ok ? texte::valeur_entier(boite.textValue()) : 0));
}

void pemoutils::modele_change()
{
    Label7->setText(QString::number(texte::longueur_stockee(Text2->toPlainText())));
}

void pemoutils::premiers_reglages()
{
    m_reglages->initial = Reglages::valeurs(*this);
}

reglages::Enregistrement pemoutils::Reglages::valeurs(const pemoutils &w)
{
    const auto &[Combo1, Combo2, Combo3, Check1, Text1, Text2, g1] =
        std::tie(w.Combo1, w.Combo2, w.Combo3, w.Check1, w.Text1, w.Text2, w.g1);
    const auto &m_lu = w.m_lu;
    reglages::Enregistrement e;
    if (m_lu.heure)
        e.heure = reglages::valeur_heure({Combo1[0]->currentText(), Combo1[1]->currentText(), Combo1[2]->currentText()},
                                         Combo2->currentText());
    if (m_lu.horl)
        e.horl = reglages::valeur_horl(w.m_style, w.m_coul_heures, w.m_coul_minutes);
    std::array<QString, 7> cellules;
    for (int i = 0; i < 7; ++i)
        cellules[size_t(i)] = g1->item(1, i)->text();
    if (m_lu.jours)
        e.jours = reglages::valeur_decalage(cellules);
    if (w.ctx.sms_ok && m_lu.sms) {
        std::array<QString, 1 + reglages::k_nb_pieces> sms;
        sms[0] = reglages::valeur_param_sms(Check1->isChecked(), Combo3->findText(Combo3->currentText()), Text1->text(),
                                            w.m_param_lu);
        const auto pieces = reglages::pieces_modele(reglages::vers_fichier(Text2->toPlainText()));
        std::copy(pieces.begin(), pieces.end(), sms.begin() + 1);
        e.sms = sms;
    }
    return e;
}

Resultat<reglages::Enregistrement> pemoutils::Reglages::relit(const pemoutils &w)
{
    const reglages::Enregistrement &m_stocke = w.m_reglages->stocke;
    reglages::Enregistrement e;
    const Parametres p = w.ctx.parametres();
    for (auto [cle, lu, maintenant] :
         {std::tuple{&k_heure, &m_stocke.heure, &e.heure}, std::tuple{&k_horl, &m_stocke.horl, &e.horl},
          std::tuple{&k_jour_pla, &m_stocke.jours, &e.jours}}) {
        if (!*lu)
            continue;
        const Resultat<QString> v = p.lit(*cle);
        if (!v)
            return v.echec();
        *maintenant = *v;
    }
    if (m_stocke.sms) {
        const Resultat<QString> param = sms::lit_param(w.ctx.fichiers);
        if (!param)
            return param.echec();
        const Resultat<QString> modele = sms::lit_modele(w.ctx.fichiers);
        if (!modele)
            return modele.echec();
        e.sms = sms_stockes(*param, *modele);
    }
    return e;
}

Statut pemoutils::sauve()
{
    // Read again right before the writes: what another program changed since
    // the opening stays, unless the salon changed it too and says so.
    const reglages::Enregistrement voulu = Reglages::valeurs(*this);
    for (;;) {
        const Resultat<reglages::Enregistrement> maintenant = Reglages::relit(*this);
        if (!maintenant)
            return maintenant.statut();
        const reglages::Pesee p = reglages::pese(m_reglages->stocke, m_reglages->initial, voulu, *maintenant);
        if (!p.conflits.isEmpty()) {
            const relecture::Mots mots = relecture::enregistrer(false);
            const QString q = QStringLiteral("Un autre programme a changé les réglages\u00A0: %1.\n")
                                  .arg(p.conflits.join(QStringLiteral(", ")))
                              + mots.question;
            if (mini_97::question(ctx, this, 4, q) != mini_97::reponse_valider)
                return {};                    // left as the other program left them
            m_reglages->stocke = *maintenant; // answered: only what changes after it is asked about
            continue;
        }
        if (Statut s = reglages::enregistre(ctx.parametres(), ctx.fichiers.sms_init, p.a_ecrire); !s)
            return s;
        if (m_reglages->stocke.jours)
            ctx.jours_decal = p.a_ecrire.jours.value_or(maintenant->jours.value_or(ctx.jours_decal));
        return {};
    }
}

void pemoutils::fin()
{
    if (m_occupe)
        return; // a second click while the save lets events run
    // A standard length the book cannot use is refused, the window kept as typed.
    if (m_lu.heure) {
        if (const std::optional<QString> refus = reglages::refus_duree(Combo2->currentText())) {
            (void)mini_97::question(ctx, this, 0, *refus);
            return;
        }
    }
    m_occupe = true;
    if (Statut s = sauve(); !s && !mini_97::quitte_sans_enregistrer(ctx, this, s.echec())) {
        m_occupe = false;
        return; // the settings stay on screen as typed
    }
    if (au_retour)
        au_retour();
    m_fin = true;
    close();
}

void pemoutils::closeEvent(QCloseEvent *e)
{
    // Only "Fin" closes the window: it always saves and brings the book back.
    if (!m_fin)
        e->ignore();
}

void pemoutils::keyPressEvent(QKeyEvent *e)
{
    e->accept(); // neither Escape nor Enter closes the window
}
