// Renders the main window on a week with a few appointments and a week note to a
// PNG (PEMRO_CAPTURE names the file; a temporary file otherwise), and the note
// editor beside it (PEMRO_CAPTURE_NOTE).
#include <QtTest>

#include "agenda_support.h"
#include "book/pemro1.h"
#include "book/vue_semaine.h"
#include "entry/core/note_semaine.h"
#include "entry/saisnote.h"
#include "shared/globales.h"

class TestCaptureSemaine : public QObject
{
    Q_OBJECT
private slots:
    void capture()
    {
        DossierTravail d;
        prepare_agenda(d);
        const QDate lundi(2026, 3, 9);
        // Seven appointments across Monday to Saturday of one week, with two on Monday and two on
        // Wednesday.
        ajoute_rv(1, lundi, QStringLiteral("09H00"), QStringLiteral("10H30"),
                  QStringLiteral("Mme Durand\r\nCouleur + coupe"), 0xC0C0FF);
        ajoute_rv(1, lundi, QStringLiteral("14H00"), QStringLiteral("15H00"), QStringLiteral("M. Lefèvre"), 0xC0FFC0, 1);
        ajoute_rv(1, lundi.addDays(1), QStringLiteral("10H00"), QStringLiteral("11H00"),
                  QStringLiteral("Léa - brushing"), 0x80FFFF);
        ajoute_rv(1, lundi.addDays(2), QStringLiteral("08H30"), QStringLiteral("09H15"), QStringLiteral("Emma - frange"),
                  0xC0E0FF, 1);
        ajoute_rv(1, lundi.addDays(2), QStringLiteral("16H00"), QStringLiteral("18H00"),
                  QStringLiteral("Mme Moreau - mèches, soin"), 0xFFC0C0);
        ajoute_rv(1, lundi.addDays(4), QStringLiteral("11H00"), QStringLiteral("12H00"), QStringLiteral("Paul"),
                  0xC0FFFF);
        ajoute_rv(1, lundi.addDays(5), QStringLiteral("09H00"), QStringLiteral("12H00"),
                  QStringLiteral("Mariage Martin : chignons"), 0xFFC0FF, 1);
        {
            // The note goes through its own record file, opened with fiche_rv::longueur as the
            // record length; the braces end f before the window is built.
            FichierEnreg f;
            f.ouvre(QStringLiteral("qo_a0001.wdo"), fiche_rv::longueur);
            // note_semaine::cle(lundi) keys the note to the week's Monday; the same key is handed
            // to the editor below.
            note_semaine::ajoute(f, note_semaine::cle(lundi), QStringLiteral("Commander la couleur 6.34\r\nJeudi : formation"),
                                 note_semaine::fond_defaut, note_semaine::texte_defaut);
        }
        // The current date is the Thursday of that week (Monday + 3), at 9:00.
        g::date_courante = QDateTime(lundi.addDays(3), QTime(9, 0));

        pemro1 w;
        QVERIFY(w.chargement());
        // Both selectors get 1 before show, so the grab shows that selection rather than the page
        // the load opened on.
        w.sel_click_d(1);
        w.sel_onglet(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(50);
        QString chemin = qEnvironmentVariable("PEMRO_CAPTURE");
        if (chemin.isEmpty())
            chemin = d.chemin(QStringLiteral("week-view.png"));
        QVERIFY(w.grab().save(chemin));

        // g::cle_note is set before saisnote is constructed, so the editor is built for the Monday
        // note written above.
        g::cle_note = note_semaine::cle(lundi);
        saisnote n(&w);
        n.show();
        QVERIFY(QTest::qWaitForWindowExposed(&n));
        // A second environment variable names the editor's PNG; otherwise note.png goes in the
        // working folder.
        QString note = qEnvironmentVariable("PEMRO_CAPTURE_NOTE");
        if (note.isEmpty())
            note = d.chemin(QStringLiteral("note.png"));
        QVERIFY(n.grab().save(note));
    }
};

QTEST_MAIN(TestCaptureSemaine)
#include "tst_capture_semaine.moc"
