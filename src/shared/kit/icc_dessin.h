#pragma once
// The drawings of the picture library, each made with QPainter at a device pixel
// ratio: the image has the picture's size x dpr in device pixels and carries the
// dpr, so that it is painted in the sizes of icc.h (device-independent pixels).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace icc_dessin {

// A transparent image of `taille` device-independent pixels at `dpr`.
QImage toile(QSize taille, qreal dpr);
// The fonts of the pictures, sized in pixels.
QFont police(int pixels, bool gras = true);
QFont police_romaine(int pixels);

// Button faces (73 x 73) and small pictures.
QImage face_btc(int i, qreal dpr); // 2 3 5 8 9 10 11 12 17 18 150; null otherwise
QImage face_btx(int i, qreal dpr); // 6; null otherwise
QImage face_recherche(qreal dpr);  // search button of the search window
QImage marque(int i, qreal dpr);   // bt_okk: 0 tick, 1 cross
QImage outils(qreal dpr);          // tools button

// Frame pieces 0..7 (corners TL TR BR BL, edges L T R B): thin 12 or thick 32.
QImage piece_cadre(int i, bool large, qreal dpr);
QImage etiquette_onglet(int i, bool droite, qreal dpr); // p11g / p11d, 0..5
QImage onglet(bool droite, qreal dpr);
QImage coin(bool droit, qreal dpr);
QImage reliure(qreal dpr);
QImage bande(int i, qreal dpr); // lisbar 0 1 3 4
QImage touche(qreal dpr);
QImage interrupteur(int i, qreal dpr);

// Palettes: flat colours, no antialiasing.
QImage palette(qreal dpr);
QImage palette_hex(qreal dpr);

// Clock face of a style (0..6). `seule` draws only part of the marks, to check
// where they land: -1 every figure and mark, -2 none (the ground alone), 0..11 only
// hour figure i, 12..23 only minute mark i - 12.
QImage horloge(int style, qreal dpr, int seule = -1);

// Shared strokes of the icons, in a box.
void trace_coche(QPainter &p, const QRectF &r);
void trace_croix(QPainter &p, const QRectF &r);

} // namespace icc_dessin
