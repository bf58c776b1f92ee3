#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include "book/core/geo_jour.h"
#include "book/labels_rv.h"
#include "book/pemro1.h"
#include "book/vue_jour.h"
#include "entry/detarv.h"
#include "fenetres_support.h"
#include "livre_support.h"
#include "shared/core/texte.h"
#include "shared/kit/choix_rv.h"
#include "shared/kit/ecran.h"

namespace {
const QDate k_jour(2026, 3, 10); // a Tuesday

struct Appel {
    int fois = 0;
    int num_rv = -1;
    int heure_clic = -1;
};

QStringList noms_labels(const pemro1 &w)
{
    QStringList n;
    for (QWidget *p : {w.pageg(0), w.paged(0)})
        for (const QLabel *l : p->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lrvd?\\(\\d+\\)$"))))
            if (!l->objectName().endsWith(QLatin1String("(0)")))
                n << l->objectName();
    n.sort();
    return n;
}

// A main window on a working folder with three staff members, staff member 1
// current, on k_jour; the appointment window replaced by a stand-in that notes
// what it was opened on and runs `pendant`.
struct Livre {
    Livre()
    {
        prepare_agenda(d);
        ctx.date_courante = QDateTime(k_jour, QTime(9, 0));
        fenetres::remplace<detarv>(ctx, [this](ContexteLivre &c, QWidget *) {
            ++appel.fois;
            appel.num_rv = c.num_rv;
            appel.heure_clic = c.heure_clic;
            if (pendant)
                pendant();
            c.num_rv = 0;
        });
    }
    DossierTravail d;
    pemro1 w;
    ContexteLivre &ctx = w.contexte();
    Appel appel;
    std::function<void()> pendant; // what the appointment window does meanwhile
};

// The labels of the day on both pages.
QList<QLabel *> labels(const pemro1 &w)
{
    QList<QLabel *> l;
    for (QWidget *p : {w.pageg(0), w.paged(0)})
        for (QLabel *lab : p->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lrvd?\\(\\d+\\)$"))))
            if (!lab->objectName().endsWith(QLatin1String("(0)")) && lab->isVisibleTo(p))
                l << lab;
    return l;
}

// No two labels of a page cover each other; each lies within its page's grid.
void sans_recouvrement(const pemro1 &w)
{
    const QList<QLabel *> l = labels(w);
    for (QLabel *a : l) {
        const int haut = a->parentWidget() == w.pageg(0) ? 3700 : 1100;
        QVERIFY2(a->y() >= ecran::px(haut) && a->geometry().bottom() < ecran::px(10200), qPrintable(a->objectName()));
        for (QLabel *b : l)
            if (a != b && a->parentWidget() == b->parentWidget())
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + u' ' + b->objectName()));
    }
}

// A time of the day in minutes as the key writes it ("hhHmm").
QString temps(int minutes)
{
    return texte::deux_chiffres(minutes / 60) + u'H' + texte::deux_chiffres(minutes % 60);
}

bool a_pixel(const QImage &im, int x, int y0, int y1, QRgb couleur)
{
    for (int y = y0; y <= y1; ++y)
        if (im.pixel(x, y) == couleur)
            return true;
    return false;
}
} // namespace

class TestVueJour : public QObject
{
    Q_OBJECT

private slots:
    void rendez_vous_places()
    {
        Livre l;
        pemro1 &w = l.w;
        ajoute_rv(1, k_jour.addDays(1), QStringLiteral("09H30"), QStringLiteral("10H30"), QStringLiteral("Demain"),
                  0xFF);
        ajoute_rv(1, k_jour, QStringLiteral("09H30"), QStringLiteral("10H15"),
                  QStringLiteral("  Mme Durand\r\ncoupe  "), 0xC0FFC0, 1);
        ajoute_rv(1, k_jour, QStringLiteral("14H00"), QStringLiteral("15H00"), QStringLiteral("<b>M. Petit</b>"),
                  ecran::coul_fond_fenetre);
        QVERIFY(w.chargement());
        vue_jour *v = w.jour();
        QCOMPARE(noms_labels(w), (QStringList{QStringLiteral("lrv(1)"), QStringLiteral("lrvd(2)")}));

        QLabel *matin = v->lrv(1);
        QVERIFY(matin && !v->lrvd(1));
        QCOMPARE(matin->parentWidget(), w.pageg(0));
        QCOMPARE(matin->geometry(), ecran::geo(845, 6950, 5310, 975));
        QCOMPARE(matin->palette().color(QPalette::Window), ecran::couleur(0xC0FFC0));
        QCOMPARE(matin->frameShape(), QFrame::Box);
        QCOMPARE(matin->text(), QStringLiteral("Mme Durand\ncoupe"));
        QCOMPARE(v->rv_label(1), 2);

        QLabel *soir = v->lrvd(2);
        QVERIFY(soir && !v->lrv(2));
        QCOMPARE(soir->parentWidget(), w.paged(0));
        QCOMPARE(soir->geometry(), ecran::geo(845, 3700, 5310, 1300));
        QCOMPARE(soir->palette().color(QPalette::Window), ecran::couleur(ecran::coul_fond_fenetre));
        QCOMPARE(soir->frameShape(), QFrame::NoFrame);
        QCOMPARE(soir->textFormat(), Qt::PlainText);
        QCOMPARE(soir->text(), QStringLiteral("<b>M. Petit</b>"));
        QCOMPARE(v->rv_label(2), 3);

        // The heading of the day.
        QCOMPARE(v->Label2->text(), QStringLiteral("Mardi"));
        QCOMPARE(v->Label3->text(), QStringLiteral("10"));
        QCOMPARE(v->Label4->text(), QStringLiteral("Mars"));
        QCOMPARE(v->Label1->text(), QStringLiteral("2026"));
    }

    // Two, three and one inside another: side by side in their page's width,
    // each in its own lane, each opening its own appointment; one that overlaps
    // nothing keeps the whole width; a free place still books its hour.
    void chevauchements()
    {
        Livre l;
        pemro1 &w = l.w;
        ajoute_rv(1, k_jour, QStringLiteral("09H00"), QStringLiteral("10H00"), QStringLiteral("Mme Durand\r\ncoupe"),
                  0xC0FFC0);
        ajoute_rv(1, k_jour, QStringLiteral("09H30"), QStringLiteral("10H30"), QStringLiteral("M. Roux"), 0xC0FFC0, 1);
        ajoute_rv(1, k_jour, QStringLiteral("11H00"), QStringLiteral("11H30"), QStringLiteral("Seule"), 0xFFC0C0);
        for (const char *nom : {"Couleur Mme Blanc", "Coupe Léa", "Brushing Inès"})
            ajoute_rv(1, k_jour, QStringLiteral("14H00"), QStringLiteral("15H00"), QString::fromUtf8(nom), 0xFFE0C0);
        ajoute_rv(1, k_jour, QStringLiteral("16H00"), QStringLiteral("18H00"), QStringLiteral("Mèches"), 0xC0E0FF);
        ajoute_rv(1, k_jour, QStringLiteral("16H30"), QStringLiteral("17H00"), QStringLiteral("Frange"), 0xFFFFC0);
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        vue_jour *v = w.jour();
        QCOMPARE(noms_labels(w),
                 (QStringList{"lrv(1)", "lrv(2)", "lrv(3)", "lrvd(4)", "lrvd(5)", "lrvd(6)", "lrvd(7)", "lrvd(8)"}));
        // Two lanes of (5310 + 45) / 2, three of (5310 + 45) / 3, 45 twips apart.
        QCOMPARE(v->lrv(1)->geometry(), ecran::geo(845, 6300, 2632, 1300));
        QCOMPARE(v->lrv(2)->geometry(), ecran::geo(845 + 2677, 6950, 2633, 1300));
        QCOMPARE(v->lrv(3)->geometry(), ecran::geo(845, 8900, 5310, 650));
        for (int i = 4; i <= 6; ++i)
            QCOMPARE(v->lrvd(i)->geometry(), ecran::geo(845 + (i - 4) * 1785, 3700, 1740, 1300));
        QCOMPARE(v->lrvd(7)->geometry(), ecran::geo(845, 6300, 2632, 2600));
        QCOMPARE(v->lrvd(8)->geometry(), ecran::geo(845 + 2677, 6950, 2633, 650));
        QCOMPARE(v->lrv(2)->frameShape(), QFrame::Box);
        QCOMPARE(v->lrvd(5)->text(), QStringLiteral("Coupe Léa"));
        sans_recouvrement(w);
        capture(w, QStringLiteral("jour_chevauchements"));

        // Each box opens its own appointment.
        for (int i = 1; i <= 8; ++i) {
            QLabel *lab = i <= 3 ? v->lrv(i) : v->lrvd(i);
            QTest::mouseClick(lab, Qt::LeftButton, {}, lab->rect().center());
            QCOMPARE(l.appel.fois, i);
            QCOMPARE(l.appel.num_rv, i);
        }
        // A free place beside the long box, and between two lanes, books its hour.
        QTest::mousePress(w.pageg(0), Qt::LeftButton, {}, QPoint(ecran::px(845 + 2650), ecran::px(7000)));
        QCOMPARE(l.appel.num_rv, 0);
        QCOMPARE(l.appel.heure_clic, 9);
        QTest::mousePress(w.paged(0), Qt::LeftButton, {}, QPoint(ecran::px(845 + 2677 + 200), ecran::px(8500)));
        QCOMPARE(l.appel.num_rv, 0);
        QCOMPARE(l.appel.heure_clic, 17);
    }

    // Before the opening hour, across the afternoon page's first hour, after the
    // closing hour and past midnight: each shows on the page whose hours it
    // covers, cut to its grid, held at the grid's edge with its start time,
    // never over the heading; and opens its appointment.
    void hors_des_heures()
    {
        Livre l;
        pemro1 &w = l.w;
        ajoute_rv(1, k_jour, QStringLiteral("06H00"), QStringLiteral("06H30"), QStringLiteral("Tôt"), 0xC0FFC0);
        ajoute_rv(1, k_jour, QStringLiteral("06H30"), QStringLiteral("07H30"), QStringLiteral("À cheval"), 0xFFC0C0);
        ajoute_rv(1, k_jour, QStringLiteral("11H30"), QStringLiteral("13H00"), QStringLiteral("Midi"), 0xC0E0FF);
        ajoute_rv(1, k_jour, QStringLiteral("18H30"), QStringLiteral("20H00"), QStringLiteral("Tard"), 0xFFE0C0);
        ajoute_rv(1, k_jour, QStringLiteral("21H30"), QStringLiteral("22H00"), QStringLiteral("Soir"), 0xFFFFC0);
        ajoute_rv(1, k_jour, QStringLiteral("23H30"), QStringLiteral("00H30"), QStringLiteral("Minuit"), 0xE0C0FF);
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        vue_jour *v = w.jour();
        QCOMPARE(noms_labels(w),
                 (QStringList{"lrv(1)", "lrv(2)", "lrv(3)", "lrvd(3)", "lrvd(4)", "lrvd(5)", "lrvd(6)"}));
        // Held at the morning grid's top, beside each other, start time first.
        QCOMPARE(v->lrv(2)->geometry(), ecran::geo(845, 3700, 2632, 650));
        QCOMPARE(v->lrv(1)->geometry(), ecran::geo(845 + 2677, 3700, 2633, 285));
        QCOMPARE(v->lrv(1)->text(), QStringLiteral("06H00 Tôt"));
        QCOMPARE(v->lrv(2)->text(), QStringLiteral("06H30 À cheval"));
        // On both pages: to the morning grid's bottom, from the afternoon grid's top.
        QCOMPARE(v->lrv(3)->geometry(), ecran::geo(845, 9550, 5310, 650));
        QCOMPARE(v->lrv(3)->text(), QStringLiteral("Midi"));
        QCOMPARE(v->lrvd(3)->geometry(), ecran::geo(845, 1100, 5310, 1300));
        QCOMPARE(v->lrvd(3)->text(), QStringLiteral("11H30 Midi"));
        // Held at the afternoon grid's bottom: cut at 19 h, after it, past midnight.
        QCOMPARE(v->lrvd(4)->geometry(), ecran::geo(845, 9550, 1740, 650));
        QCOMPARE(v->lrvd(4)->text(), QStringLiteral("Tard"));
        QCOMPARE(v->lrvd(5)->geometry(), ecran::geo(845 + 1785, 9915, 1740, 285));
        QCOMPARE(v->lrvd(5)->text(), QStringLiteral("21H30 Soir"));
        QCOMPARE(v->lrvd(6)->geometry(), ecran::geo(845 + 2 * 1785, 9915, 1740, 285));
        QCOMPARE(v->lrvd(6)->text(), QStringLiteral("23H30 Minuit"));
        QCOMPARE(v->lrvd(6)->palette().color(QPalette::Window), ecran::couleur(0xE0C0FF));
        sans_recouvrement(w);
        capture(w, QStringLiteral("jour_hors_des_heures"));

        const QList<std::pair<QLabel *, int>> clics = {{v->lrv(1), 1},  {v->lrv(2), 2},  {v->lrv(3), 3},
                                                       {v->lrvd(3), 3}, {v->lrvd(4), 4}, {v->lrvd(5), 5},
                                                       {v->lrvd(6), 6}};
        for (const auto &[lab, num] : clics) {
            QTest::mouseClick(lab, Qt::LeftButton, {}, lab->rect().center());
            QCOMPARE(l.appel.num_rv, num);
        }
        QCOMPARE(l.appel.fois, 7);
    }

    void fin_avant_debut()
    {
        Livre l;
        pemro1 &w = l.w;
        ajoute_rv(1, k_jour, QStringLiteral("10H00"), QStringLiteral("09H00"), QStringLiteral("x"), 0xFF);
        QVERIFY(w.chargement());
        QCOMPARE(w.jour()->lrv(1)->geometry(), ecran::geo(845, 7600, 5310, 285));
    }

    void coins()
    {
        Livre l;
        pemro1 &w = l.w;
        ajoute_rv(1, k_jour, QStringLiteral("09H30"), QStringLiteral("10H15"), QStringLiteral("aujourd'hui"), 0xFF);
        ajoute_rv(1, k_jour.addDays(1), QStringLiteral("15H00"), QStringLiteral("16H00"), QStringLiteral("demain"),
                  0xFF);
        QVERIFY(w.chargement());
        vue_jour *v = w.jour();
        QCOMPARE(v->Picture2->toolTip(), QStringLiteral("Journée Précédente"));
        QCOMPARE(v->Picture3->toolTip(), QStringLiteral("Journée suivante"));

        QTest::mouseClick(v->Picture3, Qt::LeftButton);
        QCOMPARE(l.ctx.date_courante.date(), k_jour.addDays(1));
        QCOMPARE(v->Label2->text(), QStringLiteral("Mercredi"));
        QCOMPARE(noms_labels(w), QStringList{QStringLiteral("lrvd(1)")});
        QCOMPARE(v->lrvd(1)->text(), QStringLiteral("demain"));

        QTest::mouseClick(v->Picture2, Qt::LeftButton);
        QTest::mouseClick(v->Picture2, Qt::LeftButton);
        QCOMPARE(l.ctx.date_courante.date(), k_jour.addDays(-1));
        QVERIFY(noms_labels(w).isEmpty());

        // From the first of a month to the last day of the month before.
        l.ctx.date_courante = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        w.sel_onglet(0);
        QTest::mouseClick(v->Picture2, Qt::LeftButton);
        QCOMPARE(v->Label3->text(), QStringLiteral("28"));
        QCOMPARE(v->Label4->text(), QStringLiteral("Février"));
        QCOMPARE(v->Label2->text(), QStringLiteral("Samedi"));
    }

    void calendrier()
    {
        Livre l;
        pemro1 &w = l.w;
        ajoute_rv(1, k_jour.addDays(10), QStringLiteral("15H00"), QStringLiteral("16H00"), QStringLiteral("le 20"),
                  0xFF);
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.calend->selectedDate(), k_jour);
        // A date clicked on the month calendar: that day at midnight, shown at once.
        QTest::mouseClick(w.calend->findChild<QTableView *>()->viewport(), Qt::LeftButton, {},
                          cellule_calendrier(w.calend, 20));
        QCOMPARE(l.ctx.date_courante, QDateTime(QDate(2026, 3, 20), QTime(0, 0)));
        QCOMPARE(w.jour()->Label2->text(), QStringLiteral("Vendredi"));
        QCOMPARE(w.jour()->Label3->text(), QStringLiteral("20"));
        QCOMPARE(noms_labels(w), QStringList{QStringLiteral("lrvd(1)")});
        // Turning pages leaves the calendar where it was.
        QTest::mouseClick(w.jour()->Picture3, Qt::LeftButton);
        QCOMPARE(w.calend->selectedDate(), QDate(2026, 3, 20));
    }

    // Every weekday column and every week row of the month calendar, with its
    // day numbers, lies whole inside the calendar's box.
    void calendrierEntier_data()
    {
        QTest::addColumn<QDate>("jour");
        QTest::newRow("mars 2026") << k_jour;
        QTest::newRow("aout 2026, six semaines") << QDate(2026, 8, 31);
        QTest::newRow("fevrier 2027") << QDate(2027, 2, 14);
    }
    void calendrierEntier()
    {
        QFETCH(QDate, jour);
        Livre l;
        pemro1 &w = l.w;
        l.ctx.date_courante = QDateTime(jour, QTime(9, 0));
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCalendarWidget *c = w.calend;
        QCOMPARE(c->geometry(), ecran::geo(3750, 150, 2700, 2370));
        auto *vue = c->findChild<QTableView *>();
        const QRect boite = c->rect();
        const QAbstractItemModel *m = vue->model();
        QCOMPARE(m->columnCount(), 7);
        for (int r = 0; r < m->rowCount(); ++r)
            for (int col = 0; col < m->columnCount(); ++col) {
                const QModelIndex i = m->index(r, col);
                const QRect cellule = vue->visualRect(i);
                const QRect dans_la_boite(vue->viewport()->mapTo(c, cellule.topLeft()), cellule.size());
                const QString t = i.data().toString();
                const QVariant f = i.data(Qt::FontRole);
                const QFontMetrics fm(f.isValid() ? f.value<QFont>() : vue->font());
                const QString ou = QStringLiteral("%1,%2 \"%3\" %4,%5 %6x%7")
                                       .arg(r)
                                       .arg(col)
                                       .arg(t)
                                       .arg(dans_la_boite.x())
                                       .arg(dans_la_boite.y())
                                       .arg(cellule.width())
                                       .arg(cellule.height());
                QVERIFY2(boite.contains(dans_la_boite), qPrintable(ou));
                QVERIFY2(vue->viewport()->rect().contains(cellule), qPrintable(ou));
                QVERIFY2(fm.horizontalAdvance(t) <= cellule.width() && fm.height() <= cellule.height(), qPrintable(ou));
            }
        // The month's heading with its arrows too.
        for (const QWidget *b : c->findChildren<QToolButton *>())
            if (b->isVisible())
                QVERIFY2(boite.contains(QRect(b->mapTo(c, QPoint()), b->size())), qPrintable(b->objectName()));
    }

    void pression_place_libre()
    {
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        l.ctx.num_rv = 7;
        // The appointment window saves an appointment at the hour it was given.
        l.pendant = [&l] {
            ajoute_rv(1, k_jour, texte::deux_chiffres(l.ctx.heure_clic) + QStringLiteral("H00"),
                      texte::deux_chiffres(l.ctx.heure_clic + 1) + QStringLiteral("H00"), QStringLiteral("nouveau"),
                      0xFF);
        };
        // Y = 334 px = 5010 twips: the 8 o'clock block of the morning page.
        QTest::mousePress(w.pageg(0), Qt::LeftButton, {}, QPoint(200, 334));
        QCOMPARE(l.appel.fois, 1);
        QCOMPARE(l.appel.num_rv, 0);
        QCOMPARE(l.appel.heure_clic, 8);
        // The labels were drawn again on the way back.
        QVERIFY(w.jour()->lrv(1));
        QCOMPARE(w.jour()->lrv(1)->geometry(), ecran::geo(845, 5000, 5310, 1300));

        // Afternoon page, just above its bottom edge: 18 h.
        QTest::mousePress(w.paged(0), Qt::RightButton, {}, QPoint(300, 679));
        QCOMPARE(l.appel.fois, 2);
        QCOMPARE(l.appel.heure_clic, 18);

        // The heading area opens nothing but clears num_rv.
        l.ctx.num_rv = 5;
        QTest::mousePress(w.pageg(0), Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(l.appel.fois, 2);
        QCOMPARE(l.ctx.num_rv, 0);
    }

    void clic_label()
    {
        Livre l;
        pemro1 &w = l.w;
        ajoute_rv(1, k_jour, QStringLiteral("09H00"), QStringLiteral("10H00"), QStringLiteral("un"), 0xFF);
        ajoute_rv(1, k_jour.addDays(3), QStringLiteral("09H00"), QStringLiteral("10H00"), QStringLiteral("autre"),
                  0xFF);
        ajoute_rv(1, k_jour, QStringLiteral("16H00"), QStringLiteral("17H00"), QStringLiteral("deux"), 0xFF);
        QVERIFY(w.chargement());
        // The appointment window deletes the appointment it was opened on.
        l.pendant = [&l] {
            FichierEnreg &f = l.ctx.fichiers.rv;
            Enreg e = *f.lit(l.ctx.num_rv + 1);
            e.setTexte(fiche_rv::rv_cle, QStringLiteral("----------"));
            QVERIFY(f.ecrit(l.ctx.num_rv + 1, e).ok());
        };
        QTest::mouseClick(w.jour()->lrvd(2), Qt::LeftButton);
        QCOMPARE(l.appel.fois, 1);
        QCOMPARE(l.appel.num_rv, 3);
        QCOMPARE(noms_labels(w), QStringList{QStringLiteral("lrv(1)")});
        // Only the page corner and the book title show; the label is kept,
        // hidden, for the next drawing.
        int vus = 0;
        for (const cliquable *c : w.paged(0)->findChildren<cliquable *>())
            vus += c->isVisibleTo(w.paged(0)) ? 1 : 0;
        QCOMPARE(vus, 2);
    }

    void jour_charge()
    {
        // Many appointments on one day: every one gets its label, and none
        // outlives its day.
        Livre l;
        pemro1 &w = l.w;
        for (int i = 0; i < 120; ++i)
            ajoute_rv(1, k_jour, QStringLiteral("%1H00").arg(8 + i % 10, 2, 10, QLatin1Char('0')),
                      QStringLiteral("%1H30").arg(8 + i % 10, 2, 10, QLatin1Char('0')), QString::number(i), 0xFF);
        ajoute_rv(1, k_jour.addDays(1), QStringLiteral("09H00"), QStringLiteral("09H30"), QStringLiteral("x"), 0xFF);
        QVERIFY(w.chargement());
        QCOMPARE(noms_labels(w).size(), 120);
        QCOMPARE(w.jour()->rv_label(120), 120);
        QTest::mouseClick(w.jour()->Picture3, Qt::LeftButton);
        QCOMPARE(noms_labels(w), QStringList{QStringLiteral("lrv(1)")});
        QCOMPARE(w.jour()->nb_labels(), 1);
    }

    // Two hundred and four hundred appointments over one another, as a host
    // import or a double-booked chair leaves them: boxes too narrow to show a
    // character have no label; the page draws each in its colour. Each opens: a
    // press on it opens the appointment drawn there, or, where boxes of several
    // lanes share the pixel column, the one picked in the list of those under
    // the pointer. A free place still books its hour, and none outlives its
    // day. The day's other boxes keep their labels.
    void jour_bonde_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("200") << 200;
        QTest::newRow("400") << 400;
    }
    void jour_bonde()
    {
        QFETCH(int, n);
        Livre l;
        pemro1 &w = l.w;
        for (int i = 0; i < n; ++i) {
            const int debut = 8 * 60 + i % 100;
            ajoute_rv(1, k_jour, temps(debut), temps(debut + 120), QStringLiteral("Client %1").arg(i + 1), 0x60A000 + i,
                      i == n - 1 ? 1 : 0);
        }
        ajoute_rv(1, k_jour, QStringLiteral("15H00"), QStringLiteral("16H00"), QStringLiteral("Seule"), 0xC0FFC0);
        // The list answers with the line of the box aimed at.
        int vise = 0, listes = 0;
        fenetres::remplace<choix_rv>(l.ctx, [&](ContexteLivre &, QWidget *, const QPoint &, const QStringList &lignes) {
            ++listes;
            const qsizetype k = lignes.indexOf(QRegularExpression(QStringLiteral(".*  Client %1").arg(vise)));
            return k < 0 ? std::nullopt : std::optional<int>(int(k));
        });
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        vue_jour *v = w.jour();
        QCOMPARE(noms_labels(w), QStringList{QStringLiteral("lrvd(%1)").arg(n + 1)});
        const QVector<BoitesRv::Peinte> boites = v->boites(geo_jour::matin).peintes();
        QCOMPARE(boites.size(), n);
        QVERIFY(v->boites(geo_jour::apres_midi).peintes().isEmpty());
        capture(w, QStringLiteral("jour_bonde_%1").arg(n));

        // A pixel of a box that no box drawn after it covers shows its colour
        // (the framed one's border).
        const QImage im = w.pageg(0)->grab().toImage();
        for (qsizetype k = 0; k < boites.size(); ++k) {
            const BoitesRv::Peinte b = boites.at(k);
            QRegion vu(b.r);
            for (qsizetype j = k + 1; j < boites.size(); ++j)
                vu -= boites.at(j).r;
            if (!vu.isEmpty())
                QCOMPARE(im.pixelColor(vu.begin()->topLeft()),
                         ecran::couleur(b.i == n ? ecran::coul_texte_fenetre : 0x60A000 + b.i - 1));
        }
        // A press on each box opens its appointment.
        for (const BoitesRv::Peinte &b : boites) {
            vise = b.i;
            const int fois = l.appel.fois;
            QTest::mousePress(w.pageg(0), Qt::LeftButton, {}, b.r.center());
            QCOMPARE(l.appel.fois, fois + 1);
            QCOMPARE(l.appel.num_rv, v->rv_label(b.i));
            QCOMPARE(l.appel.num_rv, b.i);
        }
        // More lanes than pixel columns need the list; fewer do not.
        QCOMPARE(listes > 0, n == 400);
        QTest::mousePress(w.pageg(0), Qt::LeftButton, {}, QPoint(ecran::px(3000), ecran::px(4000)));
        QCOMPARE(l.appel.num_rv, 0);
        QCOMPARE(l.appel.heure_clic, 7);

        QTest::mouseClick(v->Picture3, Qt::LeftButton);
        QVERIFY(v->boites(geo_jour::matin).peintes().isEmpty());
        QVERIFY(noms_labels(w).isEmpty());
    }

    // Four hundred appointments at the same time, as the host writes them
    // with "&" and bare line feeds: a press where two boxes share a pixel
    // column lists both, start, end and text on one line each; the one picked
    // opens, and leaving the list opens nothing and books nothing.
    void choix_sous_le_pointeur()
    {
        Livre l;
        pemro1 &w = l.w;
        for (int i = 1; i <= 400; ++i)
            ajoute_rv(1, k_jour, QStringLiteral("09H00"), QStringLiteral("10H00"),
                      QStringLiteral("Dupont & fils\ncoupe %1  ").arg(i), 0x60A000);
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QVector<BoitesRv::Peinte> boites = w.jour()->boites(geo_jour::matin).peintes();
        QCOMPARE(boites.size(), 400);
        // Side by side in file order: the first two boxes that share a pixel column.
        qsizetype k = 0;
        while (k + 1 < boites.size() && !boites.at(k).r.intersects(boites.at(k + 1).r))
            ++k;
        QVERIFY(k + 1 < boites.size());
        const QPoint pt = boites.at(k).r.intersected(boites.at(k + 1).r).center();
        QStringList vues;
        auto choisit = [&](std::function<void(QMenu *)> geste) {
            QTimer t;
            connect(&t, &QTimer::timeout, [&] {
                if (auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget()); m && m->isVisible()) {
                    t.stop();
                    QCOMPARE(m->objectName(), QStringLiteral("choix_rv"));
                    vues.clear();
                    for (QAction *x : m->actions())
                        if (!x->isSeparator())
                            vues << x->text();
                    geste(m);
                }
            });
            t.start(10);
            QTest::mousePress(w.pageg(0), Qt::LeftButton, {}, pt);
        };
        choisit([](QMenu *m) {
            const QList<QAction *> x = m->actions();
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(x.last()).center());
        });
        QCOMPARE(vues, (QStringList{QStringLiteral("09H00 à 10H00  Dupont && fils. coupe %1").arg(k + 1),
                                    QStringLiteral("09H00 à 10H00  Dupont && fils. coupe %1").arg(k + 2)}));
        QCOMPARE(l.appel.fois, 1);
        QCOMPARE(l.appel.num_rv, k + 2);

        choisit([](QMenu *m) { QTest::keyClick(m, Qt::Key_Escape); });
        QCOMPARE(vues.size(), 2);
        QCOMPARE(l.appel.fois, 1);
        QCOMPARE(l.ctx.num_rv, 0);
        capture(w, QStringLiteral("choix_sous_le_pointeur"));
    }

    void grilles()
    {
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        const QRgb gris = qRgb(0xC0, 0xC0, 0xC0);
        // The 7 o'clock line at 3700 twips, the 12 o'clock line at 1100 twips.
        QVERIFY(a_pixel(w.pageg(0)->grab().toImage(), 200, 245, 248, gris));
        QVERIFY(a_pixel(w.paged(0)->grab().toImage(), 200, 72, 75, gris));
        // Drawn again at every repaint.
        w.pageg(0)->repaint();
        QVERIFY(a_pixel(w.pageg(0)->grab().toImage(), 200, 245, 248, gris));
    }

    // Hours that leave one page without an hour: each appointment drawn once,
    // on the page with hours; with none, on the morning page with its start.
    void une_page_sans_heures_data()
    {
        QTest::addColumn<QString>("heures");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("textes");
        QTest::newRow("l'après-midi") << "08:13:13:020" << QStringList{"lrv(1)", "lrv(2)"}
                                      << QStringList{"Neuf", "Dix"};
        QTest::newRow("le matin") << "13:08:19:020" << QStringList{"lrvd(1)", "lrvd(2)"} << QStringList{"Neuf", "Dix"};
        QTest::newRow("les deux") << "13:13:13:020" << QStringList{"lrv(1)", "lrv(2)"}
                                  << QStringList{"09H00 Neuf", "10H00 Dix"};
    }
    void une_page_sans_heures()
    {
        QFETCH(QString, heures);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, textes);
        Livre l;
        pemro1 &w = l.w;
        ecrit_parametre(k_heure, heures);
        ajoute_rv(1, k_jour, QStringLiteral("09H00"), QStringLiteral("10H00"), QStringLiteral("Neuf"), 0xC0FFC0);
        ajoute_rv(1, k_jour, QStringLiteral("10H00"), QStringLiteral("11H00"), QStringLiteral("Dix"), 0xFFC0C0);
        QVERIFY(w.chargement());
        QCOMPARE(noms_labels(w), labels);
        QStringList t;
        for (const QLabel *lab : ::labels(w))
            t << lab->text();
        QCOMPARE(t, textes);
        sans_recouvrement(w);
    }

    void heures_a_l_envers()
    {
        Livre l;
        pemro1 &w = l.w;
        ecrit_parametre(k_heure, QStringLiteral("12:07:19:020"));
        ajoute_rv(1, k_jour, QStringLiteral("06H00"), QStringLiteral("06H30"), QStringLiteral("tôt"), 0xFF);
        QVERIFY(w.chargement());
        // The morning page has no grid and opens nothing.
        const QImage im = w.pageg(0)->grab().toImage();
        for (int y = 270; y < 680; ++y) // under the label
            QVERIFY(im.pixel(200, y) == qRgb(255, 255, 255));
        QTest::mousePress(w.pageg(0), Qt::LeftButton, {}, QPoint(200, 400));
        QCOMPARE(l.appel.fois, 0);
        // The afternoon page runs from 7 to 19: the 6 o'clock appointment is held
        // at its top, and a press below it books 7 h.
        QCOMPARE(w.jour()->lrvd(1)->geometry(), ecran::geo(845, 1100, 5310, 285));
        QTest::mousePress(w.paged(0), Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(l.appel.fois, 1);
        QCOMPARE(l.appel.heure_clic, 7);
    }
};

QTEST_MAIN(TestVueJour)
#include "tst_vue_jour.moc"
