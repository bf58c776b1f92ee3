// Frame pieces, tab shapes and labels, the ring binder, page corners, row bands,
// the key face and the switches.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "shared/kit/icc_dessin.h"

namespace icc_dessin {

QImage toile(QSize taille, qreal dpr)
{
    // The device size is the logical size × dpr, rounded: 73 at 1.25 gives 91. The fill is needed
    // because a new QImage's pixels are not set.
    QImage img(QSize(qRound(taille.width() * dpr), qRound(taille.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    return img;
}

QFont police(int pixels, bool gras)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // setFamilies gives Arial as a fallback when Liberation Sans is missing.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont police_romaine(int pixels)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
    f.setPixelSize(pixels);
    return f;
}

namespace {
// The one blue used by both frame widths.
const QColor k_bleu_cadre(40, 80, 190);

// A whole frame drawn on a 3T x 3T square; its nine tiles give the pieces, so the
// corners join the edges, and the edges are uniform along their length.
QImage cadre_complet(bool large, qreal dpr)
{
    // t is the tile size, so the canvas is 36 or 96 square.
    const int t = large ? 32 : 12;
    QImage img = toile(QSize(3 * t, 3 * t), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The thin frame is a single 2 px rounded outline, inset by 5 and with radius 7.
    if (!large) {
        p.setPen(QPen(k_bleu_cadre, 2));
        p.drawRoundedRect(QRectF(5, 5, 3 * t - 10, 3 * t - 10), 7, 7);
        return img;
    }
    // Shadow down and to the right, fading outwards.
    for (int k = 0; k < 4; ++k) {
        p.setPen(QPen(QColor(0, 0, 0, 60 - 12 * k), 1.2));
        p.drawRoundedRect(QRectF(7.5 + k, 7.5 + k, 3 * t - 16, 3 * t - 16), 14, 14);
    }
    p.setPen(QPen(k_bleu_cadre, 3));
    // The outline is 3 px wide and spans 5.5 to 85.5, inside the 96 square. A lighter inner line
    // follows, inset to 12.
    p.drawRoundedRect(QRectF(5.5, 5.5, 3 * t - 16, 3 * t - 16), 14, 14);
    p.setPen(QPen(k_bleu_cadre.lighter(130), 1.5));
    p.drawRoundedRect(QRectF(12, 12, 3 * t - 29, 3 * t - 29), 9, 9);
    return img;
}
} // namespace

QImage piece_cadre(int i, bool large, qreal dpr)
{
    if (i < 0 || i > 7)
        return {};
    // Column and row of each piece in the 3 × 3 grid, in the order corners TL TR BR BL, then edges
    // L T R B.
    static const QPoint tuile[8] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}, {1, 0}, {2, 1}, {1, 2}};
    const int t = large ? 32 : 12;
    // The whole frame is redrawn at each call; icc's cache means each piece is drawn once.
    const QImage tout = cadre_complet(large, dpr);
    // d is the tile size in device pixels. With t 32 and dpr 1.5 it is 48, so piece 2 (BR) is cut
    // at (96, 96). The ratio is then set on the copy.
    const int d = qRound(t * dpr);
    QImage piece = tout.copy(tuile[i].x() * d, tuile[i].y() * d, d, d);
    piece.setDevicePixelRatio(dpr);
    return piece;
}

QImage etiquette_onglet(int i, bool droite, qreal dpr)
{
    static const char *const mots[6] = {"Journée", "Semaine", "Année", "Général", "Cherche", "Fin"};
    if (i < 0 || i > 5)
        return {};
    // The 101 × 21 text box is laid out flat about the image's centre, then turned: -90° reads
    // upwards for the left tabs and 90° reads downwards for the right tabs.
    QImage img = toile(QSize(21, 101), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(10.5, 50.5);
    p.rotate(droite ? 90 : -90);
    p.setFont(police(15, true));
    p.setPen(Qt::black);
    // The words are read as UTF-8 because they contain accents.
    p.drawText(QRectF(-50.5, -10.5, 101, 21), Qt::AlignCenter, QString::fromUtf8(mots[i]));
    return img;
}

QImage onglet(bool droite, qreal dpr)
{
    QImage img = toile(QSize(37, 120), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The right tab is the left drawing flipped about x = 37.5 / 2.
    if (droite) {
        p.translate(37, 0);
        p.scale(-1, 1);
    }
    // The tab: rounded on the outer (left) side, open towards the page.
    QPainterPath tab;
    // The path ends at x 38, past the 37 edge, so no outline is drawn along the page side.
    tab.moveTo(38, 1);
    tab.lineTo(11, 1);
    tab.quadTo(2, 1, 2, 10);
    tab.lineTo(2, 109);
    tab.quadTo(2, 118, 11, 118);
    tab.lineTo(38, 118);
    QPainterPath dehors;
    // The rectangle is a little larger than the image, so the white reaches every edge. The closed
    // copy of the tab is the area that stays transparent.
    dehors.addRect(QRectF(-1, -1, 40, 122));
    QPainterPath interieur = tab;
    interieur.closeSubpath();
    p.fillPath(dehors.subtracted(interieur), Qt::white);
    // A light sheen on the upper part, a darker edge below, over the tab colour.
    QLinearGradient g(0, 0, 37, 0);
    g.setColorAt(0, QColor(255, 255, 255, 90));
    g.setColorAt(0.6, QColor(255, 255, 255, 0));
    g.setColorAt(1, QColor(0, 0, 0, 25));
    // The sheen and shade are translucent, so the label's colour behind still shows.
    p.fillPath(interieur, g);
    p.setPen(QPen(QColor(50, 50, 70), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tab);
    return img;
}

QImage coin(bool droit, qreal dpr)
{
    // The left corner is 19 wide and the right one 21. The right one is drawn mirrored, so the
    // drawing's bottom-left corner becomes bottom-right.
    const int l = droit ? 21 : 19, h = 19;
    QImage img = toile(QSize(l, h), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (droit) {
        p.translate(l, 0);
        p.scale(-1, 1);
    }
    // The bottom-left corner of the page turned up along the fold A-B: the page
    // underneath shows where the corner was, the back of the corner lies on the page.
    const double d = 14;
    // The fold runs from a, on the left edge 14 above the bottom, to b, 14 along the bottom. pli
    // is the point where the turned tip lands.
    const QPointF a(0.5, h - d), b(d, h - 0.5), pli(d, h - d);
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.setBrush(QColor(225, 225, 225));
    // The triangle of page left bare by the turned corner, in grey with one faint line.
    p.drawPolygon(QPolygonF({a, QPointF(0.5, h - 0.5), b}));
    p.setPen(QPen(QColor(190, 190, 190), 0.8));
    p.drawLine(QPointF(0.5, h - 4), QPointF(d - 4, h - 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // A translucent shadow under the flap, reaching a little past pli.
    p.drawPolygon(QPolygonF({a, pli + QPointF(1.5, -1.5), b}));
    QPainterPath rabat;
    rabat.moveTo(a);
    rabat.quadTo(pli + QPointF(-4, 3), pli);
    rabat.quadTo(pli + QPointF(-3, 4), b);
    rabat.closeSubpath();
    QLinearGradient g(a, b);
    g.setColorAt(0, QColor(250, 246, 225));
    g.setColorAt(0.5, QColor(225, 215, 180));
    g.setColorAt(1, QColor(190, 175, 135));
    p.setPen(QPen(QColor(110, 100, 70), 1));
    p.setBrush(g);
    p.drawPath(rabat);
    return img;
}

QImage reliure(qreal dpr)
{
    QImage img = toile(QSize(60, 768), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The rod.
    QLinearGradient tige(23, 0, 37, 0);
    tige.setColorAt(0, QColor(110, 110, 110));
    tige.setColorAt(0.45, QColor(225, 225, 225));
    tige.setColorAt(1, QColor(95, 95, 95));
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(tige);
    // The rod is 14 wide, centred on x 30 of the 60 width, and runs from y 20 to 748.
    p.drawRoundedRect(QRectF(23, 20, 14, 728), 7, 7);
    // Three rings near the top and three near the bottom, across the rod.
    const int hauts[6] = {90, 140, 190, 578, 628, 678};
    for (int y : hauts) {
        QLinearGradient g(0, y - 10, 0, y + 10);
        g.setColorAt(0, QColor(245, 245, 245));
        g.setColorAt(0.5, QColor(160, 160, 160));
        g.setColorAt(1, QColor(90, 90, 90));
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(g);
        // Holes of the pages where the ring goes through.
        p.setBrush(QColor(60, 60, 60));
        // The page holes at both ends of a ring are drawn before the ring, which then lies over
        // their inner parts.
        p.drawEllipse(QPointF(4.5, y), 3, 4);
        p.drawEllipse(QPointF(55.5, y), 3, 4);
        p.setBrush(g);
        QPainterPath anneau;
        // Two ellipses in one path. The path's default odd-even fill leaves the inner one empty,
        // which makes a ring.
        anneau.addEllipse(QRectF(2, y - 12, 56, 24));
        anneau.addEllipse(QRectF(9, y - 6, 42, 12));
        p.drawPath(anneau);
    }
    return img;
}

QImage bande(int i, qreal dpr)
{
    QColor c;
    // Bands 0 and 1 are 800 × 30, bands 3 and 4 are 1000 × 15, and any other number gives a null
    // image.
    QSize s(800, 30);
    switch (i) {
    case 0:
        c = QColor(255, 250, 230);
        break;
    case 1:
        c = QColor(228, 250, 255);
        break;
    case 3:
        c = QColor(255, 240, 200);
        s = QSize(1000, 15);
        break;
    case 4:
        c = QColor(200, 240, 250);
        s = QSize(1000, 15);
        break;
    default:
        return {};
    }
    QImage img = toile(s, dpr);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, s.height());
    // A slight vertical shade, from 3% lighter at the top to 3% darker at the bottom.
    g.setColorAt(0, c.lighter(103));
    g.setColorAt(1, c.darker(103));
    // The whole image is filled, so the band is opaque.
    p.fillRect(QRect(QPoint(0, 0), s), g);
    return img;
}

QImage touche(qreal dpr)
{
    QImage img = toile(QSize(62, 63), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 63);
    g.setColorAt(0, QColor(255, 245, 120));
    g.setColorAt(0.55, QColor(255, 200, 50));
    g.setColorAt(1, QColor(245, 130, 20));
    p.setPen(QPen(QColor(180, 90, 10), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 59, 60), 10, 10);
    // A translucent white gloss over the top of the key, fading out by y 28.
    QLinearGradient reflet(0, 3, 0, 28);
    reflet.setColorAt(0, QColor(255, 255, 255, 150));
    reflet.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(reflet);
    p.drawRoundedRect(QRectF(5, 4, 52, 24), 8, 8);
    return img;
}

QImage interrupteur(int i, qreal dpr)
{
    if (i < 0 || i > 1)
        return {};
    QImage img = toile(QSize(75, 20), dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // 1 is green for Oui and 0 is red for Non.
    const QColor c = i ? QColor(40, 170, 60) : QColor(210, 40, 40);
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c.darker(115));
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 74, 19), 9.5, 9.5);
    // The knob on the side of the state, the word on the other.
    const QPointF bouton(i ? 65 : 10, 10);
    QRadialGradient b(bouton - QPointF(2, 3), 10);
    b.setColorAt(0, Qt::white);
    b.setColorAt(1, QColor(200, 200, 200));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(b);
    p.drawEllipse(bouton, 7.5, 7.5);
    p.setFont(police(13, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(i ? 4 : 19, 0, 52, 20), Qt::AlignCenter, i ? QStringLiteral("Oui") : QStringLiteral("Non"));
    return img;
}

} // namespace icc_dessin
