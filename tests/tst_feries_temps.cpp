/*
 * Checks the holiday and time helpers and the click guard through Qt data-driven tests. Easter
 * dates and yearly holiday lists are compared with fixed expectations. Clock strings are checked
 * as converted to hundredths of an hour, both row by row and across every minute of the day. The
 * click guard is checked for refusing a repeated click on the same control and showing the
 * hourglass while a timer still fires.
 */
#include <QtTest>

#include "shared/core/feries.h"
#include "shared/core/temps.h"
#include "shared/kit/attente.h"
#include "shared/kit/evenements.h"

class TestFeriesTemps : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a year with its expected Easter Sunday.
    void paques_data()
    {
        QTest::addColumn<int>("annee");
        QTest::addColumn<QDate>("paques");
        QTest::newRow("2015") << 2015 << QDate(2015, 4, 5);
        QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
        QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
        QTest::newRow("2000") << 2000 << QDate(2000, 4, 23);
        QTest::newRow("2038") << 2038 << QDate(2038, 4, 25);
        // 22 March and 25 April are the earliest and latest possible Easter dates, so 2285 and
        // 2038 test both ends of the range.
        QTest::newRow("2285") << 2285 << QDate(2285, 3, 22);
        QTest::newRow("2008") << 2008 << QDate(2008, 3, 23);
    }
    void paques()
    {
        QFETCH(int, annee);
        QFETCH(QDate, paques);
        QCOMPARE(date_paques(qint16(annee)), paques);
    }

    void liste_feries_data()
    {
        QTest::addColumn<int>("annee");
        QTest::addColumn<QString>("liste");
        // Each entry is four digits, day then month, plus one separator: slash after the fixed
        // dates and colon after the three dates that follow Easter.
        const QString fixes = QStringLiteral("0101/0105/0805/1407/1508/0111/1111/2512/");
        QTest::newRow("2015") << 2015 << fixes + "0604:1405:2505:";
        QTest::newRow("2024") << 2024 << fixes + "0104:0905:2005:";
        QTest::newRow("2025 Pentecôte en juin") << 2025 << fixes + "2104:2905:0906:";
        QTest::newRow("2008 Ascension le 1er mai") << 2008 << fixes + "2403:0105:1205:";
    }
    void liste_feries()
    {
        QFETCH(int, annee);
        QFETCH(QString, liste);
        const QString l = calcule_feries(QDate(annee, 6, 30));
        QCOMPARE(l, liste);
        // Eleven entries of five characters each give 55.
        QCOMPARE(l.size(), 55);
        QCOMPARE(feries_annee(annee), liste);
    }

    void jours_feries()
    {
        const QString l = feries_annee(2015);
        QVERIFY(est_ferie(QDate(2015, 7, 14), l));
        // This is Easter Monday 2015, one day after the Easter row above, stored as 0604.
        QVERIFY(est_ferie(QDate(2015, 4, 6), l));
        QVERIFY(est_ferie(QDate(2015, 12, 25), l));
        QVERIFY(!est_ferie(QDate(2015, 4, 7), l));
        // No four digits straddle two entries: "0105/0805" holds "0508" across the separator.
        QVERIFY(!est_ferie(QDate(2015, 8, 5), l));
        QVERIFY(!est_ferie(QDate(2015, 1, 2), l));
    }

    void centiemes_data()
    {
        QTest::addColumn<QString>("t");
        QTest::addColumn<float>("v");
        QTest::newRow("12:00") << "12:00" << 1200.f;
        // Ten minutes are 16.67 hundredths, rounded to 17. In the same way, 20 minutes give 1233
        // and 59 minutes give 98.
        QTest::newRow("12:10") << "12:10" << 1217.f;
        QTest::newRow("12:20") << "12:20" << 1233.f;
        QTest::newRow("08H45") << "08H45" << 875.f;
        QTest::newRow("09:05") << "09:05" << 908.f;
        QTest::newRow("09:30") << "09:30" << 950.f;
        QTest::newRow("14:45") << "14:45" << 1475.f;
        QTest::newRow("23:55") << "23:55" << 2392.f;
        QTest::newRow("00:59") << "00:59" << 98.f;
        // An H separator works like a colon, and blank minutes count as zero.
        QTest::newRow("minutes vides") << "10H  " << 1000.f;
    }
    void centiemes()
    {
        QFETCH(QString, t);
        QFETCH(float, v);
        QCOMPARE(heure_en_centiemes(t), v);
    }
    void centiemes_ordre()
    {
        // Every minute of the day gives a larger value than the minute before.
        float avant = -1;
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 60; ++m) {
                const float v = heure_en_centiemes(QTime(h, m).toString(QStringLiteral("hh:mm")));
                QVERIFY2(v > avant, qPrintable(QTime(h, m).toString()));
                // Rounding must never carry a minute into the next hour's value: 59 minutes give
                // at most h*100+98.
                QVERIFY(v < h * 100 + 100);
                avant = v;
            }
    }

    // A click within half a second of the last accepted one on the same control
    // is refused with two seconds of hourglass, during which window events run.
    void garde_et_sablier()
    {
        garde_clic garde;
        int a = 0, b = 0;
        QVERIFY(garde.accepte(&a));
        QVERIFY(garde.accepte(&b)); // another control is not held back
        bool minuterie = false;
        // This timer fires during the refused click's two-second wait. It passes only if events
        // run and the wait cursor is showing then.
        QTimer::singleShot(300, this, [&] {
            minuterie = true;
            QCOMPARE(pointeur(), Qt::WaitCursor);
        });
        QElapsedTimer t;
        t.start();
        QVERIFY(!garde.accepte(&a)); // too soon: the hourglass for two seconds
        QVERIFY(t.elapsed() >= 2000);
        QVERIFY(t.elapsed() < 3000);
        QVERIFY(minuterie);
        QCOMPARE(pointeur(), Qt::ArrowCursor);
        // More than two seconds have passed since the last accepted click on the first control,
        // which is beyond the half-second guard.
        QVERIFY(garde.accepte(&a)); // measured from the last accepted click
        QTest::qWait(600);
        // After 600 ms the half second has passed again, so the click is accepted.
        QVERIFY(garde.accepte(&a));
    }
};

QTEST_MAIN(TestFeriesTemps)
#include "tst_feries_temps.moc"
