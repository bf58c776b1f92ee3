#include <QtTest>

#include "book/core/couloirs.h"
#include "book/core/grille_rv.h"
#include "book/core/nom_colonne.h"

namespace {
using E = Couloirs::Etendue;

// "lane/lanes" of each box, in the order given.
QStringList couloirs(const QVector<E> &boites)
{
    const Couloirs c(boites);
    QStringList l;
    for (int i = 0; i < boites.size(); ++i)
        l << QStringLiteral("%1/%2").arg(c.couloir(i)).arg(c.nb_couloirs(i));
    return l;
}

// "top-bottom@left+width" of each box, "!" when it shows its start time.
QStringList cases(const grille_rv::Grille &g, const QVector<E> &e)
{
    QStringList l;
    for (const grille_rv::Case &c : grille_rv::dispose(g, e, 800, 5300))
        l << QStringLiteral("%1:%2-%3@%4+%5%6")
                 .arg(c.index)
                 .arg(c.haut)
                 .arg(c.bas)
                 .arg(c.gauche)
                 .arg(c.largeur)
                 .arg(c.debut_cache ? QStringLiteral("!") : QString());
    return l;
}

// Ten twips a character.
int largeur(const QString &s)
{
    return int(s.size()) * 10;
}
} // namespace

Q_DECLARE_METATYPE(grille_rv::Grille)

class TestCouloirs : public QObject
{
    Q_OBJECT
private slots:
    void couloirs_data()
    {
        QTest::addColumn<QVector<E>>("boites");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("seule") << QVector<E>{{100, 200}} << QStringList{"0/1"};
        QTest::newRow("bout à bout") << QVector<E>{{100, 200}, {200, 300}} << QStringList{"0/1", "0/1"};
        QTest::newRow("deux") << QVector<E>{{100, 300}, {200, 400}} << QStringList{"0/2", "1/2"};
        QTest::newRow("trois à la même heure")
            << QVector<E>{{100, 200}, {100, 200}, {100, 200}} << QStringList{"0/3", "1/3", "2/3"};
        QTest::newRow("une dans l'autre") << QVector<E>{{150, 180}, {100, 400}} << QStringList{"1/2", "0/2"};
        // a meets b, b meets c, a and c do not: c takes a's lane back.
        QTest::newRow("en chaîne") << QVector<E>{{100, 200}, {150, 300}, {250, 400}}
                                   << QStringList{"0/2", "1/2", "0/2"};
        // The cluster ends where the next box starts: that one has the width.
        QTest::newRow("après une grappe")
            << QVector<E>{{100, 300}, {200, 300}, {300, 400}} << QStringList{"0/2", "1/2", "0/1"};
        // A lane that frees at a box's start takes it.
        QTest::newRow("couloir libéré") << QVector<E>{{100, 200}, {150, 300}, {200, 250}}
                                        << QStringList{"0/2", "1/2", "0/2"};
        // Ten hours over four short ones: two lanes; the next cluster starts afresh.
        QTest::newRow("longue sur quatre")
            << QVector<E>{{100, 1100}, {100, 200}, {300, 400}, {500, 600}, {700, 800}, {1200, 1300}}
            << QStringList{"0/2", "1/2", "1/2", "1/2", "1/2", "0/1"};
        QTest::newRow("aucune") << QVector<E>{} << QStringList{};
    }
    void couloirs()
    {
        QFETCH(QVector<E>, boites);
        QFETCH(QStringList, attendu);
        QCOMPARE(::couloirs(boites), attendu);
    }

    void travees()
    {
        const Couloirs c({{0, 10}, {0, 10}, {0, 10}, {20, 30}});
        // Three lanes share 5310 twips with 45 between them, to the width's end.
        QCOMPARE(c.travee(0, 845, 5310, 45).gauche, 845);
        QCOMPARE(c.travee(0, 845, 5310, 45).largeur, 1740);
        QCOMPARE(c.travee(1, 845, 5310, 45).gauche, 845 + 1785);
        QCOMPARE(c.travee(2, 845, 5310, 45).gauche + c.travee(2, 845, 5310, 45).largeur, 845 + 5310);
        // Alone: the whole width.
        QCOMPARE(c.travee(3, 845, 5310, 45).gauche, 845);
        QCOMPARE(c.travee(3, 845, 5310, 45).largeur, 5310);
    }

    // A grid from 150 to 2250, an hour every 175 twips (the week's), both
    // edges the day's opening and closing hours unless said.
    void dispose_data()
    {
        QTest::addColumn<grille_rv::Grille>("g");
        QTest::addColumn<QVector<E>>("e");
        QTest::addColumn<QStringList>("attendu");
        const grille_rv::Grille jour{150, 2250, 175, true, true};
        QTest::newRow("dans la grille") << jour << QVector<E>{{500, 763}} << QStringList{"0:500-763@800+5300"};
        // No time of its own: one line.
        QTest::newRow("durée nulle") << jour << QVector<E>{{500, 500}, {1000, 825}}
                                     << QStringList{"0:500-785@800+5300", "1:1000-1285@800+5300"};
        // Held at an edge: one line, no higher than the edge's hour.
        QTest::newRow("avant l'ouverture") << jour << QVector<E>{{-200, 0}} << QStringList{"0:150-325@800+5300!"};
        QTest::newRow("finit à l'ouverture") << jour << QVector<E>{{-25, 150}} << QStringList{"0:150-325@800+5300!"};
        QTest::newRow("à cheval sur l'ouverture")
            << jour << QVector<E>{{0, 1000}} << QStringList{"0:150-1000@800+5300!"};
        QTest::newRow("à cheval, court") << jour << QVector<E>{{100, 200}} << QStringList{"0:150-325@800+5300!"};
        QTest::newRow("après la fermeture") << jour << QVector<E>{{2250, 2425}, {4000, 4285}}
                                            << QStringList{"0:2075-2250@800+2627!", "1:2075-2250@3472+2628!"};
        QTest::newRow("à cheval sur la fermeture")
            << jour << QVector<E>{{2100, 2500}} << QStringList{"0:2075-2250@800+5300!"};
        QTest::newRow("à cheval, début visible")
            << jour << QVector<E>{{1500, 2500}} << QStringList{"0:1500-2250@800+5300"};
        // Held at the top, beside one of the first hour; those of 8:30 keep
        // their own lanes.
        QTest::newRow("tenu et premier") << jour << QVector<E>{{-500, -300}, {150, 500}}
                                         << QStringList{"0:150-325@3472+2628!", "1:150-500@800+2627"};
        QTest::newRow("tenu, 8 h 30 à part")
            << jour << QVector<E>{{-500, -300}, {413, 588}, {413, 500}}
            << QStringList{"0:150-325@800+5300!", "1:413-588@800+2627", "2:413-500@3472+2628"};
        // On the day page an hour is 1300 twips: a held box is one line.
        QTest::newRow("tenu, une ligne") << grille_rv::Grille{3700, 10200, 1300, true, false}
                                         << QVector<E>{{2400, 3050}} << QStringList{"0:3700-3985@800+5300!"};
        // A page of the day that neither opens nor closes it: what lies beyond
        // its hours is for the other page, what crosses its edge is cut.
        const grille_rv::Grille matin{3700, 10200, 1300, true, false};
        QTest::newRow("le matin") << matin << QVector<E>{{9875, 10850}, {10200, 10500}}
                                  << QStringList{"0:9875-10200@800+5300"};
        const grille_rv::Grille apres_midi{1100, 10200, 1300, false, true};
        QTest::newRow("l'après-midi") << apres_midi << QVector<E>{{775, 1750}, {-100, 500}}
                                      << QStringList{"0:1100-1750@800+5300!"};
        QTest::newRow("à peine avant l'après-midi")
            << apres_midi << QVector<E>{{1035, 1165}} << QStringList{"0:1100-1165@800+5300!"};
        // 11:00 to 12:00, ending as the afternoon page begins: whole on the
        // morning page, nothing of it on the afternoon's.
        QTest::newRow("finit à l'après-midi, le matin")
            << matin << QVector<E>{{8900, 10200}} << QStringList{"0:8900-10200@800+5300"};
        QTest::newRow("finit à l'après-midi, l'après-midi") << apres_midi << QVector<E>{{-200, 1100}} << QStringList{};
        // A page without hours: the day's only grid holds everything at its top,
        // with the start times; beside a page with hours it holds nothing.
        QTest::newRow("sans heures") << grille_rv::Grille{3700, 3700, 0, true, true}
                                     << QVector<E>{{3700, 3700}, {3700, 3700}}
                                     << QStringList{"0:3700-3985@800+2627!", "1:3700-3985@3472+2628!"};
        QTest::newRow("sans heures, l'autre page")
            << grille_rv::Grille{1100, 1100, 0, false, false} << QVector<E>{{1100, 1100}} << QStringList{};
    }
    void dispose()
    {
        QFETCH(grille_rv::Grille, g);
        QFETCH(QVector<E>, e);
        QFETCH(QStringList, attendu);
        QCOMPARE(cases(g, e), attendu);
    }

    void noms_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("tient") << "Julie" << 50 << QStringList{"Julie"};
        QTest::newRow("au blanc") << "Jérôme Martin" << 70 << QStringList{"Jérôme", "Martin"};
        QTest::newRow("coupées") << "Jérôme Moreau-Lefèvre" << 50 << QStringList{"Jérô…", "More…"};
        QTest::newRow("le plus équilibré")
            << "Jean-Baptiste Delacroix-Beaumont" << 180 << QStringList{"Jean-Baptiste", "Delacroix-Beaumont"};
        QTest::newRow("après le trait d'union") << "Marie-Christine" << 90 << QStringList{"Marie-", "Christine"};
        QTest::newRow("un seul mot") << "Maximilien" << 60 << QStringList{"Maximi", "lien"};
        QTest::newRow("un seul mot, long") << "Barthélemyyyyy" << 60 << QStringList{"Barthé", "lemyy…"};
    }
    void noms()
    {
        QFETCH(QString, nom);
        QFETCH(int, place);
        QFETCH(QStringList, attendu);
        const QStringList l = nom_colonne::deux_lignes(nom, place, largeur);
        QCOMPARE(l, attendu);
        for (const QString &s : l)
            QVERIFY(largeur(s) <= place);
    }
};

QTEST_GUILESS_MAIN(TestCouloirs)
#include "tst_couloirs.moc"
