/*
 * Draws each category icon into a transparent 32 by 32 pixmap with antialiasing. Three helpers
 * paint the figure back to front: legs, then a trapezoid body, then the head with its hair. Every
 * figure is centred on x = 16, and any index other than 0, 1 or 2 draws the boy.
 */
#include "clients/images_sexe.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor k_peau(0xF2, 0xC7, 0xA0);
const QColor k_contour(0x40, 0x30, 0x28);

// A head of radius r centred at (x, y), with its hair drawn first.
void tete(QPainter &p, QPointF c, qreal r, const QColor &cheveux, qreal longueur_cheveux)
{
    p.setPen(Qt::NoPen);
    p.setBrush(cheveux);
    // Long hair is a rounded rectangle whose bottom lies longueur_cheveux below the head centre;
    // short hair is the upper half-disc, angles being in sixteenths of a degree.
    if (longueur_cheveux > 0)
        p.drawRoundedRect(QRectF(c.x() - r - 1.5, c.y() - r - 1.5, 2 * r + 3, r + 1.5 + longueur_cheveux), r, r);
    else
        p.drawChord(QRectF(c.x() - r - 0.8, c.y() - r - 1.2, 2 * r + 1.6, 2 * r + 1.6), 0, 180 * 16);
    p.setPen(QPen(k_contour, 0.8));
    p.setBrush(k_peau);
    p.drawEllipse(c, r, r);
}

// A trapezoid 2 * demi_haut wide at y = haut and 2 * demi_bas wide at y = bas, used for the
// dresses, the jacket, the t-shirt and the shorts.
void robe(QPainter &p, qreal haut, qreal bas, qreal demi_haut, qreal demi_bas, const QColor &couleur)
{
    QPainterPath chemin;
    chemin.moveTo(16 - demi_haut, haut);
    chemin.lineTo(16 + demi_haut, haut);
    chemin.lineTo(16 + demi_bas, bas);
    chemin.lineTo(16 - demi_bas, bas);
    chemin.closeSubpath();
    p.setPen(QPen(k_contour, 0.8));
    p.setBrush(couleur);
    p.drawPath(chemin);
}

void jambes(QPainter &p, qreal haut, qreal bas, qreal ecart, const QColor &couleur)
{
    // Round caps make each leg a rounded stroke 2.4 wide; for example, ecart 2.5 puts the legs at
    // x = 13.5 and 18.5.
    p.setPen(QPen(couleur, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16 - ecart, haut), QPointF(16 - ecart, bas));
    p.drawLine(QPointF(16 + ecart, haut), QPointF(16 + ecart, bas));
}

} // namespace

QPixmap image_sexe(int i)
{
    QPixmap im(32, 32);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    switch (i) {
    case 0: // a woman: long hair, a long dress
        // The dress ends at 27, below the legs' top at 26, so it covers their upper end and no gap
        // shows.
        jambes(p, 26, 31, 2.5, k_peau.darker(115));
        robe(p, 11, 27, 4, 9, QColor(0xD0, 0x30, 0x70));
        tete(p, QPointF(16, 6.5), 4.5, QColor(0x8B, 0x4A, 0x1C), 8);
        break;
    case 1: // a girl: smaller, pigtails, a short dress
        jambes(p, 24, 31, 2, k_peau.darker(115));
        robe(p, 15, 25, 3, 7, QColor(0xF0, 0x80, 0xB0));
        // Pigtails are drawn before the head so that the face overlaps their inner edge.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0xA0, 0x30));
        p.drawEllipse(QPointF(10, 11), 2.2, 2.2);
        p.drawEllipse(QPointF(22, 11), 2.2, 2.2);
        tete(p, QPointF(16, 10.5), 4.2, QColor(0xE0, 0xA0, 0x30), 0);
        break;
    case 2: // a man in a suit: dark jacket, white shirt, red tie
        jambes(p, 24, 31, 2.5, QColor(0x20, 0x28, 0x40));
        robe(p, 11, 25, 6.5, 6, QColor(0x28, 0x34, 0x58));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Shirt and tie go over the jacket; the tie's point at y = 19 hangs below the shirt's
        // point at 17.
        p.drawPolygon(QPolygonF({QPointF(13.5, 11), QPointF(18.5, 11), QPointF(16, 17)}));
        p.setBrush(QColor(0xC0, 0x10, 0x10));
        p.drawPolygon(
            QPolygonF({QPointF(15.2, 11.5), QPointF(16.8, 11.5), QPointF(17, 17), QPointF(16, 19), QPointF(15, 17)}));
        tete(p, QPointF(16, 6), 4.5, QColor(0x30, 0x20, 0x10), 0);
        break;
    default: // a boy: smaller, a t-shirt and shorts
        jambes(p, 23, 31, 2, k_peau.darker(115));
        // The shorts are drawn first; the t-shirt, ending at 21.5, overlaps their top at 21.
        robe(p, 21, 25, 4.5, 4.5, QColor(0x30, 0x50, 0xA0));
        robe(p, 15, 21.5, 5, 4.5, QColor(0x30, 0xA0, 0x40));
        tete(p, QPointF(16, 10.5), 4.2, QColor(0x6B, 0x3A, 0x12), 0);
        break;
    }
    return im;
}
