// Button faces 73 x 73 (an icon above its caption), the tick and cross marks and
// the tools button. Icons are drawn in a 48 x 48 box, then fitted to their place.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "shared/kit/icc_dessin.h"

namespace icc_dessin {
namespace {

using Icone = std::function<void(QPainter &)>;

// Maps the 48 × 48 icon box onto r: it translates to r's corner, then scales by r.width() / 48.
// For a face's box of 46 that scale is about 0.958. save/restore keeps the icon's transforms, pens
// and brushes from leaking into the caller's later drawing.
void dans(QPainter &p, const QRectF &r, const Icone &icone)
{
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 48.0, r.height() / 48.0);
    icone(p);
    p.restore();
}

// A thick stroke: a dark edge under a coloured core.
void trait(QPainter &p, const QPainterPath &chemin, const QColor &c, double largeur)
{
    // Three passes along one path: a dark edge 3 units wider, the core, then a thin highlight a
    // third as wide, shifted up-left by a sixth. For width 8 these are 11, 8 and about 2.67,
    // shifted by about 1.33. Each pass covers the middle of the one before, so the order matters.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.darker(170), largeur + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chemin);
    p.setPen(QPen(c, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chemin);
    p.setPen(QPen(c.lighter(150), largeur / 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chemin.translated(-largeur / 6, -largeur / 6));
}

QLinearGradient degrade(double y0, double y1, const QColor &haut, const QColor &bas)
{
    // The gradient is vertical and in the painter's current coordinates, so inside dans y0 and y1
    // are 48-box units.
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    return g;
}

void coche(QPainter &p)
{
    // A tick in the 48 box, from the left, down to the bottom point, then up to the top right.
    QPainterPath c;
    c.moveTo(8, 26);
    c.lineTo(19, 38);
    c.lineTo(41, 10);
    trait(p, c, QColor(30, 165, 50), 8);
}

void croix(QPainter &p)
{
    // moveTo starts a second subpath, so the two arms are separate strokes that only cross.
    QPainterPath c;
    c.moveTo(11, 11);
    c.lineTo(37, 37);
    c.moveTo(37, 11);
    c.lineTo(11, 37);
    trait(p, c, QColor(215, 30, 30), 8);
}

void personne(QPainter &p, double x, const QColor &c)
{
    // The body spans x ± 13 from shoulders at y 24 down to 46. The head ellipse above it is
    // centred at y 14.
    p.setPen(QPen(c.darker(180), 1.2));
    p.setBrush(degrade(25, 46, c.lighter(130), c));
    QPainterPath corps;
    corps.moveTo(x - 13, 46);
    corps.lineTo(x - 13, 36);
    corps.cubicTo(x - 13, 26, x - 7, 24, x, 24);
    corps.cubicTo(x + 7, 24, x + 13, 26, x + 13, 36);
    corps.lineTo(x + 13, 46);
    corps.closeSubpath();
    p.drawPath(corps);
    p.setBrush(degrade(6, 22, QColor(255, 225, 195), QColor(225, 170, 130)));
    p.setPen(QPen(QColor(140, 90, 60), 1.2));
    p.drawEllipse(QPointF(x, 14), 7.5, 8.5);
}

void clients(QPainter &p)
{
    // The figure at 31 is drawn first, so the one at 17 overlaps it and reads as in front.
    personne(p, 31, QColor(50, 100, 200));
    personne(p, 17, QColor(220, 90, 40));
}

// A red pocket knife with its blade and small tools opened out.
void canif(QPainter &p)
{
    // The -30° turn about (24, 26) applies to the knife alone; restore undoes it.
    p.save();
    p.translate(24, 26);
    p.rotate(-30);
    const QPen acier_bord(QColor(80, 80, 90), 1);
    const QLinearGradient acier = degrade(-8, 8, QColor(245, 245, 250), QColor(150, 155, 165));
    p.setPen(acier_bord);
    p.setBrush(acier);
    QPainterPath lame;
    lame.moveTo(4, -4);
    lame.lineTo(24, -4);
    lame.quadTo(24, 2, 10, 3);
    lame.lineTo(4, 3);
    lame.closeSubpath();
    // The blade is drawn before the handle, so the handle later covers its root.
    p.drawPath(lame.translated(8, -5));
    p.drawRect(QRectF(-26, -9, 12, 3)); // screwdriver
    QPainterPath tirebouchon;
    tirebouchon.moveTo(-14, 7);
    for (int k = 0; k < 4; ++k)
        tirebouchon.quadTo(-17 - 3 * k, 13 + (k % 2 ? -2 : 2), -20 - 3 * k, 8 + (k % 2 ? 2 : 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 110, 120), 1.6));
    p.drawPath(tirebouchon);
    p.setPen(QPen(QColor(120, 10, 10), 1.2));
    p.setBrush(degrade(-7, 7, QColor(245, 70, 60), QColor(170, 10, 10)));
    // The handle is drawn after the tools, so it hides where they attach.
    p.drawRoundedRect(QRectF(-17, -7, 34, 14), 7, 7);
    p.setPen(Qt::NoPen);
    // A translucent white strip over the top of the handle gives it a shine.
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(QRectF(-14, -5.5, 28, 4), 2, 2);
    p.setBrush(QColor(235, 235, 240));
    p.drawEllipse(QPointF(-11, 0), 2, 2);
    p.drawEllipse(QPointF(11, 0), 2, 2);
    p.restore();
}

void calendrier(QPainter &p, double x, double y)
{
    // A page 20 × 21 at (x, y), with a red header band 6 high over its top.
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(x, y, 20, 21), 2, 2);
    p.setBrush(degrade(y, y + 6, QColor(240, 80, 70), QColor(190, 20, 20)));
    p.drawRoundedRect(QRectF(x, y, 20, 6), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 130));
    // A grid of 3 rows and 4 columns of day cells. The last column ends at x + 17.7 and the last
    // row at y + 19.3, both inside the page.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(x + 2.5 + 4.2 * c, y + 8.5 + 4 * r, 2.6, 2.4));
}

void transfert(QPainter &p)
{
    // Two calendars on a diagonal. The green arrow curves from under the first to the left side of
    // the second.
    calendrier(p, 2, 4);
    calendrier(p, 26, 24);
    QPainterPath fleche;
    fleche.moveTo(14, 30);
    fleche.quadTo(14, 40, 22, 40);
    trait(p, fleche, QColor(30, 150, 60), 3.5);
    // The arrowhead's tip at (27, 40) continues the curve, which ends at (22, 40).
    QPolygonF pointe({QPointF(21, 34), QPointF(27, 40), QPointF(21, 46)});
    p.setPen(QPen(QColor(20, 90, 40), 1));
    p.setBrush(QColor(30, 150, 60));
    p.drawPolygon(pointe);
}

void poubelle(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 70), 1.2));
    // A horizontal gradient across the can, lightest at 40% for a metal sheen. It is reused for
    // the lid.
    QLinearGradient g(10, 0, 38, 0);
    g.setColorAt(0, QColor(130, 135, 145));
    g.setColorAt(0.4, QColor(230, 232, 236));
    g.setColorAt(1, QColor(120, 125, 135));
    p.setBrush(g);
    QPolygonF corps({QPointF(11, 15), QPointF(37, 15), QPointF(34, 46), QPointF(14, 46)});
    p.drawPolygon(corps);
    p.setPen(QPen(QColor(100, 105, 115), 1.5));
    for (double x : {18.0, 24.0, 30.0})
        p.drawLine(QPointF(x, 19), QPointF(x + (x - 24) * 0.15, 42));
    p.setPen(QPen(QColor(60, 60, 70), 1.2));
    p.setBrush(g);
    // The lid is drawn after the body, so it covers the body's top edge. The handle above is an
    // outline only.
    p.drawRoundedRect(QRectF(8, 9, 32, 5), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(19, 5, 10, 5), 2, 2);
}

void stop(QPainter &p)
{
    QPolygonF octo;
    for (int k = 0; k < 8; ++k) {
        // Vertices start at 22.5° and step by 45°, so the octagon has flat top and bottom edges.
        // The radius is 22 about (24, 24).
        const double a = (22.5 + 45 * k) * M_PI / 180;
        octo << QPointF(24 + 22 * std::cos(a), 24 + 22 * std::sin(a));
    }
    p.setPen(QPen(QColor(110, 0, 0), 1.2));
    p.setBrush(degrade(2, 46, QColor(240, 60, 50), QColor(170, 0, 0)));
    p.drawPolygon(octo);
    QPolygonF bord;
    for (const QPointF &pt : octo)
        bord << QPointF(24, 24) + (pt - QPointF(24, 24)) * 0.86;
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(bord);
    // The text is sized in box units, so dans scales the 15 px along with the icon.
    p.setFont(police(15, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, QStringLiteral("FIN"));
}

void agenda(QPainter &p)
{
    p.setPen(QPen(QColor(90, 40, 20), 1));
    p.setBrush(QColor(150, 60, 30));
    // The cover dips in the middle at x 24, top and bottom, like an open book.
    QPolygonF couverture(
        {QPointF(1, 12), QPointF(24, 16), QPointF(47, 12), QPointF(47, 42), QPointF(24, 46), QPointF(1, 42)});
    p.drawPolygon(couverture);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // The two pages are mirror images: cote -1 is the left page and 1 the right page.
    for (int cote : {-1, 1}) {
        QPolygonF page({QPointF(24, 14), QPointF(24 + cote * 21, 9), QPointF(24 + cote * 21, 39), QPointF(24, 43)});
        p.setBrush(degrade(9, 43, QColor(255, 255, 250), QColor(235, 230, 215)));
        p.drawPolygon(page);
        // The pen changes for the ruled lines, then goes back to grey for the next page's outline.
        p.setPen(QPen(QColor(120, 160, 210), 1));
        for (int l = 0; l < 6; ++l) {
            const double y = 17 + 4 * l;
            p.drawLine(QPointF(24 + cote * 4, y + 1), QPointF(24 + cote * 18, y - 2.5));
        }
        p.setPen(QPen(QColor(120, 120, 120), 1));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 30));
    // A red ribbon with a notched end, drawn last so it lies over the right page.
    p.drawPolygon(QPolygonF({QPointF(33, 11), QPointF(37, 10), QPointF(37, 30), QPointF(35, 27), QPointF(33, 30)}));
}

void fleche_haut(QPainter &p)
{
    // An upward arrow: the head runs from y 3 to 24 and the shaft, x 16 to 32, runs down to 45.
    QPolygonF f({QPointF(24, 3), QPointF(45, 24), QPointF(32, 24), QPointF(32, 45), QPointF(16, 45), QPointF(16, 24),
                 QPointF(3, 24)});
    QLinearGradient g(0, 0, 48, 0);
    g.setColorAt(0, QColor(80, 160, 250));
    g.setColorAt(1, QColor(20, 70, 170));
    p.setPen(QPen(QColor(10, 40, 110), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(f);
}

void fleche_bas(QPainter &p)
{
    // Flips y to 48 - y, so the upward arrow points down. It runs inside dans's save/restore, so
    // the flip does not last beyond this icon.
    p.translate(0, 48);
    p.scale(1, -1);
    fleche_haut(p);
}

void ordinateur(QPainter &p)
{
    p.setPen(QPen(QColor(50, 50, 60), 1));
    // The stand and base are drawn first; the monitor casing then overlaps the stand's top.
    p.setBrush(degrade(34, 46, QColor(190, 190, 200), QColor(120, 120, 130)));
    p.drawPolygon(QPolygonF({QPointF(19, 34), QPointF(29, 34), QPointF(31, 41), QPointF(17, 41)}));
    p.drawRoundedRect(QRectF(10, 41, 28, 5), 2, 2);
    p.setBrush(degrade(3, 37, QColor(120, 120, 130), QColor(50, 50, 60)));
    p.drawRoundedRect(QRectF(2, 3, 44, 33), 3, 3);
    p.setBrush(degrade(6, 33, QColor(200, 230, 255), QColor(120, 180, 240)));
    p.drawRect(QRectF(5, 6, 38, 27));
    // The globe.
    const QPointF c(24, 19.5);
    // The gradient's focus is set up and left of the centre, for a lit look.
    QRadialGradient g(c - QPointF(3, 4), 14);
    g.setColorAt(0, QColor(120, 200, 255));
    g.setColorAt(1, QColor(20, 90, 190));
    p.setPen(QPen(QColor(10, 50, 120), 1));
    p.setBrush(g);
    p.drawEllipse(c, 11, 11);
    p.setPen(QPen(QColor(230, 245, 255), 0.9));
    p.setBrush(Qt::NoBrush);
    // The lines are a meridian ellipse and the two axes. The two latitude lines sit at ±5.5, and
    // their half-length 9.5 is close to the circle's chord there: √(11² - 5.5²) ≈ 9.53.
    p.drawEllipse(c, 5, 11);
    p.drawLine(c - QPointF(0, 11), c + QPointF(0, 11));
    p.drawLine(c - QPointF(11, 0), c + QPointF(11, 0));
    p.drawLine(QPointF(c.x() - 9.5, c.y() - 5.5), QPointF(c.x() + 9.5, c.y() - 5.5));
    p.drawLine(QPointF(c.x() - 9.5, c.y() + 5.5), QPointF(c.x() + 9.5, c.y() + 5.5));
}

void dossier_plus(QPainter &p)
{
    p.setPen(QPen(QColor(150, 100, 0), 1));
    p.setBrush(degrade(6, 40, QColor(250, 210, 90), QColor(220, 160, 30)));
    // The folder's back with its tab step. A skewed front flap is drawn over it, then a green plus
    // badge at the bottom right.
    QPainterPath dos;
    dos.moveTo(3, 40);
    dos.lineTo(3, 8);
    dos.lineTo(16, 8);
    dos.lineTo(20, 12);
    dos.lineTo(42, 12);
    dos.lineTo(42, 40);
    dos.closeSubpath();
    p.drawPath(dos);
    p.setBrush(degrade(16, 40, QColor(255, 230, 130), QColor(240, 185, 50)));
    p.drawPolygon(QPolygonF({QPointF(3, 40), QPointF(8, 17), QPointF(46, 17), QPointF(42, 40)}));
    const QPointF c(36, 35);
    p.setPen(QPen(QColor(0, 100, 20), 1.2));
    p.setBrush(degrade(24, 46, QColor(80, 210, 90), QColor(10, 140, 30)));
    p.drawEllipse(c, 11, 11);
    // FlatCap keeps each arm of the plus exactly 12 long, with no cap added past the ends.
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - QPointF(6, 0), c + QPointF(6, 0));
    p.drawLine(c - QPointF(0, 6), c + QPointF(0, 6));
}

// A magnifying glass over a page of lines.
void loupe(QPainter &p)
{
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(degrade(2, 44, QColor(255, 255, 252), QColor(232, 228, 215)));
    p.drawRect(QRectF(3, 3, 28, 36));
    p.setPen(QPen(QColor(120, 160, 210), 1.5));
    for (int l = 0; l < 6; ++l)
        p.drawLine(QPointF(7, 10 + 5 * l), QPointF(27, 10 + 5 * l));
    // The handle is stroked before the lens, so the lens rim covers its inner end. The glass alpha
    // of 170 lets the page lines show through.
    QPainterPath manche;
    manche.moveTo(34, 34);
    manche.lineTo(44, 44);
    trait(p, manche, QColor(120, 70, 30), 5);
    const QPointF c(26, 25);
    QRadialGradient verre(c - QPointF(3, 3), 11);
    verre.setColorAt(0, QColor(235, 248, 255, 170));
    verre.setColorAt(1, QColor(150, 200, 240, 170));
    p.setBrush(verre);
    p.setPen(QPen(QColor(40, 60, 90), 3));
    p.drawEllipse(c, 10, 10);
}

// The common button face: a raised rounded plate, the icon, the caption.
QImage face(const Icone &icone, const QString &legende, qreal dpr)
{
    // A 73 × 73 transparent canvas. The plate is inset by 1.5, so its 1 px pen falls on pixel
    // centres. The 46 box for the icon is centred across the face (13.5 + 23 = 36.5), and the
    // caption box below spans y 51 to 69.
    QImage img = toile(QSize(73, 73), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(140, 150, 170), 1));
    p.setBrush(degrade(0, 73, QColor(255, 255, 255), QColor(218, 224, 235)));
    p.drawRoundedRect(QRectF(1.5, 1.5, 70, 70), 9, 9);
    dans(p, QRectF(13.5, 4, 46, 46), icone);
    p.setFont(police(12, true));
    p.setPen(QColor(20, 35, 90));
    p.drawText(QRectF(2, 51, 69, 18), Qt::AlignCenter, legende);
    return img;
}

} // namespace

// Public wrappers, so other code can draw the same tick and cross into any box.
void trace_coche(QPainter &p, const QRectF &r)
{
    dans(p, r, coche);
}
void trace_croix(QPainter &p, const QRectF &r)
{
    dans(p, r, croix);
}

QImage face_btc(int i, qreal dpr)
{
    // Numbers not listed give a null image; icc only asks for the numbers in its table.
    switch (i) {
    case 2:
        return face(coche, QStringLiteral("Valider"), dpr);
    case 3:
        return face(croix, QStringLiteral("Annuler"), dpr);
    case 5:
        return face(clients, QStringLiteral("Clients"), dpr);
    case 8:
        return face(canif, QStringLiteral("Outils"), dpr);
    case 9:
        return face(transfert, QStringLiteral("Transfert"), dpr);
    case 10:
        return face(poubelle, QStringLiteral("Effacer"), dpr);
    case 11:
        return face(stop, QStringLiteral("Fin"), dpr);
    case 12:
        return face(agenda, QStringLiteral("Date"), dpr);
    case 17:
        return face(fleche_haut, QStringLiteral("Retour"), dpr);
    case 18:
        return face(fleche_bas, QStringLiteral("Suite"), dpr);
    case 150:
        return face(ordinateur, QStringLiteral("Internet"), dpr);
    default:
        return {};
    }
}

QImage face_btx(int i, qreal dpr)
{
    // Only 6 has a face; any other number gives a null image.
    return i == 6 ? face(dossier_plus, QStringLiteral("Créer"), dpr) : QImage();
}

QImage face_recherche(qreal dpr)
{
    return face(loupe, QStringLiteral("Recher."), dpr);
}

QImage marque(int i, qreal dpr)
{
    // Only 0 and 1 are drawn; any other number gives a null image.
    if (i < 0 || i > 1)
        return {};
    QImage img = toile(QSize(40, 40), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // 1 draws the cross and 0 the tick, each scaled to fill the whole 40 box (40 / 48).
    dans(p, QRectF(0, 0, 40, 40), i ? Icone(croix) : Icone(coche));
    return img;
}

QImage outils(qreal dpr)
{
    QImage img = toile(QSize(32, 32), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A 36 box from -2 scales the knife by 0.75, a little larger than the 32 image; the image
    // clips what sticks out.
    dans(p, QRectF(-2, -2, 36, 36), canif);
    return img;
}

} // namespace icc_dessin
