#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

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
        QTest::newRow("mince") << 180
                               << QList<QRect>{{0, 0, 180, 180},      {5340, 0, 180, 180},  {5340, 3975, 180, 180},
                                               {0, 3975, 180, 180},   {0, 180, 180, 3795},  {180, 0, 5160, 180},
                                               {5340, 180, 180, 3795}, {180, 3975, 5160, 180}};
        QTest::newRow("large") << 480
                               << QList<QRect>{{0, 0, 480, 480},      {5040, 0, 480, 480},  {5040, 3675, 480, 480},
                                               {0, 3675, 480, 480},   {0, 480, 480, 3195},  {480, 0, 4560, 480},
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
        for (const QRect &r : pieces_cadre(300, 200, 180))
            QVERIFY(r.width() >= 0 && r.height() >= 0);
    }

    void pose()
    {
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.resize(ecran::px(5520), ecran::px(4155));
        auto *bouton = new QPushButton(QStringLiteral("OK"), &w);
        pose_cadre(&w);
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
        QCOMPARE(w.findChildren<QLabel *>().size(), 8);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("ccb(7)"))->geometry(), ecran::geo(480, 3675, 4560, 480));
    }

    void placement()
    {
        const QRect ecr = QGuiApplication::primaryScreen()->geometry();
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.resize(ecran::px(6000), ecran::px(11070));
        centre_zone(&w);
        QCOMPARE(w.pos().y(), ecr.y());
        QCOMPARE(w.pos().x(), ecr.x() + ecran::px((ecran::twips(ecr.width()) - 6000) / 2));

        w.resize(200, 100);
        centre_ecran(&w);
        QCOMPARE(w.pos(), ecr.topLeft() + QPoint((ecr.width() - 200) / 2, (ecr.height() - 100) / 2));

        plein_ecran(&w);
        QCOMPARE(w.size(), QSize(1024, 738));
        QCOMPARE(w.pos().y(), ecr.y());
        // On a screen narrower than the working area the window starts left of it.
        QCOMPARE(w.pos().x(), ecr.x() + ecran::px((ecran::twips(ecr.width()) - 15360) / 2));
        if (ecr.width() < 1024)
            QVERIFY(w.pos().x() < ecr.x());
    }
};

QTEST_MAIN(TestCadre)
#include "tst_cadre.moc"
