// Renders the main window on a day with a few appointments to a PNG
// (PEMRO_CAPTURE names the file; a temporary file otherwise).
#include <QtTest>

#include "agenda_support.h"
#include "book/pemro1.h"
#include "shared/globales.h"

class TestCaptureJour : public QObject
{
    Q_OBJECT
private slots:
    void capture()
    {
        // A temporary working folder; d.chemin builds paths inside it for the default PNG.
        DossierTravail d;
        prepare_agenda(d);
        const QDate jour(2026, 3, 10);
        // Five appointments spread over the morning and afternoon of one day; in two of the texts
        // \r\n starts a second line.
        ajoute_rv(1, jour, QStringLiteral("08H30"), QStringLiteral("09H15"),
                  QStringLiteral("Mme Durand\r\nCouleur + coupe"), 0xC0C0FF);
        ajoute_rv(1, jour, QStringLiteral("10H00"), QStringLiteral("11H00"),
                  QStringLiteral("M. Lefèvre - coupe homme"), 0xC0FFC0, 1);
        ajoute_rv(1, jour, QStringLiteral("11H15"), QStringLiteral("11H45"), QStringLiteral("Léa - brushing"),
                  0x80FFFF);
        ajoute_rv(1, jour, QStringLiteral("14H00"), QStringLiteral("15H30"),
                  QStringLiteral("Mme Moreau\r\nMèches, soin"), 0xFFC0C0);
        ajoute_rv(1, jour, QStringLiteral("16H30"), QStringLiteral("17H00"), QStringLiteral("Emma - frange"),
                  0xC0E0FF, 1);
        // The current date moves to the day the appointments were added on, at 9:00, before the
        // window loads.
        g::date_courante = QDateTime(jour, QTime(9, 0));

        pemro1 w;
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The short wait after exposure gives pending paint events time to run before the grab.
        QTest::qWait(50);
        QString chemin = qEnvironmentVariable("PEMRO_CAPTURE");
        if (chemin.isEmpty())
            chemin = d.chemin(QStringLiteral("day-view.png"));
        // QWidget::grab renders the window to a pixmap, and save picks the image format from the
        // .png suffix.
        QVERIFY(w.grab().save(chemin));
        QVERIFY(QFile::exists(chemin));
    }
};

QTEST_MAIN(TestCaptureJour)
#include "tst_capture_jour.moc"
