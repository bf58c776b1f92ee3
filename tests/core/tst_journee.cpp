/*
 * Checks how appointment files with a 512-byte header and 512-byte records are repaired and read.
 * repare_compte raises the header's count from the file length and never lowers it.
 * charge_journee, charge_jour and charge_semaine keep the appointments whose key falls on the
 * asked days, in file order. RendezVous::depuis parses a key into the day, the start and the end.
 * In a read-only file, the repaired count stays in memory and the file is left unchanged.
 */
#include <QtTest>

#include "book/core/journee.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "testsupport.h"

namespace {
// Builds one appointment record from a blank one, so that only the key, the frame flag and the
// colour differ between records.
QByteArray rv(const QString &cle, int cadre = 0, int couleur = 0)
{
    Enreg e = fiche_rv::vierge();
    e.setTexte(fiche_rv::rv_cle, cle);
    e.setEntier(fiche_rv::rv_cadre, cadre);
    e.setEntier(fiche_rv::rv_couleur, couleur);
    return e.octets();
}
// Builds the 512-byte header, whose only set field is the record count; the tests read that count
// back at byte 466.
QByteArray tete(int n)
{
    Enreg e(512);
    e.setEntier(fiche_rv::rv_nombre, n);
    return e.octets();
}
} // namespace

class TestJournee : public QObject
{
    Q_OBJECT
private slots:
    void reparationDuCompte_data()
    {
        QTest::addColumn<int>("longueur");
        QTest::addColumn<int>("compte");
        QTest::addColumn<int>("attendu");
        // Records after the header are (length − 512) / 512. For 1792 that is 2.5, which gives 2,
        // and for 2304 that is 3.5, which gives 4. A count above the records present is kept, and
        // 6 × 512 holds 5 records, so 3 becomes 5.
        QTest::newRow("2,5 -> 2") << 1792 << 1 << 2;
        QTest::newRow("3,5 -> 4") << 2304 << 1 << 4;
        QTest::newRow("0 -> 1") << 1024 << 0 << 1;
        QTest::newRow("jamais baisse") << 1024 << 5 << 5;
        QTest::newRow("6 enregistrements") << 6 * 512 << 3 << 5;
    }
    void reparationDuCompte()
    {
        QFETCH(int, longueur);
        QFETCH(int, compte);
        QFETCH(int, attendu);
        DossierTravail d;
        QByteArray b = tete(compte);
        // Pads with non-zero bytes, so the records' content has no part in the repair.
        b.append(QByteArray(longueur - 512, 'z'));
        d.ecrit("qo_r0000.wdo", b);
        FichierEnreg f;
        QVERIFY(f.ouvre("qo_r0000.wdo", 512).ok());
        QCOMPARE(*repare_compte(f), qint64(attendu));
        QCOMPARE(entier_le(d.lit("qo_r0000.wdo"), 466), attendu);
        // The repair writes only the count and never truncates or extends the file.
        QCOMPARE(d.lit("qo_r0000.wdo").size(), longueur);
    }

    void lignesDuJourDansLOrdreDuFichier()
    {
        DossierTravail d;
        // The header says 0 but four records follow. Records 1 and 4 fall on 5 March, and record 3
        // is the deleted form of a key.
        d.ecrit("qo_r0004.wdo", tete(0) + rv("150305:14H00:15H00", 1, 255) + rv("150306:09H00:10H00") + rv("----------")
                                    + rv("150305:09H00:09H20", 0, int(0x80000005u)));
        ContexteLivre ctx;
        ctx.num_collab = 4;
        QVERIFY(ctx.ouvre_rv().ok());
        ctx.date_courante = QDateTime(QDate(2015, 3, 5), QTime(10, 0));
        QVERIFY(charge_journee(ctx).ok());
        QCOMPARE(ctx.nb_rv, 4);
        QCOMPARE(ctx.tab_rv_jour.size(), 2);
        // Record 1 keeps file order ahead of the earlier 09H00 record. Its number is shown as six
        // digits and its frame flag as one digit.
        QCOMPARE(ctx.tab_rv_jour.at(0).ligne_jour(), QStringLiteral("150305:14H00:15H00 000001:1xxxxxxxxx:255"));
        // 0x80000005 stored in a signed 32-bit field reads back as −2147483643.
        QCOMPARE(ctx.tab_rv_jour.at(1).ligne_jour(),
                 QStringLiteral("150305:09H00:09H20 000004:0xxxxxxxxx:-2147483643"));
        QCOMPARE(entier_le(d.lit("qo_r0004.wdo"), 466), 4); // repaired from the length
    }

    // The key is parsed once: the day, the start and the end, in hundredths of
    // an hour for the pages.
    void rendezVousType()
    {
        const RendezVous r = RendezVous::depuis(rv("150305:09H30:10H15", 1, 255).constData(), 7);
        QCOMPARE(r.numero, 7);
        QCOMPARE(r.jour, QStringLiteral("150305"));
        QCOMPARE(r.date(), QDate(2015, 3, 5));
        QCOMPARE(r.debut, QStringLiteral("09H30"));
        QCOMPARE(r.fin, QStringLiteral("10H15"));
        // 09H30 is 9.5 hours, which is 950 hundredths; 10H15 gives 10.25 hours, which is 1025.
        QCOMPARE(r.debut_centiemes, 950.0f);
        QCOMPARE(r.fin_centiemes, 1025.0f);
        QVERIFY(r.encadre());
        // A deleted key has no day, so its date is invalid.
        QVERIFY(!RendezVous::depuis(rv("----------").constData(), 1).date().isValid());
    }

    // The week is read in one pass: each day gets its own appointments, in file order.
    void semaineEnUnPassage()
    {
        DossierTravail d;
        d.ecrit("qo_r0001.wdo", tete(5) + rv("150302:09H00:10H00") + rv("150308:09H00:10H00") + rv("150309:09H00:10H00")
                                    + rv("150302:08H00:09H00") + rv("150301:08H00:09H00"));
        FichierEnreg f;
        QVERIFY(f.ouvre("qo_r0001.wdo", 512).ok());
        // The week starts on Monday 2 March, so day 6 is Sunday 8 March. Records 3 and 5, on 9 and
        // 1 March, fall outside it and are dropped.
        const Resultat<Semaine> s = charge_semaine(f, QDate(2015, 3, 2));
        QVERIFY(s.ok());
        QCOMPARE(s->jours[0].size(), 2);
        QCOMPARE(s->jours[0].at(0).numero, 1);
        // Record 4 starts earlier than record 1 yet comes after it, because file order is kept
        // rather than start time.
        QCOMPARE(s->jours[0].at(1).numero, 4);
        QCOMPARE(s->jours[6].size(), 1);
        QCOMPARE(s->jours[6].at(0).numero, 2);
        for (int j = 1; j < 6; ++j)
            QVERIFY(s->jours[size_t(j)].isEmpty());
    }

    // A file that can only be read still lists its day; its count is repaired in
    // memory only.
    void lectureSeule()
    {
        DossierTravail d;
        const QByteArray avant = tete(0) + rv("150305:14H00:15H00");
        d.ecrit("qo_r0001.wdo", avant);
        auto pannes = std::make_shared<Pannes>();
        pannes->lecture_seule = true;
        FichierEnreg f(fabrique_defaillante(pannes));
        QVERIFY(f.ouvre("qo_r0001.wdo", 512).ok());
        const Resultat<Journee> j = charge_jour(f, QDate(2015, 3, 5));
        QVERIFY(j.ok());
        // The repair of the count reports success even though it could not be written back to the
        // file.
        QVERIFY(j->reparation.ok());
        QCOMPARE(j->rv.size(), 1);
        QCOMPARE(d.lit("qo_r0001.wdo"), avant);
    }
};

QTEST_GUILESS_MAIN(TestJournee)
#include "tst_journee.moc"
