#include <QtTest>

#include "book/core/journee.h"
#include "shared/core/enreg.h"
#include "shared/fichiers.h"
#include "shared/globales.h"
#include "testsupport.h"

namespace {
QByteArray rv(const QString &cle, int cadre = 0, int couleur = 0)
{
    Enreg e = fiche_rv::vierge();
    e.setTexte(fiche_rv::rv_cle, cle);
    e.setEntier(fiche_rv::rv_cadre, cadre);
    e.setEntier(fiche_rv::rv_couleur, couleur);
    return e.octets();
}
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
        b.append(QByteArray(longueur - 512, 'z'));
        d.ecrit("qo_r0000.wdo", b);
        FichierEnreg f;
        f.ouvre("qo_r0000.wdo", 512);
        QCOMPARE(repare_compte(f), qint64(attendu));
        QCOMPARE(entier_le(d.lit("qo_r0000.wdo"), 466), attendu);
        QCOMPARE(d.lit("qo_r0000.wdo").size(), longueur);
    }

    void lignesDuJourDansLOrdreDuFichier()
    {
        DossierTravail d;
        d.ecrit("qo_r0004.wdo", tete(0) + rv("150305:14H00:15H00", 1, 255) + rv("150306:09H00:10H00")
                                    + rv("----------") + rv("150305:09H00:09H20", 0, int(0x80000005u)));
        g::num_collab = 4;
        ouvre_rv();
        g::date_courante = QDateTime(QDate(2015, 3, 5), QTime(10, 0));
        charge_journee();
        QCOMPARE(g::nb_rv, 4);
        QCOMPARE(g::nb_rv_jour, 2);
        QCOMPARE(g::tab_rv_jour.value(1), QStringLiteral("150305:14H00:15H00 000001:1xxxxxxxxx:255"));
        QCOMPARE(g::tab_rv_jour.value(2), QStringLiteral("150305:09H00:09H20 000004:0xxxxxxxxx:-2147483643"));
        QCOMPARE(entier_le(d.lit("qo_r0004.wdo"), 466), 4); // repaired from the length
        QCOMPARE(g::chaine_retour, QStringLiteral("150305"));
    }
};

QTEST_MAIN(TestJournee)
#include "tst_journee.moc"
