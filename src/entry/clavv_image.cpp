/*
 * Paints the keyboard picture once, for the keyboard window's constructor. Each key place, given
 * in twips, is turned into pixels at 15 twips a pixel, inset by one pixel and filled as a rounded
 * key with a white-to-grey vertical gradient; keys with a drawn face then get it, chosen by key
 * number in face_speciale. Character keys stay blank, since their characters come from the labels
 * the window lays over the picture.
 */
#include "entry/clavv_image.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "shared/kit/ecran.h"

namespace {
const QColor k_encre(0x33, 0x33, 0x33);

QRectF en_pixels(const QRect &t)
{
    // At 15 twips a pixel, the 795-twip key square becomes 53 pixels.
    return QRectF(t.x() / 15.0, t.y() / 15.0, t.width() / 15.0, t.height() / 15.0);
}

// An arrow pointing up, outlined (shift) or with a bar under it (caps lock).
void fleche_haut(QPainter &p, const QRectF &r, bool barre)
{
    const QPointF c = r.center();
    // The head spans 2 l (44% of the width) and its tip rises h above the centre; the shaft is
    // half as wide and ends 0.7 h below, with the caps-lock bar just under it at 1.05 h.
    const qreal l = r.width() * 0.22, h = r.height() * 0.24;
    QPainterPath f;
    f.moveTo(c.x(), c.y() - h);
    f.lineTo(c.x() + l, c.y());
    f.lineTo(c.x() + l / 2, c.y());
    f.lineTo(c.x() + l / 2, c.y() + h * 0.7);
    f.lineTo(c.x() - l / 2, c.y() + h * 0.7);
    f.lineTo(c.x() - l / 2, c.y());
    f.lineTo(c.x() - l, c.y());
    f.closeSubpath();
    // The key's gradient brush is still set; clearing it keeps the arrow an outline.
    p.setBrush(Qt::NoBrush);
    p.drawPath(f);
    if (barre)
        p.drawLine(QPointF(c.x() - l / 2, c.y() + h * 1.05), QPointF(c.x() + l / 2, c.y() + h * 1.05));
}

// A filled triangle pointing in direction (dx, dy).
void triangle(QPainter &p, const QRectF &r, int dx, int dy)
{
    const QPointF c = r.center();
    // The tip lies s from the centre along (dx, dy) and the base s behind it, 2 s wide: for (1, 0)
    // the corners are (s, 0), (-s, s) and (-s, -s) from the centre.
    const qreal s = std::min(r.width(), r.height()) * 0.22;
    const QPointF pointe = c + QPointF(dx * s, dy * s);
    const QPointF b1 = c + QPointF(-dx * s + dy * s, -dy * s + dx * s);
    const QPointF b2 = c + QPointF(-dx * s - dy * s, -dy * s - dx * s);
    p.setBrush(k_encre);
    p.drawPolygon(QPolygonF({pointe, b1, b2}));
}

void texte(QPainter &p, const QRectF &r, const QString &t, qreal points)
{
    p.setFont(ecran::police(QStringLiteral("Arial"), points, true));
    p.drawText(r, Qt::AlignCenter, t);
}

void face_speciale(QPainter &p, int k, const QRectF &r)
{
    const QPointF c = r.center();
    switch (k) {
    case 13: { // backspace: a long left arrow
        const qreal l = r.width() * 0.3;
        p.drawLine(QPointF(c.x() - l, c.y()), QPointF(c.x() + l, c.y()));
        p.setBrush(k_encre);
        // The head has a fixed size, 12 pixels deep and 14 high, whatever the key's size.
        p.drawPolygon(QPolygonF(
            {QPointF(c.x() - l - 4, c.y()), QPointF(c.x() - l + 8, c.y() - 7), QPointF(c.x() - l + 8, c.y() + 7)}));
        break;
    }
    case 14:
        texte(p, r, QStringLiteral("Effacer\nTout"), 9);
        break;
    case 26:
        fleche_haut(p, r, true);
        break;
    case 38: { // return: down, then left to an arrow head
        const qreal x = c.x() + r.width() * 0.2, y = c.y() + r.height() * 0.08, g = c.x() - r.width() * 0.22;
        p.drawPolyline(QPolygonF({QPointF(x, c.y() - r.height() * 0.2), QPointF(x, y), QPointF(g + 6, y)}));
        p.setBrush(k_encre);
        p.drawPolygon(QPolygonF({QPointF(g - 3, y), QPointF(g + 8, y - 7), QPointF(g + 8, y + 7)}));
        break;
    }
    case 39:
    case 51:
        fleche_haut(p, r, false);
        break;
    case 52:
        triangle(p, r, 0, -1);
        break;
    case 53:
        triangle(p, r, 0, 1);
        break;
    case 54:
        triangle(p, r, -1, 0);
        break;
    case 55:
        triangle(p, r, 1, 0);
        break;
    case 56:
        texte(p, r, QStringLiteral("Alt Gr"), 10);
        break;
    case 57:
        texte(p, r, QStringLiteral("Esc"), 11);
        break;
    default:
        break;
    }
}
} // namespace

QPixmap image_clavier(const std::array<QRect, 58> &places, qreal dpr)
{
    // Allocated dpr times larger and tagged with dpr, so it draws at 933 x 347 logical pixels and
    // stays sharp on dense screens; the transparent fill shows outside the rounded frame.
    QPixmap im(QSize(933, 347) * dpr);
    im.setDevicePixelRatio(dpr);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x9C, 0xA3, 0xAF), 1));
    p.setBrush(QColor(0xE5, 0xE7, 0xEB));
    // The half-pixel offset puts the 1-pixel pen on whole pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, 932, 346), 10, 10);

    for (int k = 0; k < int(places.size()); ++k) {
        // Inset by one pixel on each side so that the borders of neighbouring keys do not merge.
        const QRectF r = en_pixels(places[size_t(k)]).adjusted(1, 1, -1, -1);
        QLinearGradient degrade(r.topLeft(), r.bottomLeft());
        degrade.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        degrade.setColorAt(1, QColor(0xD5, 0xD9, 0xE0));
        p.setPen(QPen(QColor(0x6B, 0x72, 0x80), 1.2));
        p.setBrush(degrade);
        p.drawRoundedRect(r, 6, 6);
        // The ink pen replaces the border pen before the face is drawn.
        p.setPen(QPen(k_encre, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        face_speciale(p, k, r);
    }
    return im;
}
