// The book comes to the front 1.5 s after every load (Timer3): a modal window
// opened in the meantime must stay above it, or the book looks frozen.
#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include "book/pemro1.h"
#include "book/pemro11.h"
#include "livre_support.h"
#include "shared/kit/ecran.h"

namespace {
const QDate k_jour(2026, 3, 10);

// The stacking of the top-level windows as a screen without a window manager
// keeps it: a window shown or raised goes on top of the others. The offscreen
// platform keeps no stacking of its own, so it is rebuilt from the events.
class Empilement : public QObject
{
public:
    Empilement() { qApp->installEventFilter(this); }
    ~Empilement() override { qApp->removeEventFilter(this); }

    // The window seen at a point of the screen: the highest visible one there.
    QWidget *fenetre_a(QPoint global) const
    {
        for (auto i = m_pile.crbegin(); i != m_pile.crend(); ++i)
            if (*i && (*i)->isVisible() && (*i)->frameGeometry().contains(global))
                return *i;
        return nullptr;
    }
    // Position from the bottom, -1 when never shown.
    qsizetype rang(QWidget *w) const { return m_pile.indexOf(w); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::ZOrderChange) && o->isWidgetType()
            && static_cast<QWidget *>(o)->isWindow()) {
            auto *w = static_cast<QWidget *>(o);
            m_pile.removeAll(w);
            m_pile.append(w);
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_pile;
};

QPoint centre(QWidget *w)
{
    return w->frameGeometry().center();
}

} // namespace

class TestPremierPlan : public QObject
{
    Q_OBJECT

private slots:
    // Each kind of modal window of the book, opened as a user opens it before
    // Timer3 has run; "tableau puis rendez-vous" opens an appointment from the
    // staff board, so two modal windows lie over the book.
    void modaleAuDessus_data()
    {
        QTest::addColumn<QString>("numuser");
        QTest::addColumn<int>("ouverture");
        QTest::addColumn<QStringList>("modales"); // from the book upwards
        QTest::newRow("tableau #GENE#") << "#GENE#" << 0 << QStringList{"pemro11"};
        QTest::newRow("tableau puis rendez-vous") << "#GENE#" << 0 << QStringList{"pemro11", "detarv"};
        QTest::newRow("onglet Général") << "0001 Sophie Martin" << 1 << QStringList{"pemro11"};
        QTest::newRow("choix du collaborateur") << "0001 Sophie Martin" << 2 << QStringList{"saisiuti"};
        QTest::newRow("recherche") << "0001 Sophie Martin" << 3 << QStringList{"pemror"};
        QTest::newRow("rendez-vous") << "0001 Sophie Martin" << 4 << QStringList{"detarv"};
    }
    void modaleAuDessus()
    {
        QFETCH(QString, numuser);
        QFETCH(int, ouverture);
        QFETCH(QStringList, modales);
        DossierTravail d;
        prepare_agenda(d);
        ajoute_rv(1, k_jour, QStringLiteral("09H00"), QStringLiteral("10H00"), QStringLiteral("Coupe"), 0xC0C0FF);
        ecrit_intlog(k_numuser, numuser);
        Empilement pile;
        pemro1 w;
        w.contexte().date_courante = QDateTime(k_jour, QTime(9, 0));
        w.contexte().sortie = [] {};
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The modal windows are noted as they come up; once the last one is up,
        // the rest of Timer3's 1.5 s passes at once; when Timer3 has run, what lies
        // on top is noted and the windows close.
        QList<QPointer<QWidget>> ouvertes;
        QString au_centre, active;
        QList<qsizetype> rangs; // the book's, then each modal window's
        bool hate = false, dans_le_delai = false, fini = false;
        QDeadlineTimer delai(4000); // a window that never comes is closed all the same
        QTimer veille;
        connect(&veille, &QTimer::timeout, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (fini || delai.hasExpired()) {
                if (auto *dlg = qobject_cast<QDialog *>(m))
                    dlg->done(QDialog::Rejected);
                return;
            }
            const qsizetype n = ouvertes.size();
            if (n < modales.size()) {
                if (!m || !m->isVisible() || m->objectName() != modales.at(n))
                    return;
                ouvertes.append(m);
                // The board opens the appointment of its first box.
                auto *tableau = qobject_cast<pemro11 *>(m);
                if (tableau && n + 1 < modales.size() && !tableau->zone_rv().isEmpty()) {
                    const planning::zone z = tableau->zone_rv().constFirst();
                    const QPoint p(ecran::px((z.x1 + z.x2) / 2), ecran::px((z.y1 + z.y2) / 2));
                    QTimer::singleShot(0, tableau,
                                       [tableau, p] { QTest::mouseClick(tableau->p1, Qt::LeftButton, {}, p); });
                }
                return;
            }
            if (!hate) {
                dans_le_delai = w.Timer3->isActive();
                w.Timer3->start(0);
                hate = true;
                return;
            }
            if (w.Timer3->isActive())
                return;
            const auto nom = [](const QWidget *f) { return f ? f->objectName() : QString(); };
            au_centre = nom(pile.fenetre_a(centre(ouvertes.last())));
            active = nom(QApplication::activeWindow());
            rangs = {pile.rang(&w)};
            for (const QPointer<QWidget> &o : ouvertes)
                rangs.append(pile.rang(o));
            fini = true;
        });
        veille.start(10);

        switch (ouverture) {
        case 0:
            break; // the "#GENE#" start opens the board 200 ms after the load
        case 1:
            QTest::mouseClick(w.ongletd(3), Qt::LeftButton);
            break;
        case 2:
            QTest::mouseClick(w.Label7, Qt::LeftButton);
            break;
        case 3:
            QTest::mouseClick(w.ongletd(4), Qt::LeftButton);
            break;
        case 4:
            QTest::mousePress(w.pageg(0), Qt::LeftButton, {}, QPoint(200, 334));
            break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(fini && !QApplication::activeModalWidget(), 5000);

        QCOMPARE(ouvertes.size(), modales.size());
        QVERIFY(dans_le_delai); // opened before Timer3 ran on its own
        // The last modal window is what the user sees and types into; each modal
        // window lies above the one that opened it, the book at the bottom.
        QCOMPARE(au_centre, modales.last());
        QCOMPARE(active, modales.last());
        for (qsizetype i = 1; i < rangs.size(); ++i)
            QVERIFY2(rangs.at(i) > rangs.at(i - 1), qPrintable(modales.at(i - 1)));
    }

    // Without a modal window the book simply comes to the front, 1.5 s after
    // its load.
    void livreAuDessus()
    {
        DossierTravail d;
        prepare_agenda(d);
        Empilement pile;
        pemro1 w;
        QElapsedTimer depuis_le_chargement;
        depuis_le_chargement.start();
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget autre;
        autre.setGeometry(w.frameGeometry());
        autre.show();
        QCOMPARE(pile.fenetre_a(centre(&w)), &autre);
        QTRY_COMPARE_WITH_TIMEOUT(pile.fenetre_a(centre(&w)), &w, 4000);
        QVERIFY(depuis_le_chargement.elapsed() >= 1450);
    }
};

QTEST_MAIN(TestPremierPlan)
#include "tst_premier_plan.moc"
