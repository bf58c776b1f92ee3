// Clock faces 335 x 336. Every hour figure and minute mark is drawn inside the
// click area that horloge_zones.h gives for it under the face's style: figures are
// sized so that they fit their areas and placed on a circle, pulled inside their
// area where the circle leaves it.
#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "shared/core/horloge_zones.h"
#include "shared/kit/icc_dessin.h"

namespace icc_dessin {
namespace {

const QPointF k_centre(horloge::k_x_centre / 15.0, horloge::k_y_centre / 15.0);
constexpr double k_marge = 2.0; // ink kept this far inside its area (antialiasing)

QRectF en_pixels(const horloge::zone &z)
{
    return QRectF(z.gauche / 15.0, z.haut / 15.0, z.largeur / 15.0, z.hauteur / 15.0);
}

QPointF sur_cercle(int i, double rayon)
{
    const double a = i * M_PI / 6;
    return k_centre + QPointF(rayon * std::sin(a), -rayon * std::cos(a));
}

// The mean distance of the areas' centres from the centre of the face.
double rayon_moyen(const horloge::zone (&zones)[12])
{
    double s = 0;
    for (const auto &z : zones) {
        const QPointF d = en_pixels(z).center() - k_centre;
        s += std::hypot(d.x(), d.y());
    }
    return s / 12;
}

// The point nearest to `ideal` where a box of `taille` centred on it lies inside
// `zone`, k_marge from its sides.
QPointF dans_zone(QPointF ideal, QSizeF taille, const QRectF &zone)
{
    auto borne = [](double v, double a, double b, double milieu) { return a > b ? milieu : std::clamp(v, a, b); };
    return QPointF(borne(ideal.x(), zone.left() + k_marge + taille.width() / 2,
                         zone.right() - k_marge - taille.width() / 2, zone.center().x()),
                   borne(ideal.y(), zone.top() + k_marge + taille.height() / 2,
                         zone.bottom() - k_marge - taille.height() / 2, zone.center().y()));
}

const char *const k_romains[12] = {"XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};

struct Chiffres {
    bool romains = false;
    double hauteur = 24;  // wished height of the figures' ink
    double serrage = 1.0; // how far a figure may be narrowed to fit its area
    QColor couleurs[12];
    QPen contour = Qt::NoPen;
};

// The twelve figures, fitted into their areas: one height for all (the largest
// that every area admits), each narrowed when its area is too narrow.
void dessine_chiffres(QPainter &p, const horloge::zones &z, const Chiffres &c, int seule)
{
    const QFont f = c.romains ? police_romaine(100) : police(100, true);
    QPainterPath chemins[12];
    double echelle = c.hauteur / 100.0 * 1.4;
    for (int i = 0; i < 12; ++i) {
        chemins[i].addText(0, 0, f,
                           c.romains ? QString::fromLatin1(k_romains[i])
                           : i == 0  ? QStringLiteral("12")
                                     : QString::number(i));
        const QRectF b = chemins[i].boundingRect();
        const QRectF zone = en_pixels(z.heures[i]);
        const double place_l = zone.width() - 2 * k_marge - 1, place_h = zone.height() - 2 * k_marge - 1;
        echelle = std::min({echelle, c.hauteur / b.height(), place_h / b.height(), place_l / (b.width() * c.serrage)});
    }
    const double rayon = rayon_moyen(z.heures);
    for (int i = 0; i < 12; ++i) {
        if (seule != -1 && seule != i)
            continue;
        const QRectF b = chemins[i].boundingRect();
        const QRectF zone = en_pixels(z.heures[i]);
        const double ex = std::min(echelle, (zone.width() - 2 * k_marge - 1) / b.width());
        const QSizeF taille(b.width() * ex, b.height() * echelle);
        const QPointF centre = dans_zone(sur_cercle(i, rayon), taille, zone);
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.scale(ex, echelle);
        t.translate(-b.center().x(), -b.center().y());
        p.setPen(c.contour);
        p.setBrush(c.couleurs[i]);
        p.drawPath(t.map(chemins[i]));
    }
}

// The twelve minute marks: round dots on their circle, inside their areas.
void dessine_points(QPainter &p, const horloge::zones &z, double r, const QColor &couleur, int seule)
{
    const double rayon = rayon_moyen(z.minutes);
    for (int i = 0; i < 12; ++i) {
        if (seule != -1 && seule != 12 + i)
            continue;
        const QPointF c = dans_zone(sur_cercle(i, rayon), QSizeF(2 * r + 1, 2 * r + 1), en_pixels(z.minutes[i]));
        QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
        g.setColorAt(0, couleur.lighter(160));
        g.setColorAt(1, couleur);
        p.setPen(QPen(couleur.darker(170), 1));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

void anneau(QPainter &p, double r_int, double r_ext, const QBrush &b, const QPen &pen = Qt::NoPen)
{
    QPainterPath a;
    a.addEllipse(k_centre, r_ext, r_ext);
    a.addEllipse(k_centre, r_int, r_int);
    p.setPen(pen);
    p.setBrush(b);
    p.drawPath(a);
}

QBrush metal(const QColor &clair, const QColor &sombre)
{
    QConicalGradient g(k_centre, 45);
    g.setColorAt(0, clair);
    g.setColorAt(0.25, sombre);
    g.setColorAt(0.5, clair);
    g.setColorAt(0.75, sombre);
    g.setColorAt(1, clair);
    return g;
}

void disque(QPainter &p, double r, const QBrush &b, const QPen &pen = Qt::NoPen)
{
    p.setPen(pen);
    p.setBrush(b);
    p.drawEllipse(k_centre, r, r);
}

// Fine minute ticks between r1 and r2.
void graduations(QPainter &p, double r1, double r2, const QColor &c)
{
    p.setPen(QPen(c, 1));
    for (int m = 0; m < 60; ++m) {
        if (m % 5 == 0)
            continue;
        const double a = m * M_PI / 30;
        const QPointF u(std::sin(a), -std::cos(a));
        p.drawLine(k_centre + u * r1, k_centre + u * r2);
    }
}

// Water drops over the blue dial, scattered the same way every time, leaving the
// figures and the marks clear.
void gouttes(QPainter &p, double rayon, const horloge::zones &z)
{
    auto libre = [&z](const QRectF &g) {
        for (int i = 0; i < 12; ++i)
            if (en_pixels(z.heures[i]).intersects(g) || en_pixels(z.minutes[i]).intersects(g))
                return false;
        return true;
    };
    quint32 graine = 12345;
    auto hasard = [&graine]() {
        graine = graine * 1103515245u + 12345u;
        return double((graine >> 8) & 0xFFFF) / 65535.0;
    };
    for (int n = 0; n < 160; ++n) {
        const double a = hasard() * 2 * M_PI, d = std::sqrt(hasard()) * (rayon - 10);
        const double r = 3 + hasard() * 6;
        const QPointF c = k_centre + QPointF(d * std::cos(a), d * std::sin(a));
        if (!libre(QRectF(c.x() - r, c.y() - 2.2 * r, 2 * r, 3.2 * r)))
            continue;
        QPainterPath goutte;
        goutte.moveTo(c + QPointF(0, -2.2 * r));
        goutte.cubicTo(c + QPointF(0.5 * r, -1.2 * r), c + QPointF(r, -0.6 * r), c + QPointF(r, 0));
        goutte.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, -180);
        goutte.cubicTo(c + QPointF(-r, -0.6 * r), c + QPointF(-0.5 * r, -1.2 * r), c + QPointF(0, -2.2 * r));
        QLinearGradient g(c + QPointF(-r, -r), c + QPointF(r, r));
        g.setColorAt(0, QColor(235, 248, 255, 230));
        g.setColorAt(1, QColor(60, 130, 210, 200));
        p.setPen(QPen(QColor(30, 80, 160, 160), 0.8));
        p.setBrush(g);
        p.drawPath(goutte);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(c + QPointF(-r / 2.8, -r / 2.8), r / 4, r / 4);
    }
}

// Twelve metal tiles around the empty centre.
void tuiles(QPainter &p, double r1, double r2)
{
    const QColor teintes[3][2] = {{QColor(222, 228, 234), QColor(128, 138, 150)},
                                  {QColor(240, 220, 160), QColor(160, 120, 50)},
                                  {QColor(238, 196, 170), QColor(150, 80, 50)}};
    for (int i = 0; i < 12; ++i) {
        const double debut = 90 - i * 30 - 14, etendue = 28; // degrees, counter-clockwise
        QPainterPath t;
        t.arcMoveTo(QRectF(k_centre.x() - r2, k_centre.y() - r2, 2 * r2, 2 * r2), debut);
        t.arcTo(QRectF(k_centre.x() - r2, k_centre.y() - r2, 2 * r2, 2 * r2), debut, etendue);
        t.arcTo(QRectF(k_centre.x() - r1, k_centre.y() - r1, 2 * r1, 2 * r1), debut + etendue, -etendue);
        t.closeSubpath();
        const QRectF b = t.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, teintes[i % 3][0]);
        g.setColorAt(0.5, teintes[i % 3][0].lighter(105));
        g.setColorAt(1, teintes[i % 3][1]);
        p.setPen(QPen(QColor(70, 70, 70), 1.2));
        p.setBrush(g);
        p.drawPath(t);
    }
}

const QColor k_vives[12] = {QColor(220, 20, 60),  QColor(255, 120, 0),  QColor(230, 180, 0),  QColor(120, 190, 0),
                            QColor(0, 160, 70),   QColor(0, 170, 170),  QColor(0, 120, 220),  QColor(60, 60, 200),
                            QColor(130, 50, 200), QColor(200, 40, 170), QColor(240, 80, 130), QColor(170, 90, 30)};

} // namespace

QImage horloge(int style, qreal dpr, int seule)
{
    if (style < 0 || style > 6)
        return {};
    QImage img = toile(QSize(335, 336), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const horloge::zones &z = horloge::zones_horloge(style);
    const double r_min = rayon_moyen(z.minutes);
    Chiffres c;
    QColor point(128, 128, 128);
    double r_point = 4.5;
    switch (style) {
    case 0: // black dial, silver rim carrying the grey dots, white figures
        anneau(p, 0, 166, metal(QColor(240, 240, 240), QColor(150, 150, 150)), QPen(QColor(90, 90, 90), 1));
        disque(p, r_min - 12, Qt::black, QPen(QColor(60, 60, 60), 1.5));
        graduations(p, r_min - 19, r_min - 14, QColor(150, 150, 150));
        std::fill(std::begin(c.couleurs), std::end(c.couleurs), Qt::white);
        c.hauteur = 24;
        point = QColor(105, 105, 105);
        break;
    case 1: // white dial, grey rim
        anneau(p, 0, r_min + 14, metal(QColor(200, 200, 200), QColor(130, 130, 130)), QPen(QColor(80, 80, 80), 1));
        disque(p, r_min - 12, Qt::white, QPen(QColor(90, 90, 90), 1.2));
        graduations(p, r_min - 19, r_min - 14, QColor(120, 120, 120));
        std::fill(std::begin(c.couleurs), std::end(c.couleurs), Qt::black);
        c.hauteur = 22;
        point = QColor(90, 90, 90);
        break;
    case 2: { // blue dial of water drops
        QRadialGradient g(k_centre - QPointF(40, 50), 200);
        g.setColorAt(0, QColor(190, 225, 255));
        g.setColorAt(1, QColor(40, 110, 200));
        disque(p, 166, g, QPen(QColor(20, 60, 130), 2));
        gouttes(p, 166, z);
        std::fill(std::begin(c.couleurs), std::end(c.couleurs), Qt::black);
        c.contour = QPen(QColor(255, 255, 255, 200), 1.6);
        c.hauteur = 24;
        point = QColor(150, 150, 150);
        break;
    }
    case 3: // large coloured figures around a black hub, no dial
        disque(p, 34, Qt::black);
        std::copy(std::begin(k_vives), std::end(k_vives), std::begin(c.couleurs));
        c.contour = QPen(QColor(40, 40, 40), 1.2);
        c.hauteur = 48;
        c.serrage = 0.72;
        break;
    case 4: // white dial, coloured figures
        anneau(p, 0, 166, metal(QColor(215, 215, 215), QColor(160, 160, 160)), QPen(QColor(100, 100, 100), 1));
        disque(p, r_min - 11, Qt::white, QPen(QColor(120, 120, 120), 1));
        std::copy(std::begin(k_vives), std::end(k_vives), std::begin(c.couleurs));
        c.contour = QPen(QColor(40, 40, 40), 0.8);
        c.hauteur = 26;
        point = QColor(100, 100, 100);
        break;
    case 5: // white dial, black Roman figures
        disque(p, 164, Qt::white, QPen(Qt::black, 3));
        anneau(p, r_min - 14, r_min - 13, Qt::black);
        graduations(p, r_min - 13, r_min - 8, Qt::black);
        anneau(p, 128, 129, Qt::black);
        anneau(p, 64, 65, Qt::black);
        std::fill(std::begin(c.couleurs), std::end(c.couleurs), Qt::black);
        c.romains = true;
        c.hauteur = 26;
        c.serrage = 0.75;
        break;
    case 6: // metal ring of tiles, empty centre
        anneau(p, r_min - 10, r_min + 10, metal(QColor(225, 230, 235), QColor(120, 125, 135)),
               QPen(QColor(70, 70, 70), 1));
        tuiles(p, 70, 128);
        std::fill(std::begin(c.couleurs), std::end(c.couleurs), QColor(20, 20, 20));
        c.romains = true;
        c.hauteur = 24;
        c.serrage = 0.75;
        point = QColor(90, 90, 90);
        break;
    }
    if (seule != -2) {
        dessine_chiffres(p, z, c, seule);
        dessine_points(p, z, r_point, point, seule);
    }
    return img;
}

} // namespace icc_dessin
