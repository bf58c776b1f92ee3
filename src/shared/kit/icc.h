#pragma once
// The picture library: every shared picture of the book (button faces, frame
// pieces, tab labels, clock faces, palettes, row bands, key face, switches, marks)
// and the main window's own pictures. Each picture is drawn the first time it is
// asked for, then kept unchanged.
// Sizes are in pixels at 1x; the pixmaps carry the screen's device pixel ratio so
// that they stay crisp on high-density screens (deviceIndependentSize() gives
// the sizes below). The drawings themselves are in icc_dessin.h.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRect>

class icc
{
public:
    static const icc &lib();
    // A library drawn for the given device pixel ratio (lib() uses the primary
    // screen's); for tools that render the pictures at another density.
    explicit icc(qreal dpr);

    QPixmap btc(int i) const;     // button faces 73 x 73: 2 3 5 8 9 10 11 12 17 18 150
    QPixmap btx(int i) const;     // button face 73 x 73: 6 (Créer)
    QPixmap ccbm(int i) const;    // thin frame pieces 12 x 12, 0..7
    QPixmap ccb(int i) const;     // thick frame pieces 32 x 32, 0..7
    QPixmap p11g(int i) const;    // left tab labels 21 x 101, reading upwards; 6..11 empty
    QPixmap p11d(int i) const;    // right tab labels, reading downwards; 6..11 empty
    QPixmap horloge(int i) const; // clock faces 335 x 336, styles 0..6 (see horloge_zones.h)
    QPixmap Picture1() const;     // colour palette 125 x 50
    QPixmap lisbar(int i) const;  // row bands: 0, 1 (800 x 30), 3, 4 (1000 x 15)
    QPixmap touche() const;       // alphabet key face 62 x 63
    QPixmap oui(int i) const;     // switches 75 x 20: 0 Non, 1 Oui
    QPixmap bt_okk(int i) const;  // marks 40 x 40: 0 tick, 1 cross

    // Pictures of single windows.
    QPixmap reliure() const; // ring binder of the main window, 60 x 768
    QPixmap outils() const;  // tools button, 32 x 32
    QPixmap recher() const;  // search button face Recher. of the search, 73 x 73
    // Left tab shape 37 x 120: the tab sticks out to the left (rounded outer
    // corners, dark outline) and is transparent inside, so that the label's
    // background colour fills it; around the shape the picture is opaque white
    // (the window's own background), which hides that colour there.
    QPixmap onglet_g() const;
    QPixmap onglet_d() const;    // its mirror, for the right edge
    QPixmap coin_g() const;      // turned bottom-left page corner, 19 x 19 (previous)
    QPixmap coin_d() const;      // turned bottom-right page corner, 21 x 19 (next)
    QPixmap palette_hex() const; // honeycomb palette of the colour chooser, 190 x 194

    // The colour palettes as 1x images, for reading the colour under the pointer.
    QImage image_palette() const;     // Picture1
    QImage image_palette_hex() const; // palette_hex

    // Geometry of Picture1 (1x pixels): three rows (rang 0 pale, 1 medium, 2 full)
    // of nine swatches (colonne 0 and 1 greys, then red, orange, yellow, green,
    // cyan, blue, magenta). Each swatch is a black outline around a flat interior
    // case_palette(rang, colonne) of colour couleur_palette(rang, colonne); the
    // rest of the picture is white.
    static QRect case_palette(int rang, int colonne);
    static QColor couleur_palette(int rang, int colonne);

    // Geometry of palette_hex (1x pixels): nb_cases_hex() cells, the hexagons of
    // the honeycomb first (centre cell 0, then ring by ring outwards), then the
    // row of greys under it from white to black. Every cell is flat around its
    // centre: at least a disc of radius 4 around centre_case_hex(n) has the colour
    // couleur_case_hex(n). Between the cells the picture is white.
    static int nb_cases_hex();
    static QPoint centre_case_hex(int n);
    static QColor couleur_case_hex(int n);

private:
    QPixmap image(const QString &nom, int i = 0) const;
    qreal m_dpr;
    mutable QHash<QString, QPixmap> m_images; // the pictures drawn so far
    mutable QImage m_palette;
    mutable QImage m_palette_hex;
};
