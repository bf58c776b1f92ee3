/*
 * Draws sheets of the icc picture library and saves them as PNG files in `dossier`. The result is
 * false when any save failed, but every sheet is still attempted. For each device pixel ratio, 1
 * then 2, one large sheet is painted in logical coordinates: the pictures in rows, a column of
 * coloured tabs, and two sample frames. Crops of that sheet are saved as well. A 6x enlargement of
 * a few small pictures follows, then each of the seven clock faces with its twelve hour zones and
 * twelve minute zones outlined.
 */
#include "planches.h"

#include <QPainter>

#include "shared/core/horloge_zones.h"
#include "shared/kit/icc.h"
#include "shared/kit/icc_dessin.h"

bool planches(const QString &dossier)
{
    bool ok = true;
    // The sheet's pixel size is multiplied by dpr and carries that ratio, so every coordinate
    // below stays in logical units.
    for (qreal dpr : {1.0, 2.0}) {
        const icc lib(dpr);
        QList<QPixmap> images;
        for (int i : {2, 3, 5, 8, 9, 10, 11, 12, 17, 18, 150})
            images << lib.btc(i);
        images << lib.btx(6) << lib.bt_okk(0) << lib.bt_okk(1) << lib.outils() << lib.touche() << lib.oui(0)
               << lib.oui(1) << lib.coin_g() << lib.coin_d() << lib.Picture1() << lib.palette_hex();
        for (int i = 0; i < 8; ++i)
            images << lib.ccbm(i);
        for (int i = 0; i < 8; ++i)
            images << lib.ccb(i);
        for (int i = 0; i < 6; ++i)
            images << lib.p11g(i) << lib.p11d(i);
        images << lib.onglet_g() << lib.onglet_d();
        for (int i = 0; i < 7; ++i)
            images << lib.horloge(i);
        images << lib.reliure();
        for (int i : {0, 1, 3, 4})
            images << lib.lisbar(i);
        QImage planche(QSize(1400, 2400) * dpr, QImage::Format_ARGB32);
        planche.setDevicePixelRatio(dpr);
        planche.fill(QColor(200, 210, 200));
        QPainter p(&planche);
        int x = 5, y = 5, haut = 0;
        for (const QPixmap &px : images) {
            // The logical size, so a 2x pixmap takes the same room as its 1x twin.
            const QSize s = px.deviceIndependentSize().toSize();
            // Rows wrap before x 1330, which leaves the strip from 1330 to 1400 for the tab
            // column.
            if (x + s.width() > 1330) {
                x = 5;
                // The next row starts 6 below the tallest picture of the current row.
                y += haut + 6;
                haut = 0;
            }
            p.drawPixmap(x, y, px);
            x += s.width() + 6;
            haut = std::max(haut, s.height());
        }
        // The tabs in their colours with their labels, and a frame of each kind.
        const QColor tabs[6] = {QColor(0xFF, 0xC0, 0xC0), QColor(0xFF, 0xFF, 0xC0), QColor(0xC0, 0xFF, 0xC0),
                                QColor(0xFF, 0xE0, 0xC0), QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0xC0, 0xFF)};
        p.fillRect(1330, 0, 70, 800, Qt::white);
        for (int i = 0; i < 6; ++i) {
            // Tab i is drawn at y = 10 + 122 * i, 119 tall, filled with its colour, then the tab
            // picture and label on top.
            p.fillRect(1335, 10 + 122 * i, 37, 119, tabs[i]);
            p.drawPixmap(1335, 10 + 122 * i, lib.onglet_g());
            p.drawPixmap(1347, 18 + 122 * i, lib.p11g(i));
        }
        // The frame samples sit near the bottom of the 2400-unit-tall sheet.
        y = 2150;
        for (int large = 0; large < 2; ++large) {
            // `t` is the corner size: 12 for the ccbm pieces and 32 for the ccb pieces.
            const int t = large ? 32 : 12, w = 300, h = 200, x0 = 5 + large * 320;
            p.fillRect(x0, y, w, h, Qt::white);
            for (int i = 0; i < 8; ++i) {
                const QPixmap pc = large ? lib.ccb(i) : lib.ccbm(i);
                // gx and gy place piece i in a 3 x 3 grid: 0 is the start edge, 1 the stretched
                // middle, 2 the end edge. For example, piece 5 is gx 1, gy 0, which is the top
                // middle: drawn at (t, 0), w - 2t wide and t tall, so 276 x 12 for the small
                // frame.
                static const int gx[8] = {0, 2, 2, 0, 0, 1, 2, 1}, gy[8] = {0, 0, 2, 2, 1, 0, 1, 2};
                const int px0 = gx[i] == 0 ? 0 : gx[i] == 1 ? t : w - t, py0 = gy[i] == 0 ? 0 : gy[i] == 1 ? t : h - t;
                const int pw = gx[i] == 1 ? w - 2 * t : t, ph = gy[i] == 1 ? h - 2 * t : t;
                p.drawPixmap(QRect(x0 + px0, y + py0, pw, ph), pc);
            }
        }
        p.end();
        // `&=` records a failed save without stopping the other sheets.
        ok &= planche.save(dossier + QStringLiteral("/planche_%1x.png").arg(int(dpr)));
        // copy() works in device pixels, so each crop is scaled by dpr. At 2x the top crop is 1900
        // x 420.
        ok &= planche.copy(0, 0, int(950 * dpr), int(210 * dpr))
                  .save(dossier + QStringLiteral("/haut_%1x.png").arg(int(dpr)));
        ok &= planche.copy(0, int(2140 * dpr), int(660 * dpr), int(220 * dpr))
                  .save(dossier + QStringLiteral("/cadres_%1x.png").arg(int(dpr)));
        ok &= planche.copy(int(1330 * dpr), 0, int(70 * dpr), int(760 * dpr))
                  .save(dossier + QStringLiteral("/onglets_%1x.png").arg(int(dpr)));
    }
    {
        // Small pictures enlarged six times, at 1x.
        const icc lib(1);
        // This sheet has no pixel ratio: 1200 x 240 pixels.
        QImage grand(QSize(6 * 200, 6 * 40), QImage::Format_ARGB32);
        grand.fill(QColor(200, 210, 200));
        QPainter p(&grand);
        int x = 0;
        for (const QPixmap &px : {lib.coin_g(), lib.coin_d(), lib.outils(), lib.ccbm(0), lib.ccb(2), lib.oui(0)}) {
            // Each picture is drawn six times its pixel size, with a 12-pixel gap after it.
            p.drawImage(QRect(x, 0, 6 * px.width(), 6 * px.height()), px.toImage());
            x += 6 * px.width() + 12;
        }
        p.end();
        ok &= grand.save(dossier + QStringLiteral("/petits.png"));
    }
    for (int s = 0; s < 7; ++s) {
        QImage img = icc_dessin::horloge(s, 2);
        QImage fond(img.size(), QImage::Format_ARGB32);
        fond.fill(Qt::white);
        QPainter p(&fond);
        p.drawImage(QRect(QPoint(0, 0), img.size()), img);
        // The zones are drawn through a scale of 2/15, so a pen 8 wide comes out about 1 pixel
        // wide on the image.
        p.scale(2.0 / 15, 2.0 / 15);
        const auto &z = horloge::zones_horloge(s);
        for (int i = 0; i < 12; ++i) {
            p.setPen(QPen(Qt::red, 8));
            p.drawRect(z.heures[i].gauche, z.heures[i].haut, z.heures[i].largeur, z.heures[i].hauteur);
            p.setPen(QPen(Qt::green, 8));
            p.drawRect(z.minutes[i].gauche, z.minutes[i].haut, z.minutes[i].largeur, z.minutes[i].hauteur);
        }
        p.end();
        ok &= fond.save(dossier + QStringLiteral("/horloge_zones_%1.png").arg(s));
    }
    return ok;
}
