#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "shared/kit/limite_saisie.h"

using limite_saisie::Sorte;

namespace {

// A box of either kind, one line or several, typed into as a user would.
struct Boite {
    std::unique_ptr<QWidget> w;
    QLineEdit *ligne = nullptr;
    QPlainTextEdit *zone = nullptr;

    Boite(bool multi, int limite, Sorte sorte = Sorte::texte)
    {
        if (multi) {
            zone = new QPlainTextEdit;
            limite_saisie::pose(zone, limite);
            w.reset(zone);
        } else {
            ligne = new QLineEdit;
            limite_saisie::pose(ligne, limite, sorte);
            w.reset(ligne);
        }
        w->show();
        w->activateWindow();
        w->setFocus();
    }
    QString texte() const { return ligne ? ligne->text() : zone->toPlainText(); }
    void montre(const QString &t) const
    {
        if (ligne)
            limite_saisie::montre(ligne, t);
        else
            limite_saisie::montre(zone, t);
    }
    void pose_texte(const QString &t) const
    {
        if (ligne)
            ligne->setText(t);
        else
            zone->setPlainText(t);
    }
    void touches(const QString &t) const { QTest::keyClicks(w.get(), t); }
    void touche(Qt::Key k, Qt::KeyboardModifiers m = {}) const { QTest::keyClick(w.get(), k, m); }
    void sequence(QKeySequence::StandardKey k) const { QTest::keySequence(w.get(), QKeySequence(k)); }
    // One key that types `t` at once, as a keyboard or an input method gives an
    // emoji: both halves of it in one event.
    void frappe(const QString &t) const
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, t);
        QApplication::sendEvent(w.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, t);
        QApplication::sendEvent(w.get(), &release);
    }
    void compose(const QString &t) const
    {
        QInputMethodEvent e;
        e.setCommitString(t);
        QApplication::sendEvent(w.get(), &e);
    }
    // Ends the undo step being typed, as a caret move does.
    void separe() const
    {
        touche(Qt::Key_Left);
        touche(Qt::Key_Right);
    }
};

} // namespace

class tst_limite_saisie : public QObject
{
    Q_OBJECT
private slots:
    // A key refused (at the limit, not of the box's kind, outside the code page)
    // changes nothing, and undo and redo go on across it.
    void toucheRefusee_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QString>("refus"); // typed into the full box
        QTest::newRow("ligne, limite") << false << int(Sorte::texte) << "x";
        QTest::newRow("ligne, lettre dans un nombre") << false << int(Sorte::positif) << "a";
        QTest::newRow("ligne, emoji") << false << int(Sorte::texte) << "\U0001F600";
        QTest::newRow("zone, limite") << true << int(Sorte::texte) << "x";
        QTest::newRow("zone, chinois") << true << int(Sorte::texte) << "\u4E2D";
    }
    void toucheRefusee()
    {
        QFETCH(bool, multi);
        QFETCH(int, sorte);
        QFETCH(QString, refus);
        const bool limite = refus == QStringLiteral("x");
        Boite b(multi, limite ? 3 : 10, Sorte(sorte));
        b.touches(QStringLiteral("13"));
        b.touche(Qt::Key_Left);
        b.touches(QStringLiteral("2"));
        b.frappe(refus);
        QCOMPARE(b.texte(), QStringLiteral("123"));
        b.sequence(QKeySequence::Undo); // the last real edit
        QCOMPARE(b.texte(), QStringLiteral("13"));
        b.sequence(QKeySequence::Redo);
        QCOMPARE(b.texte(), QStringLiteral("123"));

        // Redo survives a refused key too.
        b.touche(Qt::Key_Backspace);
        b.sequence(QKeySequence::Undo);
        QCOMPARE(b.texte(), QStringLiteral("123"));
        b.frappe(refus);
        b.sequence(QKeySequence::Redo);
        QCOMPARE(b.texte(), QStringLiteral("13"));
    }

    // A stored text longer than the box shows whole; typing adds nothing to it,
    // and undo brings it back whole after it was cleared.
    void texteStockeLong_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::newRow("ligne") << false;
        QTest::newRow("zone") << true;
    }
    void texteStockeLong()
    {
        QFETCH(bool, multi);
        const QString nom35 = QStringLiteral("Dupont-Lagarde Marie-Christine Zoée");
        Boite b(multi, 30);
        b.montre(nom35);
        QCOMPARE(b.texte(), nom35);
        b.touche(Qt::Key_End, multi ? Qt::ControlModifier : Qt::NoModifier);
        b.touches(QStringLiteral("x"));
        QCOMPARE(b.texte(), nom35);
        b.sequence(QKeySequence::SelectAll);
        b.touche(Qt::Key_Delete);
        QCOMPARE(b.texte(), QString());
        b.sequence(QKeySequence::Undo);
        QCOMPARE(b.texte(), nom35);
        b.sequence(QKeySequence::Redo);
        QCOMPARE(b.texte(), QString());
        b.sequence(QKeySequence::Undo);
        QCOMPARE(b.texte(), nom35);
        // Shortened, it is not lengthened again past the limit.
        b.touche(Qt::Key_End, multi ? Qt::ControlModifier : Qt::NoModifier);
        b.touche(Qt::Key_Backspace);
        b.touches(QStringLiteral("e"));
        QCOMPARE(b.texte(), nom35.chopped(1));
    }

    // Characters the files cannot hold are not taken, typed or pasted; the rest
    // of a paste is, as one undo step, and cut at the limit.
    void horsCodePage_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QString>("voie"); // how the characters come in
        QTest::addColumn<QString>("entre");
        QTest::addColumn<QString>("garde");
        const QString melange = QStringLiteral("Coupe \U0001F600 \u4E2D\u6587 € œ ‰");
        const QString reste = QStringLiteral("Coupe   € œ ‰");
        for (bool multi : {false, true}) {
            const char *b = multi ? "zone" : "ligne";
            QTest::addRow("%s, collé", b) << multi << "colle" << melange << reste;
            QTest::addRow("%s, tapé", b) << multi << "frappe" << melange << reste;
            QTest::addRow("%s, composé", b) << multi << "compose" << melange << reste;
            QTest::addRow("%s, collé trop long", b)
                << multi << "colle" << QStringLiteral("a\U0001F600bcdefghijklmnopqrstuvwxyz")
                << "abcdefghijklmnopqrstuvwxyz";
        }
    }
    void horsCodePage()
    {
        QFETCH(bool, multi);
        QFETCH(QString, voie);
        QFETCH(QString, entre);
        QFETCH(QString, garde);
        Boite b(multi, 20);
        b.touches(QStringLiteral("[]"));
        b.touche(Qt::Key_Left);
        b.separe();
        if (voie == QStringLiteral("colle")) {
            QApplication::clipboard()->setText(entre);
            b.sequence(QKeySequence::Paste);
        } else if (voie == QStringLiteral("frappe")) {
            for (qsizetype i = 0; i < entre.size(); ++i) {
                const qsizetype n = entre.at(i).isHighSurrogate() ? 2 : 1;
                b.frappe(entre.mid(i, n));
                i += n - 1;
            }
        } else {
            b.compose(entre);
        }
        const QString attendu = QStringLiteral("[") + garde.left(18) + QStringLiteral("]");
        QCOMPARE(b.texte(), attendu);
        if (voie == QStringLiteral("colle")) {
            b.sequence(QKeySequence::Undo); // the paste is one step
            QCOMPARE(b.texte(), QStringLiteral("[]"));
        }
    }

    // A text the program sets keeps what the box takes of it: no character the
    // files cannot hold, no more than the limit; one that brings a character not
    // of a number's kind leaves the box as it was. A stored text is shown as it
    // was read.
    void texteDuProgramme_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QString>("pose");
        QTest::addColumn<QString>("vu");
        QTest::newRow("portable") << false << int(Sorte::telephone) << "06AZ1234"
                                  << "12";
        QTest::newRow("portable à blancs") << false << int(Sorte::telephone) << "+33 6.12-34"
                                           << "+33 6.12-34";
        QTest::newRow("durée") << false << int(Sorte::positif) << "4.5"
                               << "12";
        QTest::newRow("décalage") << false << int(Sorte::entier) << "-10"
                                  << "-10";
        QTest::newRow("décalage mal formé") << false << int(Sorte::entier) << "1-2"
                                            << "12";
        QTest::newRow("texte") << false << int(Sorte::texte) << "a\U0001F600bcdefghijklmnopqrstu"
                               << "abcdefghijklmnopqrst";
        QTest::newRow("zone") << true << int(Sorte::texte) << "a\u4E2D\nbcdefghijklmnopqrstu"
                              << "a\nbcdefghijklmnopqr";
    }
    void texteDuProgramme()
    {
        QFETCH(bool, multi);
        QFETCH(int, sorte);
        QFETCH(QString, pose);
        Boite b(multi, 20, Sorte(sorte));
        b.pose_texte(QStringLiteral("12"));
        b.pose_texte(pose);
        QTEST(b.texte(), "vu");
        const QString stocke = QStringLiteral("06AZ1234") + pose;
        b.montre(stocke);
        QCOMPARE(b.texte(), stocke);
    }
};

QTEST_MAIN(tst_limite_saisie)
#include "tst_limite_saisie.moc"
