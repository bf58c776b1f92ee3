/*
 * Exercises the on-screen keyboard clavv by clicking its key labels one at a time through touche,
 * then checks the text box, the returned answer, the layer left active and whether the window has
 * hidden. The entry string splits at its first bar: the part before it is the prompt shown in
 * Label1 and the part after is the starting text. Mode 1129 opens with key 1 reading "1", while
 * 129 opens with it reading "&". Further tests cover the length limit, the Sorte filter applied to
 * both key clicks and physical typing, and the appointment window detarv, where fenetres::remplace
 * swaps the keyboard for a recorder.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "entry/clavv.h"
#include "entry/detarv.h"
#include "rendez_vous_support.h"
#include "testsupport.h"

// The on-screen keyboard touched key by key, and its use by the appointment window.
class TestClavv : public QObject
{
    Q_OBJECT

    static void touche(clavv &w, int k)
    {
        // The key number indexes ttoc directly, and clicking the centre of that key's label is
        // what presses it.
        QLabel *l = w.ttoc.at(size_t(k));
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    }
    static void tape(clavv &w, std::initializer_list<int> touches)
    {
        for (int k : touches)
            touche(w, k);
    }
    // Key numbers of the control keys; each of these positions holds '|' in every layer string, as
    // couches checks.
    static constexpr int verrou = 26, maj = 39, altgr = 56, gauche = 54, droite = 55, arriere = 13, efface = 14,
                         valide = 38, annule = 57;

private slots:
    void couches()
    {
        // Each layer string has exactly one character per key, so a key number indexes any layer.
        for (const QString &c : clavv::couches())
            QCOMPARE(c.size(), clavv::nb_touches);
        QCOMPARE(clavv::couches()[2].at(6), QLatin1Char('`'));
        QCOMPARE(clavv::couches()[2].at(7), QLatin1Char('\\'));
        // Control keys, plus 51 to 53, carry '|' in every layer instead of a character to type.
        for (int k : {13, 14, 26, 38, 39, 51, 52, 53, 54, 55, 56, 57})
            for (const QString &c : clavv::couches())
                QCOMPARE(c.at(k), QLatin1Char('|'));
    }

    void saisies_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QList<int>>("touches");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("couche");
        const QString rv = QStringLiteral("Détail du rendez vous ?|");
        // On the digit layer key 1 types "1", so "06" becomes "061", and the keyboard closes still
        // on layer 1.
        QTest::newRow("chiffres") << 1129 << QStringLiteral("N° de portable valide ?|06") << QList<int>{1, valide}
                                  << "061" << 1;
        // The caret starts after "Coupe" at position 5. Two lefts bring it to 3, where key 15
        // inserts 'a', giving "Couape".
        QTest::newRow("curseur") << 129 << rv + "Coupe" << QList<int>{gauche, gauche, 15, valide} << "Couape" << 0;
        // Annule discards the inserted 'a' and the clearing by efface alike, and returns the
        // starting text.
        QTest::newRow("annule") << 129 << rv + "Coupe" << QList<int>{gauche, 15, efface, annule} << "Coupe" << 0;
        // Maj applies to one key only: the first key 15 gives 'A', the second 'a'.
        QTest::newRow("majuscule une fois") << 129 << rv << QList<int>{maj, 15, 15, valide} << "Aa" << 0;
        // Verrou stays on, so both keys type capitals and layer 1 is still active at the end.
        QTest::newRow("verrou") << 129 << rv << QList<int>{verrou, 15, 45, valide} << "AB" << 1;
        // Each altgr applies to the next key only: 17 and 27 give '€' and ' ', then key 1 is back
        // to '&' on layer 0.
        QTest::newRow("altgr") << 129 << rv << QList<int>{altgr, 17, altgr, 27, 1, valide} << "€ &" << 0;
        QTest::newRow("apostrophes") << 129 << rv << QList<int>{3, 4, 1, verrou, 1, valide} << "''&1" << 1;
        // Maj on the locked layer gives one lowercase-style change: the first 16 gives 'Z', the
        // second 'z', and the layer ends at 0.
        QTest::newRow("verrou puis maj") << 129 << rv << QList<int>{verrou, maj, 16, 16, valide} << "Zz" << 0;
        // Altgr after maj leaves key 15 typing lowercase 'a', with the keyboard back on layer 0.
        QTest::newRow("maj annulee") << 129 << rv << QList<int>{maj, altgr, 15, valide} << "a" << 0;
        // From "ab" with the caret at 2, droite stays put and arriere removes 'b'. The lefts stop
        // at 0, where arriere removes nothing and key 0 inserts a space, giving " a".
        QTest::newRow("bords") << 129 << rv + "ab"
                               << QList<int>{droite, arriere, gauche, gauche, gauche, arriere, 0, valide} << " a" << 0;
        QTest::newRow("efface") << 129 << rv + "Coupe" << QList<int>{efface, valide} << "" << 0;
        // With no bar the whole entry is the prompt and the box starts empty.
        QTest::newRow("sans barre") << 129 << "Invite" << QList<int>{15, valide} << "a" << 0;
        // Only the first bar splits; later bars stay in the starting text.
        QTest::newRow("barres") << 129 << "Invite|a|b" << QList<int>{valide} << "a|b" << 0;
    }
    void saisies()
    {
        QFETCH(int, mode);
        QFETCH(QString, entree);
        QFETCH(QList<int>, touches);
        QFETCH(QString, reponse);
        QFETCH(int, couche);
        clavv w(mode, entree);
        const qsizetype barre = entree.indexOf(u'|');
        QCOMPARE(w.Label1->text(), barre < 0 ? entree : entree.left(barre));
        // The caret starts at the end of the starting text.
        QCOMPARE(w.Text1->cursorPosition(), int(w.Text1->text().size()));
        QCOMPARE(w.ttoc[1]->text(), mode == 1129 ? QStringLiteral("1") : QStringLiteral("&"));
        for (int k : touches)
            touche(w, k);
        // Both valide and annule hide the window; nothing here closes it explicitly.
        QVERIFY(w.isHidden());
        QCOMPARE(w.reponse(), reponse);
        QCOMPARE(w.couche(), couche);
    }

    // The space bar reads "Espace" until the first change of layer, then shows
    // its layer's blank like every other key.
    void faceDeLEspace_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("touches");
        QTest::addColumn<QString>("face");
        QTest::newRow("ouverture") << 129 << QList<int>{} << "Espace";
        QTest::newRow("lettres") << 129 << QList<int>{15, 0, 16} << "Espace";
        // The face is already blank when the keyboard opens on the digits.
        QTest::newRow("ouverture sur les chiffres") << 1129 << QList<int>{} << "";
        QTest::newRow("verrou") << 129 << QList<int>{verrou} << "";
        // Locking and unlocking still counts as a change: the face stays blank once back on the
        // first layer.
        QTest::newRow("verrou aller et retour") << 129 << QList<int>{verrou, verrou} << "";
        QTest::newRow("majuscule une fois") << 129 << QList<int>{maj, 15} << "";
        QTest::newRow("altgr") << 129 << QList<int>{altgr} << "";
    }
    void faceDeLEspace()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, touches);
        clavv w(mode, QStringLiteral("Invite|"));
        for (int k : touches)
            touche(w, k);
        QTEST(w.ttoc[0]->text().trimmed(), "face");
        // Key 15 keeps showing its own character of the current layer while the space bar's face
        // changes.
        QCOMPARE(w.ttoc[15]->text(), QString(clavv::couches()[size_t(w.couche())].at(15))); // the other keys as ever
    }

    void clavierPhysique()
    {
        clavv w(129, QStringLiteral("Invite|ab"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Home and 'x' leave "xab" with the caret at 1, where key 16 inserts its 'z'.
        QTest::keyClick(w.Text1, Qt::Key_Home);
        QTest::keyClicks(w.Text1, QStringLiteral("x"));
        touche(w, 16); // the keyboard goes on from where the box stands
        QCOMPARE(w.Text1->text(), QStringLiteral("xzab"));
        // Escape works like annule: the answer is the unchanged starting text.
        QTest::keyClick(w.Text1, Qt::Key_Escape);
        QVERIFY(w.isHidden());
        QCOMPARE(w.reponse(), QStringLiteral("ab"));

        clavv w2(129, QStringLiteral("Invite|ab"));
        w2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w2));
        touche(w2, 15);
        // Key 15 appended 'a' at the end, and Return validates like valide.
        QTest::keyClick(w2.Text1, Qt::Key_Return);
        QCOMPARE(w2.reponse(), QStringLiteral("aba"));
        QVERIFY(w2.isHidden());
    }

    // The keyboard types no more than the box it types into takes, on its keys
    // and on a physical keyboard; a longer starting text shows whole and can be
    // shortened.
    void limite()
    {
        clavv w(129, QStringLiteral("Invite|ab"), 3);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With a limit of 3, maj and 15 fill the third place with 'A', and key 16 is refused.
        tape(w, {maj, 15, 16});
        QCOMPARE(w.Text1->text(), QStringLiteral("abA"));
        QTest::keyClicks(w.Text1, QStringLiteral("x"));
        QCOMPARE(w.Text1->text(), QStringLiteral("abA"));
        // Left brings the caret to 2, arriere removes 'b', and key 17 then fits 'e' at position 1.
        tape(w, {gauche, arriere, 17});
        QCOMPARE(w.Text1->text(), QStringLiteral("aeA"));

        clavv l(129, QStringLiteral("Invite|abcde"), 3);
        l.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l));
        QCOMPARE(l.Text1->text(), QStringLiteral("abcde"));
        tape(l, {15});
        // Over the limit, neither a key nor physical typing adds anything, but Backspace from the
        // physical keyboard still deletes.
        QTest::keyClicks(l.Text1, QStringLiteral("x"));
        QCOMPARE(l.Text1->text(), QStringLiteral("abcde"));
        QTest::keyClick(l.Text1, Qt::Key_Backspace);
        QCOMPARE(l.Text1->text(), QStringLiteral("abcd"));
        // Two more arriere from "abcd" leave "ab", which valide returns.
        tape(l, {arriere, arriere, valide});
        QCOMPARE(l.reponse(), QStringLiteral("ab"));
    }

    // The keyboard types what the box it types into takes: into a number, none
    // of the keys that are not of its kind, on the keyboard's keys or on a
    // physical keyboard.
    void sorte_data()
    {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QList<int>>("touches");
        QTest::addColumn<QString>("reponse");
        // Letters 15 and 16 and key 47 are refused; digits, the space from key 0 and the dot from
        // 48 are accepted.
        QTest::newRow("portable") << int(clavv::Sorte::telephone) << "06" << QList<int>{15, 16, 1, 2, 0, 48, 3, 47}
                                  << "0612 .3";
        QTest::newRow("portable, (0)") << int(clavv::Sorte::telephone) << "+33 "
                                       << QList<int>{verrou, 5, verrou, 10, verrou, 11} << "+33 (0)";
        // A positive number keeps only digits: the space, the other-layer key 1 and the letter add
        // nothing.
        QTest::newRow("durée") << int(clavv::Sorte::positif) << "" << QList<int>{0, 1, 2, verrou, 1, 15} << "12";
        // Of the keys pressed, only a '-' and a '1' stay in a signed integer.
        QTest::newRow("décalage") << int(clavv::Sorte::entier) << "" << QList<int>{verrou, 6, verrou, 1, verrou, 6, 7}
                                  << "-1";
        // Plain text accepts every key and the typed "AZ" too.
        QTest::newRow("texte") << int(clavv::Sorte::texte) << "" << QList<int>{15, verrou, 15, 1} << "Aa&AZ";
    }
    void sorte()
    {
        QFETCH(int, sorte);
        QFETCH(QString, entree);
        QFETCH(QList<int>, touches);
        clavv w(clavv::mode_chiffres, QStringLiteral("Invite|") + entree, 20, clavv::Sorte(sorte));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int k : touches)
            touche(w, k);
        // Physical typing goes through the same filter; only the texte kind keeps "AZ".
        QTest::keyClicks(w.Text1, QStringLiteral("AZ"));
        touche(w, valide);
        QTEST(w.reponse(), "reponse");
    }

    // "06AZ1234" cannot be typed into the mobile number on the keyboard.
    void portableAuClavier()
    {
        DossierTravail d;
        ContexteLivre ctx;
        prepare_rv(ctx, 9);
        ctx.mode_tactile = 1;
        detarv w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The click opens the keyboard modally and returns only after it closes, so the typing is
        // queued first and runs inside the modal loop.
        QTimer::singleShot(0, [] {
            auto *c = qobject_cast<clavv *>(QApplication::activeModalWidget());
            QVERIFY(c);
            tape(*c, {10, 6, 15, 16, 1, 2, 3, 4, valide});
        });
        QTest::mouseClick(w.Text2, Qt::LeftButton);
        // The letters and non-digits typed were refused, leaving only the digits.
        QCOMPARE(w.Text2->text(), QStringLiteral("061234"));
    }

    // In touch mode the appointment window's boxes are typed on the keyboard:
    // the text on the letters, the mobile number on the digits; a click outside
    // touch mode only places the caret.
    void fenetreDuRendezVous()
    {
        DossierTravail d;
        ContexteLivre ctx;
        prepare_rv(ctx, 9);
        QStringList ouvertures; // mode, limit, kind and text of each opening
        // The recorder logs mode, limit, kind and prompt, then answers with the text after the
        // first bar plus "1", so each reply is predictable.
        fenetres::remplace<clavv>(ctx, [&ouvertures](ContexteLivre &, QWidget *, int mode, const QString &texte,
                                                     int limite, clavv::Sorte sorte) {
            ouvertures << QStringLiteral("%1 %2 %3 %4").arg(mode).arg(limite).arg(int(sorte)).arg(texte);
            return texte.mid(texte.indexOf(u'|') + 1) + QStringLiteral("1");
        });
        ctx.mode_tactile = 0;
        detarv w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Text2, Qt::LeftButton);
        QTest::mouseClick(w.Text1->viewport(), Qt::LeftButton);
        // Outside touch mode neither box opens the keyboard.
        QVERIFY(ouvertures.isEmpty());

        ctx.mode_tactile = 1;
        w.Text1->setPlainText(QStringLiteral("  Coupe "));
        // The keyboard receives the text trimmed to "Coupe", with a limit of 402 and the texte
        // kind, and "Coupe1" comes back.
        QTest::mouseClick(w.Text1->viewport(), Qt::LeftButton);
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Coupe1"));
        // The number comes back whole from the keyboard, shown as it is
        // stored; one that cannot be stored stays as typed, for Valider.
        w.Text2->setText(QStringLiteral(" +33 (0)6 12 34 56 7 "));
        QTest::mouseClick(w.Text2, Qt::LeftButton);
        // The trimmed number plus "1" comes back as "+33 (0)6 12 34 56 71", which the box shows as
        // the stored form "0612345671".
        QCOMPARE(w.Text2->text(), QStringLiteral("0612345671"));
        w.Text2->setText(QStringLiteral("+33 6"));
        QTest::mouseClick(w.Text2, Qt::LeftButton);
        // "+33 61" cannot be stored, so it is kept exactly as returned.
        QCOMPARE(w.Text2->text(), QStringLiteral("+33 61"));
        const QString mobile = QStringLiteral("1129 %1 %2 N° de portable valide ?|")
                                   .arg(limite_saisie::sans_limite)
                                   .arg(int(clavv::Sorte::telephone));
        QCOMPARE(ouvertures,
                 QStringList({QStringLiteral("129 402 %1 Détail du rendez vous ?|Coupe").arg(int(clavv::Sorte::texte)),
                              mobile + QStringLiteral("+33 (0)6 12 34 56 7"), mobile + QStringLiteral("+33 6")}));
    }
};

QTEST_MAIN(TestClavv)
#include "tst_clavv.moc"
