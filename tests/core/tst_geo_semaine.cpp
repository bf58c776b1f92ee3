/*
 * Checks the week-page geometry. pose_semaine fills a table_geo from an opening and a closing
 * hour, and the geo_jour functions then read its morning entries, so one week grid goes through
 * the same calcule, etendue and label code as a day page. The tests also pin the fixed headers and
 * boxes of the seven days, and the Monday and key that note_semaine derives from a date.
 */
#include <QtTest>

#include "book/core/geo_semaine.h"
#include "entry/core/note_semaine.h"

namespace {
// Holds a week table and its single scale. The week fills only the morning group of entries, so
// calcule is asked for geo_jour::matin.
struct Semaine {
    table_geo g{};
    float echelle = 0;
    Semaine(int debut, int fin)
    {
        geo_semaine::pose_semaine(g, debut, fin);
        echelle = geo_jour::calcule(g, geo_jour::matin);
    }
    int operator()(int n) const { return g[size_t(n)]; }
};
} // namespace

class TestGeoSemaine : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<int>("debut");
        QTest::addColumn<int>("fin");
        QTest::addColumn<QList<int>>("calcul"); // entries 8, 10, 11
        QTest::addColumn<QList<int>>("lignes"); // first y, last y, first and last number, count
        // For 7-19 there are 12 hours over 2100 twips, so each hour is 175 high and entry 8 is 150
        // - 7 * 175 = -1075.
        QTest::newRow("7-19") << 7 << 19 << QList<int>{-1075, 12, 175} << QList<int>{150, 2075, 7, 18, 12};
        // 2100 / 11 = 190.9 -> 191.
        QTest::newRow("8-19") << 8 << 19 << QList<int>{150 - 8 * 191, 11, 191}
                              << QList<int>{150, 150 + 10 * 191, 8, 18, 11};
        // 2100 / 8 = 262.5 goes to the even 262.
        QTest::newRow("9-17") << 9 << 17 << QList<int>{150 - 9 * 262, 8, 262}
                              << QList<int>{150, 150 + 7 * 262, 9, 16, 8};
    }
    void table()
    {
        QFETCH(int, debut);
        QFETCH(int, fin);
        QFETCH(QList<int>, calcul);
        QFETCH(QList<int>, lignes);
        const Semaine s(debut, fin);
        // The fixed week layout is grid top 150, height 2100, left edge 800 and width 5300.
        QCOMPARE((QList<int>{s(1), s(2), s(3), s(4), s(5), s(6), s(7)}),
                 (QList<int>{debut, fin, 0, 150, 2100, 800, 5300}));
        QCOMPARE((QList<int>{s(8), s(10), s(11)}), calcul);
        QCOMPARE(s.echelle, float(calcul[2]) / 100.f);
        // There is one line per hour from the opening hour to the hour before closing, here 7 to
        // 18, with y from 150 to 150 + 11 * 175 = 2075; the bottom edge gets no line.
        const auto l = geo_semaine::lignes(s.g);
        QCOMPARE((QList<int>{l.first().y, l.last().y, l.first().heure, l.last().heure, int(l.size())}), lignes);
        // The numbers end 100 twips left of the grid, their top 50 above the line.
        QCOMPARE(geo_semaine::droite_numero(s.g), 700);
        QCOMPARE(geo_semaine::haut_numero(l.first().y), 100);
    }

    void heures_sans_grille()
    {
        // A closing hour equal to or before the opening leaves no hours, so there are no lines and
        // the scale is 0.
        for (int fin : {7, 5}) {
            Semaine s(7, fin);
            QVERIFY(geo_semaine::lignes(s.g).isEmpty());
            QCOMPARE(s.echelle, 0.f);
            // Every appointment lies at the grid top.
            const Couloirs::Etendue e =
                geo_jour::etendue(s.g, geo_jour::matin, s.echelle, QStringLiteral("09H00"), QStringLiteral("10H00"));
            QCOMPARE(QList<int>({e.haut, e.bas}), QList<int>({150, 150}));
        }
    }

    void labels_data()
    {
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<int>("haut");
        QTest::addColumn<int>("hauteur");
        // Each edge is rounded on its own. For example 12H15 gives -1075 + 1225 * 1.75 = 1068.75,
        // which becomes 1069, and 13H00 gives 1200, so the height is 131.
        QTest::newRow("09:00-10:30") << "09H00"
                                     << "10H30" << 500 << 263; // 262.5
        QTest::newRow("12:15-13:00") << "12H15"
                                     << "13H00" << 1069 << 131; // 1068.75
        QTest::newRow("opening") << "07H00"
                                 << "07H05" << 150 << 14;
        QTest::newRow("closing") << "19H00"
                                 << "20H00" << 2250 << 175;
        // Before opening, the top lands above the grid: -1075 + 600 * 1.75 = -25.
        QTest::newRow("before opening") << "06H00"
                                        << "07H00" << -25 << 175;
        QTest::newRow("end before start") << "10H00"
                                          << "09H00" << 675 << -175;
    }
    void labels()
    {
        QFETCH(QString, debut);
        QFETCH(QString, fin);
        QFETCH(int, haut);
        QFETCH(int, hauteur);
        const Semaine s(7, 19);
        const Couloirs::Etendue e = geo_jour::etendue(s.g, geo_jour::matin, s.echelle, debut, fin);
        QCOMPARE(e.haut, haut);
        QCOMPARE(e.bas - e.haut, hauteur);
        // Across the grid, 45 twips in on each side.
        QCOMPARE(geo_jour::gauche_label(s.g, geo_jour::matin), 845);
        QCOMPARE(geo_jour::largeur_label(s.g, geo_jour::matin), 5210);
    }

    void jours()
    {
        const QList<QRect> entetes{{210, 90, 6135, 255},   {210, 2760, 6135, 255}, {210, 5430, 6135, 255},
                                   {210, 8100, 6135, 255}, {240, 90, 6135, 255},   {240, 2760, 6135, 255},
                                   {240, 5430, 6135, 255}};
        const QList<QRect> boites{{210, 390, 6135, 2300},  {210, 3060, 6135, 2300}, {210, 5730, 6135, 2300},
                                  {210, 8400, 6135, 2300}, {240, 390, 6135, 2300},  {240, 3060, 6135, 2300},
                                  {270, 5760, 6135, 2300}};
        // Headers step down by 2670, and for the first six days each box starts 300 below its
        // header. Days 4 to 6 form the right column, which a_droite reports.
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(geo_semaine::entete(k), entetes[k]);
            QCOMPARE(geo_semaine::boite(k), boites[k]);
            QCOMPARE(geo_semaine::a_droite(k), k >= 4);
        }
    }

    // lundi maps a date to the Monday of its week, and cle writes that Monday as SE: followed by a
    // two-digit year, month and day.
    void lundi_et_cle()
    {
        // Sunday belongs to the week that ends on it.
        QCOMPARE(note_semaine::lundi(QDate(2015, 1, 11)), QDate(2015, 1, 5));
        QCOMPARE(note_semaine::lundi(QDate(2015, 1, 5)), QDate(2015, 1, 5));
        QCOMPARE(note_semaine::lundi(QDate(2015, 1, 1)), QDate(2014, 12, 29));
        QCOMPARE(note_semaine::cle(QDate(2015, 3, 2)), QStringLiteral("SE:150302"));
    }
};

QTEST_GUILESS_MAIN(TestGeoSemaine)
#include "tst_geo_semaine.moc"
