/*
 * Checks the picture library `icc` against the drawing functions of `icc_dessin` and the clock
 * click areas of `horloge`. The library is built at device pixel ratios 1 and 2, and each listed
 * pixmap must have its logical size and ratio, and must equal the drawing it comes from. Cached
 * pixmaps must come back unchanged on a second request. The palette swatches and hexagon cells
 * must read back their flat colours in the images. Each clock figure, drawn alone, is isolated by
 * diffing it against a blank face and must lie inside its click area, converted to pixels by
 * `zone_px`.
 */
#include <QtTest>

#include "shared/core/horloge_zones.h"
#include "shared/kit/icc.h"
#include "shared/kit/icc_dessin.h"

namespace {
QRect zone_px(const horloge::zone &z)
{
    // Zone units are fifteenths of a pixel: left and top round down, right and bottom round up,
    // then step back one to give an inclusive edge. Example: gauche 30, largeur 40 gives pixels 2
    // through (84 / 15) - 1 = 4.
    const int g = z.gauche / 15, h = z.haut / 15;
    return QRect(QPoint(g, h), QPoint((z.gauche + z.largeur + 14) / 15 - 1, (z.haut + z.hauteur + 14) / 15 - 1));
}

// The box of the pixels that differ between two images of one size.
QRect ecarts(const QImage &a, const QImage &b)
{
    // `r` starts null, and each differing pixel widens it by a 1×1 rect, so identical images give
    // an empty box. `b` must be at least as large as `a`.
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestIcc : public QObject
{
    Q_OBJECT
private slots:
    // Each pixmap is paired with its expected logical size. The checks run at both ratios so that
    // a size scaled twice or not at all shows up.
    void tailles()
    {
        for (qreal dpr : {1.0, 2.0}) {
            const icc l(dpr);
            QList<QPair<QPixmap, QSize>> v;
            for (int i : {2, 3, 5, 8, 9, 10, 11, 12, 17, 18, 150})
                v.append({l.btc(i), QSize(73, 73)});
            v.append({l.btx(6), QSize(73, 73)});
            for (int i = 0; i < 8; ++i)
                v << qMakePair(l.ccbm(i), QSize(12, 12)) << qMakePair(l.ccb(i), QSize(32, 32));
            for (int i = 0; i < 6; ++i)
                v << qMakePair(l.p11g(i), QSize(21, 101)) << qMakePair(l.p11d(i), QSize(21, 101));
            for (int i = 0; i <= 6; ++i)
                v.append({l.horloge(i), QSize(335, 336)});
            v << qMakePair(l.Picture1(), QSize(125, 50)) << qMakePair(l.lisbar(0), QSize(800, 30))
              << qMakePair(l.lisbar(1), QSize(800, 30)) << qMakePair(l.lisbar(3), QSize(1000, 15))
              << qMakePair(l.lisbar(4), QSize(1000, 15)) << qMakePair(l.touche(), QSize(62, 63))
              << qMakePair(l.oui(0), QSize(75, 20)) << qMakePair(l.oui(1), QSize(75, 20))
              << qMakePair(l.bt_okk(0), QSize(40, 40)) << qMakePair(l.bt_okk(1), QSize(40, 40))
              << qMakePair(l.reliure(), QSize(60, 768)) << qMakePair(l.outils(), QSize(32, 32))
              << qMakePair(l.onglet_g(), QSize(37, 120)) << qMakePair(l.onglet_d(), QSize(37, 120))
              << qMakePair(l.coin_g(), QSize(19, 19)) << qMakePair(l.coin_d(), QSize(21, 19))
              << qMakePair(l.palette_hex(), QSize(190, 194));
            for (int k = 0; k < v.size(); ++k) {
                // The index `k` is the failure message, naming which entry of `v` came back null.
                QVERIFY2(!v[k].first.isNull(), qPrintable(QString::number(k)));
                QCOMPARE(v[k].first.deviceIndependentSize().toSize(), v[k].second);
                QCOMPARE(v[k].first.devicePixelRatio(), dpr);
            }
            // Indexes just past each range must give a null pixmap rather than a neighbouring
            // picture.
            QVERIFY(l.p11g(6).isNull() && l.p11d(11).isNull() && l.btc(4).isNull() && l.horloge(7).isNull());
            // The plain images keep their pixel size whatever the ratio.
            QCOMPARE(l.image_palette().size(), QSize(125, 50));
            QCOMPARE(l.image_palette_hex().size(), QSize(190, 194));
        }
        // The shared library instance is built at ratio 1.
        QCOMPARE(icc::lib().btc(2).devicePixelRatio(), 1.0);
    }

    // Each picture, drawn the first time it is asked for, is its drawing, and is
    // the same picture when asked for again.
    void dessins_a_la_demande()
    {
        using namespace icc_dessin;
        const qreal dpr = 2;
        const icc l(dpr);
        // Both sides go to premultiplied ARGB32, so that a difference of storage format alone does
        // not fail the comparison.
        auto pareil = [](const QPixmap &p, const QImage &dessin) {
            return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                   == dessin.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        for (int i : {2, 3, 5, 8, 9, 10, 11, 12, 17, 18, 150})
            QVERIFY(pareil(l.btc(i), face_btc(i, dpr)));
        for (int i = 0; i < 8; ++i)
            QVERIFY(pareil(l.ccbm(i), piece_cadre(i, false, dpr)) && pareil(l.ccb(i), piece_cadre(i, true, dpr)));
        for (int i = 0; i < 6; ++i)
            QVERIFY(pareil(l.p11g(i), etiquette_onglet(i, false, dpr))
                    && pareil(l.p11d(i), etiquette_onglet(i, true, dpr)));
        for (int i = 0; i <= 6; ++i)
            QVERIFY(pareil(l.horloge(i), icc_dessin::horloge(i, dpr)));
        for (int i : {0, 1, 3, 4})
            QVERIFY(pareil(l.lisbar(i), bande(i, dpr)));
        for (int i = 0; i < 2; ++i)
            QVERIFY(pareil(l.oui(i), interrupteur(i, dpr)) && pareil(l.bt_okk(i), marque(i, dpr)));
        QVERIFY(pareil(l.btx(6), face_btx(6, dpr)));
        QVERIFY(pareil(l.touche(), icc_dessin::touche(dpr)));
        QVERIFY(pareil(l.Picture1(), icc_dessin::palette(dpr)));
        QVERIFY(pareil(l.palette_hex(), icc_dessin::palette_hex(dpr)));
        QVERIFY(pareil(l.reliure(), icc_dessin::reliure(dpr)));
        QVERIFY(pareil(l.outils(), icc_dessin::outils(dpr)));
        QVERIFY(pareil(l.recher(), face_recherche(dpr)));
        QVERIFY(pareil(l.onglet_g(), onglet(false, dpr)) && pareil(l.onglet_d(), onglet(true, dpr)));
        QVERIFY(pareil(l.coin_g(), coin(false, dpr)) && pareil(l.coin_d(), coin(true, dpr)));
        // The images, unlike the pixmaps, match the drawings made at ratio 1.
        QCOMPARE(l.image_palette(), icc_dessin::palette(1));
        QCOMPARE(l.image_palette_hex(), icc_dessin::palette_hex(1));
        // Equal cache keys show that the second call returned the stored pixmap, not a fresh
        // drawing.
        QCOMPARE(l.horloge(3).cacheKey(), l.horloge(3).cacheKey());
    }

    // Every swatch reads back its flat colour over its whole interior.
    void palette()
    {
        const QImage img = icc::lib().image_palette();
        // Expected colours are indexed [row][column], 3 rows of 9, with alpha left out.
        const QRgb attendu[3][9] = {
            {0xFFFFFF, 0xE0E0E0, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF},
            {0xC0C0C0, 0x404040, 0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF},
            {0x808080, 0x000000, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 9; ++c) {
                // Masking with 0xFFFFFF drops the alpha byte, so only RGB is compared.
                QCOMPARE(icc::couleur_palette(r, c).rgb() & 0xFFFFFF, attendu[r][c]);
                const QRect z = icc::case_palette(r, c);
                // A minimum interior of 10×12 keeps the pixel loop from passing on a degenerate
                // rect.
                QVERIFY(z.width() >= 10 && z.height() >= 12);
                for (int y = z.top(); y <= z.bottom(); ++y)
                    for (int x = z.left(); x <= z.right(); ++x)
                        QCOMPARE(img.pixel(x, y) & 0xFFFFFF, attendu[r][c]);
                // The pixel just left of each swatch must be black.
                QCOMPARE(img.pixel(z.left() - 1, z.center().y()) & 0xFFFFFF, 0u); // outline
            }
        QCOMPARE(img.pixel(1, 25) & 0xFFFFFF, 0xFFFFFFu);
    }

    void palette_hex()
    {
        const QImage img = icc::lib().image_palette_hex();
        // 140 cells: 127 in the hexagon plus 13 more. The checks below pin the first and 128th to
        // white and the last to black.
        QCOMPARE(icc::nb_cases_hex(), 127 + 13);
        QCOMPARE(icc::couleur_case_hex(0), QColor(Qt::white));
        QCOMPARE(icc::couleur_case_hex(127), QColor(Qt::white));
        QCOMPARE(icc::couleur_case_hex(139), QColor(Qt::black));
        QSet<QRgb> couleurs;
        for (int n = 0; n < icc::nb_cases_hex(); ++n) {
            const QPoint c = icc::centre_case_hex(n);
            const QRgb v = icc::couleur_case_hex(n).rgb();
            couleurs.insert(v);
            // Only the disc with dx² + dy² ≤ 16 (radius 4) around each centre is required to be
            // flat, so cell borders are not tested.
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx)
                    if (dx * dx + dy * dy <= 16)
                        QCOMPARE(img.pixel(c + QPoint(dx, dy)), v);
        }
        // At least 130 distinct colours among 140 cells allows a few repeats, such as white at
        // cells 0 and 127.
        QVERIFY(couleurs.size() >= 130);
        // The rim is darker than the middle.
        QVERIFY(icc::couleur_case_hex(126).lightness() < icc::couleur_case_hex(3).lightness());
        QCOMPARE(img.pixel(2, 2), qRgb(255, 255, 255)); // margin answers white
    }

    // For each style, each hour figure and minute mark is drawn inside its click
    // area, and the corners of the face are transparent.
    void horloges()
    {
        for (int s = 0; s < 7; ++s) {
            // Drawn with figure -2, the face serves as the background that each single figure is
            // compared against.
            const QImage fond = icc_dessin::horloge(s, 1, -2);
            const auto &z = horloge::zones_horloge(s);
            // k 0–11 are hour figures in `heures`, and k 12–23 are minute marks in `minutes[k -
            // 12]`.
            for (int k = 0; k < 24; ++k) {
                const QImage un = icc_dessin::horloge(s, 1, k);
                const QRect encre = ecarts(fond, un);
                const QRect zone = zone_px(k < 12 ? z.heures[k] : z.minutes[k - 12]);
                const QString quoi =
                    QStringLiteral("style %1 %2 %3").arg(s).arg(k < 12 ? "heure" : "minute").arg(k % 12);
                QVERIFY2(!encre.isEmpty(), qPrintable(quoi));
                QVERIFY2(zone.contains(encre), qPrintable(quoi + QStringLiteral(" hors de sa zone")));
                // The ink must be at least 15 pixels tall for an hour and 6 for a minute mark, so
                // a stray pixel does not pass.
                QVERIFY2(encre.height() >= (k < 12 ? 15 : 6), qPrintable(quoi + QStringLiteral(" trop petit")));
            }
            const QImage face = icc::lib().horloge(s).toImage();
            // The library's face is the ratio-1 drawing, converted to the pixmap's format before
            // comparing.
            QCOMPARE(face, icc_dessin::horloge(s, 1).convertToFormat(face.format()));
            // Opposite corners of the 335×336 face must be fully transparent.
            QCOMPARE(qAlpha(face.pixel(2, 2)), 0);
            QCOMPARE(qAlpha(face.pixel(332, 333)), 0);
        }
        // Styles 4 and 6 resolve to shared tables, and -1, outside the range, falls back to
        // `k_style3`.
        QCOMPARE(&horloge::zones_horloge(4), &horloge::k_style2_4);
        QCOMPARE(&horloge::zones_horloge(6), &horloge::k_style3);
        QCOMPARE(&horloge::zones_horloge(-1), &horloge::k_style3);
    }
};

// `Q_OBJECT` is declared in this .cpp file, so the generated moc file must be included after the
// class.
QTEST_MAIN(TestIcc)
#include "tst_icc.moc"
