#include <QtTest>

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "entry/core/sms.h"
#include "entry/verifsmss.h"
#include "shared/core/enreg.h"
#include "shared/fichiers.h"
#include "shared/globales.h"
#include "shared/kit/icc.h"
#include "testsupport.h"

// The SMS manager driven as a user would, on a queue of messages.
class TestVerifsmss : public QObject
{
    Q_OBJECT

    static QString file() { return QStringLiteral("trelvo/") + sms::k_file; }

    static void prepare(const DossierTravail &d)
    {
        QDir().mkpath(d.chemin(QStringLiteral("trelvo")));
        QVERIFY(ouvre_sms());
    }

    // Queues a message for `mobile`, sent on 13 December 2015 at `heure`:`minute`.
    static void queue(const QString &mobile, int heure, int minute, const QString &texte)
    {
        const QString h = QString::number(heure).rightJustified(2, u'0');
        const QString m = QString::number(minute).rightJustified(2, u'0');
        const QString cle = mobile.leftJustified(10).left(10) + QStringLiteral("151213") + h + m;
        QVERIFY(ajoute_sms(sms::ligne_rappel({QDate(2015, 12, 13), h, m, mobile, cle}, {}, texte, {})));
    }

    // Message k of a queue's bytes as the manager cancels it.
    static QByteArray annule(const QByteArray &file, int k)
    {
        Enreg e(fiche_sms::longueur, file.mid(k * 512, 512));
        e.setTexte(fiche_sms::texte_sms, QStringLiteral("**"));
        e.setEntier(fiche_sms::etat_sms, 3);
        return e.octets();
    }

    static void double_clic(verifsmss &w, int r, int c)
    {
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableWidget *g = w.g1;
        g->scrollToItem(g->item(r - 1, 1) ? g->item(r - 1, 1) : g->item(0, 0));
        const QRect rect = g->visualRect(g->model()->index(r - 1, c));
        // A double click: a first click, then the second press that makes it double.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Answers the next input box: types `texte` in its field (when not null) and
    // clicks `bouton`.
    static void repond(const QString &bouton, const QString &texte = QString())
    {
        QTimer::singleShot(0, [bouton, texte] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || m->objectName() != QLatin1String("mini_97")) {
                repond(bouton, texte);
                return;
            }
            if (!texte.isNull())
                m->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->setPlainText(texte);
            QTest::mouseClick(m->findChild<QPushButton *>(bouton), Qt::LeftButton);
        });
    }

private slots:
    void liste()
    {
        DossierTravail d;
        prepare(d);
        queue(QStringLiteral("0611223344"), 10, 0, QStringLiteral("Dix heures"));
        queue(QStringLiteral("0699999999"), 9, 0, QStringLiteral("Autre numero"));
        queue(QStringLiteral("0611223344"), 8, 30, QStringLiteral("Huit heures trente"));
        queue(QStringLiteral("0611223344"), 11, 0, QStringLiteral("Annule"));
        QVERIFY(ouvre_sms());
        sms::annule_message(4);
        const QByteArray avant = d.lit(file());
        g::cle_sms = QStringLiteral("06112233441512131000");

        verifsmss w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Gestionnaire de SMS"));
        QCOMPARE(w.lignes(), 51);
        QCOMPARE(w.cellule(0, 1) + w.cellule(0, 2) + w.cellule(0, 3), QStringLiteral("DateHeureMessage"));
        // Sorted by send moment; the other number and the cancelled line are not shown.
        QCOMPARE(w.cellule(1, 1), QStringLiteral("13/12/2015"));
        QCOMPARE(w.cellule(1, 2), QStringLiteral("08:30"));
        QCOMPARE(w.cellule(1, 3).trimmed(), QStringLiteral("Huit heures trente"));
        QCOMPARE(w.cellule(1, 6), QStringLiteral("3"));
        QCOMPARE(w.cellule(2, 2), QStringLiteral("10:00"));
        QCOMPARE(w.cellule(2, 6), QStringLiteral("1"));
        QVERIFY(w.cellule(3, 1).isEmpty());
        QCOMPARE(w.cellule(1, 7) + w.cellule(2, 7), QStringLiteral("00"));
        QVERIFY(!w.croix(1) && !w.croix(2));
        QVERIFY(w.List1->isHidden());

        // Neither Escape nor a close shuts it; a double click on an empty row does nothing.
        QTest::keyClick(&w, Qt::Key_Escape);
        w.close();
        QVERIFY(w.isVisible());
        double_clic(w, 5, 0);
        QVERIFY(w.cellule(5, 7).isEmpty());

        // The mark flips back and forth.
        double_clic(w, 2, 0);
        QVERIFY(w.croix(2));
        QCOMPARE(w.cellule(2, 7), QStringLiteral("1"));
        double_clic(w, 2, 0);
        QVERIFY(!w.croix(2));
        QCOMPARE(w.cellule(2, 7), QStringLiteral("0"));

        QTest::mouseClick(w.Image1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(d.lit(file()), avant);
    }

    void doublons()
    {
        DossierTravail d;
        prepare(d);
        queue(QStringLiteral("0611223344"), 10, 0, QStringLiteral("C"));
        queue(QStringLiteral("0611223344"), 10, 0, QStringLiteral("B"));
        queue(QStringLiteral("0611223344"), 9, 0, QStringLiteral("Seul"));
        queue(QStringLiteral("0611223344"), 10, 0, QStringLiteral("A"));
        const QByteArray avant = d.lit(file());
        g::cle_sms = QStringLiteral("06112233441512131000");
        verifsmss w;
        w.show();
        // 09:00, then the three at 10:00 in line order (A, B, C): B and C pre-marked.
        QCOMPARE(w.cellule(1, 3).trimmed() + w.cellule(2, 3).trimmed() + w.cellule(3, 3).trimmed()
                     + w.cellule(4, 3).trimmed(),
                 QStringLiteral("SeulABC"));
        QCOMPARE(w.cellule(1, 7) + w.cellule(2, 7) + w.cellule(3, 7) + w.cellule(4, 7), QStringLiteral("0011"));
        QVERIFY(w.croix(3) && w.croix(4) && !w.croix(2));

        // An edited message that is also marked is cancelled.
        repond(QStringLiteral("btc(2)"), QStringLiteral("Nouveau"));
        double_clic(w, 3, 3);
        QCOMPARE(w.cellule(3, 3), QStringLiteral("Nouveau"));
        QTest::mouseClick(w.Image1, Qt::LeftButton);

        const QByteArray f = d.lit(file());
        QCOMPARE(f.size(), avant.size());
        QCOMPARE(f.left(512), avant.left(512));
        QCOMPARE(f.mid(512, 512), annule(avant, 1));
        QCOMPARE(f.mid(1024, 512), annule(avant, 2));
        QCOMPARE(f.mid(1536), avant.mid(1536));
    }

    void edition()
    {
        DossierTravail d;
        prepare(d);
        queue(QStringLiteral("0611223344"), 10, 0, QStringLiteral("Texte"));
        g::cle_sms = QStringLiteral("06112233441512131000");
        const QByteArray avant = d.lit(file());
        verifsmss w;
        w.show();

        // Annuler, or an emptied field, changes nothing.
        repond(QStringLiteral("btc(3)"), QStringLiteral("Autre"));
        double_clic(w, 1, 2);
        repond(QStringLiteral("btc(2)"), QStringLiteral("   "));
        double_clic(w, 1, 1);
        QCOMPARE(d.lit(file()), avant);
        QCOMPARE(w.cellule(1, 3).trimmed(), QStringLiteral("Texte"));

        // Valider stores the text at 100-249, the rest of the line as it was; the
        // field offered the message.
        QString offert;
        QTimer::singleShot(0, [&offert] {
            QWidget *m = QApplication::activeModalWidget();
            auto *t = m->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
            offert = t->toPlainText();
            t->setPlainText(QString(160, u'z'));
            QTest::mouseClick(m->findChild<QPushButton *>(QStringLiteral("btc(2)")), Qt::LeftButton);
        });
        double_clic(w, 1, 3);
        QCOMPARE(offert.trimmed(), QStringLiteral("Texte"));
        QCOMPARE(w.cellule(1, 3), QString(160, u'z'));
        QByteArray attendu = avant;
        attendu.replace(512 + 99, 150, QByteArray(150, 'z'));
        QCOMPARE(d.lit(file()), attendu);
        QTest::mouseClick(w.Image1, Qt::LeftButton);
        QCOMPARE(d.lit(file()), attendu);
    }

    // Text typed at the end of the field follows the message, not its padding.
    void editionEnFin()
    {
        DossierTravail d;
        prepare(d);
        queue(QStringLiteral("0611223344"), 10, 0, QStringLiteral("Rappel RDV"));
        g::cle_sms = QStringLiteral("06112233441512131000");
        const QByteArray avant = d.lit(file());
        verifsmss w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString offert;
        QTimer::singleShot(0, [&offert] {
            QWidget *m = QApplication::activeModalWidget();
            auto *t = m->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
            offert = t->toPlainText();
            QTest::keyClicks(t, QStringLiteral(" a 10:00"));
            QTest::mouseClick(m->findChild<QPushButton *>(QStringLiteral("btc(2)")), Qt::LeftButton);
        });
        double_clic(w, 1, 3);
        QByteArray attendu = avant;
        attendu.replace(512 + 99, 150, QByteArray("Rappel RDV a 10:00").leftJustified(150, ' '));
        QCOMPARE(d.lit(file()), attendu);
        QCOMPARE(w.cellule(1, 3), QStringLiteral("Rappel RDV a 10:00"));
        QCOMPARE(offert, QStringLiteral("Rappel RDV"));
    }

    void grandeListe_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("lignes");
        QTest::newRow("40") << 40 << 51;
        QTest::newRow("41") << 41 << 44;
    }
    void grandeListe()
    {
        QFETCH(int, nombre);
        DossierTravail d;
        prepare(d);
        for (int i = 0; i < nombre; ++i)
            queue(QStringLiteral("0611223344"), 8 + i / 12, (i % 12) * 5, QStringLiteral("Message %1").arg(i));
        g::cle_sms = QStringLiteral("06112233441512131000");
        verifsmss w;
        QTEST(w.lignes(), "lignes");
        QCOMPARE(w.cellule(nombre, 2).isEmpty(), false);
        QCOMPARE(w.cellule(nombre, 7), QStringLiteral("0"));
    }

    void apercu()
    {
        const QByteArray chemin = qgetenv("PEMRO_APERCU");
        if (chemin.isEmpty())
            QSKIP("PEMRO_APERCU not set");
        DossierTravail d;
        prepare(d);
        queue(QStringLiteral("0611223344"), 10, 0, QStringLiteral("Bonjour, nous vous rappelons votre rendez-vous du 14-12-2015 a 10:30. Le salon"));
        queue(QStringLiteral("0611223344"), 10, 0, QStringLiteral("Bonjour, nous vous rappelons votre rendez-vous du 14-12-2015 a 10:30."));
        queue(QStringLiteral("0611223344"), 8, 30, QStringLiteral("Rappel : coupe demain a 08:30"));
        g::cle_sms = QStringLiteral("06112233441512131000");
        verifsmss w;
        w.show();
        w.grab().save(QString::fromLocal8Bit(chemin));
    }
};

QTEST_MAIN(TestVerifsmss)
#include "tst_verifsmss.moc"
