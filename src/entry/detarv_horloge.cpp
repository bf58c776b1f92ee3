// The clock face of the appointment window, its half-day buttons, and the time
// lists with the rules that keep start, end and duration together.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "entry/core/horloge.h"
#include "entry/core/temps_rv.h"
#include "entry/detarv.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/limite_saisie.h"
#include "shared/kit/mini_97.h"

namespace {
// The picture of a half-day button: the text on a white ground, the letters an
// outline with a transparent inside, so that the button's back colour fills them.
QPixmap image_demi_journee(const QString &texte, QSize taille)
{
    QImage im(taille, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath chemin;
    chemin.addText(0, 0, ecran::police(QStringLiteral("Arial"), 18, true), texte);
    const QRectF r = chemin.boundingRect();
    chemin.translate(QPointF(taille.width(), taille.height()) / 2 - r.center());
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(chemin, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.4));
    p.drawPath(chemin);
    p.end();
    return QPixmap::fromImage(im);
}

QLabel *zone(QWidget *parent, const QString &nom, int index, QObject *filtre)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom.arg(index));
    l->setProperty("index", index);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->installEventFilter(filtre);
    return l;
}

void pose_zone(QLabel *l, const horloge::zone &z)
{
    l->setGeometry(ecran::geo(z.gauche, z.haut, z.largeur, z.hauteur));
}
} // namespace

cadran::cadran(QWidget *parent)
    : QWidget(parent), m_coul_heures(horloge::k_coul_heures), m_coul_minutes(horloge::k_coul_minutes)
{
    setObjectName(QStringLiteral("Picture2"));
}

void cadran::pose_face(const QPixmap &face)
{
    m_face = face;
    update();
}

void cadran::pose_couleurs(qint32 heures, qint32 minutes)
{
    m_coul_heures = heures;
    m_coul_minutes = minutes;
    update();
}

void cadran::pose_aiguilles(QPointF heures, QPointF minutes)
{
    m_heures = heures;
    m_minutes = minutes;
    m_aiguilles = true;
    update();
}

void cadran::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!m_face.isNull())
        p.drawPixmap(0, 0, m_face);
    if (!m_aiguilles)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(horloge::k_x_centre / 15.0, horloge::k_y_centre / 15.0);
    p.setPen(QPen(ecran::couleur(m_coul_minutes), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, m_minutes / 15.0);
    p.setPen(QPen(ecran::couleur(m_coul_heures), 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, m_heures / 15.0);
}

void detarv::cree_horloge()
{
    Picture2 = new cadran(this);
    Picture2->setGeometry(ecran::geo(10050, 330, horloge::k_largeur_face, horloge::k_hauteur_face));
    // Where an hour area and a minute area overlap, the minute area is in front.
    for (int i = 0; i < 12; ++i)
        sheur[size_t(i)] = zone(Picture2, QStringLiteral("sheur(%1)"), i, this);
    for (int i = 0; i < 12; ++i)
        sminu[size_t(i)] = zone(Picture2, QStringLiteral("sminu(%1)"), i, this);
    const horloge::zones &dessin = horloge::zones_horloge(3);
    for (size_t i = 0; i < 12; ++i) {
        pose_zone(sheur[i], dessin.heures[i]);
        pose_zone(sminu[i], dessin.minutes[i]);
    }

    Picture3 = new QLabel(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setGeometry(ecran::geo(10020, 300, 1020, 480));
    Picture3->setToolTip(QStringLiteral("Horloge avant midi de 0h00 à 11h00"));
    picture4 = new QLabel(this);
    picture4->setObjectName(QStringLiteral("picture4"));
    picture4->setGeometry(ecran::geo(14070, 300, 1035, 480));
    picture4->setToolTip(QStringLiteral("Horloge aprés-midi de 12h00 à 23h00"));
    for (QLabel *l : {Picture3, picture4}) {
        l->setAutoFillBackground(true);
        l->setAlignment(Qt::AlignCenter);
        l->setPixmap(image_demi_journee(l == Picture3 ? QStringLiteral("12H") : QStringLiteral("24H"), l->size()));
        l->installEventFilter(this);
        l->raise();
    }

    for (QComboBox *c : {Combo1, Combo2, Combo3, Combo4}) {
        // A typed text that matches an entry is selected by the list itself when
        // the typing ends, and announced as a pick: this one is not a pick. The
        // flag is raised before the list's own handling and lowered after it.
        // The typed text itself is taken in then, as a pick would be.
        auto *saisie = new QLineEdit;
        connect(saisie, &QLineEdit::editingFinished, this, [this] { m_saisie_finie = true; });
        c->setLineEdit(saisie);
        connect(saisie, &QLineEdit::editingFinished, this, [this] {
            m_saisie_finie = false;
            prend_saisies();
        });
        connect(saisie, &QLineEdit::textEdited, this, [this, c] {
            if (!m_tapees.contains(c))
                m_tapees.append(c);
        });
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        connect(c, &QComboBox::activated, this, [this, c] {
            if (!m_saisie_finie)
                reaction(c);
        });
    }
}

void detarv::choisit(QComboBox *c, int index)
{
    if (index < 0 || index >= c->count())
        return;
    {
        const QSignalBlocker b(c);
        c->setCurrentIndex(index);
    }
    reaction(c);
}

void detarv::ecrit_liste(QComboBox *c, const QString &t)
{
    // The list follows the text it shows, so that the arrow keys and the open list
    // go on from there; no reaction runs.
    const QSignalBlocker b(c);
    c->setCurrentIndex(c->findText(t));
    c->setEditText(t);
    m_tapees.removeAll(c);
}

void detarv::reaction(QComboBox *c)
{
    m_tapees.removeAll(c);
    if (c == Combo1 || c == Combo2)
        affiche_heure();
    else
        calcul_duree();
}

void detarv::prend_saisies()
{
    const auto tapee = [this](const QComboBox *c) { return m_tapees.contains(c); };
    const bool debut = tapee(Combo1) || tapee(Combo2);
    const bool fin = tapee(Combo3) || tapee(Combo4);
    if (!debut && !fin && !m_duree_tapee)
        return;
    if (temps_rv::refus_textes(Combo1->currentText(), Combo2->currentText(), Combo3->currentText(),
                               Combo4->currentText()))
        return; // Valider tells the salon which time it cannot take
    // Each typed time shows as the key will hold it, and the list goes on from it.
    for (QComboBox *c : {Combo1, Combo2, Combo3, Combo4})
        if (tapee(c))
            ecrit_liste(c, temps_rv::texte_cle(c->currentText()));
    m_tapees.clear();
    if (debut)
        ajuste_heure();
    if (fin)
        calcul_duree(); // a typed end stands, whatever else was typed
    else
        calcul_fin();
}

void detarv::calcul_fin()
{
    m_duree_tapee = false;
    const temps_rv::Fin f = temps_rv::calcul_fin(Combo1->currentText(), Combo2->currentText(), duree->text(),
                                                 ctx.duree_rv, plafond_duree());
    if (f.duree != duree->text())
        ecrit_duree(f.duree);
    ecrit_liste(Combo3, f.heure);
    ecrit_liste(Combo4, f.minute);
}

bool detarv::heures_acceptees()
{
    if (temps_lus())
        return true; // saved as stored, whatever they hold
    const std::optional<QString> refus = temps_rv::refus_heures(
        Combo1->currentText(), Combo2->currentText(), Combo3->currentText(), Combo4->currentText(), plafond_duree());
    if (refus)
        (void)mini_97::question(ctx, this, 0, *refus);
    return !refus;
}

void detarv::ecrit_duree(const QString &minutes)
{
    m_duree_tapee = false;
    limite_saisie::montre(duree, minutes);
}

void detarv::calcul_duree()
{
    ecrit_duree(temps_rv::calcul_duree(Combo1->currentText(), Combo2->currentText(), Combo3->currentText(),
                                       Combo4->currentText()));
}

void detarv::charge_horloge()
{
    const int style = m_style_horloge;
    const QPixmap face = style >= 0 && style <= 6 ? icc::lib().horloge(style) : QPixmap();
    Picture2->pose_face(face);
    if (style < 0 || style > 6)
        return; // no face for this style: the areas stay where they were designed
    const horloge::zones &z = horloge::zones_horloge(style);
    for (size_t i = 0; i < 12; ++i) {
        pose_zone(sheur[i], z.heures[i]);
        pose_zone(sminu[i], z.minutes[i]);
    }
}

void detarv::ajuste_heure()
{
    if (const auto a = horloge::ajuste_heure(Combo1->currentText(), Combo2->currentText()))
        Picture2->pose_aiguilles(a->heures, a->minutes);
}

void detarv::affiche_heure()
{
    ajuste_heure();
    calcul_fin();
}

void detarv::analyse_per()
{
    const bool apres_midi = m_apres_midi;
    auto fond = [](QLabel *l, qint32 c) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ecran::couleur(c));
        l->setPalette(p);
    };
    fond(Picture3, apres_midi ? 0xFFFFFF : 0x0080FF);
    fond(picture4, apres_midi ? 0x0080FF : 0xFFFFFF);
}

void detarv::clic_heure(int i)
{
    const int h = horloge::heure_cliquee(i, m_apres_midi ? 1 : 0, ctx.heure_debut, ctx.heure_fin);
    ecrit_liste(Combo1, texte::deux_chiffres(h));
    ajuste_heure();
    calcul_fin();
}

void detarv::clic_minute(int i)
{
    ecrit_liste(Combo2, horloge::minute_cliquee(i));
    ajuste_heure();
    calcul_fin();
}
