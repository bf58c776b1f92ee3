#include <QtTest>

#include "shared/core/enreg.h"
#include "shared/fichiers.h"
#include "shared/globales.h"
#include "testsupport.h"

class TestFichiers : public QObject
{
    Q_OBJECT
private slots:
    void ouvertureCreeEtLitDesZeros()
    {
        DossierTravail d;
        g::num_collab = 12;
        ouvre_rv();
        QVERIFY(d.existe("qo_r0012.wdo"));
        QCOMPARE(d.lit("qo_r0012.wdo").size(), 0);
        const Enreg e = canaux::canal(canaux::rv).lit(1);
        QCOMPARE(e.octets(), QByteArray(512, '\0'));
        QCOMPARE(e.entier(fiche_rv::rv_nombre), 0);
        QCOMPARE(e.texte(fiche_rv::rv_cle), QString(20, ' '));
        g::num_collab = 0;
        ouvre_rv();
        QVERIFY(d.existe("qo_r0000.wdo"));
    }

    void nomDansUneAutreCasse()
    {
        DossierTravail d;
        d.ecrit("W_ARR104.WDO", QByteArray(256, 'a'));
        ouvre_arr();
        QCOMPARE(canaux::canal(canaux::arr).longueurOctets(), 256);
        QVERIFY(!QDir().entryList(QDir::Files).contains("w_arr104.wdo"));
    }

    void deuxAjoutsSuccessifs()
    {
        DossierTravail d;
        FichierEnreg f;
        QVERIFY(f.ouvre("qo_r0001.wdo", fiche_rv::longueur));
        for (int i = 0; i < 2; ++i) {
            const qint64 n = reserve_entree(f, fiche_rv::rv_nombre);
            Enreg e = fiche_rv::vierge();
            e.setTexte(fiche_rv::rv_texte, QString::number(n));
            f.ecrit(n + 1, e);
        }
        const QByteArray b = d.lit("qo_r0001.wdo");
        QCOMPARE(b.size(), 3 * 512);
        QCOMPARE(entier_le(b, 466), 2);
        QCOMPARE(b.left(466), QByteArray(466, '\0')); // the rest of the header stays zero
        QCOMPARE(b.mid(512 + 20, 1), QByteArray("1"));
        QCOMPARE(b.mid(1024 + 20, 1), QByteArray("2"));
        QCOMPARE(b.mid(1024 + 510, 2), QByteArray("\r\n"));
    }

    void compteNegatifCompteZero()
    {
        DossierTravail d;
        FichierEnreg f;
        f.ouvre("qo_r0001.wdo", 512);
        Enreg t(512);
        t.setEntier(fiche_rv::rv_nombre, -7);
        f.ecrit(1, t);
        QCOMPARE(reserve_entree(f, fiche_rv::rv_nombre), 1);
    }

    void dispositionFicheRv()
    {
        using namespace fiche_rv;
        Enreg e = vierge();
        e.setTexte(rv_cle, "150305:09H30:10H15");
        e.setTexte(rv_texte, "Coupe\r\nBrushing");
        e.setEntier(rv_duree, 45);
        e.setEntier(rv_client, 3);
        e.setEntier(rv_jour_an, 3 * 31 + 5);
        e.setEntier(rv_couleur, 0x0080FF);
        e.setEntier(rv_cadre, 1);
        e.setTexte(rv_cle_sms, "0612345678150305093");
        const QByteArray b = e.octets();
        QCOMPARE(b.size(), 512);
        QCOMPARE(b.left(20), QByteArray("150305:09H30:10H15  "));
        QCOMPARE(b.mid(20, 16), QByteArray("Coupe\r\nBrushing "));
        QCOMPARE(b.mid(36, 386), QByteArray(386, ' '));
        QCOMPARE(entier_le(b, 434), 45);
        QCOMPARE(entier_le(b, 438), 3);
        QCOMPARE(entier_le(b, 442), 98);
        QCOMPARE(entier_le(b, 446), 0x0080FF);
        QCOMPARE(entier_le(b, 450), 1);
        QCOMPARE(b.mid(470, 20), QByteArray(20, ' '));
        QCOMPARE(b.mid(490, 20), QByteArray("0612345678150305093 "));
        QCOMPARE(b.right(2), QByteArray("\r\n"));
    }

    void parcoursBorneParLeFichier()
    {
        DossierTravail d;
        FichierEnreg f;
        f.ouvre("x.wdo", 20);
        Enreg e(20);
        for (int k = 1; k <= 3; ++k) {
            e.setTexte(fiche_init20::i20_texte, QString::number(k));
            f.ecrit(k, e);
        }
        Parcours p(f, 2, 1000000); // a damaged count far beyond the file
        QStringList vus;
        while (p.suivant())
            vus << p.texte(fiche_init20::i20_texte).trimmed();
        QCOMPARE(vus, QStringList({"2", "3"}));
    }

    void dossierSms()
    {
        qputenv("TRELVO_DIR", "/tmp/t");
        QCOMPARE(dossier_sms(), QStringLiteral("/tmp/t/"));
        qunsetenv("TRELVO_DIR");
        QCOMPARE(dossier_sms(), QDir::homePath() + "/trelvo/");
    }
};

QTEST_MAIN(TestFichiers)
#include "tst_fichiers.moc"
