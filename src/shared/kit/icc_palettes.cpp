// The two colour palettes: flat swatches drawn without antialiasing, so that the
// colour read under the pointer is exactly the swatch's colour.
#include <QPolygonF>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "shared/kit/icc.h"
#include "shared/kit/icc_dessin.h"

namespace {
// Picture1: nine columns 13 pixels apart, three rows 16 apart, 1-pixel outlines.
constexpr int k_pal_x = 4, k_pal_y = 1, k_pal_pas_x = 13, k_pal_pas_y = 16;

// The honeycomb: pointy-top hexagons 14 pixels wide, rows 12 pixels apart, seven
// rings around the centre cell; the greys in one row under it.
constexpr int k_hex_pas = 14, k_hex_rang = 12, k_hex_rayon = 6;
constexpr int k_hex_cx = 95, k_hex_cy = 83, k_gris_y = 178, k_nb_gris = 13;

struct CaseHex {
    QPoint centre;
    QColor couleur;
};

const QVector<CaseHex> &cases_hex()
{
    static const QVector<CaseHex> cases = [] {
        struct Brute {
            int anneau;
            double angle;
            CaseHex c;
        };
        QVector<Brute> brutes;
        const double clartes[] = {1.0, 0.86, 0.75, 0.64, 0.53, 0.42, 0.31};
        for (int r = -k_hex_rayon; r <= k_hex_rayon; ++r) {
            for (int q = std::max(-k_hex_rayon, -k_hex_rayon - r); q <= std::min(k_hex_rayon, k_hex_rayon - r); ++q) {
                const int anneau = std::max({std::abs(q), std::abs(r), std::abs(q + r)});
                const QPoint centre(k_hex_cx + k_hex_pas * q + k_hex_pas / 2 * r, k_hex_cy + k_hex_rang * r);
                // Hue from the angle, red at the top, turning clockwise.
                double angle = std::atan2(double(centre.x() - k_hex_cx), double(k_hex_cy - centre.y()));
                if (angle < 0)
                    angle += 2 * M_PI;
                const QColor c = anneau == 0
                                     ? QColor(Qt::white)
                                     : QColor::fromHslF(float(angle / (2 * M_PI)), 1.0f, float(clartes[anneau]));
                brutes.append({anneau, angle, {centre, QColor(c.rgb())}});
            }
        }
        std::stable_sort(brutes.begin(), brutes.end(), [](const Brute &a, const Brute &b) {
            return a.anneau != b.anneau ? a.anneau < b.anneau : a.angle < b.angle;
        });
        QVector<CaseHex> v;
        for (const Brute &b : brutes)
            v.append(b.c);
        for (int j = 0; j < k_nb_gris; ++j) {
            const int g = 255 - (255 * j + (k_nb_gris - 1) / 2) / (k_nb_gris - 1);
            v.append({QPoint(k_hex_cx + k_hex_pas * (j - k_nb_gris / 2), k_gris_y), QColor(g, g, g)});
        }
        return v;
    }();
    return cases;
}

QPolygonF hexagone(QPointF c)
{
    const double a = k_hex_pas / 2.0 - 0.5, b = 7.5;
    return QPolygonF({c + QPointF(0, -b), c + QPointF(a, -b / 2), c + QPointF(a, b / 2), c + QPointF(0, b),
                      c + QPointF(-a, b / 2), c + QPointF(-a, -b / 2)});
}
} // namespace

QRect icc::case_palette(int rang, int colonne)
{
    return QRect(k_pal_x + 1 + k_pal_pas_x * colonne, k_pal_y + 1 + k_pal_pas_y * rang, k_pal_pas_x - 1,
                 k_pal_pas_y - 1);
}

QColor icc::couleur_palette(int rang, int colonne)
{
    // Greys, then the hues: pale (a quarter of the hue), medium (half), full.
    static const QRgb couleurs[3][9] = {
        {0xFFFFFF, 0xE0E0E0, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF},
        {0xC0C0C0, 0x404040, 0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF},
        {0x808080, 0x000000, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF}};
    if (rang < 0 || rang > 2 || colonne < 0 || colonne > 8)
        return QColor(Qt::white);
    return QColor(couleurs[rang][colonne]);
}

int icc::nb_cases_hex()
{
    return int(cases_hex().size());
}

QPoint icc::centre_case_hex(int n)
{
    return n >= 0 && n < nb_cases_hex() ? cases_hex().at(n).centre : QPoint();
}

QColor icc::couleur_case_hex(int n)
{
    return n >= 0 && n < nb_cases_hex() ? cases_hex().at(n).couleur : QColor(Qt::white);
}

namespace icc_dessin {

QImage palette(qreal dpr)
{
    QImage img = toile(QSize(125, 50), dpr);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(QRect(k_pal_x, k_pal_y, 9 * k_pal_pas_x + 1, 3 * k_pal_pas_y + 1), Qt::black);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c)
            p.fillRect(icc::case_palette(r, c), icc::couleur_palette(r, c));
    return img;
}

QImage palette_hex(qreal dpr)
{
    QImage img = toile(QSize(190, 194), dpr);
    img.fill(Qt::white);
    QPainter p(&img);
    // The greys carry a thin outline, so that the white one shows on the ground.
    const int nb_hex = icc::nb_cases_hex() - k_nb_gris;
    for (int n = 0; n < icc::nb_cases_hex(); ++n) {
        p.setPen(n < nb_hex ? QPen(Qt::NoPen) : QPen(QColor(150, 150, 150), 1));
        p.setBrush(icc::couleur_case_hex(n));
        p.drawPolygon(hexagone(icc::centre_case_hex(n)));
    }
    return img;
}

} // namespace icc_dessin
