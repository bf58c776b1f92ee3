/*
 * Checks the appointment time rules and the clock face geometry, table by table. Each _data slot
 * fills named columns, and QtTest feeds them row by row to the slot of the same name, which reads
 * them with QFETCH and checks them with QCOMPARE or QTEST. The time cases cover end and duration
 * arithmetic, refusals before saving, the record key format and the duration saved. The clock
 * cases cover hand tips, clicked hours and minutes and the parsed hand style. Slots share no
 * state: each builds its own inputs.
 */
#include <QtTest>

#include "entry/core/horloge.h"
#include "entry/core/temps_rv.h"
#include "shared/core/enreg.h"
#include "shared/core/rendez_vous.h"

// The time rules of the appointment window and the clock's geometry.
class TestTempsRv : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives start hour, start minute, typed duration and standard length, then the
    // duration and end that should come back. An empty, non-numeric or negative duration, or one
    // below the standard, becomes the standard. Above 800 it is held at 800, and a decimal loses
    // its fraction (30.4 gives 30). The end runs past midnight instead of wrapping: 23:30 plus 45
    // gives 24:15.
    void calculFin_data()
    {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("duree");
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("duree_sortie");
        QTest::addColumn<QString>("h_fin");
        QTest::addColumn<QString>("m_fin");
        QTest::newRow("09:15+20") << "09"
                                  << "15"
                                  << "20" << 20 << "20"
                                  << "09"
                                  << "35";
        QTest::newRow("09:50+20") << "09"
                                  << "50"
                                  << "20" << 20 << "20"
                                  << "10"
                                  << "10";
        QTest::newRow("minuit") << "23"
                                << "30"
                                << "45" << 20 << "45"
                                << "24"
                                << "15";
        QTest::newRow("trop court") << "10"
                                    << "00"
                                    << "10" << 20 << "20"
                                    << "10"
                                    << "20";
        QTest::newRow("vide") << "10"
                              << "00"
                              << "" << 20 << "20"
                              << "10"
                              << "20";
        QTest::newRow("lettres") << "10"
                                 << "00"
                                 << "abc" << 20 << "20"
                                 << "10"
                                 << "20";
        QTest::newRow("negatif") << "10"
                                 << "00"
                                 << "-30" << 20 << "20"
                                 << "10"
                                 << "20";
        QTest::newRow("minute tapee") << "10"
                                      << "07"
                                      << "20" << 20 << "20"
                                      << "10"
                                      << "27";
        // An empty minute counts as 00, so 10:00 plus 60 gives 11:00.
        QTest::newRow("minute vide") << "10"
                                     << ""
                                     << "60" << 20 << "60"
                                     << "11"
                                     << "00";
        // 800 minutes is 13 h 20, so 08:00 ends at 21:20. Any larger duration is cut to 800 and
        // ends at the same time.
        QTest::newRow("800 garde") << "08"
                                   << "00"
                                   << "800" << 20 << "800"
                                   << "21"
                                   << "20";
        QTest::newRow("plafond 800") << "08"
                                     << "00"
                                     << "5000" << 20 << "800"
                                     << "21"
                                     << "20";
        QTest::newRow("enorme") << "08"
                                << "00"
                                << "99999999999999" << 20 << "800"
                                << "21"
                                << "20";
        QTest::newRow("decimale") << "08"
                                  << "00"
                                  << "30.4" << 20 << "30"
                                  << "08"
                                  << "30";
        // The standard is a floor, not a fixed 20: 60 is below 90, so it is raised to 90, and
        // 09:00 ends at 10:30.
        QTest::newRow("standard 90") << "09"
                                     << "00"
                                     << "60" << 90 << "90"
                                     << "10"
                                     << "30";
    }
    void calculFin()
    {
        QFETCH(QString, h);
        QFETCH(QString, m);
        QFETCH(QString, duree);
        QFETCH(int, standard);
        // calcul_fin returns the duration it kept along with the end, so each row checks all
        // three.
        const auto f = temps_rv::calcul_fin(h, m, duree, standard);
        QTEST(f.duree, "duree_sortie");
        QTEST(f.heure, "h_fin");
        QTEST(f.minute, "m_fin");
    }
    void calculDuree()
    {
        // The result is end minus start in minutes, as text, with no floor or ceiling, so an
        // earlier end gives a negative count.
        QCOMPARE(temps_rv::calcul_duree("10", "00", "11", "15"), QStringLiteral("75"));
        QCOMPARE(temps_rv::calcul_duree("10", "00", "09", "30"), QStringLiteral("-30"));
        QCOMPARE(temps_rv::calcul_duree("10", "00", "10", "00"), QStringLiteral("0"));
        QCOMPARE(temps_rv::calcul_duree("23", "30", "24", "15"), QStringLiteral("45"));
        // Blank or non-numeric fields count as zero, so this is 00:00 to 01:00, which is 60.
        QCOMPARE(temps_rv::calcul_duree("", "", "01", "abc"), QStringLiteral("60"));
    }
    // An appointment read opens with the start and the end of its key, as the
    // day draws them, and its duration as stored, below the standard length
    // (20), above the window's limit (800) or at odds with its times alike;
    // without a stored duration, the minutes from start to end.
    void aLOuverture_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<int>("duree");
        QTest::addColumn<QStringList>("montre"); // start hour, start minute, end hour, end minute, duration
        // ligne saves repeating the newRow chain, and montre packs the five expected strings into
        // one list column.
        const auto ligne = [](const char *nom, const char *cle, int duree, QStringList montre) {
            QTest::newRow(nom) << QString::fromLatin1(cle) << duree << montre;
        };
        ligne("fin tapee, 10 minutes", "151214:08H05:08H15", 10, {"08", "05", "08", "15", "10"});
        ligne("sans duree", "151214:08H05:08H15", 0, {"08", "05", "08", "15", "10"});
        ligne("sans duree, apres minuit", "151214:23H30:24H15", 0, {"23", "30", "24", "15", "45"});
        ligne("fin et duree en desaccord", "151214:08H00:09H00", 45, {"08", "00", "09", "00", "45"});
        ligne("plus de 800 minutes", "151214:08H00:23H00", 900, {"08", "00", "23", "00", "900"});
        ligne("sans duree, fin avant", "151214:10H00:09H30", 0, {"10", "00", "09", "30", "-30"});
        ligne("duree negative", "151214:10H00:10H30", -5, {"10", "00", "10", "30", "-5"});
    }
    void aLOuverture()
    {
        QFETCH(QString, cle);
        QFETCH(int, duree);
        // Only the key and the duration are set on a blank record, so every time shown must come
        // from these two fields.
        Enreg e = fiche_rv::vierge();
        e.setTexte(fiche_rv::rv_cle, cle);
        e.setEntier(fiche_rv::rv_duree, duree);
        const temps_rv::Temps t = temps_rv::a_l_ouverture(RendezVous::depuis(e, 1));
        QTEST(QStringList({t.heure_debut, t.minute_debut, t.heure_fin, t.minute_fin, t.duree}), "montre");
    }
    // The end must lie after the start, by no more than 800 minutes: the
    // duration saved is the one the window shows.
    void refusHeures_data()
    {
        QTest::addColumn<QStringList>("heures"); // start hour, start minute, end hour, end minute
        QTest::addColumn<QString>("refus");      // empty when the times are taken
        const QString apres =
            QStringLiteral("Le rendez-vous finit à %1, pas après son début à %2.\n\nRien n'est enregistré.");
        const QString long_ = QStringLiteral("Le rendez-vous de %1 à %2 dure %3 minutes\u00A0: 800 au plus."
                                             "\n\nRien n'est enregistré.");
        QTest::newRow("5 minutes") << QStringList{"08", "00", "08", "05"} << QString();
        QTest::newRow("apres minuit") << QStringList{"23", "30", "24", "15"} << QString();
        QTest::newRow("800 minutes") << QStringList{"08", "00", "21", "20"} << QString();
        QTest::newRow("fin au debut") << QStringList{"09", "00", "09", "00"} << apres.arg("09H00", "09H00");
        QTest::newRow("fin avant") << QStringList{"16", "00", "15", "45"} << apres.arg("15H45", "16H00");
        // Fields are read as numbers, so " 9" and "5" become 09H05. That equals the end, so the
        // times are refused as not after the start.
        QTest::newRow("chiffres seuls") << QStringList{" 9", "5", "9", "05"} << apres.arg("09H05", "09H05");
        // 08:00 to 21:25 is 805 minutes, five over the limit, while 21:20 is accepted.
        QTest::newRow("805 minutes") << QStringList{"08", "00", "21", "25"} << long_.arg("08H00", "21H25", "805");
        // 09:60 would equal 10:00, yet the invalid minute is what gets reported: the field check
        // comes before the ordering check.
        QTest::newRow("texte d'abord") << QStringList{"10", "00", "09", "60"}
                                       << QStringLiteral("La minute de fin «\u00A060\u00A0» n'est pas valable\u00A0: "
                                                         "tapez un nombre de 0 à 59.\n\nRien n'est enregistré.");
    }
    void refusHeures()
    {
        QFETCH(QStringList, heures);
        QFETCH(QString, refus);
        // refus_heures gives an optional message, and value_or turns acceptance into the empty
        // string the rows expect.
        QCOMPARE(temps_rv::refus_heures(heures[0], heures[1], heures[2], heures[3]).value_or(QString()), refus);
    }
    void cle()
    {
        const QDate d(2015, 3, 5);
        // The key is the date as yymmdd, then start and end as hours H minutes, padded with two
        // blanks to 20 characters.
        QCOMPARE(temps_rv::cle_rv(d, "09", "30", "10", "15"), QStringLiteral("150305:09H30:10H15  "));
        // Each field is forced to two digits: 9 gains a leading zero, text and negatives give 00,
        // and 100 is held at 99.
        QCOMPARE(temps_rv::cle_rv(d, "9", "abc", "100", "-5"), QStringLiteral("150305:09H00:99H00  "));
        QCOMPARE(temps_rv::cle_rv(d, "23", "30", "24", "15").size(), 20);
        QCOMPARE(temps_rv::texte_cle(" 7"), QStringLiteral("07"));
        QCOMPARE(temps_rv::texte_cle("22\n"), QStringLiteral("22")); // two digits and a line feed are not two digits
        // Both values fit month × 31 + day: 1 × 31 + 5 = 36 and 12 × 31 + 31 = 403.
        QCOMPARE(temps_rv::jour_an(QDate(2015, 1, 5)), 36);
        QCOMPARE(temps_rv::jour_an(QDate(2015, 12, 31)), 403);
    }
    void dureeASauver()
    {
        // Unlike calcul_fin, only a value outside 0 to 800 falls back to the standard. Zero and
        // text give 0, and 44.5 gives 44.
        QCOMPARE(temps_rv::duree_a_sauver("801", 20), 20);
        QCOMPARE(temps_rv::duree_a_sauver("-5", 20), 20);
        QCOMPARE(temps_rv::duree_a_sauver("800", 20), 800);
        QCOMPARE(temps_rv::duree_a_sauver("0", 20), 0);
        QCOMPARE(temps_rv::duree_a_sauver("abc", 20), 0);
        QCOMPARE(temps_rv::duree_a_sauver("44.5", 20), 44);
    }
    void aiguilles_data()
    {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QPointF>("heures");
        QTest::addColumn<QPointF>("minutes");
        // Points are hand tips with the centre at (2515, 2520) and y growing downwards. The hour
        // hand is 1300 long (3815 − 2515) and the minute hand 1800 (2520 − 720).
        QTest::newRow("03:00") << "03"
                               << "00" << QPointF(3815, 2520) << QPointF(2515, 720);
        // 00 and 12 give the same tip, so the hour hand turns once every twelve hours.
        QTest::newRow("00:00") << "00"
                               << "00" << QPointF(2515, 1220) << QPointF(2515, 720);
        QTest::newRow("12:00") << "12"
                               << "00" << QPointF(2515, 1220) << QPointF(2515, 720);
        // The hour hand moves with the minutes: 9.5 × 30 = 285°, so x = 2515 + 1300 sin 285° ≈
        // 1259.3 and y = 2520 − 1300 cos 285° ≈ 2183.5.
        QTest::newRow("09:30") << "09"
                               << "30" << QPointF(1259.3, 2183.5) << QPointF(2515, 4320);
        QTest::newRow("15:45") << "15"
                               << "45" << QPointF(3716.1, 3017.5) << QPointF(715, 2520);
    }
    void aiguilles()
    {
        QFETCH(QString, h);
        QFETCH(QString, m);
        QFETCH(QPointF, heures);
        QFETCH(QPointF, minutes);
        const auto a = horloge::ajuste_heure(h, m);
        QVERIFY(a.has_value());
        // The 0.2 margin absorbs trigonometric rounding, and on failure the message prints the
        // point actually computed.
        QVERIFY2(qAbs(a->heures.x() - heures.x()) < 0.2 && qAbs(a->heures.y() - heures.y()) < 0.2,
                 qPrintable(QStringLiteral("%1,%2").arg(a->heures.x()).arg(a->heures.y())));
        QVERIFY2(qAbs(a->minutes.x() - minutes.x()) < 0.2 && qAbs(a->minutes.y() - minutes.y()) < 0.2,
                 qPrintable(QStringLiteral("%1,%2").arg(a->minutes.x()).arg(a->minutes.y())));
        // An hour this large yields no position at all rather than a point.
        QVERIFY(!horloge::ajuste_heure("99999999999", "00").has_value());
    }
    void heureCliquee()
    {
        // Open 07, close 19.
        QCOMPARE(horloge::heure_cliquee(3, 0, 7, 19), 7);
        // The second argument adds 12 when set, and the result is held between opening and
        // closing. So 3 becomes 7, 9 + 12 = 21 becomes 19, and 0 + 12 gives 12.
        QCOMPARE(horloge::heure_cliquee(10, 0, 7, 19), 10);
        QCOMPARE(horloge::heure_cliquee(0, 0, 7, 19), 7);
        QCOMPARE(horloge::heure_cliquee(0, 1, 7, 19), 12);
        QCOMPARE(horloge::heure_cliquee(7, 1, 7, 19), 19);
        QCOMPARE(horloge::heure_cliquee(9, 1, 7, 19), 19);
        // Opening after closing: the closing hour wins.
        QCOMPARE(horloge::heure_cliquee(1, 0, 20, 10), 10);
        // Each dial mark is five minutes, so mark 11 gives 55, padded to two digits.
        QCOMPARE(horloge::minute_cliquee(11), QStringLiteral("55"));
        QCOMPARE(horloge::minute_cliquee(0), QStringLiteral("00"));
    }
    void style()
    {
        // An empty text gives style 0 with neither colour set.
        auto s = horloge::lit_style(QString());
        QCOMPARE(s.style, 0);
        QVERIFY(!s.coul_heures && !s.coul_minutes);
        // The text starts with the style number. |H| and |M| introduce the hour and minute
        // colours, and either may be absent.
        s = horloge::lit_style(QStringLiteral("2    |H|255          +|M|65280"));
        QCOMPARE(s.style, 2);
        QCOMPARE(*s.coul_heures, 255);
        QCOMPARE(*s.coul_minutes, 65280);
        s = horloge::lit_style(QStringLiteral("5    |H|"));
        QCOMPARE(s.style, 5);
        QCOMPARE(*s.coul_heures, 0); // a marker without a number: black
        QVERIFY(!s.coul_minutes);
        s = horloge::lit_style(QStringLiteral("1    |H|-4          +|M|99999999"));
        QVERIFY(!s.coul_heures && !s.coul_minutes); // not colours: the hands keep theirs
    }
};

QTEST_GUILESS_MAIN(TestTempsRv)
#include "tst_temps_rv.moc"
