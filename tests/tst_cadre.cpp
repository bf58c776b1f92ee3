/*
 * Checks the frame laid around a frameless window. pieces_cadre splits a width and height in twips
 * into four corner squares and four edge strips of thickness t. pose_cadre and pose_cadre_large
 * place those pieces as labels named ccb(0) to ccb(7) behind the window's other widgets, and a
 * second framing reuses the same labels. The placement test checks the helpers that centre or
 * stretch a window on the screen; its positions are worked out for the offscreen platform's 800 by
 * 800 pixel screen.
 */
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "shared/kit/cadre.h"
#include "shared/kit/ecran.h"

class TestCadre : public QObject
{
    Q_OBJECT
private slots:
    void pieces_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<QList<QRect>>("attendu");
        // The corners come first (top-left, top-right, bottom-right, bottom-left), then the left,
        // top, right and bottom strips. With t = 180 on 5520 x 4155, the right column starts at
        // 5520 - 180 = 5340 and the bottom row at 4155 - 180 = 3975. The side strips are 4155 -
        // 360 = 3795 high and the top and bottom strips are 5520 - 360 = 5160 wide.
        QTest::newRow("mince") << 180
                               << QList<QRect>{{0, 0, 180, 180},       {5340, 0, 180, 180},   {5340, 3975, 180, 180},
                                               {0, 3975, 180, 180},    {0, 180, 180, 3795},   {180, 0, 5160, 180},
                                               {5340, 180, 180, 3795}, {180, 3975, 5160, 180}};
        // The same split at t = 480 gives 5040, 3675, 3195 and 4560.
        QTest::newRow("large") << 480
                               << QList<QRect>{{0, 0, 480, 480},       {5040, 0, 480, 480},   {5040, 3675, 480, 480},
                                               {0, 3675, 480, 480},    {0, 480, 480, 3195},   {480, 0, 4560, 480},
                                               {5040, 480, 480, 3195}, {480, 3675, 4560, 480}};
    }
    void pieces()
    {
        QFETCH(int, t);
        QFETCH(QList<QRect>, attendu);
        const auto p = pieces_cadre(5520, 4155, t);
        QCOMPARE(QList<QRect>(p.begin(), p.end()), attendu);
    }

    void trop_petit()
    {
        // At 300 x 200, two 180-twip thicknesses exceed both sides; the only check is that no
        // piece comes out with a negative width or height.
        for (const QRect &r : pieces_cadre(300, 200, 180))
            QVERIFY(r.width() >= 0 && r.height() >= 0);
    }

    void pose()
    {
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.resize(ecran::px(5520), ecran::px(4155));
        auto *bouton = new QPushButton(QStringLiteral("OK"), &w);
        // The button exists before the frame, so the stacking check below shows the labels go
        // behind earlier siblings too, not only later ones.
        pose_cadre(&w);
        // Index 1 is the top-right corner and index 7 the bottom strip, in the order pieces_cadre
        // returns.
        const auto *coin = w.findChild<QLabel *>(QStringLiteral("ccb(1)"));
        const auto *bas = w.findChild<QLabel *>(QStringLiteral("ccb(7)"));
        QVERIFY(coin && bas);
        QCOMPARE(coin->pos(), QPoint(ecran::px(5340), 0));
        QCOMPARE(bas->geometry(), ecran::geo(180, 3975, 5160, 180));
        // The frame lies behind every other control.
        const QObjectList enfants = w.children();
        for (int i = 0; i < 8; ++i)
            QVERIFY(enfants.indexOf(w.findChild<QLabel *>(QStringLiteral("ccb(%1)").arg(i))) < enfants.indexOf(bouton));
        // Framing again reuses the eight pieces.
        pose_cadre_large(&w);
        // After the second call there are still eight labels, now with the wide 480-twip geometry.
        QCOMPARE(w.findChildren<QLabel *>().size(), 8);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("ccb(7)"))->geometry(), ecran::geo(480, 3675, 4560, 480));
    }

    // Positions on the offscreen platform's 800 x 800 screen (12000 twips each way).
    void placement()
    {
        if (QGuiApplication::primaryScreen()->geometry() != QRect(0, 0, 800, 800))
            QSKIP("the positions below are those of the offscreen platform's 800 x 800 screen");
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.resize(400, 738); // 6000 x 11070 twips
        centre_zone(&w);
        // centre_zone centres across, (800 - 400) / 2 = 200, and puts the top edge at 0.
        QCOMPARE(w.pos(), QPoint(200, 0));

        w.resize(200, 100);
        centre_ecran(&w);
        // (800 - 200) / 2 = 300 across and (800 - 100) / 2 = 350 down.
        QCOMPARE(w.pos(), QPoint(300, 350));

        centre_haut(&w);
        // Same horizontal centring as centre_ecran, but with the top edge at 0.
        QCOMPARE(w.pos(), QPoint(300, 0));

        // The working area is wider than this screen: the window starts 1680
        // twips (112 pixels) left of it.
        plein_ecran(&w);
        QCOMPARE(w.size(), QSize(1024, 738));
        // (800 - 1024) / 2 = -112: the 1024-pixel width is centred on the 800-pixel screen,
        // replacing the 200 x 100 size set earlier.
        QCOMPARE(w.pos(), QPoint(-112, 0));
    }
};

QTEST_MAIN(TestCadre)
#include "tst_cadre.moc"
