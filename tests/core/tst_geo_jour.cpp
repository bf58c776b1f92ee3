/*
 * Checks the day-page geometry that geo_jour builds from an opening, pause and closing hour.
 * pose_jour fills a table_geo, and calcule turns that table into a scale for each page. The other
 * functions read the table and the scale to place hour lines, appointment boxes, page ranges and
 * the hour under a press. Morning values sit in table entries 1 to 13 and afternoon values in 31
 * to 43, matching the block argument 0 or 30 that the data passes. Positions are in twips.
 */
#include <QtTest>

#include "book/core/geo_jour.h"

namespace {
// Holds one day's table and its two page scales. pose_jour runs first so that calcule reads a
// filled table, and each scale equals that page's hour height over 100, so 1300 gives 13.
struct Jour {
    table_geo g{};
    float matin = 0, apres_midi = 0;
    Jour(int debut, int pause, int fin)
    {
        geo_jour::pose_jour(g, debut, pause, fin);
        matin = geo_jour::calcule(g, geo_jour::matin);
        apres_midi = geo_jour::calcule(g, geo_jour::apres_midi);
    }
    int operator()(int n) const { return g[size_t(n)]; }
};
} // namespace

class TestGeoJour : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<QList<int>>("heures");
        QTest::addColumn<QList<int>>("matin");      // entries 8, 10, 11, 12, 13
        QTest::addColumn<QList<int>>("apres_midi"); // entries 38, 40, 41, 42, 43
        // For 7-12-19 the morning has 5 hours over 6500 twips, so each hour is 1300 high, a half
        // 650 and a quarter 325; entry 8 is 3700 - 7 * 1300 = -5400, the y of hour zero. The
        // afternoon has 7 hours over 9100, again 1300, and 1100 - 12 * 1300 = -14500.
        QTest::newRow("7-12-19") << QList<int>{7, 12, 19} << QList<int>{-5400, 5, 1300, 650, 325}
                                 << QList<int>{-14500, 7, 1300, 650, 325};
        // 6500 / 8 = 812.5 goes to the even 812; 9100 / 4 = 2275.
        QTest::newRow("7-15-19") << QList<int>{7, 15, 19} << QList<int>{3700 - 7 * 812, 8, 812, 406, 203}
                                 << QList<int>{1100 - 15 * 2275, 4, 2275, 1138, 569};
        // 9100 / 8 = 1137.5 goes to the even 1138; 1625 / 4 = 406.25.
        QTest::newRow("8-12-20") << QList<int>{8, 12, 20} << QList<int>{3700 - 8 * 1625, 4, 1625, 812, 406}
                                 << QList<int>{1100 - 12 * 1138, 8, 1138, 569, 284};
    }
    void table()
    {
        QFETCH(QList<int>, heures);
        QFETCH(QList<int>, matin);
        QFETCH(QList<int>, apres_midi);
        const Jour j(heures[0], heures[1], heures[2]);
        // Entries 1 to 7 echo the inputs and the fixed page layout: grid top 3700, grid height
        // 6500, left edge 800 and width 5400. The afternoon grid starts at 1100 with height 9100.
        QCOMPARE((QList<int>{j(1), j(2), j(3), j(4), j(5), j(6), j(7)}),
                 (QList<int>{heures[0], heures[1], 4, 3700, 6500, 800, 5400}));
        QCOMPARE((QList<int>{j(31), j(32), j(33), j(34), j(35), j(36), j(37)}),
                 (QList<int>{heures[1], heures[2], 4, 1100, 9100, 800, 5400}));
        QCOMPARE((QList<int>{j(8), j(10), j(11), j(12), j(13)}), matin);
        QCOMPARE((QList<int>{j(38), j(40), j(41), j(42), j(43)}), apres_midi);
        // The scale is the rounded hour height over 100, that is twips per hundredth of an hour,
        // which etendue multiplies times by.
        QCOMPARE(j.matin, float(matin[2]) / 100.f);
        QCOMPARE(j.apres_midi, float(apres_midi[2]) / 100.f);
    }

    void grille()
    {
        const Jour j(7, 12, 19);
        const QVector<geo_jour::trait> t = geo_jour::traits(j.g, geo_jour::matin);
        // Each hour gets one hour line plus half and quarter lines, so 5 morning hours give 20
        // traits and 7 afternoon hours give 28.
        QCOMPARE(t.size(), 5 * 4);
        QList<double> heures, demis, quarts;
        QList<int> etiquettes;
        for (const auto &x : t) {
            if (x.sorte == geo_jour::trait::heure) {
                heures << x.y;
                etiquettes << x.heure_affichee;
            } else {
                (x.sorte == geo_jour::trait::demi ? demis : quarts) << x.y;
            }
        }
        // Hour lines step by 1300 from the grid top and carry the hour shown, with none at the
        // closing edge 10200. The first half line is 650 below the top, and the quarters lie 325
        // above and below it.
        QCOMPARE(heures, (QList<double>{3700, 5000, 6300, 7600, 8900}));
        QCOMPARE(etiquettes, (QList<int>{7, 8, 9, 10, 11}));
        QCOMPARE(demis.first(), 4350.0);
        QCOMPARE(quarts.mid(0, 2), (QList<double>{4025, 4675}));
        QCOMPARE(geo_jour::traits(j.g, geo_jour::apres_midi).size(), 7 * 4);
        // An odd hour height puts the half-hour line between two twips.
        const Jour k(7, 15, 19);
        QCOMPARE(geo_jour::traits(k.g, geo_jour::matin).at(1).y, 3700 + 406.0);
    }

    void place_data()
    {
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<int>("bloc");
        QTest::addColumn<int>("haut");
        QTest::addColumn<int>("hauteur");
        // Bloc 0 is the morning and 30 the afternoon. A top is entry 8 (or 38) plus the time in
        // hundredths of an hour times the scale, so 09H30 gives -5400 + 950 * 13 = 6950, and 75
        // hundredths give a height of 975.
        QTest::newRow("09:30-10:15") << "09H30"
                                     << "10H15" << 0 << 6950 << 975;
        QTest::newRow("14:00-15:00") << "14H00"
                                     << "15H00" << 30 << 3700 << 1300;
        // Noon on the afternoon page sits at that page's grid top: -14500 + 1200 * 13 = 1100.
        QTest::newRow("12:00 l'après-midi") << "12H00"
                                            << "12H30" << 30 << 1100 << 650;
        QTest::newRow("11:45-12:30 reste le matin") << "11H45"
                                                    << "12H30" << 0 << 9875 << 975;
        // Times outside the opening hours are not clamped: 06H00 lands at 2400, above the grid top
        // 3700, and 19H00 lands at the afternoon bottom 10200.
        QTest::newRow("avant l'ouverture") << "06H00"
                                           << "07H00" << 0 << 2400 << 1300;
        QTest::newRow("après la fermeture") << "19H00"
                                            << "20H00" << 30 << 10200 << 1300;
        // As the times give them: the boxes' layout makes them one line high.
        QTest::newRow("fin avant le début") << "10H00"
                                            << "09H00" << 0 << 7600 << -1300;
        QTest::newRow("durée nulle") << "10H00"
                                     << "10H00" << 0 << 7600 << 0;
    }
    void place()
    {
        QFETCH(QString, debut);
        QFETCH(QString, fin);
        QFETCH(int, bloc);
        QFETCH(int, haut);
        QFETCH(int, hauteur);
        const Jour j(7, 12, 19);
        const Couloirs::Etendue e = geo_jour::etendue(j.g, bloc, bloc ? j.apres_midi : j.matin, debut, fin);
        QCOMPARE(e.haut, haut);
        QCOMPARE(e.bas - e.haut, hauteur);
        // Labels sit inside the grid on both pages, at 800 + 45 and with width 5400 - 90.
        QCOMPARE(geo_jour::gauche_label(j.g, bloc), 845);
        QCOMPARE(geo_jour::largeur_label(j.g, bloc), 5310);
    }

    // The day's hours on each page: the edges the day opens and closes at go to
    // the pages with hours; a page without hours holds them only when no page has.
    void plages_data()
    {
        QTest::addColumn<QList<int>>("heures");
        QTest::addColumn<QString>("matin"); // top-bottom/hour, "o" opens, "f" closes
        QTest::addColumn<QString>("apres_midi");
        QTest::newRow("7-12-19") << QList<int>{7, 12, 19} << "3700-10200/1300 o"
                                 << "1100-10200/1300 f";
        QTest::newRow("après-midi sans heures") << QList<int>{8, 13, 13} << "3700-10200/1300 of"
                                                << "1100-1100/0 ";
        // A bottom is the top plus the hours times the rounded hour height. Here 9100 / 12 rounds
        // to 758, so the bottom is 1100 + 12 * 758 = 10196 rather than 10200.
        QTest::newRow("matin sans heures") << QList<int>{12, 7, 19} << "3700-3700/0 "
                                           << "1100-10196/758 of";
        // When neither page has hours, the morning takes both the opening and the closing edge.
        QTest::newRow("aucune heure") << QList<int>{12, 7, 7} << "3700-3700/0 of"
                                      << "1100-1100/0 ";
    }
    void plages()
    {
        QFETCH(QList<int>, heures);
        QFETCH(QString, matin);
        QFETCH(QString, apres_midi);
        const Jour j(heures[0], heures[1], heures[2]);
        auto texte = [&j](int b) {
            const grille_rv::Grille g = geo_jour::plage(j.g, b);
            return QStringLiteral("%1-%2/%3 %4%5")
                .arg(g.haut)
                .arg(g.bas)
                .arg(g.heure)
                .arg(g.ouverture ? "o" : "")
                .arg(g.fermeture ? "f" : "");
        };
        QCOMPARE(texte(geo_jour::matin), matin);
        QCOMPARE(texte(geo_jour::apres_midi), apres_midi);
    }

    void pression_data()
    {
        QTest::addColumn<QList<int>>("heures");
        QTest::addColumn<int>("bloc");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("heure"); // -1: nothing opens
        const QList<int> defaut{7, 12, 19};
        // A press on an hour line belongs to the hour that starts there, so 5000 = 3700 + 1300
        // gives 8 while 4999 still gives 7. The bottom edge 10200 counts and gives the closing
        // hour 12, and one twip below gives nothing.
        QTest::newRow("4999") << defaut << 0 << 3000 << 4999 << 7;
        QTest::newRow("5000") << defaut << 0 << 3000 << 5000 << 8;
        QTest::newRow("haut de grille") << defaut << 0 << 3000 << 3700 << 7;
        QTest::newRow("bas de grille") << defaut << 0 << 3000 << 10200 << 12;
        QTest::newRow("sous la grille") << defaut << 0 << 3000 << 10201 << -1;
        QTest::newRow("en-tête") << defaut << 0 << 3000 << 3699 << -1;
        // Presses count from x 600 to 6200 inclusive, which is 200 twips left of the grid's left
        // edge 800 through its right edge 800 + 5400.
        QTest::newRow("sur les heures") << defaut << 0 << 650 << 6000 << 8;
        QTest::newRow("trop à gauche") << defaut << 0 << 599 << 6000 << -1;
        QTest::newRow("bord droit") << defaut << 0 << 6200 << 6000 << 8;
        QTest::newRow("trop à droite") << defaut << 0 << 6201 << 6000 << -1;
        QTest::newRow("après-midi haut") << defaut << 30 << 3000 << 1100 << 12;
        QTest::newRow("après-midi bas") << defaut << 30 << 3000 << 10200 << 19;
        // Closing at 24: the bottom edge would give 24, the appointment window takes 0 to 23.
        QTest::newRow("fermeture à 24") << QList<int>{7, 12, 24} << 30 << 3000 << 10200 << 23;
        QTest::newRow("matin à l'envers") << QList<int>{12, 7, 19} << 0 << 3000 << 5000 << -1;
        QTest::newRow("matin vide") << QList<int>{9, 9, 19} << 0 << 3000 << 5000 << -1;
        QTest::newRow("après-midi à l'envers") << QList<int>{7, 12, 12} << 30 << 3000 << 5000 << -1;
        // A reversed morning answers nothing, yet the afternoon of the same day still maps its top
        // 1100 to the pause hour 7.
        QTest::newRow("l'autre page reste") << QList<int>{12, 7, 19} << 30 << 3000 << 1100 << 7;
    }
    void pression()
    {
        QFETCH(QList<int>, heures);
        QFETCH(int, bloc);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, heure);
        const Jour j(heures[0], heures[1], heures[2]);
        QCOMPARE(geo_jour::heure_pressee(j.g, bloc, x, y).value_or(-1), heure);
    }

    void heures_a_l_envers()
    {
        // No grid and no division by zero: every appointment at the grid top.
        const Jour j(12, 7, 19);
        // A scale of 0 adds nothing for the time, so both edges of any appointment rest at the
        // grid top.
        QCOMPARE(j.matin, 0.f);
        QVERIFY(!geo_jour::a_grille(j.g, geo_jour::matin));
        QVERIFY(geo_jour::traits(j.g, geo_jour::matin).isEmpty());
        const Couloirs::Etendue e =
            geo_jour::etendue(j.g, geo_jour::matin, j.matin, QStringLiteral("06H00"), QStringLiteral("06H30"));
        QCOMPARE(e.haut, 3700);
        QCOMPARE(e.bas, 3700);
        QVERIFY(geo_jour::a_grille(j.g, geo_jour::apres_midi));
    }
};

QTEST_GUILESS_MAIN(TestGeoJour)
#include "tst_geo_jour.moc"
