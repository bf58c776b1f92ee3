#include <QtTest>

#include "shared/magasins.h"
#include "testsupport.h"

class TestMagasins : public QObject
{
    Q_OBJECT
private slots:
    void parametreDansUnFichierVide()
    {
        DossierTravail d;
        ecrit_parametre("COUL_FERIE", "255");
        const QByteArray b = d.lit("WPEMR_IA.WDO");
        QCOMPARE(b.size(), 288);
        QCOMPARE(entier_le(b, 110), 1);
        QCOMPARE(b.left(110), QByteArray(110, '\0'));
        const QByteArray e = b.mid(144);
        QCOMPARE(e.left(106), QByteArray("255").leftJustified(106, ' '));
        QCOMPARE(e.mid(106, 12), QByteArray(12, '\0'));
        QCOMPARE(e.mid(118, 25), QByteArray("COUL_FERIE").leftJustified(25, ' '));
        QCOMPARE(e.at(143), '\0');
        QCOMPARE(lit_parametre("COUL_FERIE"), QStringLiteral("255"));
        QCOMPARE(lit_parametre("coul_ferie"), QString());
    }

    void parametreRemplaceEnPlace()
    {
        DossierTravail d;
        ecrit_parametre("PEMRO:HEURE", "07:12:19:020");
        ecrit_parametre("COUL_FERIE", "1");
        ecrit_parametre("PEMRO:HEURE", "  08:13:20:030 ");
        QCOMPARE(d.lit("WPEMR_IA.WDO").size(), 3 * 144);
        QCOMPARE(lit_parametre("PEMRO:HEURE"), QStringLiteral("08:13:20:030"));
        QCOMPARE(lit_parametre("COUL_FERIE"), QStringLiteral("1"));
    }

    // A parameter access made by an event handler while another one lets events
    // run must not disturb the outer access.
    void accesImbriques()
    {
        DossierTravail d;
        // A timer that fires at every chance the outer access gives to events.
        int appels = 0;
        QTimer t;
        t.setInterval(0);
        QObject::connect(&t, &QTimer::timeout, [&] {
            ++appels;
            ecrit_parametre("B", QString::number(appels));
        });
        t.start();
        ecrit_parametre("A", "1");
        t.stop();
        QVERIFY(appels >= 2);
        QCOMPARE(lit_parametre("A"), QStringLiteral("1"));
        QCOMPARE(lit_parametre("B"), QString::number(appels));
        QCOMPARE(entier_le(d.lit("WPEMR_IA.WDO"), 110), 2);
    }

    void intlogAbsentCreeLEnTete()
    {
        DossierTravail d;
        QCOMPARE(lit_intlog("PEMRO:NUMUSER"), QString());
        const QByteArray b = d.lit("W_intlog.wdo");
        QCOMPARE(b.size(), 256);
        QCOMPARE(b.left(124), QByteArray("#INIT#").leftJustified(124, ' '));
        QCOMPARE(entier_le(b, 124), 0);
        QCOMPARE(b.mid(128, 124), QByteArray(124, ' '));
        QCOMPARE(entier_le(b, 252), 0);
    }

    void intlogCleNormaliseeEtValeurComplete()
    {
        DossierTravail d;
        ecrit_intlog(" pemro:numuser ", "0003 Alice");
        QCOMPARE(lit_intlog("PEMRO:NUMUSER"), QStringLiteral("0003 Alice").leftJustified(40, ' '));
        const QByteArray b = d.lit("W_intlog.wdo");
        QCOMPARE(b.size(), 256); // the blank record 2 was reused
        QCOMPARE(entier_le(b, 124), 1);
        QCOMPARE(b.mid(128, 15), QByteArray("PEMRO:NUMUSER  "));
        QCOMPARE(b.mid(128 + 23, 40), QByteArray("0003 Alice").leftJustified(40, ' '));
        ecrit_intlog("PEMRO:RETOUR", QString(50, 'x'));
        QCOMPARE(lit_intlog("PEMRO:RETOUR"), QString(40, 'x'));
        QCOMPARE(entier_le(d.lit("W_intlog.wdo"), 124), 2);
    }

    void intlogEnTeteAbime()
    {
        DossierTravail d;
        QByteArray abime(3 * 128, 'z');
        abime[124] = char(0x7F); // a huge count in a header without its marker
        d.ecrit("W_intlog.wdo", abime);
        QCOMPARE(lit_intlog("PEMRO:NUMUSER"), QString());
        const QByteArray b = d.lit("W_intlog.wdo");
        QCOMPARE(b.left(6), QByteArray("#INIT#"));
        QCOMPARE(entier_le(b, 124), 0);
        QCOMPARE(b.mid(128, 124), QByteArray(124, ' '));
        QCOMPARE(b.size(), 3 * 128); // nothing else touched
        ecrit_intlog("PEMRO:NUMUSER", "0001 Zoé");
        QCOMPARE(lit_intlog("PEMRO:NUMUSER").trimmed(), QStringLiteral("0001 Zoé"));
    }
};

QTEST_MAIN(TestMagasins)
#include "tst_magasins.moc"
