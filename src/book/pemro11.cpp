#include "book/pemro11.h"

#include "book/pemro11_dessin.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "book/core/ligne_choix.h"
#include "entry/detarv.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/choix_rv.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/controles.h"
#include "shared/kit/date_97.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

namespace {
const QString k_arial = QStringLiteral("Arial");

// The board's own pictures.

// The hover panel: a magnifying glass whose lens holds the start time, over a
// framed panel for the text. Inside the frame the picture is transparent, so the
// panel's colour field shows through; around it the picture is white.
QPixmap loupe()
{
    const QSize taille(447, 93);
    const qreal dpr = 2;
    QImage im(taille * dpr, QImage::Format_ARGB32_Premultiplied);
    im.setDevicePixelRatio(dpr);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF panneau(64, 10, 378, 74);
    const QPointF centre(48, 40);
    const qreal rayon = 33;
    QPainterPath vitre;
    vitre.addRoundedRect(panneau.adjusted(3, 3, -3, -3), 10, 10);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillPath(vitre, QColor(Qt::transparent));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Frame of the panel.
    p.setPen(QPen(QColor(0x40, 0x60, 0x90), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panneau.adjusted(1, 1, -1, -1), 11, 11);
    // Handle, then the lens ring over it.
    p.setPen(QPen(QColor(0x50, 0x38, 0x20), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(24, 24), centre + QPointF(42, 44));
    p.setPen(QPen(QColor(0x80, 0x80, 0x88), 6));
    p.setBrush(QColor(0xF4, 0xF8, 0xFF)); // the glass, under the start time
    p.drawEllipse(centre, rayon - 1, rayon - 1);
    p.setPen(QPen(QColor(0xE0, 0xE0, 0xE8), 1.5));
    p.drawArc(QRectF(centre.x() - rayon + 5, centre.y() - rayon + 5, 2 * rayon - 10, 2 * rayon - 10), 100 * 16,
              70 * 16);
    p.end();
    return QPixmap::fromImage(im);
}

// A 19 x 19 arrow pointing left (previous day) or right (next day).
QPixmap fleche(bool droite)
{
    const qreal dpr = 2;
    QImage im(QSize(19, 19) * dpr, QImage::Format_ARGB32_Premultiplied);
    im.setDevicePixelRatio(dpr);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF f{{2, 9.5}, {9, 2.5}, {9, 6.5}, {17, 6.5}, {17, 12.5}, {9, 12.5}, {9, 16.5}};
    if (droite)
        for (QPointF &pt : f)
            pt.setX(19 - pt.x());
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1));
    p.setBrush(QColor(0x80, 0xC0, 0xFF));
    p.drawPolygon(f);
    p.end();
    return QPixmap::fromImage(im);
}
} // namespace

// ---- the window

void pemro11::ouvre(ContexteLivre &ctx, QWidget *parent)
{
    // The board leaves the current staff member's number on the last file it
    // worked on; the main window keeps its own until it reloads.
    const int collab = ctx.num_collab;
    pemro11 board(ctx, parent);
    board.chargement();
    board.exec();
    ctx.num_collab = collab;
}

pemro11::pemro11(ContexteLivre &contexte, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx(contexte)
{
    setObjectName(QStringLiteral("pemro11"));
    setFixedSize(ecran::px(k_zone_largeur), ecran::px(k_zone_hauteur));
    controles::fond_opaque(this, 0xFFFFFF);
    setFont(ecran::police(k_arial, 12));
    setMouseTracking(true);
    cree_controles();
}

void pemro11::cree_controles()
{
    using ecran::geo;
    p1 = new surface_planning(this);
    p1->setObjectName(QStringLiteral("p1"));
    p1->setGeometry(geo(30, 60, 15255, 9465));
    connect(p1, &surface_planning::survol, this, &pemro11::montre_survol);
    connect(p1, &surface_planning::quitte, this, [this] { m_pointeur.reset(); });
    connect(p1, &surface_planning::presse, this, &pemro11::clic);

    auto *modele = new forme_arrondie(p1, ecran::couleur(0x0080FF), 3);
    modele->setObjectName(QStringLiteral("cadnom(0)"));
    modele->hide();
    m_cadres[0] = modele;

    // The band below the drawing, from back to front.
    couleur_survol = new QLabel(this);
    couleur_survol->setObjectName(QStringLiteral("Label7"));
    couleur_survol->setGeometry(geo(4380, 9660, 6585, 1155));
    controles::fond_opaque(couleur_survol, 0xFFFFFF);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(geo(4350, 9570, 6705, 1395));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(loupe());

    Label6 = controles::etiquette(this, QStringLiteral("Label6"), geo(6060, 9840, 4755, 855), QString(), font());
    Label6->setWordWrap(true);

    const QFont gras = ecran::police(k_arial, 15.75, true);
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    Label8 = controles::etiquette(this, QStringLiteral("Label8"), geo(4680, 9930, 825, 345), QString(),
                                  ecran::police(k_arial, 12, true), centre);

    Label1 = controles::etiquette(this, QStringLiteral("Label1"), geo(6000, 9810, 4845, 945),
                                  QStringLiteral("Cliquez sur le rendez-vous à transférer"), gras, centre);
    Label1->setWordWrap(true);
    controles::fond_opaque(Label1, 0xC0E0FF);
    Label1->hide();

    Label2 = controles::etiquette(this, QStringLiteral("Label2"), geo(570, 9720, 2415, 345), QString(), gras);
    Label3 = controles::etiquette(this, QStringLiteral("Label3"), geo(2520, 9690, 1125, 1065), QString(),
                                  ecran::police(k_arial, 48, true), Qt::AlignRight | Qt::AlignTop);
    Shape1 = new forme_arrondie(this, ecran::couleur(0x80C0FF), 1, ecran::couleur(0xC0E0FF));
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(geo(570, 10140, 1695, 165));
    Label4 = controles::etiquette(this, QStringLiteral("Label4"), geo(570, 10410, 2535, 375), QString(), gras);
    for (auto [l, couleur] :
         {std::pair{Label8, 0x000000}, {Label1, 0x0080FF}, {Label2, 0x800000}, {Label3, 0x0000C0}, {Label4, 0x800000}})
        controles::pose_fond(l, QPalette::WindowText, couleur);

    bt_trans = bouton_image(this, QStringLiteral("bt_trans"), icc::lib().btc(9), QStringLiteral("Transfert"), 11520,
                            9810, 1095, 1095);
    bt_trans->setToolTip(QStringLiteral("Transfert du rendez-vous sur un autre collaborateur ou à une autre date"));
    bt_date = bouton_image(this, QStringLiteral("bt_date"), icc::lib().btc(12), QStringLiteral("Date"), 12690, 9810,
                           1095, 1095);
    bt_date->setToolTip(QStringLiteral("Choisir une date"));
    command1 = bouton_image(this, QStringLiteral("command1"), icc::lib().btc(11), QStringLiteral("Fin"), 13860, 9810,
                            1095, 1095);
    command1->setToolTip(QStringLiteral("Sortie du planning"));
    connect(bt_trans, &QPushButton::clicked, this, &pemro11::clic_trans);
    connect(bt_date, &QPushButton::clicked, this, &pemro11::clic_date);
    connect(command1, &QPushButton::clicked, this, &pemro11::clic_fin);

    Picture2 = new cliquable(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(geo(-30, 10770, 285, 345));
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture2->setPixmap(fleche(false));
    Picture2->setToolTip(QStringLiteral("Journée Précédente"));
    Picture3 = new cliquable(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setGeometry(geo(15060, 10770, 315, 285));
    Picture3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture3->setPixmap(fleche(true));
    Picture3->setToolTip(QStringLiteral("Journée suivante"));
    connect(Picture2, &cliquable::clique, this, [this] { tourne(-1); });
    connect(Picture3, &cliquable::clique, this, [this] { tourne(1); });
}

QWidget *pemro11::cadnom(int i) const
{
    return i >= 0 && i < m_cadres.size() ? m_cadres.at(i).data() : nullptr;
}

void pemro11::chargement()
{
    centre_haut(this);
    laisse_evenements();
    if (!ctx.date_courante.isValid())
        ctx.date_courante = QDateTime::currentDateTime();
    bt_trans->setIcon(QIcon(icc::lib().btc(9)));
    bt_date->setIcon(QIcon(icc::lib().btc(12)));
    command1->setIcon(QIcon(icc::lib().btc(11)));
    charge_tableau();
    dessine_planning();
    laisse_evenements();
}

void pemro11::tourne(int jours)
{
    ctx.date_courante = ctx.date_courante.addDays(jours);
    chargement();
}

void pemro11::clic_date()
{
    if (const std::optional<QDate> d = fenetres::ouvre<date_97>(ctx, this))
        ctx.date_courante = QDateTime(*d, QTime(0, 0));
    chargement();
}

void pemro11::clic_fin()
{
    const Resultat<QString> numuser = ctx.echange().lit(k_numuser);
    if (!numuser)
        mini_97::echec(ctx, this, numuser.echec());
    if (numuser.valeur_ou({}).startsWith(QLatin1String("#GENE#"))) {
        fin_programme(ctx); // every file closed, no return command
        return;
    }
    done(Accepted);
}

void pemro11::reject() {}

void pemro11::keyPressEvent(QKeyEvent *e)
{
    e->accept();
}

void pemro11::closeEvent(QCloseEvent *e)
{
    // The board has no close box: it leaves through its exit or a staff column.
    e->ignore();
}

// ---- loading and drawing

void pemro11::charge_tableau()
{
    planning::Colonnes c = planning::charge_colonnes(ctx, ctx.date_courante.date());
    m_colonnes = std::move(c.rv);
    m_textes = QStringList{QString()};
    for (const QList<RendezVous> &colonne : std::as_const(m_colonnes))
        for (const RendezVous &r : colonne)
            m_textes.append(planning::texte_survol(r));
    for (const Echec &e : std::as_const(c.echecs))
        mini_97::echec(ctx, this, e);
}

void pemro11::dessine_planning()
{
    // 1. Geometry.
    m_geo = planning::calcule(ctx.nb_collab, ctx.heure_debut, ctx.heure_fin);
    m_zones.clear();
    const planning::geometrie &G = m_geo;

    // 2. Date heading.
    const QDate jour = ctx.date_courante.date();
    Label2->setText(ecran::nom_jour(jour.dayOfWeek() % 7));
    Label3->setText(texte::deux_chiffres(jour.day()));
    Label4->setText(ecran::nom_mois(jour.month()));

    // 3. An empty surface; the name frames of the previous drawing go.
    for (int i = 1; i < m_cadres.size(); ++i)
        if (m_cadres.at(i))
            m_cadres.at(i)->deleteLater();
    m_cadres.resize(1);
    p1->efface();
    DessinPlanning d = ::dessine_planning(*p1, G, ctx.tab_collab, ctx.heure_debut, m_colonnes);
    m_zones = std::move(d.zones);
    m_cadres += d.cadres;

    p1->raise();
    p1->update();
    montre_panneau();
}

// ---- under the mouse: the hover panel, opening an appointment, making a
// column's staff member current, moving an appointment

void pemro11::pose_mode(mode m)
{
    m_mode = m;
    switch (m) {
    case mode::normal:
        p1->setCursor(Qt::ArrowCursor);
        break;
    case mode::choix:
        p1->setCursor(Qt::UpArrowCursor);
        break;
    case mode::depot:
        p1->setCursor(Qt::WhatsThisCursor);
        break;
    }
}

void pemro11::montre_indice(const QString &texte)
{
    Label1->setText(texte);
    Label1->show();
}

void pemro11::efface_panneau()
{
    Label6->clear();
    Label8->clear();
    QPalette p = couleur_survol->palette();
    p.setColor(QPalette::Window, Qt::white);
    couleur_survol->setPalette(p);
}

void pemro11::mouseMoveEvent(QMouseEvent *e)
{
    // Over the window itself, outside the drawing and the controls.
    if (!childAt(e->position().toPoint())) {
        m_pointeur.reset();
        efface_panneau();
    }
    QDialog::mouseMoveEvent(e);
}

// After a drawing the panel shows what the board now holds under the pointer,
// nothing when no box lies there: the box it showed may have moved or gone.
void pemro11::montre_panneau()
{
    efface_panneau();
    if (m_pointeur)
        survole(m_pointeur->x(), m_pointeur->y());
}

void pemro11::montre_survol(int x, int y)
{
    m_pointeur = QPoint(x, y);
    survole(x, y);
}

void pemro11::survole(int x, int y)
{
    // Every box under the pointer is applied: the last one drawn wins.
    for (const planning::zone &z : std::as_const(m_zones)) {
        if (!z.contient(x, y))
            continue;
        if (z.num_texte > 0 && z.num_texte < m_textes.size()) {
            const QString &t = m_textes.at(z.num_texte);
            Label6->setText(texte::car_depuis(t, 21));
            Label8->setText(t.left(5));
        }
        QPalette p = couleur_survol->palette();
        p.setColor(QPalette::Window, p1->couleur_en(x, y));
        couleur_survol->setPalette(p);
    }
}

void pemro11::clic_trans()
{
    if (mode_courant() != mode::normal) {
        pose_mode(mode::normal);
        Label1->hide();
        return;
    }
    pose_mode(mode::choix);
    montre_indice(QStringLiteral("Cliquez sur le rendez-vous à transférer"));
}

void pemro11::clic(int x, int y)
{
    m_pointeur = QPoint(x, y);
    QVector<planning::zone> sous;
    for (const planning::zone &z : std::as_const(m_zones))
        if (z.contient(x, y))
            sous.append(z);
    if (!sous.isEmpty()) {
        // Boxes of several lanes share the point where a crowded column's lanes
        // are closer than a pixel: the salon picks the one it meant. A drop is
        // refused on any of them.
        const int x1 = sous.first().x1;
        if (mode_courant() != mode::depot
            && std::any_of(sous.cbegin(), sous.cend(), [x1](const planning::zone &z) { return z.x1 != x1; })) {
            if (const std::optional<planning::zone> z = choisit(sous, x, y))
                clic_case(*z);
            return;
        }
        clic_case(sous.first());
        return;
    }
    // A free place: the column under the point. On the border of two columns a
    // drop goes to the left one, a change of staff member to the right one.
    int colonne = 0;
    for (int i = 1; i <= m_geo.nb_collab; ++i) {
        if (m_geo.gauche(i) <= x && x <= m_geo.droite(i)) {
            colonne = i;
            if (mode_courant() == mode::depot)
                break;
        }
    }
    if (colonne > 0)
        clic_colonne(colonne, y);
}

std::optional<planning::zone> pemro11::choisit(QVector<planning::zone> sous, int x, int y)
{
    // Each box's appointment by its hover text's number, which runs through
    // the columns in drawing order.
    const auto rv = [this](const planning::zone &z) -> const RendezVous * {
        int n = z.num_texte;
        for (const QList<RendezVous> &colonne : std::as_const(m_colonnes)) {
            if (n >= 1 && n <= colonne.size())
                return &colonne.at(n - 1);
            n -= int(colonne.size());
        }
        return nullptr;
    };
    const auto debut = [&rv](const planning::zone &z) {
        const RendezVous *r = rv(z);
        return r ? r->debut_centiemes : 0.0f;
    };
    std::stable_sort(sous.begin(), sous.end(),
                     [&debut](const planning::zone &a, const planning::zone &b) { return debut(a) < debut(b); });
    QStringList lignes;
    for (const planning::zone &z : std::as_const(sous)) {
        const RendezVous *r = rv(z);
        lignes.append(r ? choix::ligne(*r) : QString());
    }
    const std::optional<int> k =
        fenetres::ouvre<choix_rv>(ctx, this, p1->mapToGlobal(QPoint(ecran::px(x), ecran::px(y))), lignes);
    if (!k || *k < 0 || *k >= sous.size())
        return std::nullopt;
    return sous.at(*k);
}

void pemro11::clic_case(const planning::zone &z)
{
    ctx.num_collab = z.collab;
    ctx.num_rv = z.num_rv;
    switch (mode_courant()) {
    case mode::normal:
        if (Statut s = ctx.ouvre_rv(); !s) {
            mini_97::echec(ctx, this, s.echec());
            break;
        }
        fenetres::ouvre<detarv>(ctx, this);
        chargement();
        break;
    case mode::choix:
        prend(z);
        break;
    case mode::depot:
        pose_mode(mode::normal);
        (void)mini_97::question(ctx, this, 0, QStringLiteral("il y a deja un rendez vous a cet heure !"));
        Label1->hide();
        break;
    }
}

void pemro11::clic_colonne(int i, int y)
{
    const QString &ligne = ctx.tab_collab[size_t(i)];
    const int t = texte::valeur_entier(ligne);
    if (mode_courant() == mode::depot) {
        transfert(t, y);
        return;
    }
    ctx.num_rv = 0;
    if (Statut s = ctx.echange().ecrit(k_numuser,
                                       QString::number(t).rightJustified(4, u'0') + u' ' + texte::car_depuis(ligne, 6));
        !s) {
        mini_97::echec(ctx, this, s.echec());
        return;
    }
    done(Accepted);
}

void pemro11::prend(const planning::zone &z)
{
    // The appointment picked, as its file holds it now: the transfer moves it
    // only if no other program deleted or moved it meanwhile.
    const Statut s = ctx.ouvre_rv();
    const Resultat<Enreg> lu = s ? ctx.fichiers.rv.lit(qint64(z.num_rv) + 1) : Resultat<Enreg>(s.echec());
    if (!lu) {
        mini_97::echec(ctx, this, lu.echec());
        return;
    }
    m_pris_collab = z.collab;
    m_pris = Releve::rendez_vous(z.num_rv, *lu);
    montre_indice(QStringLiteral("Cliquez sur le planning ou deplacer le rendez vous !"));
    pose_mode(mode::depot);
}
