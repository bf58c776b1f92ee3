/*
 * The appointment window of the day board: it builds its controls, reads the board and clock
 * parameters, opens the client file, names the staff member, and then either reads the appointment
 * `ctx.num_rv` points at or sets up a new one at the hour clicked. After that it fills both grids.
 * `ouvre` builds the window, runs it only when `ouvrable()` allows, and always clears `ctx.num_rv`
 * afterwards. `charge_rv` refuses any record it cannot trust and keeps the times it showed in
 * `m_temps_lu` and `m_releve`. `temps_lus` and `plafond_duree` compare against those values to
 * tell an untouched appointment from an edited one.
 */
#include "entry/detarv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "clients/core/ges_cli.h"
#include "entry/core/horloge.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/temps_rv.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/limite_saisie.h"
#include "shared/kit/mini_97.h"

namespace {
// Font families used by the controls below; `ecran::police` pairs each with a point size.
const QString k_sans_serif = QStringLiteral("MS Sans Serif");
const QString k_arial = QStringLiteral("Arial");
// Background of the two bands made with `bande()` (`Shape1` and `Shape2`); `k_fond_saisie` is the
// background of every box the salon types or picks in (the four time lists, `Text2`, `duree`).
constexpr qint32 k_fond_bande = 0xC0E0FF;
constexpr qint32 k_fond_saisie = 0xC0FFFF;
constexpr qint32 k_texte_aide = 0x0040C0;
constexpr int k_police_mobile_min = 9; // pixels: the smallest the mobile number is shown

using controles::etiquette;
using controles::pose_fond;

// A label with no text, used only as an opaque coloured rectangle behind other controls.
QLabel *bande(QWidget *parent, const QString &nom, QRect r, qint32 c)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    l->setGeometry(r);
    controles::fond_opaque(l, c);
    return l;
}

// All four time lists share one size and font; only the position passed as `left` and `top`
// varies, in the units `ecran::geo` converts.
QComboBox *liste_temps(QWidget *parent, const QString &nom, int left, int top)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(nom);
    c->setGeometry(ecran::geo(left, top, 675, 420));
    c->setFont(ecran::police(k_sans_serif, 12));
    pose_fond(c, QPalette::Base, k_fond_saisie);
    return c;
}

// A display-only grid: no headers, no editing, no selection and no focus, so the window only
// learns of a click through `cellClicked`.
QTableWidget *grille(QWidget *parent, const QString &nom, QRect r, int lignes, int colonnes, double points)
{
    auto *t = new QTableWidget(lignes, colonnes, parent);
    t->setObjectName(nom);
    t->setGeometry(r);
    t->setFont(ecran::police(k_arial, points));
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}
// The client-card button's own 32 x 32 picture: a filing card with a head and
// shoulders on its left and written lines on its right.
QPixmap image_fiche()
{
    QPixmap im(32, 32);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1F, 0x4E, 0x9A), 1.5));
    p.setBrush(QColor(0xFF, 0xFB, 0xE8));
    p.drawRoundedRect(QRectF(2.5, 6.5, 27, 20), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x6E, 0xC8));
    p.drawEllipse(QRectF(6, 10, 7, 7));
    // Qt angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the
    // ellipse, which forms the shoulders under the head.
    p.drawChord(QRectF(4, 17.5, 11, 10), 0, 180 * 16);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    for (int y : {12, 16, 20})
        p.drawLine(QPointF(17, y), QPointF(26, y));
    return im;
}
} // namespace

// The inner scope destroys the window, running its destructor, before `num_rv` is reset. The reset
// happens whether or not the window was shown, so the next open is a new appointment unless the
// caller sets `num_rv` again.
void detarv::ouvre(ContexteLivre &ctx, QWidget *parent)
{
    {
        detarv w(ctx, parent);
        if (w.ouvrable())
            w.exec();
    }
    ctx.num_rv = 0;
}

// `chargement` reads and writes the controls, so it must run after `cree_controles` and
// `cree_horloge` have made them; focus goes to the text box last, once everything is filled.
detarv::detarv(ContexteLivre &contexte, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx(contexte), m_couleur(ecran::coul_fond_fenetre)
{
    setObjectName(QStringLiteral("detarv"));
    setFont(ecran::police(k_arial, 12));
    controles::fond_opaque(this, 0xFFFFFF);
    setFixedSize(ecran::px(k_zone_largeur), ecran::px(k_zone_hauteur));
    cree_controles();
    cree_horloge();
    chargement();
    Text1->setFocus();
}

detarv::~detarv()
{
    // A list's typing ends when its box goes, after this window's own members:
    // there is nothing to take in then.
    for (QComboBox *c : {Combo1, Combo2, Combo3, Combo4})
        c->lineEdit()->disconnect(this);
}

// Every position and size goes through `ecran::geo`; the numbers are in its units, not pixels.
void detarv::cree_controles()
{
    using ecran::geo;
    Shape2 = bande(this, QStringLiteral("Shape2"), geo(510, 360, 6495, 525), k_fond_bande);
    Label13 = etiquette(this, QStringLiteral("Label13"), geo(510, 420, 6465, 435), {},
                        ecran::police(k_arial, 14.25, true), Qt::AlignHCenter | Qt::AlignTop);
    pose_fond(Label13, QPalette::WindowText, 0x000080);
    Label4 = etiquette(this, QStringLiteral("Label4"), geo(540, 1020, 6465, 285), {},
                       ecran::police(k_arial, 14.25, true), Qt::AlignHCenter | Qt::AlignTop);

    const QFont f12 = ecran::police(k_sans_serif, 12);
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    Label5 = etiquette(this, QStringLiteral("Label5"), geo(420, 1650, 405, 375), QStringLiteral("De"), f12, centre);
    Label1 = etiquette(this, QStringLiteral("Label1"), geo(1440, 1650, 405, 375), QStringLiteral("H"), f12, centre);
    Label3 = etiquette(this, QStringLiteral("Label3"), geo(420, 2040, 405, 375), QStringLiteral("A"), f12, centre);
    Label2 = etiquette(this, QStringLiteral("Label2"), geo(1440, 2040, 405, 375), QStringLiteral("H"), f12, centre);
    Combo1 = liste_temps(this, QStringLiteral("Combo1"), 840, 1590);
    Combo2 = liste_temps(this, QStringLiteral("Combo2"), 1770, 1590);
    Combo3 = liste_temps(this, QStringLiteral("Combo3"), 840, 2040);
    Combo4 = liste_temps(this, QStringLiteral("Combo4"), 1770, 2040);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(geo(2700, 1590, 4275, 2235));
    Text1->setTabChangesFocus(true); // Tab goes on to the next field, as in every box
    // Mouse events on the text area reach this window's `eventFilter` through the viewport, not
    // through the text box itself.
    Text1->viewport()->installEventFilter(this);
    // The box cannot take more than `k_limite_texte` characters.
    limite_saisie::pose(Text1, k_limite_texte);

    Check1 = new QCheckBox(QStringLiteral("Encadrement"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(geo(540, 2640, 1905, 195));
    Check1->setFont(ecran::police(k_sans_serif, 8.25));
    Check1->setAutoFillBackground(true);
    Check1->setBackgroundRole(QPalette::Window);
    // A new appointment starts framed; `charge_rv` replaces this with the stored record's frame.
    Check1->setChecked(true);
    // The box is 13 pixels high: its tick box fits inside it.
    Check1->setStyleSheet(
        QStringLiteral("QCheckBox { background: white; } QCheckBox::indicator { width: 11px; height: 11px; }"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(geo(540, 3030, 1905, 795));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // `Picture1` and `Text2` also report their events to `eventFilter`.
    Picture1->installEventFilter(this);

    Shape3 = new QFrame(this);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setGeometry(geo(510, 4080, 6495, 1455));
    Shape3->setStyleSheet(QStringLiteral("QFrame#Shape3 { border: 1px solid %1; }").arg(ecran::couleur(0x80FF).name()));

    Image1 = bouton_image(this, QStringLiteral("Image1"), icc::lib().btc(5), QStringLiteral("Clients"), 750, 4260, 1095,
                          1095);
    Image1->setToolTip(QStringLiteral("Sélectionner un client"));
    Label15 =
        etiquette(this, QStringLiteral("Label15"), geo(2100, 4230, 4635, 1125), {}, ecran::police(k_arial, 11.25));
    Image2 = bouton_image(this, QStringLiteral("Image2"), image_fiche(), QStringLiteral("Fiche"), 6240, 4260, 480, 480);
    // The client-card button is hidden when the window is made.
    Image2->hide();
    connect(Image1, &QPushButton::clicked, this, &detarv::clic_Image1);
    connect(Image2, &QPushButton::clicked, this, &detarv::clic_Image2);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(geo(5190, 5010, 1545, 315));
    Text2->setFont(ecran::police(k_arial, 11.25));
    Text2->setAlignment(Qt::AlignCenter);
    pose_fond(Text2, QPalette::Base, k_fond_saisie);
    Text2->installEventFilter(this);
    // `Text2` takes a telephone number of any length.
    limite_saisie::pose(Text2, limite_saisie::sans_limite, limite_saisie::Sorte::telephone);
    // A number typed with its blanks ("+33 6 12 34 56 78") shows whole.
    controles::texte_entier(Text2, k_police_mobile_min);

    // `g1` has 501 rows and 6 columns; its clicks go to `clic_g1`.
    g1 = grille(this, QStringLiteral("g1"), geo(510, 5730, 6495, 5025), 501, 6, 11.25);
    connect(g1, &QTableWidget::cellClicked, this, &detarv::clic_g1);

    const QFont f11 = ecran::police(k_arial, 11.25);
    Label10 = etiquette(this, QStringLiteral("Label10"), geo(7200, 1590, 2415, 1035),
                        QStringLiteral("<-- Saisisez le nom du client et les éventuelles prestations"), f11);
    Label11 = etiquette(this, QStringLiteral("Label11"), geo(7470, 4050, 2505, 1485),
                        QStringLiteral("Cliquez sur les heures pour saisir l'heure de départ et sur les points gris "
                                       "pour saisir les minutes --->"),
                        f11, Qt::AlignRight | Qt::AlignTop);
    Label12 = etiquette(this, QStringLiteral("Label12"), geo(7230, 9480, 2415, 1545),
                        QStringLiteral("<-- Cliquez sur les prestations pour les ajouter dans le texte et pour "
                                       "calculer le temps total des prestations."),
                        f11);
    for (QLabel *l : {Label10, Label11, Label12}) {
        l->setWordWrap(true);
        pose_fond(l, QPalette::WindowText, k_texte_aide);
    }

    Shape1 = bande(this, QStringLiteral("Shape1"), geo(10050, 5550, 5025, 1095), k_fond_bande);
    Label6 = etiquette(this, QStringLiteral("Label6"), geo(10200, 5760, 2715, 315),
                       QStringLiteral("Durée du rendez-vous"), font(), Qt::AlignHCenter | Qt::AlignTop);
    duree = new QLineEdit(this);
    duree->setObjectName(QStringLiteral("Label7"));
    duree->setGeometry(geo(13110, 5700, 1815, 465));
    duree->setFont(ecran::police(k_arial, 15.75));
    duree->setAlignment(Qt::AlignCenter);
    pose_fond(duree, QPalette::Base, k_fond_saisie);
    // The duration box only takes positive numbers, up to `k_limite_duree` characters.
    limite_saisie::pose(duree, k_limite_duree, limite_saisie::Sorte::positif);
    duree->installEventFilter(this);
    // `textEdited` fires only for changes the salon types, not for `setText`, so the writes of
    // `ecrit_duree` leave `m_duree_tapee` as it was.
    connect(duree, &QLineEdit::textEdited, this, [this] { m_duree_tapee = true; });
    // Return in the duration box recomputes the end from the start and the typed duration.
    connect(duree, &QLineEdit::returnPressed, this, &detarv::calcul_fin);

    // `g2` has 4 x 4 cells with no horizontal scroll bar; its clicks go to `clic_g2`.
    g2 = grille(this, QStringLiteral("g2"), geo(10050, 6330, 5025, 3105), 4, 4, 14.25);
    g2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(g2, &QTableWidget::cellClicked, this, &detarv::clic_g2);

    bt_annul = bouton_image(this, QStringLiteral("bt_annul"), icc::lib().btc(10), QStringLiteral("Effacer"), 10020,
                            9690, 1095, 1095);
    bt_annul->setToolTip(QStringLiteral("Effacer le rendez-vous"));
    bt_annull = bouton_image(this, QStringLiteral("bt_annull"), icc::lib().btc(3), QStringLiteral("Annuler"), 11190,
                             9690, 1095, 1095);
    bt_annull->setToolTip(QStringLiteral("Efface le texte"));
    bt_corr = bouton_image(this, QStringLiteral("bt_corr"), icc::lib().btc(12), QStringLiteral("Date"), 12840, 9690,
                           1095, 1095);
    bt_corr->setToolTip(QStringLiteral("Changer de date"));
    bt_valid = bouton_image(this, QStringLiteral("bt_valid"), icc::lib().btc(2), QStringLiteral("Valider"), 14010, 9690,
                            1095, 1095);
    bt_valid->setToolTip(QStringLiteral("Valider le rendez-vous"));
    connect(bt_valid, &QPushButton::clicked, this, &detarv::clic_valid);
    connect(bt_annul, &QPushButton::clicked, this, &detarv::clic_annul);
    connect(bt_annull, &QPushButton::clicked, this, &detarv::clic_annull);
    connect(bt_corr, &QPushButton::clicked, this, &detarv::clic_corr);

    // Tab runs start hour, start minute, end hour, end minute, text, frame, mobile, duration.
    setTabOrder(Combo1, Combo2);
    setTabOrder(Combo2, Combo3);
    setTabOrder(Combo3, Combo4);
    setTabOrder(Combo4, Text1);
    setTabOrder(Text1, Check1);
    setTabOrder(Check1, Text2);
    setTabOrder(Text2, duree);
}

// A parameter that cannot be read is reported, and loading goes on with an empty value in its
// place (`valeur_ou({})`).
void detarv::chargement()
{
    pose_cadre(this);
    plein_ecran(this);
    const Resultat<QString> jours = ctx.parametres().lit(k_jour_pla);
    if (!jours)
        mini_97::echec(ctx, this, jours.echec());
    ctx.jours_decal = jours.valeur_ou({});

    Picture1->setPixmap(icc::lib().Picture1());

    const Resultat<QString> lu_horl = ctx.parametres().lit(k_horl);
    if (!lu_horl)
        mini_97::echec(ctx, this, lu_horl.echec());
    const QString horl = lu_horl.valeur_ou({});
    const horloge::Style style = horloge::lit_style(horl);
    m_style_horloge = style.style;
    Picture2->pose_couleurs(style.coul_heures.value_or(horloge::k_coul_heures),
                            style.coul_minutes.value_or(horloge::k_coul_minutes));
    charge_horloge();

    // The reminder key and the mobile number start empty, so a new appointment has none;
    // `charge_rv` sets the key of a stored one.
    m_cle_sms_rv.clear();
    m_mobile_lu.clear();
    if (const Resultat<qint32> c = ges_cli::ouvre_client(ctx.fichiers.clients); !c)
        mini_97::echec(ctx, this, c.echec());

    // Staff lines are read from index 1, bounded by both `nb_collab` and the vector size. A line
    // matches when its first two characters read as `num_collab` (say "03" for 3), and the name is
    // the rest from character 5, trimmed.
    for (int i = 1; i <= ctx.nb_collab && i < int(ctx.tab_collab.size()); ++i) {
        const QString &ligne = ctx.tab_collab[size_t(i)];
        if (texte::valeur(texte::car(ligne, 1, 2)) == ctx.num_collab) {
            Label13->setText(texte::trim_blancs(texte::car_depuis(ligne, 5)));
            break;
        }
    }

    // Hours run from 00 to 23 and minutes from 00 to 55 in steps of five (12 entries). Signals are
    // blocked while each list is filled, and index -1 leaves it blank until `init_rv` or
    // `charge_rv` picks a value.
    QStringList heures, minutes;
    for (int h = 0; h < 24; ++h)
        heures << texte::deux_chiffres(h);
    for (int m = 0; m < 60; m += 5)
        minutes << texte::deux_chiffres(m);
    for (QComboBox *c : {Combo1, Combo2, Combo3, Combo4}) {
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(c == Combo1 || c == Combo3 ? heures : minutes);
        c->setCurrentIndex(-1);
    }

    if (!ctx.date_courante.isValid()) // the key needs a day: today when none is set
        ctx.date_courante = QDateTime::currentDateTime();
    Label4->setText(ecran::date_longue(ctx.date_courante.date()));
    // The duration box starts at the standard length; `charge_rv` then writes the stored one.
    ecrit_duree(QString::number(ctx.duree_rv));
    const bool lu = ctx.num_rv != 0;
    if (lu)
        charge_rv();
    else
        init_rv();
    analyse_per();
    // An appointment read comes with its end; a new one's end follows from its
    // start and the duration its hour gave.
    if (lu)
        ajuste_heure();
    else
        affiche_heure();
    remplit_g1();
    remplit_g2();
}

void detarv::init_rv()
{
    // A new appointment runs one hour from the hour clicked, at minute 00. For example, a click on
    // 14 gives 14:00 to 15:00, in the afternoon.
    m_apres_midi = ctx.heure_clic >= 12;
    choisit(Combo1, ctx.heure_clic);
    choisit(Combo3, ctx.heure_clic + 1);
    choisit(Combo2, 0);
    choisit(Combo4, 0);
}

// The four refusals below each clear `m_ouvrable` and return before any control or saved state is
// touched. This leaves `m_releve` empty, so the window is not run.
void detarv::charge_rv()
{
    // An appointment that cannot be read is not opened: a blank window would
    // save over it.
    const Resultat<std::optional<Enreg>> present = ctx.fichiers.rv.lit_present(ctx.num_rv + 1);
    if (!present) {
        m_ouvrable = false;
        (void)mini_97::question(ctx, parentWidget(), 0,
                                QStringLiteral("Le rendez-vous ne peut pas être ouvert. ") + present.echec().message());
        return;
    }
    // Nor one past the end of the file (cut short by another program): its
    // save would write it far past the records present.
    const std::optional<Enreg> &lu = *present;
    if (!lu) {
        m_ouvrable = false;
        (void)mini_97::question(
            ctx, parentWidget(), 0,
            QStringLiteral("Le rendez-vous ne peut pas être ouvert\u00A0: le fichier «\u00A0%1\u00A0» "
                           "s'arrête avant lui.")
                .arg(ctx.fichiers.rv.nom()));
        return;
    }
    // Nor one another program deleted or moved away since the caller drew it:
    // written back, it would stand twice.
    if (const EtatCle etat = etat_cle(lu->octets().constData()); etat != EtatCle::vivant) {
        m_ouvrable = false;
        (void)mini_97::question(ctx, parentWidget(), 0,
                                etat == EtatCle::efface
                                    ? QStringLiteral("Le rendez-vous ne peut pas être ouvert\u00A0: un autre "
                                                     "programme l'a effacé.")
                                    : QStringLiteral("Le rendez-vous ne peut pas être ouvert\u00A0: un autre "
                                                     "programme l'a déplacé chez un autre collaborateur."));
        return;
    }
    const RendezVous rv = RendezVous::depuis(*lu, ctx.num_rv);
    // Nor one another program moved to another day since the caller drew it:
    // the window would write the day it was drawn on back over the move.
    if (const QDate jour = rv.date(); jour.isValid() && jour != ctx.date_courante.date()) {
        m_ouvrable = false;
        (void)mini_97::question(ctx, parentWidget(), 0,
                                QStringLiteral("Un autre programme a déplacé ce rendez-vous au %1 à %2.")
                                    .arg(jour.toString(QStringLiteral("dd/MM/yyyy")), rv.debut));
        return;
    }
    // `m_releve` is set only once every check has passed; `temps_lus` and `plafond_duree` test it.
    m_releve = Releve::rendez_vous(ctx.num_rv, *lu);
    m_texte_lu = rv_fichier::lit_texte(*lu);
    limite_saisie::montre(Text1, m_texte_lu.montre);
    // The text is taken back from the box after `limite_saisie::montre` wrote it, so
    // `m_texte_lu.montre` equals the box's text while the salon leaves it alone.
    m_texte_lu.montre = Text1->toPlainText();
    // The times as the day draws them and the length as stored: left so, the
    // save keeps the record's own.
    const temps_rv::Temps temps = temps_rv::a_l_ouverture(rv);
    ecrit_liste(Combo1, temps.heure_debut);
    // Morning or afternoon follows the start hour shown, 12 and after being afternoon.
    m_apres_midi = texte::valeur(Combo1->currentText()) >= 12;
    ecrit_liste(Combo2, temps.minute_debut);
    ecrit_liste(Combo3, temps.heure_fin);
    ecrit_liste(Combo4, temps.minute_fin);
    Check1->setChecked(encadre(rv.cadre)); // as the views frame it
    // `m_cadre_lu` keeps the frame as read, for comparison with the tick box.
    m_cadre_lu = Check1->isChecked();
    if (rv.client != 0) {
        m_client = rv.client;
        affiche_client();
    }
    m_cle_sms_rv = rv.cle_sms;
    montre_mobile();
    ecrit_duree(temps.duree);
    // The times kept are read back from the controls rather than from `temps`, so `temps_lus`
    // compares like with like.
    m_temps_lu = {Combo1->currentText(), Combo2->currentText(), Combo3->currentText(), Combo4->currentText(),
                  duree->text()};
    pose_couleur(rv.couleur);
}

// True only for an appointment read from the file whose five time fields still show exactly what
// was read.
bool detarv::temps_lus() const
{
    const temps_rv::Temps &t = m_temps_lu;
    return m_releve && Combo1->currentText() == t.heure_debut && Combo2->currentText() == t.minute_debut
           && Combo3->currentText() == t.heure_fin && Combo4->currentText() == t.minute_fin && duree->text() == t.duree;
}

// The duration limit rises above `k_duree_max` only while a read appointment's box still shows its
// stored length. For example, a stored 900 with "900" shown gives 900, but once the box is changed
// to 850 the limit is 800 again.
int detarv::plafond_duree() const
{
    if (m_releve && duree->text() == m_temps_lu.duree)
        return std::max(temps_rv::k_duree_max, texte::valeur_entier(m_temps_lu.duree));
    return temps_rv::k_duree_max;
}
