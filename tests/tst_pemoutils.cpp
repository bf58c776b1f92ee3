/*
 * Drives the settings window `pemoutils` the way a user would, over a scratch working folder
 * (`DossierTravail`) and a book context. Messages from the context are collected in
 * `messages->textes`, and `messages->bouton` picks the reply given to each question. Each test
 * opens a window, types, clicks or double-clicks its controls, and presses `command1` ("Fin"). It
 * then checks the bytes left in the parameter file, the SMS settings records, the appointment file
 * and the reminder queue. `Pannes` objects passed through `fabrique_defaillante` make reads or
 * writes fail at chosen moments, often only around the window's constructor.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "agenda_support.h"
#include "book/pemro1.h"
#include "entry/core/reglages.h"
#include "entry/core/sms.h"
#include "entry/pemoutils.h"
#include "rendez_vous_support.h"
#include "shared/core/chemins.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"

// The settings window driven as a user would: what it stores, the cancellation
// of appointment records, and how it takes the main window's place.
class TestPemoutils : public QObject
{
    Q_OBJECT

    // The 106-character stored value of a parameter key, as on disk.
    static QByteArray valeur_brute(const DossierTravail &d, const QByteArray &cle)
    {
        // The file is scanned as 144-byte records, starting at the second one. Each record's key
        // sits at offset 118, space-padded to 25 characters, and its value fills the first 106
        // bytes.
        const QByteArray f = d.lit(QStringLiteral("WPEMR_IA.WDO"));
        // The `r + 144 <= size` condition skips a trailing partial record, so a truncated file
        // cannot be read past its end.
        for (int r = 144; r + 144 <= f.size(); r += 144)
            if (f.mid(r + 118, 25) == cle.leftJustified(25, ' '))
                return f.mid(r, 106);
        // An empty array means the key is absent or the file is missing. Later tests rely on this
        // to prove that a key was never written.
        return {};
    }
    // Stored values are padded to 106 bytes, so expected values get the same trailing spaces
    // before a whole-field comparison.
    static QByteArray rempli(const QByteArray &v) { return v.leftJustified(106, ' '); }
    static QString lit_parametre_brut(ContexteLivre &ctx, const QString &cle)
    {
        // Reads through the context's parameter object rather than the raw file, with "?" as the
        // result when the read yields no value.
        return ctx.parametres().lit(cle).valeur_ou(QStringLiteral("?"));
    }

    // Answers the next modal window once it is up: `action` gets it.
    static void quand_modal(const char *classe, std::function<void(QWidget *)> action)
    {
        // A zero-delay timer fires only once the code that opens the modal is inside that modal's
        // event loop. Until a modal of the wanted class is active, the lambda queues itself again.
        QTimer::singleShot(0, [classe, action] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || !m->inherits(classe)) {
                quand_modal(classe, action);
                return;
            }
            action(m);
        });
    }
    // The answer must be queued before the double-click, because the double-click opens the input
    // dialog and blocks until it closes. `valide` chooses between accepting and rejecting the
    // typed text.
    static void saisit_decalage(pemoutils &w, int colonne, const QString &reponse, bool valide)
    {
        quand_modal("QInputDialog", [reponse, valide](QWidget *m) {
            auto *boite = static_cast<QInputDialog *>(m);
            boite->setTextValue(reponse);
            valide ? boite->accept() : boite->reject();
        });
        // Row 1 of the weekday grid holds the offsets and row 0 the day names; `colonne` picks the
        // weekday.
        const QRect r = w.g1->visualItemRect(w.g1->item(1, colonne));
        double_clic(w.g1->viewport(), r.center());
    }
    static void clic(QWidget *w, QPoint p = {})
    {
        // A null point means the widget's centre. Since `QPoint()` is (0,0), this helper cannot
        // click the exact top-left corner.
        QTest::mouseClick(w, Qt::LeftButton, {}, p.isNull() ? w->rect().center() : p);
    }

private slots:
    // Covers the first-use defaults, a save that changes nothing, and then edits to the hours, the
    // standard length, the clock face, the hand colours and the offsets. It also checks that what
    // was saved is what a reopened window shows.
    void heuresHorlogeDecalages()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        {
            // First use: the default hours are stored and shown; an unchanged
            // save writes the three values in their exact forms.
            pemoutils w(ctx);
            // The defaults are written by the constructor itself, before any click.
            QCOMPARE(valeur_brute(d, "PEMRO:HEURE"), rempli("07:12:19:020"));
            QCOMPARE(w.Combo1[0]->currentText(), QStringLiteral("07 heure"));
            QCOMPARE(w.Combo1[1]->currentText(), QStringLiteral("12 heure"));
            QCOMPARE(w.Combo1[2]->currentText(), QStringLiteral("19 heure"));
            QCOMPARE(w.Combo2->currentText(), QStringLiteral("020"));
            QCOMPARE(w.g1->item(0, 0)->text(), QStringLiteral("Dimanche"));
            QCOMPARE(w.g1->item(1, 6)->text(), QStringLiteral("0"));
            // `Shape2` frames the selected clock face, so its x position follows the stored style.
            QCOMPARE(w.Shape2->x(), ecran::px(630 - 120));
            clic(w.command1);
        }
        const QByteArray horl0 = rempli("0    |H|16576          +|M|12640511");
        QCOMPARE(valeur_brute(d, "PEMRO:HEURE"), rempli("07:12:19:020"));
        QCOMPARE(valeur_brute(d, "PEMRO:HORL"), horl0);
        // Each of the seven weekdays takes two characters, here "0 " seven times.
        QCOMPARE(valeur_brute(d, "DCA:JOUR:PLA"), rempli("0 0 0 0 0 0 0 "));
        {
            // Reloaded and saved again: nothing drifts.
            pemoutils w(ctx);
            clic(w.command1);
        }
        // A second unchanged save yields the same bytes, so reading and writing the clock record
        // round-trips exactly.
        QCOMPARE(valeur_brute(d, "PEMRO:HORL"), horl0);

        pemoutils w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Index 9 shows "09 heure" (checked on reopening), so in this list the index is the hour.
        w.Combo1[0]->setCurrentIndex(9);
        w.Combo1[1]->setCurrentIndex(-1); // no entry: stored as 00
        w.Combo2->setEditText(QStringLiteral("5"));
        // Clicking the fifth face selects style 4 and moves the frame onto it.
        clic(w.Image1[4]);
        QCOMPARE(w.Shape2->x(), ecran::px(6150));
        QCOMPARE(w.style_horloge(), QStringLiteral("4"));
        // The full red swatch for the hour hand, the pale blue one for the minutes.
        clic(w.Picture1, icc::case_palette(2, 2).center());
        const qint32 rouge = ecran::valeur_couleur(icc::couleur_palette(2, 2));
        QCOMPARE(w.aiguilh->couleur(), rouge);
        clic(w.Picture2, icc::case_palette(0, 7).center());
        const qint32 bleu = ecran::valeur_couleur(icc::couleur_palette(0, 7));
        QCOMPARE(w.aiguilm->couleur(), bleu);
        // Colour choices live only in the window until `command1`.
        QCOMPARE(valeur_brute(d, "PEMRO:HORL"), horl0); // stored only on "Fin"
        // Column 1 takes "-1", column 2's "4" is rejected so it stays "0", column 3 takes "100"
        // and column 6 takes "-10". Each is kept to two characters when stored.
        saisit_decalage(w, 1, QStringLiteral("-1"), true);
        saisit_decalage(w, 2, QStringLiteral("4"), false);
        saisit_decalage(w, 3, QStringLiteral("100"), true);
        saisit_decalage(w, 6, QStringLiteral("-10"), true);
        QCOMPARE(w.g1->item(1, 1)->text(), QStringLiteral("-1"));
        QCOMPARE(w.g1->item(1, 2)->text(), QStringLiteral("0"));
        clic(w.command1);
        QCOMPARE(valeur_brute(d, "PEMRO:HEURE"), rempli("09:00:19:5"));
        QCOMPARE(valeur_brute(d, "PEMRO:HORL"),
                 rempli("4    |H|" + QByteArray::number(rouge) + "          +|M|" + QByteArray::number(bleu)));
        // Two characters per day, concatenated: "0 " + "-1" + "0 " + "10" + "0 " + "0 " + "-1"
        // gives "0 -10 100 0 -1". Here "100" keeps "10" and "-10" keeps "-1".
        QCOMPARE(valeur_brute(d, "DCA:JOUR:PLA"), rempli("0 -10 100 0 -1"));
        // The context's copy is the same 14 characters followed by 20 spaces, 34 in all.
        QCOMPARE(ctx.jours_decal, QStringLiteral("0 -10 100 0 -1") + QString(20, u' '));
        // "Fin" hides the window rather than deleting it, so `w` can still be queried.
        QVERIFY(w.isHidden()); // closed by "Fin" only

        // What is stored is what the next opening shows.
        pemoutils w2(ctx);
        QCOMPARE(w2.Combo1[0]->currentText(), QStringLiteral("09 heure"));
        QCOMPARE(w2.Combo1[1]->currentText(), QStringLiteral("00 heure"));
        QCOMPARE(w2.couleur_heures(), QString::number(rouge));
        QCOMPARE(w2.aiguilh->couleur(), rouge);
        // The cut "-10" of column 6 reads back as "-1".
        QCOMPARE(w2.g1->item(1, 6)->text(), QStringLiteral("-1"));
        QCOMPARE(w2.style_horloge(), QStringLiteral("4"));
        QCOMPARE(w2.Shape2->x(), ecran::px(6150));
        // `close()` returns false because the close request is refused.
        QVERIFY(!w2.close()); // a window-manager close does nothing
    }

    // A weekday's offset keeps two characters: typing stops there, and only a
    // minus sign in front and digits are taken.
    void decalageTape()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        pemoutils w(ctx);
        w.show();
        QString vu;
        // Typing starts from the dialog's whole text selected, so the keys replace it.
        quand_modal("QInputDialog", [&vu](QWidget *m) {
            auto *champ = m->findChild<QLineEdit *>();
            champ->selectAll();
            // Trace: "x" is refused, "-" is taken in front, "a" is refused, "1" is taken, the
            // second "-" is refused because it is not in front, and "0" is refused because two
            // characters are already there. The result is "-1".
            QTest::keyClicks(champ, QStringLiteral("x-a1-0"));
            vu = champ->text();
            static_cast<QInputDialog *>(m)->accept();
        });
        double_clic(w.g1->viewport(), w.g1->visualItemRect(w.g1->item(1, 4)).center());
        QCOMPARE(vu, QStringLiteral("-1"));
        QCOMPARE(w.g1->item(1, 4)->text(), QStringLiteral("-1"));
    }

    // Each row gives the three hour-list texts, the length text and the expected "HH:HH:HH:DDD"
    // string from `valeur_heure`.
    void valeurHeure_data()
    {
        QTest::addColumn<QStringList>("heures");
        QTest::addColumn<QString>("duree");
        QTest::addColumn<QString>("attendu");
        // "24 heure", "-1" and "99" are not hours of the day, so each slot falls back to its
        // default (07, 12, 19). The length "30" is padded to three characters.
        QTest::newRow("hors limites") << QStringList{"24 heure", "-1", "99"} << "30"
                                      << "07:12:19:30 ";
        // Empty or non-numeric hour texts become "00", unlike out-of-range ones, and an empty
        // length becomes three spaces.
        QTest::newRow("vides") << QStringList{"", "abc", "23 heure"} << ""
                               << "00:00:23:   ";
        // A length longer than three characters is cut to its first three, so "1000" gives "100".
        QTest::newRow("longue") << QStringList{"08 heure", "13 heure", "20 heure"} << "1000"
                                << "08:13:20:100";
    }
    void valeurHeure()
    {
        QFETCH(QStringList, heures);
        QFETCH(QString, duree);
        QFETCH(QString, attendu);
        QCOMPARE(reglages::valeur_heure({heures[0], heures[1], heures[2]}, duree), attendu);
    }

    void heuresStockeesHorsLimites()
    {
        // A stored hour that is not an hour of the day shows that slot's default.
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        // `k_heure` and `k_horl` name the opening-hours and clock parameters, written before the
        // window reads them.
        QVERIFY(ctx.parametres().ecrit(k_heure, QStringLiteral("99:ab:20:045")).ok());
        QVERIFY(ctx.parametres().ecrit(k_horl, QStringLiteral("9")).ok());
        pemoutils w(ctx);
        // "99" and "ab" fail as hours and show slots 0 and 1's defaults; "20" is a valid hour and
        // stays.
        QCOMPARE(w.Combo1[0]->currentText(), QStringLiteral("07 heure"));
        QCOMPARE(w.Combo1[1]->currentText(), QStringLiteral("12 heure"));
        QCOMPARE(w.Combo1[2]->currentText(), QStringLiteral("20 heure"));
        QVERIFY(w.Shape2->isHidden()); // style 9 names no face
        // 0x0040C0 is 16576, the hour value in the default clock record. A stored clock of just
        // "9" therefore leaves the hour colour at that default.
        QCOMPARE(w.aiguilh->couleur(), 0x0040C0);
    }

    // The three hour lists wear the 0xC0FFFF face of the boxes beside them.
    void fondDesListes()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        pemoutils w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Compared against the colour that `ecran::couleur` makes of 0xC0FFFF, with a tolerance of
        // 12 per channel for the style's shading.
        const QColor attendu = ecran::couleur(0xC0FFFF);
        for (QComboBox *c : {w.Combo1[0], w.Combo1[1], w.Combo1[2], w.Combo2}) {
            // Right of the text, left of the arrow.
            const QImage im = c->grab().toImage();
            // The pixel at three quarters of the width and half the height lies between the entry
            // text and the drop-down arrow.
            const QColor vu = im.pixelColor(im.width() * 3 / 4, im.height() / 2);
            QVERIFY2(qAbs(vu.red() - attendu.red()) <= 12 && qAbs(vu.green() - attendu.green()) <= 12
                         && qAbs(vu.blue() - attendu.blue()) <= 12,
                     qPrintable(c->objectName() + u' ' + vu.name()));
            // The entry stays written on it.
            bool texte = false;
            // Only the left half is searched for a dark pixel (lightness under 100) as a sign that
            // the entry text is still drawn.
            for (int x = 0; x < im.width() / 2 && !texte; ++x)
                texte = im.pixelColor(x, im.height() / 2).lightness() < 100;
            QVERIFY2(texte, qPrintable(c->objectName()));
        }
    }

    void rappelsSms()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        // The SMS folder must exist before `ouvre_sms` can open the SMS files in it.
        QDir().mkpath(dossier_sms());
        QVERIFY(ouvre_sms(ctx));
        FichierEnreg &f = ctx.fichiers.sms_init;
        // Returns the raw 20 bytes of SMS settings record `k`.
        auto enreg = [&f](int k) { return f.lit(k)->octets(); };
        {
            // A fresh settings file: off, same day, 0 minutes, no template.
            pemoutils w(ctx);
            QVERIFY(!w.Check1->isChecked());
            QCOMPARE(w.Combo3->currentText(), QStringLiteral("Le jour même"));
            QCOMPARE(w.Text1->text(), QStringLiteral("0"));
            QCOMPARE(w.Label7->text(), QStringLiteral("000"));
            QVERIFY(w.avis_sms->isHidden());

            w.Check1->setChecked(true);
            w.Combo3->setCurrentIndex(1);
            // The lead time is a whole number of minutes: letters typed or
            // pasted are refused where they are typed.
            w.Text1->selectAll();
            QTest::keyClicks(w.Text1, QStringLiteral("123456789"));
            // The lead-time box keeps at most seven characters, so "89" is dropped.
            QCOMPARE(w.Text1->text(), QStringLiteral("1234567"));
            w.Text1->selectAll();
            // Only the digits are taken: "1a2-0 " gives "120".
            QTest::keyClicks(w.Text1, QStringLiteral("1a2-0 "));
            QCOMPARE(w.Text1->text(), QStringLiteral("120"));
            w.Text1->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("45min"));
            // A paste with any non-digit is refused whole, so the previous "120" stays.
            w.Text1->paste();
            QCOMPARE(w.Text1->text(), QStringLiteral("120"));
            w.Text2->setPlainText(QStringLiteral("RDV #HEU#\nle #DAT#"));
            // "RDV #HEU#" is 9 characters and "le #DAT#" is 8, and the line break adds 2, giving
            // 19.
            QCOMPARE(w.Label7->text(), QStringLiteral("19")); // the line break counts 2
            // The box takes 150 characters at most: a longer paste is cut.
            w.Text2->clear();
            // Inserting 160 characters keeps only the first 150.
            w.Text2->insertPlainText(QString(160, u'x'));
            QCOMPARE(w.Text2->toPlainText(), QString(150, u'x'));
            // 147 + 2 for the line break + 1 gives exactly the 150 limit.
            w.Text2->setPlainText(QString(147, u'a') + QStringLiteral("\nb"));
            QCOMPARE(w.Label7->text(), QStringLiteral("150"));
            clic(w.command1);
        }
        // In record 1100, character 0 is the on flag, character 4 the send-day index, and from
        // character 9 the lead time, padded to 20.
        QCOMPARE(enreg(1100), QByteArray("1   1    120        "));
        // The template is spread over 20-byte records from 1101 on: 147 "a" fill seven records
        // (140) and leave 7 for record 1108.
        for (int k = 1101; k <= 1107; ++k)
            QCOMPARE(enreg(k), QByteArray(20, 'a'));
        // The line break is stored as CR LF, which is why the counter counts it as two.
        QCOMPARE(enreg(1108), QByteArray("aaaaaaa\r\nb          "));
        // Records past the template's end are blanked, so a shorter template leaves no old text
        // behind.
        QCOMPARE(enreg(1109), QByteArray(20, ' '));
        QCOMPARE(enreg(1110), QByteArray(20, ' '));

        // Read back as written; a send day typed to match no entry is stored as "-".
        pemoutils w(ctx);
        QVERIFY(w.Check1->isChecked());
        QCOMPARE(w.Combo3->currentIndex(), 1);
        QCOMPARE(w.Text1->text(), QStringLiteral("120"));
        QCOMPARE(w.Text2->toPlainText(), QString(147, u'a') + QStringLiteral("\nb"));
        w.Combo3->setEditText(QStringLiteral("demain"));
        w.Check1->setChecked(false);
        // `setText` with letters is not accepted either, so the box keeps its number.
        w.Text1->setText(QStringLiteral("abc")); // a number box keeps its number
        QCOMPARE(w.Text1->text(), QStringLiteral("120"));
        clic(w.command1);
        // The unchecked box gives "0" and the unmatched day gives "-", while the lead time is
        // unchanged.
        QCOMPARE(enreg(1100), QByteArray("0   -    120        "));
    }

    // The lead time shows in plain digits whatever its length, and an
    // untouched one is saved as it was read, the host's own writing included.
    void delaiLu_data()
    {
        QTest::addColumn<QString>("lu");     // characters 10-20 of record 1100
        QTest::addColumn<QString>("montre"); // what the box shows
        QTest::addColumn<QString>("tape");   // typed over it (null: untouched)
        QTest::addColumn<QString>("ecrit");  // characters 10-20 saved
        QTest::newRow("7 digits") << "1234567    "
                                  << "1234567" << QString() << "1234567    ";
        QTest::newRow("11 digits") << "99999999999"
                                   << "99999999999" << QString() << "99999999999";
        // "12.5" shows as "12", but left untouched it is written back byte for byte as "12.5".
        QTest::newRow("decimals") << "12.5       "
                                  << "12" << QString() << "12.5       ";
        QTest::newRow("7 digits typed") << "120        "
                                        << "120"
                                        << "1234567"
                                        << "1234567    ";
        // Once retyped, the typed number replaces the read one and is padded to 11 characters.
        QTest::newRow("decimals retyped") << "12.5       "
                                          << "12"
                                          << "13"
                                          << "13         ";
    }
    void delaiLu()
    {
        QFETCH(QString, lu);
        QFETCH(QString, tape);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        QDir().mkpath(dossier_sms());
        QVERIFY(ouvre_sms(ctx));
        FichierEnreg &f = ctx.fichiers.sms_init;
        Enreg e(fiche_init20::longueur);
        // The record is written before the window opens, so the constructor reads these exact
        // characters.
        e.setTexte(fiche_init20::i20_texte, QStringLiteral("1   1    ") + lu);
        QVERIFY(f.ecrit(reglages::k_enreg_param_sms, e).ok());
        {
            pemoutils w(ctx);
            QTEST(w.Text1->text(), "montre");
            if (!tape.isNull()) {
                w.Text1->selectAll();
                // Backspace after select-all empties the box, so the typed text stands alone.
                QTest::keyClick(w.Text1, Qt::Key_Backspace);
                QTest::keyClicks(w.Text1, tape);
            }
            clic(w.command1);
        }
        // No row, not even the decimal one, raises a message.
        QCOMPARE(messages->textes, QStringList());
        QFETCH(QString, ecrit);
        // The first nine characters are rewritten as read, followed by the saved lead time.
        QCOMPARE(f.lit(reglages::k_enreg_param_sms)->octets(), (QStringLiteral("1   1    ") + ecrit).toLatin1());
    }

    // While the settings are open, the SMS module (or the host, for the
    // book's parameters) changes one field. "Fin" keeps that change where the
    // salon left the field; where the salon changed it too, the salon is
    // asked: Valider stores the salon's value, Annuler stores nothing at all.
    // The same change on both sides is no question.
    void finRelitLesReglages_data()
    {
        QTest::addColumn<QString>("hote");  // the field the other program changes
        QTest::addColumn<QString>("salon"); // the field the salon changes, empty for none
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("ecrit"); // records 1100 to 1102, PEMRO:HEURE, PEMRO:HORL after "Fin"
        const auto question = [](const char *noms) {
            return QStringLiteral("Un autre programme a changé les réglages\u00A0: %1.\nEnregistrer quand même\u00A0?")
                .arg(QString::fromUtf8(noms));
        };
        const QString p0 = QStringLiteral("1   1    60         "), h0 = QStringLiteral("07:12:19:020");
        const QString o0 = QStringLiteral("0    |H|16576          +|M|12640511");
        const QString m0 = QStringLiteral("Rappel le #DAT# a #H"), m1 = QStringLiteral("EU#                 ");
        const QString module = QStringLiteral("Rappel du #DAT# a #H");
        const QString salon = QStringLiteral("Salon #DAT#         "), vide = QString(20, u' ');
        // Each row is built from the names of the two changed fields, the reply to any question,
        // the expected question and the five values read back.
        const auto ligne = [&](const char *nom, const char *hote, const char *salon, int bouton, const QString &q,
                               const QStringList &ecrit) {
            QTest::newRow(nom) << hote << salon << bouton << q << ecrit;
        };
        // The module's change alone.
        ligne("actif", "actif", "", k_valider, {}, {"0   1    60         ", m0, m1, h0, o0});
        ligne("jour", "jour", "", k_valider, {}, {"1   2    60         ", m0, m1, h0, o0});
        ligne("delai", "delai", "", k_valider, {}, {"1   1    90         ", m0, m1, h0, o0});
        ligne("modele", "modele", "", k_valider, {}, {p0, module, m1, h0, o0});
        ligne("heure", "heure", "", k_valider, {}, {p0, m0, m1, "07:12:19:045", o0});
        // The salon's change elsewhere: both stand.
        ligne("delai, heure d'ouverture par le salon", "delai", "ouverture", k_valider, {},
              {"1   1    90         ", m0, m1, "08:12:19:020", o0});
        ligne("modele, jour par le salon", "modele", "jour", k_valider, {},
              {"1   3    60         ", module, m1, h0, o0});
        ligne("aiguille, face par le salon", "aiguille", "face", k_valider, {},
              {p0, m0, m1, h0, "4    |H|255          +|M|12640511"});
        // The same field on both sides.
        ligne("actif des deux cotes", "actif", "actif", k_valider, {}, {"0   1    60         ", m0, m1, h0, o0});
        // Each field changed on both sides gives two rows. With Valider, the salon's value is
        // stored everywhere. With Annuler, every field keeps what the other program wrote.
        for (int b : {k_valider, k_annuler}) {
            const bool v = b == k_valider;
            const char *choix = v ? "valider" : "annuler"; // annuler: nothing stored, the clock's unset
            ligne(qPrintable(QStringLiteral("jour des deux cotes, %1").arg(choix)), "jour", "jour", b,
                  question("jour d'envoi"),
                  {v ? "1   3    60         " : "1   2    60         ", m0, m1, h0, v ? o0 : QString()});
            ligne(qPrintable(QStringLiteral("delai des deux cotes, %1").arg(choix)), "delai", "delai", b,
                  question("délai du rappel"),
                  {v ? "1   1    30         " : "1   1    90         ", m0, m1, h0, v ? o0 : QString()});
            ligne(qPrintable(QStringLiteral("modele des deux cotes, %1").arg(choix)), "modele", "modele", b,
                  question("modèle du message"), {p0, v ? salon : module, v ? vide : m1, h0, v ? o0 : QString()});
            ligne(qPrintable(QStringLiteral("heure des deux cotes, %1").arg(choix)), "heure", "heure", b,
                  question("temps standard"), {p0, m0, m1, v ? "07:12:19:030" : "07:12:19:045", v ? o0 : QString()});
        }
    }
    void finRelitLesReglages()
    {
        QFETCH(QString, hote);
        QFETCH(QString, salon);
        QFETCH(int, bouton);
        QFETCH(QString, question);
        QFETCH(QStringList, ecrit);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        // Preset so that any question the window asks is answered without a person.
        messages->bouton = bouton;
        QDir().mkpath(dossier_sms());
        QVERIFY(ouvre_sms(ctx));
        QVERIFY(ctx.parametres().ecrit(k_heure, QStringLiteral("07:12:19:020")).ok());
        // The module's own file object, as another program has.
        FichierEnreg module;
        // A second `FichierEnreg` on the same SMS settings file writes behind the window's back,
        // as another program would.
        QVERIFY(module.ouvre(dossier_sms() + sms::k_reglages, fiche_init20::longueur).ok());
        const auto ecrit_module = [&module](int k, const QString &t) {
            Enreg e(fiche_init20::longueur);
            e.setTexte(fiche_init20::i20_texte, t);
            QVERIFY(module.ecrit(k, e).ok());
        };
        ecrit_module(1100, QStringLiteral("1   1    60"));
        ecrit_module(1101, QStringLiteral("Rappel le #DAT# a #H"));
        ecrit_module(1102, QStringLiteral("EU#"));

        // The constructor reads the settings now, so every write after this point is an outside
        // change.
        pemoutils w(ctx);
        QCOMPARE(w.Text1->text(), QStringLiteral("60"));
        if (hote == QLatin1String("actif"))
            ecrit_module(1100, QStringLiteral("0   1    60"));
        else if (hote == QLatin1String("jour"))
            ecrit_module(1100, QStringLiteral("1   2    60"));
        else if (hote == QLatin1String("delai"))
            ecrit_module(1100, QStringLiteral("1   1    90"));
        else if (hote == QLatin1String("modele"))
            ecrit_module(1101, QStringLiteral("Rappel du #DAT# a #H"));
        else if (hote == QLatin1String("aiguille"))
            QVERIFY(
                Parametres(ctx.fichiers, {}).ecrit(k_horl, QStringLiteral("0    |H|255          +|M|12640511")).ok());
        else
            QVERIFY(Parametres(ctx.fichiers, {}).ecrit(k_heure, QStringLiteral("07:12:19:045")).ok());
        if (salon == QLatin1String("actif")) {
            clic(w.Check1);
        } else if (salon == QLatin1String("jour")) {
            // Index 3 puts "3" at character 4 of record 1100.
            w.Combo3->setCurrentIndex(3);
        } else if (salon == QLatin1String("delai")) {
            w.Text1->selectAll();
            QTest::keyClicks(w.Text1, QStringLiteral("30"));
        } else if (salon == QLatin1String("modele")) {
            w.Text2->setPlainText(QStringLiteral("Salon #DAT#"));
        } else if (salon == QLatin1String("ouverture")) {
            // Index 8 gives "08" as the opening hour.
            w.Combo1[0]->setCurrentIndex(8);
        } else if (salon == QLatin1String("heure")) {
            w.Combo2->setEditText(QStringLiteral("030"));
        } else if (salon == QLatin1String("face")) {
            clic(w.Image1[4]);
        }
        clic(w.command1);
        // The window is hidden after "Fin" whichever reply was given.
        QVERIFY(!w.isVisible());
        QCOMPARE(messages->textes, question.isEmpty() ? QStringList() : QStringList{question});
        // Read through the outside file object so that the values seen are those on disk.
        const auto enreg = [&module](int k) { return module.lit(k)->texte(fiche_init20::i20_texte); };
        QCOMPARE(QStringList({enreg(1100), enreg(1101), enreg(1102), lit_parametre_brut(ctx, k_heure),
                              lit_parametre_brut(ctx, k_horl)}),
                 ecrit);
    }

    // Reminder settings that would not be kept cannot be typed: without the
    // SMS folder, or when they cannot be read, the SMS controls are greyed and
    // one line says why. The weekday offsets, parameters of the book, and the
    // help page stay; "Fin" saves the rest and writes nothing in the folder.
    void smsIndisponible_data()
    {
        QTest::addColumn<bool>("dossier");
        QTest::addColumn<QString>("avis");
        QTest::newRow("no SMS folder") << false
                                       << QStringLiteral("Le dossier SMS «\u00A0%1\u00A0» ne peut pas être ouvert.");
        QTest::newRow("settings unreadable") << true << QStringLiteral("Les réglages SMS ne peuvent pas être lus.");
    }
    void smsIndisponible()
    {
        QFETCH(bool, dossier);
        QFETCH(QString, avis);
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        // `motif` names the SMS settings file, so only reads of that file can fail.
        pannes->motif = sms::k_reglages;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        if (dossier)
            QDir().mkpath(dossier_sms());
        QCOMPARE(ouvre_sms(ctx), dossier);
        const QByteArray reglages = d.lit(QStringLiteral("trelvo/") + sms::k_reglages);
        // Reads fail only while the window is built, so only its initial load is affected.
        pannes->lecture_en_panne = true;
        pemoutils w(ctx);
        pannes->lecture_en_panne = false;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // %1 is the folder, in the line that names it.
        QCOMPARE(w.avis_sms->text(), QString(avis).replace(QStringLiteral("%1"), dossier_sms()));
        QVERIFY(w.avis_sms->isVisible());
        for (QWidget *c : std::initializer_list<QWidget *>{w.Check1, w.Combo3, w.Text1, w.Text2})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QVERIFY(w.g1->isEnabled());
        QVERIFY(w.Image2->isEnabled());
        // A click on the disabled box must not tick it.
        clic(w.Check1);
        QVERIFY(!w.Check1->isChecked());
        saisit_decalage(w, 1, QStringLiteral("-1"), true);
        w.Combo1[0]->setCurrentIndex(8);
        clic(w.command1);
        QVERIFY(!w.isVisible());
        QCOMPARE(valeur_brute(d, "PEMRO:HEURE"), rempli("08:12:19:020"));
        // "-1" in column 1 is stored as the second pair: "0 " + "-1" + "0 " × 5.
        QCOMPARE(valeur_brute(d, "DCA:JOUR:PLA"), rempli("0 -10 0 0 0 0 "));
        // Without the folder, "Fin" creates no SMS folder.
        QCOMPARE(d.existe(QStringLiteral("trelvo")), dossier);
        QCOMPARE(d.lit(QStringLiteral("trelvo/") + sms::k_reglages), reglages);
        // The salon was told only that the settings cannot be read.
        QCOMPARE(messages->textes.size(), dossier ? 1 : 0);
    }

    void annulationDUnRendezVous()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_agenda(d);
        // Collaborator 1 chooses the appointment file `qo_r0001.wdo` read below.
        ctx.num_collab = 1;
        QVERIFY(ctx.ouvre_rv().ok());
        const QDate jour(2015, 3, 5);
        ajoute_rv(1, jour, QStringLiteral("09H30"), QStringLiteral("10H15"), QStringLiteral("Coupe"), 0);
        // This appointment's key is later set to dashes, which marks it as already cleared, so the
        // list leaves it out.
        const int efface = ajoute_rv(1, jour, QStringLiteral("11H00"), QStringLiteral("11H30"), QStringLiteral("x"), 0);
        const int blanc =
            ajoute_rv(1, jour, QStringLiteral("14H00"), QStringLiteral("15H00"), QStringLiteral("Soin"), 0);
        // The first appointment has a queued reminder, as has another one.
        QDir().mkpath(dossier_sms());
        // The same key is written into the first appointment's `rv_cle_sms` field, which links
        // that appointment to this queued reminder.
        const QString cle_sms = QStringLiteral("0611223344150305") + QStringLiteral("0930");
        auto ligne = [](const QString &cle) { return QString(49, u' ') + cle; };
        QVERIFY(ajoute_sms(ctx, ligne(cle_sms)).ok());
        QVERIFY(ajoute_sms(ctx, ligne(QStringLiteral("06112233441503051100"))).ok());
        {
            FichierEnreg &f = ctx.fichiers.rv;
            const auto change = [&f](int k, ChampTexte champ, const QString &t) {
                Enreg e = *f.lit(k);
                e.setTexte(champ, t);
                QVERIFY(f.ecrit(k, e).ok());
            };
            // Record numbers are one more than the index that `ajoute_rv` returns, and record k
            // starts at byte (k-1)×512.
            change(2, fiche_rv::rv_cle_sms, cle_sms);
            change(efface + 1, fiche_rv::rv_cle, QStringLiteral("----------"));
            change(blanc + 1, fiche_rv::rv_cle, QString());
        }
        // Snapshot taken after the setup writes, so any later change comes from the window.
        const QByteArray avant = d.lit(QStringLiteral("qo_r0001.wdo"));

        pemoutils w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The list stays hidden until `Image3` is clicked.
        QVERIFY(w.List1->isHidden());
        clic(w.Image3);
        QVERIFY(w.List1->isVisible());
        const QAbstractItemModel *lignes = w.List1->model();
        QCOMPARE(lignes->rowCount(), 2);
        QVERIFY(lignes->index(0, 0).data().toString().startsWith(QStringLiteral("150305:09H30:10H15  Coupe")));
        QVERIFY(lignes->index(1, 0).data().toString().startsWith(QString(20, u' ') + QStringLiteral("Soin")));

        auto double_clic_ligne = [&w](int ligne) {
            const QRect r = w.List1->visualRect(w.List1->model()->index(ligne, 0));
            double_clic(w.List1->viewport(), r.center());
        };
        messages->bouton = k_annuler;
        // With Annuler, the appointment file must stay byte for byte as it was.
        double_clic_ligne(0);
        // The question names the appointment by its day, start and text.
        QCOMPARE(messages->textes.last(),
                 QStringLiteral("Confirmez l'annulation du rendez vous du 05/03/2015 à 09H30 «\u00A0Coupe\u00A0» ?"));
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")), avant);

        messages->bouton = k_valider;
        double_clic_ligne(0);
        const QByteArray apres = d.lit(QStringLiteral("qo_r0001.wdo"));
        QCOMPARE(apres.size(), avant.size());
        // Cancelling writes 20 dashes over the key at the start of record 2.
        QCOMPARE(apres.mid(512, 20), QByteArray(20, '-'));
        // Only those 20 bytes differ, so the rest of the file keeps its bytes.
        QCOMPARE(apres.mid(532), avant.mid(532)); // only the key changed, the count too stays
        // The cancelled appointment leaves the shown list at once.
        QCOMPARE(lignes->rowCount(), 1);
        // Its reminder is cancelled, the other one stays queued.
        const QByteArray file = d.lit(QStringLiteral("trelvo/wmesanev.wdo"));
        // Queue record 2 is overwritten with "**" and spaces, while record 3 at byte 1024 still
        // holds the other reminder's key.
        QCOMPARE(file.mid(512, 502), QByteArray("**").leftJustified(502, ' '));
        QCOMPARE(file.mid(1024 + 49, 20), QByteArray("06112233441503051100"));

        // The blank key is cancelled the same way.
        double_clic_ligne(0);
        // Three questions in all: the refused one, the confirmed one, and this one.
        QCOMPARE(messages->textes.size(), 3);
        QCOMPARE(messages->textes.last(),
                 QStringLiteral("Confirmez l'annulation du rendez vous sans date «\u00A0Soin\u00A0» ?"));
        // The blank-keyed appointment is record 4, at 3×512, and gets the same dashes.
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")).mid(3 * 512, 20), QByteArray(20, '-'));
        QCOMPARE(lignes->rowCount(), 0);
    }

    // Every text shows whole within its control, and the list of records, once
    // shown, covers no other control.
    void textesEntiers()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_agenda(d);
        ctx.num_collab = 1;
        QVERIFY(ctx.ouvre_rv().ok());
        ajoute_rv(1, QDate(2015, 3, 5), QStringLiteral("09H30"), QStringLiteral("10H15"), QStringLiteral("Coupe"), 0);
        pemoutils w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clic(w.Image3);
        QVERIFY(w.List1->isVisible());
        for (const QLabel *l : w.findChildren<QLabel *>()) {
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            // The text's bounding rectangle is measured with the label's own alignment and word
            // wrap, and must fit within its contents rectangle.
            const QRect r = QFontMetrics(l->font()).boundingRect(
                l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
            QVERIFY2(l->contentsRect().contains(r), qPrintable(l->objectName() + u' ' + l->text()));
        }
        // Only direct children are checked, since those share the list's coordinate system.
        for (const QWidget *c : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (c == w.List1 || !c->isVisible() || !c->geometry().intersects(w.List1->geometry()))
                continue;
            // Only a frame drawn around the whole list may hold it.
            QVERIFY2(dynamic_cast<const forme *>(c) && c->geometry().contains(w.List1->geometry()),
                     qPrintable(c->objectName()));
        }
        QVERIFY(messages->textes.isEmpty());
    }

    // The help page lies on the site named by "TRELVO:AIDE" when the parameter
    // file holds that key, on the maker's site otherwise; the window only reads it.
    void pageDAide_data()
    {
        QTest::addColumn<QString>("site"); // null: no key
        QTest::addColumn<QString>("adresse");
        const QString page = QStringLiteral("/Trelvo/aide_cai_00001.htm");
        const QString defaut = QStringLiteral("https://www.pladox.fr") + page;
        QTest::newRow("sans cle") << QString() << defaut;
        QTest::newRow("site") << "https://aide.example.org"
                              << "https://aide.example.org" + page;
        // Only the scheme, host and port are kept: a trailing slash, path or query is dropped, and
        // a missing scheme becomes https.
        QTest::newRow("barre finale") << "http://aide.example.org/"
                                      << "http://aide.example.org" + page;
        QTest::newRow("sans schema") << "aide.example.org"
                                     << "https://aide.example.org" + page;
        QTest::newRow("port") << "http://192.168.1.5:8080"
                              << "http://192.168.1.5:8080" + page;
        QTest::newRow("chemin ignore") << "https://aide.example.org/sav?x=1"
                                       << "https://aide.example.org" + page;
        // Blank text, a scheme without a host, a scheme other than http or https, or text that
        // cannot be parsed falls back to the default site.
        QTest::newRow("blanc") << "   " << defaut;
        QTest::newRow("sans hote") << "https://" << defaut;
        QTest::newRow("autre schema") << "ftp://aide.example.org" << defaut;
        QTest::newRow("illisible") << "http://aide example" << defaut;
    }
    void pageDAide()
    {
        QFETCH(QString, site);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        if (!site.isNull())
            QVERIFY(ctx.parametres().ecrit(QStringLiteral("TRELVO:AIDE"), site).ok());
        pemoutils w(ctx);
        QList<QUrl> ouvertes;
        // Replacing `ouvre_adresse` means no browser is launched; each requested URL is recorded
        // instead.
        w.ouvre_adresse = [&ouvertes](const QUrl &u) {
            ouvertes << u;
            return true;
        };
        const QByteArray avant = d.lit(QStringLiteral("WPEMR_IA.WDO"));
        clic(w.Image2);
        QCOMPARE(ouvertes.size(), 1);
        QTEST(ouvertes.first().toString(), "adresse");
        QVERIFY(messages->textes.isEmpty());
        // Opening help writes nothing to the parameter file.
        QCOMPARE(d.lit(QStringLiteral("WPEMR_IA.WDO")), avant);
        clic(w.command1);
        // "Fin" leaves `TRELVO:AIDE` as it was given, or still absent.
        QCOMPARE(valeur_brute(d, "TRELVO:AIDE"), site.isNull() ? QByteArray() : rempli(site.toLatin1()));
    }

    // No browser could open the help page: the salon is told so, the page's
    // address standing in the box's field to be copied and opened elsewhere.
    void pageDAideInaccessible()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        pemoutils w(ctx);
        w.show();
        // A failing opener makes the window report the failure instead of opening a page.
        w.ouvre_adresse = [](const QUrl &) { return false; };
        clic(w.Image2);
        // After the "|" in the collected text comes the page's address, given separately from the
        // message itself.
        QCOMPARE(messages->textes,
                 QStringList{QStringLiteral("La page d'aide ne peut pas être ouverte\u00A0: aucun navigateur n'a pu "
                                            "être lancé. Son adresse\u00A0:|"
                                            "https://www.pladox.fr/Trelvo/aide_cai_00001.htm")});
        // The failure leaves the settings window open.
        QVERIFY(w.isVisible());
    }

    // The standard length is a whole number of minutes from 1 to 800, typed in
    // at most the three characters it is stored in: anything else is refused at
    // "Fin" with a message, the window staying on what was typed and nothing
    // stored.
    void dureeStandard_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("montre");
        QTest::addColumn<QByteArray>("stocke"); // empty: refused
        QTest::newRow("800") << "800"
                             << "800" << QByteArray("07:12:19:800");
        QTest::newRow("1") << "1"
                           << "1" << QByteArray("07:12:19:1  ");
        // A leading blank is accepted and stored as typed.
        QTest::newRow("blanc devant") << " 45"
                                      << " 45" << QByteArray("07:12:19: 45");
        // The list's text box takes at most three characters, so "1000" becomes "100" as it is
        // typed.
        QTest::newRow("coupee a la saisie") << "1000"
                                            << "100" << QByteArray("07:12:19:100");
        QTest::newRow("lettres") << "abc"
                                 << "abc" << QByteArray();
        QTest::newRow("vide") << ""
                              << "" << QByteArray();
        QTest::newRow("zero") << "0"
                              << "0" << QByteArray();
        QTest::newRow("801") << "801"
                             << "801" << QByteArray();
        QTest::newRow("decimale") << "2.5"
                                  << "2.5" << QByteArray();
        QTest::newRow("negative") << "-5"
                                  << "-5" << QByteArray();
    }
    void dureeStandard()
    {
        QFETCH(QString, tape);
        QFETCH(QString, montre);
        QFETCH(QByteArray, stocke);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        pemoutils w(ctx);
        int retours = 0;
        // `au_retour` counts returns to the caller; a refused "Fin" must not call it.
        w.au_retour = [&retours] { ++retours; };
        w.show();
        // `tape_liste` types into the editable list.
        tape_liste(w.Combo2, tape);
        QCOMPARE(w.Combo2->currentText(), montre);
        clic(w.command1);
        if (!stocke.isEmpty()) {
            QVERIFY(messages->textes.isEmpty());
            QVERIFY(!w.isVisible());
            QCOMPARE(valeur_brute(d, "PEMRO:HEURE"), rempli(stocke));
            return;
        }
        QCOMPARE(messages->textes, QStringList{QStringLiteral("Le temps standard pour un rendez-vous doit être un "
                                                              "nombre entier de minutes, de 1 à 800.")});
        QVERIFY(w.isVisible());
        QCOMPARE(retours, 0);
        QCOMPARE(w.Combo2->currentText(), montre);
        // The construction defaults are still there, unchanged by the refused "Fin".
        QCOMPARE(valeur_brute(d, "PEMRO:HEURE"), rempli("07:12:19:020"));
        // The clock record was never written, because the refusal comes before any write.
        QCOMPARE(valeur_brute(d, "PEMRO:HORL"), QByteArray()); // nothing else stored either
    }

    // In a folder that cannot be written, the default hours are shown and the
    // salon told that they could not be stored.
    void heuresParDefautNonStockees()
    {
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        // The folder refuses writes, so even the constructor's store of the defaults fails.
        pannes->lecture_seule = true;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        pemoutils w(ctx);
        QCOMPARE(w.Combo1[0]->currentText() + w.Combo1[1]->currentText() + w.Combo1[2]->currentText(),
                 QStringLiteral("07 heure12 heure19 heure"));
        // The message ends with the system's error text for the failed write.
        QCOMPARE(messages->textes,
                 QStringList{QStringLiteral("Le fichier «\u00A0WPEMR_IA.WDO\u00A0» ne peut pas être écrit\u00A0: "
                                            "Permission denied.")});
        // The parameter file is never created.
        QVERIFY(!d.existe(QStringLiteral("WPEMR_IA.WDO")));
    }

    // "Fin" cannot store everything: the salon is told, every parameter and SMS
    // setting keeps its bytes, and the window stays on what was typed, until
    // the salon leaves without saving or saves again once the disk is fine.
    void finEnEchec_data()
    {
        QTest::addColumn<QString>("motif");
        QTest::addColumn<bool>("lecture_seule");
        // `ecriture` picks which write fails (1, 2 or 4), and `partielle` makes it fail halfway
        // through.
        QTest::addColumn<int>("ecriture");
        QTest::addColumn<bool>("partielle");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("raison");
        // In the read-only row, the second "Fin" answers Valider to leaving without saving. In the
        // other rows, the disk is restored and the second "Fin" saves.
        QTest::addColumn<bool>("quitte");
        const QString plein = QStringLiteral("No space left on device");
        QTest::newRow("read-only folder, leaves") << QString() << true << 0 << false << "WPEMR_IA.WDO"
                                                  << "Permission denied" << true;
        QTest::newRow("first parameter, half written")
            << "WPEMR_IA" << false << 1 << true << "WPEMR_IA.WDO" << plein << false;
        QTest::newRow("second parameter") << "WPEMR_IA" << false << 2 << false << "WPEMR_IA.WDO" << plein << false;
        QTest::newRow("template, half written")
            << "winit20v" << false << 4 << true << "trelvo/winit20v.wdo" << plein << false;
    }
    void finEnEchec()
    {
        QFETCH(QString, motif);
        QFETCH(bool, quitte);
        DossierTravail d;
        QDir().mkpath(d.chemin(QStringLiteral("trelvo")));
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = motif;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        QVERIFY(ouvre_sms(ctx));
        {
            // This first save creates every record, so the later snapshots have bytes to compare.
            pemoutils w(ctx); // every setting stored once
            clic(w.command1);
        }
        const QByteArray parametres = d.lit(QStringLiteral("WPEMR_IA.WDO"));
        const QByteArray sms = d.lit(QStringLiteral("trelvo/winit20v.wdo"));
        QFETCH(bool, lecture_seule);
        QFETCH(int, ecriture);
        QFETCH(bool, partielle);
        pannes->lecture_seule = lecture_seule;
        // Failures are set only after the snapshots, so only the second window's save hits them.
        pannes->ecriture_en_echec = ecriture;
        pannes->ecriture_partielle = partielle;

        pemoutils w(ctx);
        int retours = 0;
        w.au_retour = [&retours] { ++retours; };
        w.show();
        w.Combo1[0]->setCurrentIndex(9);
        w.Check1->setChecked(true);
        w.Text2->setPlainText(QStringLiteral("Rappel de votre rendez-vous du #DAT# a #HEU#, le salon"));
        // Annuler to "Quitter sans enregistrer ?" keeps the window open on what was typed.
        messages->bouton = k_annuler;
        clic(w.command1);
        QFETCH(QString, fichier);
        QFETCH(QString, raison);
        // An SMS file is named by its full path in the message, the parameter file by its bare
        // name.
        const QString nom = fichier.startsWith(QLatin1String("trelvo")) ? d.chemin(fichier) : fichier;
        QCOMPARE(messages->textes,
                 QStringList{QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être écrit\u00A0: %2.\n\n"
                                            "Quitter sans enregistrer\u00A0?")
                                 .arg(nom, raison)});
        // Every file keeps its earlier bytes, even in the rows where a write stopped halfway.
        QCOMPARE(d.lit(QStringLiteral("WPEMR_IA.WDO")), parametres);
        QCOMPARE(d.lit(QStringLiteral("trelvo/winit20v.wdo")), sms);
        QVERIFY(w.isVisible());
        QCOMPARE(retours, 0);
        QCOMPARE(w.Combo1[0]->currentText(), QStringLiteral("09 heure"));

        if (quitte) {
            messages->bouton = k_valider;
        } else {
            pannes->ecriture_en_echec = 0;
            pannes->lecture_seule = false;
        }
        clic(w.command1);
        QVERIFY(!w.isVisible());
        QCOMPARE(retours, 1);
        if (quitte) {
            QCOMPARE(d.lit(QStringLiteral("WPEMR_IA.WDO")), parametres);
            QCOMPARE(d.lit(QStringLiteral("trelvo/winit20v.wdo")), sms);
        } else {
            QCOMPARE(valeur_brute(d, "PEMRO:HEURE"), rempli("09:12:19:020"));
            // Record 1100 starts at byte 1099×20, and its "1" is the on flag set by this window.
            QCOMPARE(d.lit(QStringLiteral("trelvo/winit20v.wdo")).mid(1099 * 20, 2), QByteArray("1 "));
            // A successful retry adds no message to the one from the failure.
            QCOMPARE(messages->textes.size(), 1);
        }
    }

    // Settings that could not be read when the window opened are shown with
    // their defaults but never saved over what the files hold, even once the
    // files read again; what was read is saved as usual.
    void nonLusNonEcrases_data()
    {
        QTest::addColumn<QString>("motif");
        QTest::newRow("SMS settings") << "winit20v";
        QTest::newRow("parameters") << "WPEMR_IA";
    }
    void nonLusNonEcrases()
    {
        QFETCH(QString, motif);
        DossierTravail d;
        QDir().mkpath(d.chemin(QStringLiteral("trelvo")));
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = motif;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        QVERIFY(ouvre_sms(ctx));
        {
            // The first window stores real values, so a second one that wrote its defaults would
            // change the files.
            pemoutils w(ctx);
            w.Combo1[0]->setCurrentIndex(8);
            w.Check1->setChecked(true);
            w.Text1->setText(QStringLiteral("120"));
            w.Text2->setPlainText(QStringLiteral("Rappel #DAT# #HEU#"));
            clic(w.command1);
        }
        const QByteArray parametres = d.lit(QStringLiteral("WPEMR_IA.WDO"));
        const QByteArray sms = d.lit(QStringLiteral("trelvo/winit20v.wdo"));

        // Only the second window's constructor sees the read failure; its save runs with reads
        // working again.
        pannes->lecture_en_panne = true;
        pemoutils w(ctx);
        pannes->lecture_en_panne = false;
        QCOMPARE(messages->textes.size(), 1);
        QVERIFY(messages->textes.first().contains(QStringLiteral("ne peut pas être lu")));
        w.show();
        clic(w.command1);
        QVERIFY(!w.isVisible());
        if (motif == QLatin1String("winit20v")) {
            // The unread SMS settings are not saved over.
            QCOMPARE(d.lit(QStringLiteral("trelvo/winit20v.wdo")), sms);
        } else {
            QCOMPARE(d.lit(QStringLiteral("WPEMR_IA.WDO")), parametres);
            // The opening hour saved by the first window is still 08, not the shown default of 07.
            QCOMPARE(valeur_brute(d, "PEMRO:HEURE"), rempli("08:12:19:020"));
        }
    }

    void boutonOutils()
    {
        DossierTravail d;
        prepare_agenda(d);
        pemro1 livre;
        ContexteLivre &ctx = livre.contexte();
        const auto messages = capture_messages(ctx);
        // The test fails if any step ends the program.
        ctx.sortie = [] { QFAIL("the program ended"); };
        QVERIFY(livre.chargement());
        livre.show();
        ctx.date_courante = QDateTime(QDate(2015, 3, 2), QTime(0, 0));
        livre.sel_onglet(0);

        // The tools button opens the settings window and hides the book.
        clic(livre.bt_out);
        // The window is looked for as the active window first, then among all top-level widgets.
        auto *w = qobject_cast<pemoutils *>(QApplication::activeWindow() ? QApplication::activeWindow() : nullptr);
        if (!w)
            for (QWidget *t : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<pemoutils *>(t))
                    w = p;
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(livre.isHidden());
        // `QPointer` becomes null once the window is deleted, which `QTRY_VERIFY` waits for.
        QPointer<pemoutils> garde(w);
        w->Combo1[0]->setCurrentIndex(8);
        clic(w->command1);
        QTRY_VERIFY(garde.isNull()); // the settings window is gone
        QVERIFY(livre.isVisible());
        // Opening hour 8, chosen through index 8 and saved by "Fin", reaches the book only because
        // the book reloads its settings.
        QCOMPARE(ctx.heure_debut, 8); // the book loaded afresh
        QCOMPARE(ctx.date_courante.date(), QDate(2015, 3, 2));
        QVERIFY(messages->textes.isEmpty());
    }
};

// `QTEST_MAIN` creates the `QApplication` that the widgets need and runs every private slot. The
// `.moc` include is required because `Q_OBJECT` is declared in this `.cpp` file.
QTEST_MAIN(TestPemoutils)
#include "tst_pemoutils.moc"
