/*
 * Tests the main book window's two edges of side tabs: which tabs show on each edge after a tab is
 * chosen, their geometry and colours, real mouse clicks, and the reload after the board or search
 * window closes. Each test builds a fresh Livre and must see chargement succeed before touching
 * any tab. Edge layouts are read through visibles, which asks each of the twelve tab slots per
 * edge whether it is visible.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include "book/pemro1.h"
#include "book/pemro11.h"
#include "book/pemror.h"
#include "book/vue_annee.h"
#include "book/vue_jour.h"
#include "livre_support.h"
#include "shared/kit/ecran.h"

namespace {
using Ensemble = QList<int>;

// Lists, in ascending order, the indices 0 to 11 whose left or right tab is visible relative to
// the window; isVisibleTo does not depend on the window being shown, so no test shows it.
Ensemble visibles(const pemro1 &w, bool droite)
{
    Ensemble e;
    for (int i = 0; i < 12; ++i)
        if ((droite ? w.ongletd(i) : w.ongletg(i))->isVisibleTo(&w))
            e << i;
    return e;
}

// A main window on a working folder with three staff members, staff member 1
// current, on Tuesday 10 March 2026.
struct Livre {
    // d is declared before w, so both exist before the body writes the agenda and sets the date;
    // tests therefore call chargement themselves afterwards.
    Livre()
    {
        prepare_agenda(d);
        w.contexte().date_courante = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
    }
    DossierTravail d;
    pemro1 w;
};
} // namespace

class TestOnglets : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the edge clicked, the tab number and the expected left and right sets. For
    // example "d2" moves tabs 0 to 2 to the left and leaves 3 to 5 on the right, while "g2" sends
    // tab 2 back, leaving 0 and 1 on the left.
    void dispositions_data()
    {
        QTest::addColumn<bool>("droite");
        QTest::addColumn<int>("n");
        QTest::addColumn<Ensemble>("gauche");
        QTest::addColumn<Ensemble>("a_droite");
        QTest::newRow("g0") << false << 0 << Ensemble{0} << Ensemble{1, 2, 3, 4, 5};
        QTest::newRow("g1") << false << 1 << Ensemble{0} << Ensemble{1, 2, 3, 4, 5};
        QTest::newRow("g2") << false << 2 << Ensemble{0, 1} << Ensemble{2, 3, 4, 5};
        QTest::newRow("g3") << false << 3 << Ensemble{0, 1, 2} << Ensemble{3, 4, 5};
        QTest::newRow("g4") << false << 4 << Ensemble{0, 1, 2, 3} << Ensemble{4, 5};
        QTest::newRow("d0") << true << 0 << Ensemble{0} << Ensemble{1, 2, 3, 4, 5};
        QTest::newRow("d1") << true << 1 << Ensemble{0, 1} << Ensemble{2, 3, 4, 5};
        QTest::newRow("d2") << true << 2 << Ensemble{0, 1, 2} << Ensemble{3, 4, 5};
        QTest::newRow("d3") << true << 3 << Ensemble{0, 1, 2, 3} << Ensemble{4, 5};
        QTest::newRow("d4") << true << 4 << Ensemble{0, 1, 2, 3, 4} << Ensemble{5};
        QTest::newRow("d5") << true << 5 << Ensemble{1, 2, 3, 4} << Ensemble{};
        QTest::newRow("g11 tout caché") << false << 11 << Ensemble{} << Ensemble{};
    }
    void dispositions()
    {
        QFETCH(bool, droite);
        QFETCH(int, n);
        QFETCH(Ensemble, gauche);
        QFETCH(Ensemble, a_droite);
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        droite ? w.sel_click_d(n) : w.sel_click_g(n);
        QCOMPARE(visibles(w, false), gauche);
        QCOMPARE(visibles(w, true), a_droite);
    }

    // Both edges and every number from 0 to 11 run in turn on one window, so each click starts
    // from the layout the previous one left. Slots 6 to 11 must stay hidden on both edges, and
    // left slot 5 as well.
    void jamais_au_dela_de_5()
    {
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        for (int n = 0; n < 12; ++n)
            for (bool droite : {false, true}) {
                droite ? w.sel_click_d(n) : w.sel_click_g(n);
                for (int i = 6; i < 12; ++i)
                    QVERIFY(!w.ongletg(i)->isVisibleTo(&w) && !w.ongletd(i)->isVisibleTo(&w));
                QVERIFY(!w.ongletg(5)->isVisibleTo(&w));
            }
    }

    void aspect()
    {
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        // Tops step by 1830 from 30, which is the 1785 height plus a gap of 45 (30 + 1830 = 1860).
        const QList<qint32> couleurs{0xC0C0FF, 0xC0FFFF, 0xC0FFC0, 0xC0E0FF, 0xC0C0C0, 0xFFC0FF};
        const QList<int> hauts{30, 1860, 3690, 5520, 7350, 9180};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(w.ongletg(i)->geometry(), ecran::geo(0, hauts[i], 555, 1785));
            QCOMPARE(w.ongletd(i)->geometry(), ecran::geo(14760, hauts[i], 555, 1785));
            QCOMPARE(w.txonglg(i)->parentWidget(), w.ongletg(i));
            QCOMPARE(w.txongld(i)->parentWidget(), w.ongletd(i));
            QCOMPARE(w.ongletg(i)->objectName(), QStringLiteral("ongletg(%1)").arg(i));
            QCOMPARE(w.txongld(i)->objectName(), QStringLiteral("txongld(%1)").arg(i));
            // The tab and its text label share one background colour on both edges, compared
            // through ecran::couleur.
            for (QLabel *l : {w.ongletg(i), w.ongletd(i), w.txonglg(i), w.txongld(i)})
                QCOMPARE(l->palette().color(QPalette::Window), ecran::couleur(couleurs[i]));
        }
    }

    void clics()
    {
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        QVERIFY(w.pageg(0)->isVisibleTo(&w));
        // The right-edge Année tab moves left; the year pages show.
        QTest::mouseClick(w.ongletd(2), Qt::LeftButton);
        QCOMPARE(visibles(w, false), (Ensemble{0, 1, 2}));
        QCOMPARE(visibles(w, true), (Ensemble{3, 4, 5}));
        QVERIFY(w.pageg(2)->isVisibleTo(&w) && w.paged(2)->isVisibleTo(&w));
        QVERIFY(!w.pageg(0)->isVisibleTo(&w));
        QCOMPARE(w.annee()->annee_affichee, 2026);
        // The label of the left-edge Semaine tab sends it back to the right.
        QTest::mouseClick(w.txonglg(1), Qt::LeftButton);
        QCOMPARE(visibles(w, false), Ensemble{0});
        QCOMPARE(visibles(w, true), (Ensemble{1, 2, 3, 4, 5}));
        QVERIFY(w.pageg(1)->isVisibleTo(&w));
        // Choosing the day tab shows its page on both sides and hides the week page left from
        // before.
        QTest::mouseClick(w.ongletg(0), Qt::LeftButton);
        QVERIFY(w.pageg(0)->isVisibleTo(&w) && w.paged(0)->isVisibleTo(&w));
        QVERIFY(!w.pageg(1)->isVisibleTo(&w));
    }

    // The board and the search close: the book takes its own staff member's file
    // back at once, and reloads 250 ms later on the day view, with the staff
    // member the board chose and the day the window left current.
    void retour_du_tableau_et_de_la_recherche_data()
    {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("rendez_vous");
        QTest::newRow("Général") << 3 << QStringLiteral("Marc Petit") << QStringLiteral("Marc le 17");
        QTest::newRow("Cherche") << 4 << QStringLiteral("Sophie Martin") << QStringLiteral("Sophie le 17");
    }
    void retour_du_tableau_et_de_la_recherche()
    {
        QFETCH(int, onglet);
        QFETCH(QString, titre);
        QFETCH(QString, rendez_vous);
        Livre l;
        pemro1 &w = l.w;
        ContexteLivre &ctx = w.contexte();
        const QDate le_17(2026, 3, 17);
        ajoute_rv(1, le_17, QStringLiteral("09H00"), QStringLiteral("10H00"), QStringLiteral("Sophie le 17"), 0xFF);
        ajoute_rv(3, le_17, QStringLiteral("09H00"), QStringLiteral("10H00"), QStringLiteral("Marc le 17"), 0xFF);
        QVERIFY(w.chargement());
        QCOMPARE(w.Label7->text(), QStringLiteral("Sophie Martin"));

        // What both windows leave behind them: the appointment file on another
        // staff member's file, another day current; the board a staff member
        // chosen for the host program.
        int ouvertures = 0;
        // Stands in for the board or search window. It restores num_collab after opening staff 2's
        // file, so only the opened file differs from the book's own staff. The later check that
        // qo_r0001 is back depends on that.
        auto fenetre = [&](ContexteLivre &c, QWidget *) {
            ++ouvertures;
            const int collab = c.num_collab;
            c.num_collab = 2;
            QVERIFY(c.ouvre_rv().ok());
            c.num_collab = collab;
            c.date_courante = QDateTime(le_17, QTime(0, 0));
            if (onglet == 3)
                ecrit_intlog(k_numuser, QStringLiteral("0003 Marc Petit"));
        };
        if (onglet == 3)
            fenetres::remplace<pemro11>(ctx, fenetre);
        else
            fenetres::remplace<pemror>(ctx, fenetre);

        // The tab is moved first, as a click would, and the timer starts just before sel_onglet,
        // so the elapsed time counts from the window's return.
        w.sel_click_d(onglet);
        QElapsedTimer t;
        t.start();
        w.sel_onglet(onglet);
        QCOMPARE(ouvertures, 1);
        QVERIFY(ctx.fichiers.rv.chemin().endsWith(QLatin1String("qo_r0001.wdo")));
        QVERIFY(w.pageg(onglet)->isVisibleTo(&w));
        QCOMPARE(w.Label7->text(), QStringLiteral("Sophie Martin")); // not reloaded yet

        // The wait allows 2 s, while the bound checks at least 200 ms rather than 250 to leave
        // slack for timer precision.
        QTRY_VERIFY_WITH_TIMEOUT(w.pageg(0)->isVisibleTo(&w), 2000);
        QVERIFY(t.elapsed() >= 200);
        QCOMPARE(w.Label7->text(), titre);
        QCOMPARE(w.jour()->Label3->text(), QStringLiteral("17"));
        QVERIFY(w.jour()->lrv(1));
        QCOMPARE(w.jour()->lrv(1)->text(), rendez_vous);
        // The reload also resets the edges to the day layout, with only tab 0 on the left.
        QCOMPARE(visibles(w, false), Ensemble{0});
        QCOMPARE(visibles(w, true), (Ensemble{1, 2, 3, 4, 5}));
    }
};

QTEST_MAIN(TestOnglets)
#include "tst_onglets.moc"
