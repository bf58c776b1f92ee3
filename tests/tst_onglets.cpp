#include <QtTest>
#include <QAbstractButton>
#include <QLabel>

#include "agenda_support.h"
#include "book/pemro1.h"
#include "shared/kit/ecran.h"
#include "shared/fichiers.h"
#include "shared/globales.h"

namespace {
using Ensemble = QList<int>;

Ensemble visibles(const pemro1 &w, bool droite)
{
    Ensemble e;
    for (int i = 0; i < 12; ++i)
        if ((droite ? w.ongletd(i) : w.ongletg(i))->isVisibleTo(&w))
            e << i;
    return e;
}

// Closes whatever modal window a tab opens (the board, the search): through
// its exit button when it has one, since those windows refuse other closes.
void ferme_les_modales(QObject *contexte)
{
    auto *t = new QTimer(contexte);
    QObject::connect(t, &QTimer::timeout, [] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m)
            return;
        // The board and the search leave only through their exit buttons.
        auto *fin = m->findChild<QAbstractButton *>(QStringLiteral("command1"));
        if (!fin)
            fin = m->findChild<QAbstractButton *>(QStringLiteral("btc_fin"));
        if (fin)
            fin->click();
        else
            m->close();
    });
    t->start(50);
}
} // namespace

class TestOnglets : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        g::date_courante = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
    }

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
        DossierTravail d;
        prepare_agenda(d);
        pemro1 w;
        QVERIFY(w.chargement());
        droite ? w.sel_click_d(n) : w.sel_click_g(n);
        QCOMPARE(visibles(w, false), gauche);
        QCOMPARE(visibles(w, true), a_droite);
    }

    void jamais_au_dela_de_5()
    {
        DossierTravail d;
        prepare_agenda(d);
        pemro1 w;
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
        DossierTravail d;
        prepare_agenda(d);
        pemro1 w;
        QVERIFY(w.chargement());
        const QList<qint32> couleurs{0xC0C0FF, 0xC0FFFF, 0xC0FFC0, 0xC0E0FF, 0xC0C0C0, 0xFFC0FF};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(w.ongletg(i)->geometry(), ecran::geo(0, 30 + 1830 * i, 555, 1785));
            QCOMPARE(w.ongletd(i)->geometry(), ecran::geo(14760, 30 + 1830 * i, 555, 1785));
            QCOMPARE(w.txonglg(i)->parentWidget(), w.ongletg(i));
            QCOMPARE(w.txongld(i)->parentWidget(), w.ongletd(i));
            QCOMPARE(w.ongletg(i)->objectName(), QStringLiteral("ongletg(%1)").arg(i));
            QCOMPARE(w.txongld(i)->objectName(), QStringLiteral("txongld(%1)").arg(i));
            for (QLabel *l : {w.ongletg(i), w.ongletd(i), w.txonglg(i), w.txongld(i)})
                QCOMPARE(l->palette().color(QPalette::Window), ecran::couleur(couleurs[i]));
        }
    }

    void clics()
    {
        DossierTravail d;
        prepare_agenda(d);
        pemro1 w;
        QVERIFY(w.chargement());
        QVERIFY(w.pageg(0)->isVisibleTo(&w));
        // The right-edge Année tab moves left; the year pages show.
        QTest::mouseClick(w.ongletd(2), Qt::LeftButton);
        QCOMPARE(visibles(w, false), (Ensemble{0, 1, 2}));
        QCOMPARE(visibles(w, true), (Ensemble{3, 4, 5}));
        QVERIFY(w.pageg(2)->isVisibleTo(&w) && w.paged(2)->isVisibleTo(&w));
        QVERIFY(!w.pageg(0)->isVisibleTo(&w));
        QCOMPARE(w.annee_affichee, 2026);
        // The label of the left-edge Semaine tab sends it back to the right.
        QTest::mouseClick(w.txonglg(1), Qt::LeftButton);
        QCOMPARE(visibles(w, false), Ensemble{0});
        QCOMPARE(visibles(w, true), (Ensemble{1, 2, 3, 4, 5}));
        QVERIFY(w.pageg(1)->isVisibleTo(&w));
        QTest::mouseClick(w.ongletg(0), Qt::LeftButton);
        QVERIFY(w.pageg(0)->isVisibleTo(&w) && w.paged(0)->isVisibleTo(&w));
        QVERIFY(!w.pageg(1)->isVisibleTo(&w));
    }

    void tableau_puis_rechargement_data()
    {
        QTest::addColumn<int>("onglet");
        QTest::newRow("Général") << 3;
        QTest::newRow("Cherche") << 4;
    }
    void tableau_puis_rechargement()
    {
        QFETCH(int, onglet);
        DossierTravail d;
        prepare_agenda(d);
        ferme_les_modales(this);
        pemro1 w;
        QVERIFY(w.chargement());
        // The board and the search leave the shared handle on another staff
        // member's file; the main window takes its own back at once.
        canaux::canal(canaux::rv).ouvre(nom_fichier_collab(QStringLiteral("qo_r"), 2), fiche_rv::longueur);
        w.sel_click_d(onglet);
        w.sel_onglet(onglet);
        QVERIFY(canaux::canal(canaux::rv).chemin().endsWith(QLatin1String("qo_r0001.wdo")));
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(w.Timer1->interval(), 250);
        QVERIFY(w.pageg(onglet)->isVisibleTo(&w));
        // 250 ms later the reload shows the day view with the tabs of tab 0.
        QTRY_VERIFY_WITH_TIMEOUT(w.pageg(0)->isVisibleTo(&w), 2000);
        QCOMPARE(visibles(w, false), Ensemble{0});
        QCOMPARE(visibles(w, true), (Ensemble{1, 2, 3, 4, 5}));
    }
};

QTEST_MAIN(TestOnglets)
#include "tst_onglets.moc"
