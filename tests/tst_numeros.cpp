#include <QtTest>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "clients/cclifa.h"
#include "entry/core/mobile.h"
#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "entry/verifsmss.h"
#include "hote_support.h"
#include "modales_sms.h"
#include "rendez_vous_support.h"
#include "shared/core/chemins.h"
#include "testsupport.h"

// One phone, one rule: a number typed into the appointment window's mobile
// number or into a client card's telephone is refused at Valider unless it can
// receive a message, and stored in one form, which fits its 15 characters.
class TestNumeros : public QObject
{
    Q_OBJECT

    static constexpr const char *k_clients = "W_CAI038.WDO";

    // What the salon types, what the box shows of it, and what is stored
    // (nothing: refused, quoting what the box shows).
    static void table()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("montre");
        QTest::addColumn<QString>("stocke");
        const QString mobile = QStringLiteral("0612345678");
        const QString etranger = QStringLiteral("+447911123456");
        const auto meme = [](const char *nom, const char *tape, const QString &stocke) {
            QTest::newRow(nom) << QString::fromUtf8(tape) << QString::fromUtf8(tape) << stocke;
        };
        meme("10 digits", "0612345678", mobile);
        meme("blanks", "06 12 34 56 78", mobile);
        meme("+33", "+33 6 12 34 56 78", mobile);
        meme("+33 (0)", "+33 (0)6 12 34 56 78", mobile);
        meme("0033", "0033 6 12 34 56 78", mobile);
        meme("foreign", "+44 7911 123456", etranger);
        meme("foreign, 00", "0044 7911 123456", etranger);
        meme("too short", "06 12", {});
        meme("a digit short", "06 12 34 56 7", {});
        meme("11 digits", "06 12 34 56 78 9", {});
        meme("+33 alone", "+33", {});
        meme("0033 alone", "0033", {});
        meme("+33, a digit short", "+33 6 12 34 56 7", {});
        meme("foreign, 16 characters", "+44 7911 123456 789", {});
        // The box takes no letter: an O for a 0 leaves a number short of a digit.
        QTest::newRow("letters") << "O6 12 34 56 78"
                                 << "6 12 34 56 78" << QString();
    }

    static QString cite(const QString &montre) { return QStringLiteral("Le numéro «\u00A0%1\u00A0»").arg(montre); }

private slots:
    // A new appointment at 10:00 with reminders on: stored, the number is in
    // its key and whole in its reminder; refused, nothing is written and the
    // window keeps what was typed.
    void fenetre_data() { table(); }
    void fenetre()
    {
        QFETCH(QString, tape);
        QFETCH(QString, montre);
        QFETCH(QString, stocke);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        QVERIFY(QDir().mkpath(dossier_sms()));
        QVERIFY(ouvre_sms(ctx));
        QVERIFY(ecrit_reglages_sms(ctx, true, QStringLiteral("Rappel")));
        fenetres::remplace<verifsmss>(ctx, [](ContexteLivre &, QWidget *, const QString &, const QString &) {});
        prepare_rv(ctx, 10);
        detarv w(ctx);
        QVERIFY(montre_active(w));
        QTest::keyClicks(w.Text1, QStringLiteral("Coupe"));
        w.Text2->setFocus();
        QTest::keyClicks(w.Text2, tape);
        QCOMPARE(w.Text2->text(), montre);
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        const QByteArray rv = d.lit(QStringLiteral("qo_r0003.wdo"));
        const QByteArray file = d.lit(QStringLiteral("trelvo/") + sms::k_file);
        if (stocke.isEmpty()) {
            QCOMPARE(messages->textes.size(), 1);
            QVERIFY(messages->textes.first().startsWith(cite(montre)));
            QVERIFY(w.isVisible());
            QCOMPARE(w.Text2->text(), montre);
            QVERIFY(rv.isEmpty() && file.isEmpty());
            return;
        }
        QVERIFY(messages->textes.isEmpty());
        QVERIFY(!w.isVisible());
        QCOMPARE(rv.mid(512 + fiche_rv::rv_cle_sms.offset, 20),
                 (stocke.leftJustified(10).left(10) + "1512141000").toLatin1());
        QCOMPARE(file.mid(512 + fiche_sms::ligne_mobile.offset, 15), stocke.leftJustified(15).toLatin1());
    }

    // The card of a client whose telephone the host wrote with blanks: the
    // salon types another; stored, it is in the number's form; refused,
    // nothing is written and the card stays open on what was typed.
    void carte_data() { table(); }
    void carte()
    {
        QFETCH(QString, tape);
        QFETCH(QString, montre);
        QFETCH(QString, stocke);
        DossierTravail d;
        const QList<Enreg> clients{client(QStringLiteral("Clients Divers"), QString()),
                                   client(QStringLiteral("Zoé Martin"), QStringLiteral("05 56 00 11 22"))};
        const QByteArray avant = avec_compte(clients, 2, fiche_client::cli_nombre, fiche_client::longueur);
        d.ecrit(k_clients, avant);
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        ctx.num_client = 2;
        cclifa w(ctx);
        QVERIFY(w.ouvrable());
        QVERIFY(montre_active(w));
        auto *tel = w.findChild<QLineEdit *>(QStringLiteral("Text7"));
        QCOMPARE(tel->text(), QStringLiteral("05 56 00 11 22"));
        tel->setFocus();
        tel->selectAll();
        QTest::keyClicks(tel, tape);
        QCOMPARE(tel->text(), montre);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("picture4")), Qt::LeftButton);
        if (stocke.isEmpty()) {
            QCOMPARE(messages->textes.size(), 1);
            QVERIFY(messages->textes.first().startsWith(cite(montre)));
            QVERIFY(w.isVisible());
            QCOMPARE(tel->text(), montre);
            QCOMPARE(d.lit(k_clients), avant);
            return;
        }
        QVERIFY(messages->textes.isEmpty());
        QVERIFY(!w.isVisible());
        Enreg attendu = clients.at(1);
        attendu.setTexte(fiche_client::cli_tel, stocke);
        QCOMPARE(d.lit(k_clients),
                 avec_compte({clients.at(0), attendu}, 2, fiche_client::cli_nombre, fiche_client::longueur));
    }
};

QTEST_MAIN(TestNumeros)
#include "tst_numeros.moc"
