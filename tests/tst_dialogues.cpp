/*
 * Drives the program's modal dialogues under Qt Test: each slot first queues a callback with
 * sur_modale, then makes the blocking call to mini_97, date_97 or ch_coul that opens the dialogue.
 * The callback runs inside that dialogue's modal loop, where it checks sizes, texts and key
 * handling and then ends the dialogue with a button, a double click or a mouse press. Once the
 * call returns, the slot compares its answer with the expected one. Helpers look children up by
 * object name and click buttons, and init checks that no window was left open by a previous test.
 */
#include <QtTest>

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <functional>

#include "fenetres_support.h"
#include "shared/kit/ch_coul.h"
#include "shared/kit/date_97.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"
#include "testsupport.h"

namespace {

// Runs `action` on the modal window once it is shown.
void sur_modale(std::function<void(QWidget *)> action)
{
    // A zero-delay timer runs the lambda on the next event-loop turn, which happens inside the
    // dialogue's own modal loop, so sur_modale must be called before the blocking call that opens
    // the dialogue, and each call serves exactly one window.
    QTimer::singleShot(0, [action] {
        // Only a QDialog is accepted; any other modal widget gives null and the QVERIFY fails,
        // returning from the lambda before action runs.
        auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        action(w);
        if (w->isVisible()) { // a failed check must not leave the test waiting
            // done(0) comes before QFAIL because QFAIL returns from the lambda at once and would
            // leave the modal loop running.
            w->done(0);
            QFAIL("the window is still open");
        }
    });
}

template <class T>
T *enfant(QWidget *w, const char *nom)
{
    // findChild searches at every depth by object name; on a miss a warning names the child and
    // null is returned.
    T *e = w->findChild<T *>(QLatin1String(nom));
    if (!e)
        qWarning("missing %s", nom);
    return e;
}

void clic(QWidget *w, const char *bouton)
{
    // Left click at the centre of the button found by name.
    QTest::mouseClick(enfant<QPushButton>(w, bouton), Qt::LeftButton);
}

QWidget *cases(QCalendarWidget *calendrier)
{
    // The day grid is the calendar's internal QTableView; mouse events for its cells are handled
    // by its viewport, whose coordinates match the cells, so clicks go there rather than to the
    // view.
    return calendrier->findChild<QTableView *>()->viewport();
}

} // namespace

class TestDialogues : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row; a modal window still up means an earlier
    // callback did not close its dialogue.
    void init() { QVERIFY(!QApplication::activeModalWidget()); }

    // mini_97 ------------------------------------------------------------

    void message_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("retour"); // the hidden field's text, trimmed
        // With mode 4, btc(2) answers 6 and btc(3) answers 7, and the whole text is the message.
        QTest::newRow("oui") << 4 << "Confirmez ?"
                             << "btc(2)" << 6 << "Confirmez ?"
                             << "";
        QTest::newRow("non") << 4 << "Confirmez ?"
                             << "btc(3)" << 7 << "Confirmez ?"
                             << "";
        // Text after the first bar is hidden, trimmed and given back, keeping later bars:
        // "Message|  défaut a|b  " shows "Message" and returns "défaut a|b".
        QTest::newRow("defaut cache") << 0 << "Message|  défaut a|b  "
                                      << "btc(2)" << 6 << "Message"
                                      << "défaut a|b";
        // Without a bar nothing is hidden, and the markup stays literal because the label is plain
        // text.
        QTest::newRow("sans barre <b>") << 0 << "<b>x</b>"
                                        << "btc(2)" << 6 << "<b>x</b>"
                                        << "";
    }
    void message()
    {
        QFETCH(int, mode);
        QFETCH(QString, texte);
        QFETCH(QString, bouton);
        QFETCH(int, reponse);
        QFETCH(QString, message);
        QFETCH(QString, retour);
        DossierTravail dossier;
        // vu proves that the callback ran; if the dialogue never opened, the slot fails at
        // QVERIFY(vu).
        bool vu = false;
        sur_modale([&](QWidget *w) {
            vu = true;
            QCOMPARE(w->size(), QSize(368, 277));
            auto *label = enfant<QLabel>(w, "Label1");
            QCOMPARE(label->text(), message);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!enfant<QPlainTextEdit>(w, "Text1")->isVisible());
            QCOMPARE(enfant<QPushButton>(w, "btc(2)")->geometry(), QRect(270, 178, 73, 73));
            QCOMPARE(enfant<QPushButton>(w, "btc(3)")->geometry(), QRect(20, 178, 73, 73));
            // A message that only informs (mode 0) has Valider alone, at its place.
            QVERIFY(enfant<QPushButton>(w, "btc(2)")->isVisible());
            // Annuler (btc(3)) is shown only for a non-zero mode, while Valider keeps the same
            // geometry either way.
            QCOMPARE(enfant<QPushButton>(w, "btc(3)")->isVisible(), mode != 0);
            QCOMPARE(enfant<QLabel>(w, "Image1(2)")->size(), QSize(117, 82));
            QCOMPARE(enfant<QLabel>(w, "ccb(7)")->geometry(), ecran::geo(180, 3975, 5160, 180));
            // Escape, Return and close() must all leave the window open (checked just after), so
            // only a button click can answer.
            QTest::keyClick(w, Qt::Key_Escape);
            QTest::keyClick(w, Qt::Key_Return);
            w->close();
            QVERIFY(w->isVisible());
            clic(w, qPrintable(bouton));
        });
        ContexteLivre ctx;
        // Blocks in the modal loop until the callback clicks the row's button.
        const mini_97::Reponse r = mini_97::ouvre(ctx, nullptr, mode, texte);
        QVERIFY(vu);
        QCOMPARE(r.bouton, reponse);
        QCOMPARE(r.texte, retour);
    }

    // A long message (a failure and the reminders it leaves cancelled) is shown
    // whole: the box grows, the buttons below the text.
    void message_long()
    {
        DossierTravail dossier;
        const QString texte = QStringLiteral("Le fichier « wmesanev.wdo » ne peut pas être écrit : disque plein.\n\n"
                                             "Le message du 13/12/2015 à 08:30 au 0611223344, annulé, ne peut pas "
                                             "être remis en file : il ne partira pas.\n\nQuitter sans enregistrer ?");
        bool vu = false;
        sur_modale([&](QWidget *w) {
            vu = true;
            auto *label = enfant<QLabel>(w, "Label1");
            QCOMPARE(label->text(), texte);
            // The wrapped text's height at the label's width is no more than the label's height,
            // so no line is cut.
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
            // Taller than the fixed 277 pixels of a short message.
            QVERIFY(w->height() > 277);
            for (const char *nom : {"btc(2)", "btc(3)"}) {
                auto *b = enfant<QPushButton>(w, nom);
                // Each button starts below the label and lies wholly inside the window.
                QVERIFY(b->y() > label->geometry().bottom());
                QVERIFY(w->rect().contains(b->geometry()));
            }
            clic(w, "btc(2)");
        });
        ContexteLivre ctx;
        QCOMPARE(mini_97::ouvre(ctx, nullptr, 4, texte).bouton, mini_97::reponse_valider);
        QVERIFY(vu);
    }

    void saisie()
    {
        DossierTravail dossier;
        sur_modale([](QWidget *w) {
            // The input box is 100 pixels taller than the message box (377 against 277), and both
            // buttons move down by the same 100 (y 178 to 278).
            QCOMPARE(w->size(), QSize(368, 377));
            QCOMPARE(enfant<QLabel>(w, "Label1")->text(), QStringLiteral("a"));
            auto *champ = enfant<QPlainTextEdit>(w, "Text1");
            QVERIFY(champ->isVisible());
            QCOMPARE(champ->geometry(), ecran::geo(300, 2340, 4815, 1215));
            QCOMPARE(champ->toPlainText(), QStringLiteral("b|c"));
            // The field has focus as soon as the box opens, and btc(2) never takes focus.
            QVERIFY(champ->hasFocus());
            QCOMPARE(enfant<QPushButton>(w, "btc(2)")->geometry(), QRect(270, 278, 73, 73));
            QCOMPARE(enfant<QPushButton>(w, "btc(3)")->geometry(), QRect(20, 278, 73, 73));
            QCOMPARE(enfant<QLabel>(w, "ccb(2)")->pos(), QPoint(356, 365));
            QVERIFY(enfant<QPushButton>(w, "btc(2)")->focusPolicy() == Qt::NoFocus);
            // Enter, Escape, Tab and Ctrl+letter type a space; Backspace erases.
            QTest::keyClick(champ, Qt::Key_Return);
            QTest::keyClick(champ, Qt::Key_Escape);
            QTest::keyClick(champ, Qt::Key_Tab);
            QTest::keyClick(champ, Qt::Key_J, Qt::ControlModifier);
            QTest::keyClicks(champ, QStringLiteral("dx"));
            QTest::keyClick(champ, Qt::Key_Backspace);
            QVERIFY(w->isVisible());
            QVERIFY(champ->hasFocus());
            // Four keys gave four spaces, and "dx" less one Backspace left "d": "b|c" + 4 spaces +
            // "d".
            QCOMPARE(champ->toPlainText(), QStringLiteral("b|c    d"));
            // A pasted line break becomes a space as well.
            auto *mime = new QMimeData;
            mime->setText(QStringLiteral("1\r\n2"));
            // The clipboard takes ownership of the QMimeData, so it is not deleted here.
            QApplication::clipboard()->setMimeData(mime);
            champ->paste();
            // CR and LF each become a space, so "1\r\n2" pastes as "1  2".
            QCOMPARE(champ->toPlainText(), QStringLiteral("b|c    d1  2"));
            // Ctrl+A selects the whole text, which what is typed next replaces.
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            // Unlike Ctrl+J, Ctrl+A types nothing and leaves the text unchanged.
            QCOMPARE(champ->toPlainText(), QStringLiteral("b|c    d1  2"));
            QCOMPARE(champ->textCursor().selectedText(), QStringLiteral("b|c    d1  2"));
            QTest::keyClicks(champ, QStringLiteral("z"));
            QCOMPARE(champ->toPlainText(), QStringLiteral("z"));
            // Set directly so the check below sees trimming: "  x y  " answers "x y".
            champ->setPlainText(QStringLiteral("  x y  "));
            clic(w, "btc(2)");
        });
        ContexteLivre ctx;
        // Valider answers the trimmed field text.
        QCOMPARE(mini_97::saisie(ctx, nullptr, QStringLiteral("a"), QStringLiteral("b|c")), QStringLiteral("x y"));

        // Annuler answers nothing, whatever the field holds.
        sur_modale([](QWidget *w) {
            QCOMPARE(enfant<QPlainTextEdit>(w, "Text1")->toPlainText(), QStringLiteral("Durand"));
            clic(w, "btc(3)");
        });
        // The initial text is shown in the field, but Annuler gives std::nullopt.
        QCOMPARE(mini_97::saisie(ctx, nullptr, QStringLiteral("Nom ?"), QStringLiteral("Durand")), std::nullopt);
        // Valider on blanks answers an empty text.
        sur_modale([](QWidget *w) { clic(w, "btc(2)"); });
        // Blanks trim to an empty QString, which is a different answer from std::nullopt.
        QCOMPARE(mini_97::saisie(ctx, nullptr, QStringLiteral("Nom ?"), QStringLiteral("    ")), QString());
        // The field takes no more than the caller's limit, typed or pasted.
        sur_modale([](QWidget *w) {
            auto *champ = enfant<QPlainTextEdit>(w, "Text1");
            QTest::keyClicks(champ, QStringLiteral("xy"));
            QApplication::clipboard()->setText(QStringLiteral("123"));
            champ->paste();
            // With limit 4 and "abc" already there, only "x" of the typed "xy" fits and nothing of
            // the pasted "123".
            QCOMPARE(champ->toPlainText(), QStringLiteral("abcx"));
            clic(w, "btc(2)");
        });
        QCOMPARE(mini_97::saisie(ctx, nullptr, QStringLiteral("Nom ?"), QStringLiteral("abc"), 4),
                 QStringLiteral("abcx"));
    }

    void image_du_dossier()
    {
        DossierTravail dossier;
        QImage image(50, 40, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The image is written in PNG format under a .gif name, inside the folder given by
        // dossier.chemin.
        image.save(dossier.chemin(QStringLiteral("kx_img_024.gif")), "PNG");
        QSize taille;
        sur_modale([&](QWidget *w) {
            // The size is stored and compared after the call returns.
            taille = enfant<QLabel>(w, "Image1(2)")->size();
            clic(w, "btc(2)");
        });
        ContexteLivre ctx;
        QCOMPARE(mini_97::question(ctx, nullptr, 0, QStringLiteral("Bonjour")), mini_97::reponse_valider);
        // The label takes the file's own 50 by 40 size, not the 117 by 82 checked in message().
        QCOMPARE(taille, QSize(50, 40));
    }

    // Failures told to the salon: a file that cannot be read once for the life
    // of the book context, every failed write; a failed save asks whether to
    // leave without saving.
    void echecs()
    {
        ContexteLivre ctx;
        // Texts shown in ctx are collected in m->textes; m->bouton is set below before each
        // question, and its value decides the answer.
        auto m = capture_messages(ctx);
        const Echec lu{Echec::Quoi::lecture, QStringLiteral("qo_r0001.wdo"), QStringLiteral("Input/output error")};
        const Echec ecrit{Echec::Quoi::ecriture, QStringLiteral("qo_r0001.wdo"),
                          QStringLiteral("No space left on device")};
        mini_97::echec(ctx, nullptr, lu);
        mini_97::echec(ctx, nullptr, lu);
        mini_97::echec(ctx, nullptr, Echec{Echec::Quoi::ouverture, QStringLiteral("W_CAI038.WDO"), {}});
        mini_97::echec(ctx, nullptr, ecrit);
        mini_97::echec(ctx, nullptr, ecrit);
        // The same read failure given twice appears once. An opening failure with empty detail
        // ends in "erreur inconnue". Both write failures appear, and the texts use no-break spaces
        // inside the guillemets and before the colon.
        QCOMPARE(
            m->textes,
            QStringList(
                {QStringLiteral("Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être lu\u00A0: Input/output error."),
                 QStringLiteral(
                     "Le fichier «\u00A0W_CAI038.WDO\u00A0» ne peut pas être ouvert\u00A0: erreur inconnue."),
                 QStringLiteral(
                     "Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être écrit\u00A0: No space left on device."),
                 QStringLiteral(
                     "Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être écrit\u00A0: No space left on device.")}));
        m->textes.clear();
        m->bouton = mini_97::reponse_annuler;
        // Annuler keeps the program open (false), Valider leaves (true), and the question is the
        // write failure text followed by a blank line and the question.
        QVERIFY(!mini_97::quitte_sans_enregistrer(ctx, nullptr, ecrit));
        m->bouton = mini_97::reponse_valider;
        QVERIFY(mini_97::quitte_sans_enregistrer(ctx, nullptr, ecrit));
        QCOMPARE(m->textes.value(0),
                 QStringLiteral("Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être écrit\u00A0: No space left "
                                "on device.\n\nQuitter sans enregistrer\u00A0?"));
        // Another book context has been told nothing yet.
        ContexteLivre autre;
        auto m2 = capture_messages(autre);
        mini_97::echec(autre, nullptr, lu);
        // The read failure already told in ctx is told again here, so what has been told is
        // remembered per context.
        QCOMPARE(m2->textes.size(), 1);
    }

    // date_97 ------------------------------------------------------------

    void date_data()
    {
        QTest::addColumn<QString>("geste"); // how the day is answered
        QTest::addColumn<bool>("repond");
        QTest::newRow("annuler") << "btc(3)" << false;
        QTest::newRow("valider") << "btc(2)" << true;
        // "double" is no button name; the callback double-clicks the day instead of clicking.
        QTest::newRow("double clic") << "double" << true;
    }
    void date()
    {
        QFETCH(QString, geste);
        QFETCH(bool, repond);
        sur_modale([&](QWidget *w) {
            QCOMPARE(w->size(), QSize(473, 481));
            auto *calendrier = enfant<QCalendarWidget>(w, "MonthView1");
            QCOMPARE(calendrier->geometry(), QRect(18, 22, 432, 348));
            // Opens on today's page with today selected and the day label empty.
            QCOMPARE(calendrier->selectedDate(), QDate::currentDate());
            QCOMPARE(calendrier->monthShown(), QDate::currentDate().month());
            auto *jour = enfant<QLabel>(w, "Label1");
            QCOMPARE(jour->text(), QString());
            calendrier->setCurrentPage(2015, 3);
            // Point from cellule_calendrier for day 12 of the page just shown.
            const QPoint p = cellule_calendrier(calendrier, 12);
            if (geste == QLatin1String("double")) {
                QTest::mouseClick(cases(calendrier), Qt::LeftButton, {}, p);
                // The double click answers the day and ends the dialogue, so the callback returns
                // without a button and sur_modale finds the window hidden.
                QTest::mouseDClick(cases(calendrier), Qt::LeftButton, {}, p);
                return;
            }
            QTest::mouseClick(cases(calendrier), Qt::LeftButton, {}, p);
            QCOMPARE(calendrier->selectedDate(), QDate(2015, 3, 12));
            // Clicking a day names it in full in the label.
            QCOMPARE(jour->text(), QStringLiteral("Jeudi 12 mars 2015"));
            // Return in the grid, Escape and close() all leave the dialogue open until a button is
            // clicked.
            QTest::keyClick(calendrier->findChild<QTableView *>(), Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Escape);
            w->close();
            QVERIFY(w->isVisible());
            clic(w, qPrintable(geste));
        });
        ContexteLivre ctx;
        const date_97::Reponse r = date_97::ouvre(ctx, nullptr);
        // Valider or a double click answers the clicked day; Annuler answers std::nullopt.
        QCOMPARE(r, repond ? std::optional<QDate>(QDate(2015, 3, 12)) : std::nullopt);
    }

    // The day follows the page turned by the header's arrows, its year or its
    // month menu: the same day number, the month's last day when it is shorter;
    // the label names it and Valider answers it.
    void date_page_data()
    {
        QTest::addColumn<QDate>("depart"); // the day clicked first; none: today as opened
        QTest::addColumn<QStringList>("gestes");
        QTest::addColumn<QDate>("attendu");
        const QDate aujourdhui = QDate::currentDate();
        QTest::newRow("sans clic, deux mois")
            << QDate() << QStringList{"suivant", "suivant"} << aujourdhui.addMonths(2);
        // A shorter month clamps the day: from the 31st of January the next page gives the 28th,
        // or the 29th in a leap year.
        QTest::newRow("31 janvier, février") << QDate(2026, 1, 31) << QStringList{"suivant"} << QDate(2026, 2, 28);
        QTest::newRow("31 janvier, février bissextile")
            << QDate(2028, 1, 31) << QStringList{"suivant"} << QDate(2028, 2, 29);
        QTest::newRow("31 mars, février") << QDate(2026, 3, 31) << QStringList{"precedent"} << QDate(2026, 2, 28);
        // Two pages from December cross into the next year with the same day.
        QTest::newRow("décembre, deux mois")
            << QDate(2025, 12, 15) << QStringList{"suivant", "suivant"} << QDate(2026, 2, 15);
        QTest::newRow("année suivante") << QDate(2026, 1, 31) << QStringList{"annee"} << QDate(2027, 1, 31);
        // Moving the 29th of February to a non-leap year gives the 28th.
        QTest::newRow("29 février, année suivante") << QDate(2028, 2, 29) << QStringList{"annee"} << QDate(2029, 2, 28);
        // Choosing April in the month menu clamps the 31st to the 30th.
        QTest::newRow("menu des mois") << QDate(2026, 1, 31) << QStringList{"avril"} << QDate(2026, 4, 30);
    }
    void date_page()
    {
        QFETCH(QDate, depart);
        QFETCH(QStringList, gestes);
        QFETCH(QDate, attendu);
        sur_modale([&](QWidget *w) {
            auto *calendrier = enfant<QCalendarWidget>(w, "MonthView1");
            auto *jour = enfant<QLabel>(w, "Label1");
            if (depart.isValid()) {
                calendrier->setCurrentPage(depart.year(), depart.month());
                QTest::mouseClick(cases(calendrier), Qt::LeftButton, {}, cellule_calendrier(calendrier, depart.day()));
                QCOMPARE(calendrier->selectedDate(), depart);
            }
            for (const QString &g : std::as_const(gestes)) {
                if (g == QLatin1String("suivant") || g == QLatin1String("precedent")) {
                    // These object names are the ones Qt gives to the widgets in the calendar
                    // header.
                    QTest::mouseClick(enfant<QWidget>(w, g == QLatin1String("suivant") ? "qt_calendar_nextmonth"
                                                                                       : "qt_calendar_prevmonth"),
                                      Qt::LeftButton);
                } else if (g == QLatin1String("annee")) {
                    // The year button opens a spin box; Up and then Return raise the year by one.
                    QTest::mouseClick(enfant<QWidget>(w, "qt_calendar_yearbutton"), Qt::LeftButton);
                    auto *annee = enfant<QSpinBox>(w, "qt_calendar_yearedit");
                    QVERIFY(annee->isVisible());
                    QTest::keyClick(annee, Qt::Key_Up);
                    QTest::keyClick(annee, Qt::Key_Return);
                } else {
                    auto *mois = enfant<QToolButton>(w, "qt_calendar_monthbutton");
                    const QList<QAction *> actions = mois->menu()->actions();
                    // Finds the menu action whose lowercased text equals the gesture, such as
                    // "avril".
                    const auto a = std::find_if(actions.begin(), actions.end(),
                                                [&g](QAction *x) { return x->text().toLower() == g; });
                    QVERIFY(a != actions.end());
                    (*a)->trigger();
                }
            }
            QCOMPARE(calendrier->yearShown(), attendu.year());
            QCOMPARE(calendrier->monthShown(), attendu.month());
            QCOMPARE(calendrier->selectedDate(), attendu);
            // The label always matches ecran::date_longue; one row also checks the literal French
            // text.
            QCOMPARE(jour->text(), ecran::date_longue(attendu));
            if (attendu == QDate(2026, 2, 28))
                QCOMPARE(jour->text(), QStringLiteral("Samedi 28 février 2026"));
            clic(w, "btc(2)");
        });
        ContexteLivre ctx;
        // Valider answers the day that followed the page changes.
        QCOMPARE(date_97::ouvre(ctx, nullptr), std::optional<QDate>(attendu));
    }

    // ch_coul ------------------------------------------------------------

    void couleur_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QColor>("attendue");
        // Rows click near the centre of cell 1, cell n/3 (3 pixels right) and cell n-1 (3 pixels
        // up), each with a different mouse button, and expect that cell's colour.
        const int n = icc::nb_cases_hex();
        QTest::newRow("premier anneau") << icc::centre_case_hex(1) << int(Qt::LeftButton) << icc::couleur_case_hex(1);
        QTest::newRow("bouton droit") << icc::centre_case_hex(n / 3) + QPoint(3, 0) << int(Qt::RightButton)
                                      << icc::couleur_case_hex(n / 3);
        QTest::newRow("noir") << icc::centre_case_hex(n - 1) + QPoint(0, -3) << int(Qt::MiddleButton)
                              << icc::couleur_case_hex(n - 1);
        // A point in the white margin or in the corner answers white.
        QTest::newRow("marge blanche") << QPoint(198, 60) << int(Qt::LeftButton) << QColor(Qt::white);
        QTest::newRow("coin") << QPoint(1, 1) << int(Qt::LeftButton) << QColor(Qt::white);
    }
    void couleur()
    {
        QFETCH(QPoint, point);
        QFETCH(int, bouton);
        QFETCH(QColor, attendue);
        sur_modale([&](QWidget *w) {
            // Inner area 212 x 236 pixels inside a 3-pixel border.
            QCOMPARE(w->size(), QSize(218, 242));
            auto *image = enfant<QLabel>(w, "Picture1");
            QCOMPARE(image->geometry(), QRect(4, 4, 203, 197));
            // The picture sits at (4,4) inside a frame at (3,3), so its origin is (7,7) in the
            // window.
            QCOMPARE(image->mapTo(w, QPoint(0, 0)), QPoint(7, 7));
            QCOMPARE(image->parentWidget()->geometry(), QRect(3, 3, 212, 236));
            auto *consigne = enfant<QLabel>(w, "Label1");
            QCOMPARE(consigne->text(), QStringLiteral("Cliquez sur la couleur choisie"));
            // The instruction fits on a single line without being cut.
            QVERIFY(QFontMetrics(consigne->font()).horizontalAdvance(consigne->text()) <= consigne->width());
            // Keys and close() leave the window open; only the press below answers.
            QTest::keyClick(w, Qt::Key_Escape);
            QTest::keyClick(w, Qt::Key_Return);
            w->close();
            QVERIFY(w->isVisible());
            // A press alone, with no release, ends the dialogue.
            QTest::mousePress(image, Qt::MouseButton(bouton), {}, point);
        });
        ContexteLivre ctx;
        const qint32 r = ch_coul::ouvre(ctx, nullptr);
        // The answer is the colour's value given by ecran::valeur_couleur; for white this is also
        // checked as 0xFFFFFF.
        QCOMPARE(r, ecran::valeur_couleur(attendue));
        if (attendue == QColor(Qt::white))
            QCOMPARE(r, qint32(0xFFFFFF));
    }
};

// QTEST_MAIN supplies main, which creates a QApplication as widgets need and runs every private
// slot; the moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
