/*
 * Tests the year page of the main window: where each date lands in a month table, how the holiday
 * colour is read from its parameter and chosen in a dialog, how a click on a day opens the day
 * view, and how the corner controls step the year within the calendar's bounds. Each test builds a
 * Livre, which loads a window on a prepared folder at a set date and switches to the year tab.
 * Free helpers find or click a cell of a month table, collect the cells painted in a colour,
 * answer the next modal dialog, and count the month tables still alive. Months are 1-based in the
 * helpers and 0-based in `g1`.
 */
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include "book/pemro1.h"
#include "book/vue_annee.h"
#include "book/vue_jour.h"
#include "livre_support.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"
#include "shared/kit/icc.h"

namespace {
using Cases = QList<QPair<int, int>>;

// A main window loaded in `d` and switched to the year of `jour` as from the
// right-edge Année tab.
struct Livre {
    // The date is set before `chargement`, and the year shown follows it: 10 March 2015 gives
    // `annee_affichee` 2015. The window is shown and waited for before the tab clicks so they
    // reach a laid-out page.
    explicit Livre(DossierTravail &d, const QDate &jour)
    {
        prepare_agenda(d);
        ctx.date_courante = QDateTime(jour, QTime(9, 0));
        ok = w.chargement();
        w.show();
        exposee = QTest::qWaitForWindowExposed(&w);
        w.sel_click_d(2);
        w.sel_onglet(2);
        v = w.annee();
    }
    pemro1 w;
    // Declared after `w`, so the reference binds to a window that is already built when the
    // constructor body runs.
    ContexteLivre &ctx = w.contexte();
    vue_annee *v = nullptr;
    // What `chargement` returned; most tests check it before using `v`.
    bool ok = false;
    bool exposee = false;
};

// Columns start at 1 because column 0 holds the weekday names. Returns the first cell whose text
// is the day number, or nullptr when the month has no such day (30 February 2016), which the
// leap-year and bounds tests rely on.
QTableWidgetItem *cellule_du(vue_annee *v, int mois, int jour)
{
    QTableWidget *g = v->g1(mois - 1);
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 1; c < g->columnCount(); ++c)
            if (g->item(r, c)->text() == QString::number(jour))
                return g->item(r, c);
    return nullptr;
}

// `ligne` and `colonne` are raw table indices, while `mois` is 1-based like a date.
void clique_cellule(vue_annee *v, int mois, int ligne, int colonne)
{
    QTableWidget *g = v->g1(mois - 1);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(ligne, colonne)).center());
}

// The coloured day cells of the year, as (day, month).
Cases cases_colorees(vue_annee *v, const QColor &fond)
{
    // Rows 0 to 6 are the weekdays and columns 1 to 6 the weeks, so every day cell is visited.
    // Sorting by (month, day) makes the result comparable with a literal list whatever the table
    // layout.
    Cases c;
    for (int m = 0; m < 12; ++m) {
        QTableWidget *g = v->g1(m);
        for (int r = 0; r < 7; ++r)
            for (int k = 1; k < 7; ++k)
                if (g->item(r, k)->background().color() == fond)
                    c << qMakePair(g->item(r, k)->text().toInt(), m + 1);
    }
    std::sort(c.begin(), c.end(),
              [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
    return c;
}

// Runs `action` on the modal window as soon as one is open.
void sur_modale(QObject *contexte, std::function<void(QWidget *)> action)
{
    // The timer is a child of `contexte`, so it goes with it. It polls every 20 ms and stops
    // before `action` runs, so the action fires once even if it processes events.
    auto *t = new QTimer(contexte);
    QObject::connect(t, &QTimer::timeout, [t, action] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            t->stop();
            action(m);
        }
    });
    t->start(20);
}

int nb_tables_mois(const pemro1 &w)
{
    // Tables released with deleteLater are still children until deferred deletes run, so they are
    // flushed first. The count then shows whether the tables of a previous year are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(w.findChildren<QTableWidget *>().size());
}
} // namespace

class TestVueAnnee : public QObject
{
    Q_OBJECT
private slots:
    // Rows are weekdays, Monday 0 to Sunday 6; columns are weeks of the month from 1, a new week
    // starting each Monday. So Thursday 1 January 2015 is (3, 1), and Monday 5 January starts
    // column 2. Tuesday 31 March 2015 falls in the sixth week, hence (1, 6).
    void cases_des_jours_data()
    {
        QTest::addColumn<QDate>("jour");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::newRow("1er janvier 2015, un jeudi") << QDate(2015, 1, 1) << 3 << 1;
        QTest::newRow("4 janvier 2015, premier dimanche") << QDate(2015, 1, 4) << 6 << 1;
        QTest::newRow("5 janvier 2015, un lundi") << QDate(2015, 1, 5) << 0 << 2;
        QTest::newRow("1er juin 2015, un lundi") << QDate(2015, 6, 1) << 0 << 1;
        QTest::newRow("7 juin 2015") << QDate(2015, 6, 7) << 6 << 1;
        QTest::newRow("8 juin 2015") << QDate(2015, 6, 8) << 0 << 2;
        QTest::newRow("1er mars 2015, un dimanche") << QDate(2015, 3, 1) << 6 << 1;
        QTest::newRow("2 mars 2015") << QDate(2015, 3, 2) << 0 << 2;
        QTest::newRow("31 mars 2015, sixième colonne") << QDate(2015, 3, 31) << 1 << 6;
        QTest::newRow("29 février 2016") << QDate(2016, 2, 29) << 0 << 5;
        QTest::newRow("28 février 2100") << QDate(2100, 2, 28) << 6 << 4;
    }
    void cases_des_jours()
    {
        QFETCH(QDate, jour);
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        // The placement is computed without any window.
        const annee::case_jour c = annee::case_du_jour(jour);
        QCOMPARE(c.ligne, ligne);
        QCOMPARE(c.colonne, colonne);
    }

    // An absent or blank value gives the default 0x0080FF. A decimal is rounded (65280.6 to
    // 65281), and text that is not a number gives 0. 2147483653 keeps its 32-bit pattern
    // 0x80000005, while a value wider than 32 bits falls back to the default.
    void couleur_du_parametre_data()
    {
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<qint32>("couleur");
        QTest::newRow("absent") << QString() << qint32(0x0080FF);
        QTest::newRow("blanc") << QStringLiteral("   ") << qint32(0x0080FF);
        QTest::newRow("rouge") << QStringLiteral("255") << qint32(255);
        QTest::newRow("arrondi") << QStringLiteral("65280.6") << qint32(65281);
        QTest::newRow("pas un nombre") << QStringLiteral("abc") << qint32(0);
        QTest::newRow("couleur système") << QStringLiteral("2147483653") << qint32(0x80000005u);
        QTest::newRow("trop grand") << QStringLiteral("99999999999") << qint32(0x0080FF);
    }
    void couleur_du_parametre()
    {
        QFETCH(QString, valeur);
        QFETCH(qint32, couleur);
        DossierTravail d;
        // A null value writes no parameter at all, which differs from the blank row.
        if (!valeur.isNull())
            ecrit_parametre(k_coul_ferie, valeur);
        Livre l(d, QDate(2015, 3, 10));
        QVERIFY(l.ok);
        QCOMPARE(l.v->couleur_ferie(), couleur);
        const QColor c = ecran::couleur(couleur);
        QCOMPARE(l.v->Label5->palette().color(QPalette::Window), c);
        // 14 July is a holiday, so its cell takes the colour too.
        QCOMPARE(cellule_du(l.v, 7, 14)->background().color(), c);
    }

    void page_de_l_annee()
    {
        DossierTravail d;
        Livre l(d, QDate(2015, 3, 10));
        QVERIFY(l.ok && l.exposee);
        vue_annee *v = l.v;
        QVERIFY(v->page_annee->isVisible());
        QCOMPARE(v->page_annee->objectName(), QStringLiteral("Picture6"));
        // Geometries are given in twips and converted by `ecran::geo`, as are the positions below.
        QCOMPARE(v->page_annee->geometry(), ecran::geo(600, 0, 14115, 10995));
        QVERIFY(!l.w.pageg(0)->isVisible());
        QCOMPARE(l.v->annee_affichee, 2015);
        QCOMPARE(v->Label222->text(), QStringLiteral("2015"));
        QCOMPARE(v->Label9->text(), QStringLiteral("2014"));
        QCOMPARE(v->Label8->text(), QStringLiteral("2016"));
        QCOMPARE(v->Label5->text(), QStringLiteral("Jours fériés"));
        QCOMPARE(v->Picture7->toolTip(), QStringLiteral("Année Précédente"));
        QCOMPARE(v->Picture8->toolTip(), QStringLiteral("Année Suivante"));
        QCOMPARE(v->Picture8->geometry(), ecran::geo(13860, 10710, 285, 315));

        const QStringList mois{"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                               "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Décembre"};
        const QStringList jours{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "samedi", "Dimanche"};
        for (int i = 0; i < 12; ++i) {
            QTableWidget *g = v->g1(i);
            QVERIFY(g && g->isVisible());
            QCOMPARE(g->objectName(), QStringLiteral("g1(%1)").arg(i));
            // Four months a row, three rows; each caption 300 twips above its table.
            const int gauches[4] = {400, 3800, 7200, 10600};
            const int hauts[3] = {1800, 4800, 7800};
            // For June (i = 5) the table sits at left 3800 and top 4800.
            QCOMPARE(g->geometry(), ecran::geo(gauches[i % 4], hauts[i / 4], 3075, 2025));
            QCOMPARE(v->Label111(i)->text(), mois.at(i));
            QCOMPARE(v->Label111(i)->geometry().top(), ecran::px(hauts[i / 4] - 300));
            QCOMPARE(g->columnWidth(0), ecran::px(1075));
            QCOMPARE(g->columnWidth(6), ecran::px(330));
            for (int r = 0; r < 7; ++r)
                QCOMPARE(g->item(r, 0)->text(), jours.at(r));
            // Every day of the month once, where its date says.
            const int n = QDate(2015, i + 1, 1).daysInMonth();
            int vus = 0;
            for (int r = 0; r < 7; ++r)
                for (int c = 1; c < 7; ++c)
                    if (const int j = g->item(r, c)->text().toInt()) {
                        ++vus;
                        const annee::case_jour k = annee::case_du_jour(QDate(2015, i + 1, j));
                        QCOMPARE(std::pair(k.ligne, k.colonne), std::pair(r, c));
                    }
            QCOMPARE(vus, n);
        }
        QCOMPARE(v->g1(0)->item(3, 1)->text(), QStringLiteral("1"));
        QCOMPARE(v->g1(0)->item(0, 2)->text(), QStringLiteral("5"));

        // The holidays of 2015 and no other day, in the designed orange.
        const Cases feries{{1, 1},  {6, 4},  {1, 5},  {8, 5},   {14, 5}, {25, 5},
                           {14, 7}, {15, 8}, {1, 11}, {11, 11}, {25, 12}};
        QCOMPARE(cases_colorees(v, ecran::couleur(0x0080FF)), feries);

        // Another tab hides the page.
        l.w.sel_click_d(1);
        l.w.sel_onglet(1);
        QVERIFY(!v->page_annee->isVisible());
    }

    // 2000 is divisible by 400 and so is a leap year; 2100 is divisible by 100 but not 400 and is
    // not.
    void annees_bissextiles_data()
    {
        QTest::addColumn<int>("an");
        QTest::addColumn<int>("fevrier");
        QTest::newRow("2016") << 2016 << 29;
        QTest::newRow("2000") << 2000 << 29;
        QTest::newRow("2100") << 2100 << 28;
    }
    void annees_bissextiles()
    {
        QFETCH(int, an);
        QFETCH(int, fevrier);
        DossierTravail d;
        Livre l(d, QDate(an, 6, 1));
        QVERIFY(cellule_du(l.v, 2, fevrier));
        QVERIFY(!cellule_du(l.v, 2, fevrier + 1));
        QVERIFY(cellule_du(l.v, 12, 31));
    }

    void clic_sur_un_jour()
    {
        DossierTravail d;
        Livre l(d, QDate(2015, 3, 10));
        vue_annee *v = l.v;
        const annee::case_jour c = annee::case_du_jour(QDate(2015, 7, 14));

        // The weekday names and the empty cells do nothing.
        clique_cellule(v, 7, 2, 0);
        // Clicks are kept more than half a second apart so that the next one is not taken as too
        // early.
        QTest::qWait(600);
        clique_cellule(v, 7, 6, 6);
        QTest::qWait(600);
        QVERIFY(v->page_annee->isVisible());
        QCOMPARE(l.ctx.date_courante, QDateTime(QDate(2015, 3, 10), QTime(9, 0)));

        clique_cellule(v, 7, c.ligne, c.colonne);
        // Opening a day sets the time to midnight, not the 9:00 the window started with.
        QCOMPARE(l.ctx.date_courante, QDateTime(QDate(2015, 7, 14), QTime(0, 0)));
        QVERIFY(!v->page_annee->isVisible());
        QVERIFY(l.w.pageg(0)->isVisible());
        QCOMPARE(l.w.jour()->Label3->text(), QStringLiteral("14"));
        QCOMPARE(l.w.jour()->Label4->text(), QStringLiteral("Juillet"));
        // The tabs stay as the year left them.
        QVERIFY(l.w.ongletg(2)->isVisible());

        // Back on the year: a click within half a second of the last one only
        // shows the hourglass.
        l.w.sel_onglet(2);
        QElapsedTimer t;
        t.start();
        const annee::case_jour c2 = annee::case_du_jour(QDate(2015, 8, 3));
        clique_cellule(v, 8, c2.ligne, c2.colonne);
        // A click that comes too early keeps the hourglass up for at least two seconds before the
        // arrow returns, and changes neither the page nor the date.
        QVERIFY(t.elapsed() >= 2000);
        QCOMPARE(pointeur(), Qt::ArrowCursor);
        QVERIFY(v->page_annee->isVisible());
        QCOMPARE(l.ctx.date_courante.date(), QDate(2015, 7, 14));
        // Once half a second has gone by, it opens the day.
        clique_cellule(v, 8, c2.ligne, c2.colonne);
        QCOMPARE(l.ctx.date_courante.date(), QDate(2015, 8, 3));
        QVERIFY(l.w.pageg(0)->isVisible());
    }

    void choix_de_la_couleur()
    {
        // A third of the way through the hexagon cells, so the colour differs from the default.
        const int n = icc::nb_cases_hex() / 3;
        const qint32 choisie = ecran::valeur_couleur(icc::couleur_case_hex(n));
        DossierTravail d;
        {
            Livre l(d, QDate(2015, 3, 10));
            bool vue = false;
            // Runs inside the dialog's modal loop, started by the click on Label5 below. The
            // window is disabled while the dialog is up, and a press at the cell centre picks the
            // colour and closes the dialog.
            sur_modale(&l.w, [&](QWidget *boite) {
                QCOMPARE(boite->objectName(), QStringLiteral("ch_coul"));
                QVERIFY(boite->isEnabled());
                QVERIFY(!l.w.isEnabled());
                vue = true;
                QTest::mousePress(boite->findChild<QLabel *>(QStringLiteral("Picture1")), Qt::LeftButton, {},
                                  icc::centre_case_hex(n));
            });
            QTest::mouseClick(l.v->Label5, Qt::LeftButton);
            QVERIFY(vue);
            QVERIFY(l.w.isEnabled());
            // The choice is stored as the decimal of its colour value and is painted on the
            // holidays of the shown year only.
            QCOMPARE(lit_parametre(k_coul_ferie), QString::number(choisie));
            QCOMPARE(l.v->couleur_ferie(), choisie);
            QCOMPARE(l.v->Label5->palette().color(QPalette::Window), icc::couleur_case_hex(n));
            const Cases feries{{1, 1},  {6, 4},  {1, 5},  {8, 5},   {14, 5}, {25, 5},
                               {14, 7}, {15, 8}, {1, 11}, {11, 11}, {25, 12}};
            QCOMPARE(cases_colorees(l.v, icc::couleur_case_hex(n)), feries);
            QVERIFY(cases_colorees(l.v, ecran::couleur(0x0080FF)).isEmpty());
        }
        // The next start shows the chosen colour.
        Livre l(d, QDate(2024, 3, 10));
        QCOMPARE(l.v->couleur_ferie(), choisie);
        QCOMPARE(cellule_du(l.v, 5, 9)->background().color(), icc::couleur_case_hex(n)); // Ascension 2024
    }

    void coins_de_page()
    {
        DossierTravail d;
        Livre l(d, QDate(2015, 3, 10));
        vue_annee *v = l.v;
        QCOMPARE(nb_tables_mois(l.w), 12);

        // The press lands at (5, 5), inside the corner picture.
        QTest::mouseClick(v->Picture7, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(l.v->annee_affichee, 2014);
        // Changing year sets the current date to 1 January of that year.
        QCOMPARE(l.ctx.date_courante, QDateTime(QDate(2014, 1, 1), QTime(0, 0)));
        QCOMPARE(v->Label222->text(), QStringLiteral("2014"));
        QCOMPARE(v->Label9->text(), QStringLiteral("2013"));
        QCOMPARE(v->Label8->text(), QStringLiteral("2015"));
        // 1 January 2014 was a Wednesday; the tables of 2015 are gone.
        QCOMPARE(v->g1(0)->item(2, 1)->text(), QStringLiteral("1"));
        QCOMPARE(nb_tables_mois(l.w), 12);

        // The labels beside the year act like the corners: Label9 steps back, and Label8 then
        // Picture8 step forward twice, 2013 to 2015.
        QTest::mouseClick(v->Label9, Qt::LeftButton);
        QCOMPARE(v->Label222->text(), QStringLiteral("2013"));
        QTest::mouseClick(v->Label8, Qt::LeftButton);
        QTest::mouseClick(v->Picture8, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(v->Label222->text(), QStringLiteral("2015"));
        QCOMPARE(l.ctx.date_courante, QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
        QCOMPARE(nb_tables_mois(l.w), 12);

        // The day view then opens on 1 January.
        l.w.sel_onglet(0);
        QCOMPARE(l.w.jour()->Label3->text(), QStringLiteral("01"));
        QCOMPARE(l.w.jour()->Label1->text(), QStringLiteral("2015"));
    }

    // The diary's calendar runs from year 1 to 9999: the corners stop there.
    void bornes_du_calendrier_data()
    {
        QTest::addColumn<int>("an");
        QTest::addColumn<int>("pas");
        QTest::newRow("9999") << 9999 << 1;
        QTest::newRow("1") << 1 << -1;
    }
    void bornes_du_calendrier()
    {
        QFETCH(int, an);
        QFETCH(int, pas);
        DossierTravail d;
        Livre l(d, QDate(an, 6, 1));
        QVERIFY(cellule_du(l.v, 12, 31));
        // Past the bound the neighbouring year label is empty, and a click on the corner changes
        // neither the year nor the date.
        QCOMPARE((pas > 0 ? l.v->Label8 : l.v->Label9)->text(), QString());
        QTest::mouseClick(pas > 0 ? l.v->Picture8 : l.v->Picture7, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(l.v->annee_affichee, an);
        QCOMPARE(l.ctx.date_courante.date(), QDate(an, 6, 1));
        // The year is shown with four digits, so year 1 reads "0001".
        QCOMPARE(l.v->Label222->text(), QString::number(an).rightJustified(4, u'0'));
    }
};

QTEST_MAIN(TestVueAnnee)
#include "tst_vue_annee.moc"
