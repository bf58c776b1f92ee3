#include <QtTest>

#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/parcours.h"
#include "testsupport.h"

namespace {
// Appends an entry holding `texte` to a file with its count in rv_nombre.
Resultat<qint64> ajoute(FichierEnreg &f, const QString &texte)
{
    Resultat<Ajout> a = f.reserve(fiche_rv::rv_nombre);
    if (!a)
        return a.echec();
    Enreg e = fiche_rv::vierge();
    e.setTexte(fiche_rv::rv_texte, texte);
    if (Statut s = a->ecrit(e); !s)
        return s.echec();
    return a->numero();
}

// A header (count C) followed by P entries holding "1".."P".
QByteArray fichier_rv(qint32 compte, int presents)
{
    Enreg tete(512);
    tete.setEntier(fiche_rv::rv_nombre, compte);
    QByteArray b = tete.octets();
    for (int k = 1; k <= presents; ++k) {
        Enreg e = fiche_rv::vierge();
        e.setTexte(fiche_rv::rv_texte, QString::number(k));
        b += e.octets();
    }
    return b;
}
} // namespace

class TestFichiers : public QObject
{
    Q_OBJECT
private slots:
    void ouvertureCreeEtLitDesZeros()
    {
        DossierTravail d;
        ContexteLivre ctx;
        ctx.num_collab = 12;
        QVERIFY(ctx.ouvre_rv().ok());
        QVERIFY(d.existe("qo_r0012.wdo"));
        QCOMPARE(d.lit("qo_r0012.wdo").size(), 0);
        const Enreg e = *ctx.fichiers.rv.lit(1);
        QCOMPARE(e.octets(), QByteArray(512, '\0'));
        QCOMPARE(e.entier(fiche_rv::rv_nombre), 0);
        QCOMPARE(e.texte(fiche_rv::rv_cle), QString(20, ' '));
        ctx.num_collab = 0;
        QVERIFY(ctx.ouvre_rv().ok());
        QVERIFY(d.existe("qo_r0000.wdo"));
    }

    void nomDansUneAutreCasse()
    {
        DossierTravail d;
        d.ecrit("W_ARR104.WDO", QByteArray(256, 'a'));
        ContexteLivre ctx;
        QVERIFY(ctx.ouvre_arr().ok());
        QCOMPARE(ctx.fichiers.arr.longueurOctets(), 256);
        QVERIFY(!QDir().entryList(QDir::Files).contains("w_arr104.wdo"));
    }

    void deuxAjoutsSuccessifs()
    {
        DossierTravail d;
        FichierEnreg f;
        QVERIFY(f.ouvre("qo_r0001.wdo", fiche_rv::longueur).ok());
        QCOMPARE(*ajoute(f, "1"), 1);
        QCOMPARE(*ajoute(f, "2"), 2);
        const QByteArray b = d.lit("qo_r0001.wdo");
        QCOMPARE(b.size(), 3 * 512);
        QCOMPARE(entier_le(b, 466), 2);
        QCOMPARE(b.left(466), QByteArray(466, '\0')); // the rest of the header stays zero
        QCOMPARE(b.mid(512 + 20, 1), QByteArray("1"));
        QCOMPARE(b.mid(1024 + 20, 1), QByteArray("2"));
        QCOMPARE(b.mid(1024 + 510, 2), QByteArray("\r\n"));
    }

    // The append of every header file goes through reserve(): the new entry never
    // lands on an entry present, never far past the end, and the count never wraps.
    void ajoutBorne_data()
    {
        QTest::addColumn<qint32>("compte");
        QTest::addColumn<int>("presents");
        QTest::addColumn<qint64>("attendu");
        QTest::newRow("C < P") << 2 << 5 << qint64(6);
        QTest::newRow("C = P") << 5 << 5 << qint64(6);
        QTest::newRow("C = P + 1 (an append in flight)") << 6 << 5 << qint64(7);
        QTest::newRow("C = P + 16") << 21 << 5 << qint64(22);
        QTest::newRow("C = P + 17 (damaged)") << 22 << 5 << qint64(6);
        QTest::newRow("C huge") << 0x7FFFFF00 << 5 << qint64(6);
        QTest::newRow("C = 2147483647") << 2147483647 << 5 << qint64(6);
        QTest::newRow("C negative") << -7 << 5 << qint64(6);
        QTest::newRow("C negative, empty") << -7 << 0 << qint64(1);
    }

    void ajoutBorne()
    {
        QFETCH(qint32, compte);
        QFETCH(int, presents);
        QFETCH(qint64, attendu);
        DossierTravail d;
        const QByteArray avant = fichier_rv(compte, presents);
        d.ecrit("qo_r0001.wdo", avant);
        FichierEnreg f;
        QVERIFY(f.ouvre("qo_r0001.wdo", fiche_rv::longueur).ok());
        QCOMPARE(*ajoute(f, "neuf"), attendu);
        const QByteArray apres = d.lit("qo_r0001.wdo");
        QCOMPARE(entier_le(apres, 466), qint32(attendu));
        QCOMPARE(apres.mid(512, presents * 512), avant.mid(512, presents * 512)); // no entry present touched
        QCOMPARE(apres.size(), (attendu + 1) * 512);
        QCOMPARE(apres.mid(int(attendu) * 512 + 20, 4), QByteArray("neuf"));
    }

    // A full disk or an I/O error midway: the count is put back, the file keeps
    // its old length, no other byte changes.
    void ajoutEnEchec_data()
    {
        QTest::addColumn<int>("ecriture");
        QTest::addColumn<bool>("partielle");
        QTest::addColumn<QByteArray>("avant");
        QTest::newRow("header") << 1 << false << fichier_rv(7, 7);
        QTest::newRow("header, half written") << 1 << true << fichier_rv(7, 7);
        QTest::newRow("entry") << 2 << false << fichier_rv(7, 7);
        QTest::newRow("entry, half written") << 2 << true << fichier_rv(7, 7);
        // A file shorter than one record keeps its length too.
        QTest::newRow("header of a short file") << 1 << false
                                                << QByteArray("\x07\x00"
                                                              "abc",
                                                              5);
        QTest::newRow("header of a short file, half written") << 1 << true << QByteArray(10, 'z');
    }

    void ajoutEnEchec()
    {
        QFETCH(int, ecriture);
        QFETCH(bool, partielle);
        QFETCH(QByteArray, avant);
        DossierTravail d;
        d.ecrit("qo_r0001.wdo", avant);
        auto pannes = std::make_shared<Pannes>();
        pannes->ecriture_en_echec = ecriture;
        pannes->ecriture_partielle = partielle;
        FichierEnreg f(fabrique_defaillante(pannes));
        QVERIFY(f.ouvre("qo_r0001.wdo", fiche_rv::longueur).ok());
        const Resultat<qint64> n = ajoute(f, "neuf");
        QVERIFY(!n);
        QCOMPARE(n.echec().quoi, Echec::Quoi::ecriture);
        QCOMPARE(n.echec().message(),
                 QStringLiteral(
                     "Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être écrit\u00A0: No space left on device."));
        QCOMPARE(d.lit("qo_r0001.wdo"), avant);
    }

    // A file that cannot be opened for writing is read all the same; every write
    // says why it cannot be made and changes nothing.
    void lectureSeule()
    {
        DossierTravail d;
        const QByteArray avant = fichier_rv(2, 2);
        d.ecrit("qo_r0001.wdo", avant);
        auto pannes = std::make_shared<Pannes>();
        pannes->lecture_seule = true;
        FichierEnreg f(fabrique_defaillante(pannes));
        QVERIFY(f.ouvre("qo_r0001.wdo", fiche_rv::longueur).ok());
        QVERIFY(f.lecture_seule());
        QCOMPARE(f.lit(3)->texte(fiche_rv::rv_texte).trimmed(), QStringLiteral("2"));
        const Statut s = f.ecrit(2, fiche_rv::vierge());
        QCOMPARE(s.echec().quoi, Echec::Quoi::lecture_seule);
        QCOMPARE(
            s.echec().message(),
            QStringLiteral("Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être écrit\u00A0: Permission denied."));
        QVERIFY(!ajoute(f, "neuf"));
        QCOMPARE(d.lit("qo_r0001.wdo"), avant);

        // A missing file that cannot be created reads as empty.
        FichierEnreg g(fabrique_defaillante(pannes));
        QVERIFY(g.ouvre("qo_r0002.wdo", fiche_rv::longueur).ok());
        QCOMPARE(g.lit(1)->octets(), QByteArray(512, '\0'));
        QVERIFY(!g.ecrit(1, Enreg(512)));
        QVERIFY(!d.existe("qo_r0002.wdo"));
    }

    // Opened for reading only: a file that could be written is not opened for
    // writing, and a missing one is not created.
    void ouvertureEnLecture()
    {
        DossierTravail d;
        const QByteArray avant = fichier_rv(2, 2);
        d.ecrit("qo_r0001.wdo", avant);
        FichierEnreg f;
        QVERIFY(f.ouvre_lecture("qo_r0001.wdo", fiche_rv::longueur).ok());
        QVERIFY(f.lecture_seule());
        QCOMPARE(f.lit(3)->texte(fiche_rv::rv_texte).trimmed(), QStringLiteral("2"));
        QCOMPARE(f.ecrit(2, fiche_rv::vierge()).echec().quoi, Echec::Quoi::lecture_seule);
        QCOMPARE(d.lit("qo_r0001.wdo"), avant);

        QVERIFY(f.ouvre_lecture("qo_r0002.wdo", fiche_rv::longueur).ok());
        QCOMPARE(f.lit(2)->octets(), QByteArray(512, '\0'));
        QVERIFY(!d.existe("qo_r0002.wdo"));
    }

    // A record is written only once what it held has been read, so that a write
    // cut short can be put back: when that read fails, nothing is written.
    void ecritureSansLectureDAvant()
    {
        DossierTravail d;
        const QByteArray avant = fichier_rv(2, 2);
        d.ecrit("qo_r0001.wdo", avant);
        auto pannes = std::make_shared<Pannes>();
        FichierEnreg f(fabrique_defaillante(pannes));
        QVERIFY(f.ouvre("qo_r0001.wdo", fiche_rv::longueur).ok());
        pannes->lecture_en_panne = true;
        const Statut s = f.ecrit(2, fiche_rv::vierge());
        QCOMPARE(s.echec().quoi, Echec::Quoi::lecture);
        QCOMPARE(d.lit("qo_r0001.wdo"), avant);
    }

    // A file that cannot be opened at all, or whose reads fail, answers the failure.
    void illisible()
    {
        DossierTravail d;
        d.ecrit("qo_r0001.wdo", fichier_rv(2, 2));
        auto pannes = std::make_shared<Pannes>();
        pannes->illisible = true;
        FichierEnreg f(fabrique_defaillante(pannes));
        const Statut s = f.ouvre("qo_r0001.wdo", fiche_rv::longueur);
        QVERIFY(!s);
        QCOMPARE(
            s.echec().message(),
            QStringLiteral("Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être ouvert\u00A0: Input/output error."));
        QVERIFY(!f.lit(1));
        QCOMPARE(f.ouvre_lecture("qo_r0001.wdo", fiche_rv::longueur).echec().message(), s.echec().message());

        pannes->illisible = false;
        pannes->lecture_en_panne = true;
        QVERIFY(f.ouvre("qo_r0001.wdo", fiche_rv::longueur).ok());
        QCOMPARE(f.lit(1).echec().quoi, Echec::Quoi::lecture);
        Parcours p(f, 2, 3);
        QVERIFY(!p.suivant());
        QCOMPARE(p.statut().echec().quoi, Echec::Quoi::lecture);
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
        QVERIFY(f.ouvre("x.wdo", 20).ok());
        Enreg e(20);
        for (int k = 1; k <= 3; ++k) {
            e.setTexte(fiche_init20::i20_texte, QString::number(k));
            QVERIFY(f.ecrit(k, e).ok());
        }
        Parcours p(f, 2, 1000000); // a damaged count far beyond the file
        QStringList vus;
        while (p.suivant())
            vus << p.texte(fiche_init20::i20_texte).trimmed();
        QCOMPARE(vus, QStringList({"2", "3"}));
    }

    // Another program renames a new file over the name while the file is open
    // (backup tools and synced folders do): what follows reads and writes the
    // file now in the folder, opened again once, and an append reserved in the
    // file that left goes into the new one after the new one's entries.
    void fichierRemplace_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("lus");    // the entries' texts the operation reads
        QTest::addColumn<QByteArray>("attendu"); // the file in the folder after
        const QByteArray neuf = fichier_rv(3, 3);
        Enreg x = fiche_rv::vierge();
        x.setTexte(fiche_rv::rv_texte, QStringLiteral("x"));
        QByteArray ajoute = neuf + x.octets();
        ajoute.replace(466, 4, QByteArray("\x04\0\0\0", 4));
        QTest::newRow("read") << "lit" << QStringList{"3"} << neuf;
        QTest::newRow("block read") << "bloc" << QStringList{"2", "3"} << neuf;
        QTest::newRow("scan") << "parcours" << QStringList{"1", "2", "3"} << neuf;
        QTest::newRow("write") << "ecrit" << QStringList() << QByteArray(neuf).replace(512, 512, x.octets());
        QTest::newRow("write back a record only the new file holds")
            << "reecrit" << QStringList() << QByteArray(neuf).replace(3 * 512, 512, x.octets());
        QTest::newRow("append") << "ajout" << QStringList() << ajoute;
        QTest::newRow("append reserved before the rename") << "ajout reserve" << QStringList() << ajoute;
    }
    void fichierRemplace()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, lus);
        QFETCH(QByteArray, attendu);
        DossierTravail d;
        d.ecrit("qo_r0001.wdo", fichier_rv(2, 2));
        FichierEnreg f;
        QVERIFY(f.ouvre("qo_r0001.wdo", fiche_rv::longueur).ok());
        QCOMPARE(f.lit(2)->texte(fiche_rv::rv_texte).trimmed(), QStringLiteral("1"));
        const quint64 ouverture = f.generation();
        QCOMPARE(f.generation(), ouverture); // the same file: not opened again

        std::optional<Ajout> reserve;
        if (operation == "ajout reserve")
            reserve = *f.reserve(fiche_rv::rv_nombre); // entry 3 of the file that leaves
        d.remplace("qo_r0001.wdo", fichier_rv(3, 3));

        Enreg x = fiche_rv::vierge();
        x.setTexte(fiche_rv::rv_texte, QStringLiteral("x"));
        QStringList vus;
        if (operation == "lit") {
            vus << f.lit(4)->texte(fiche_rv::rv_texte).trimmed();
        } else if (operation == "bloc") {
            QByteArray b;
            QVERIFY(f.lit_bloc(3, 2, b).ok());
            for (int i = 0; i < 2; ++i)
                vus << Enreg(512, b.mid(i * 512, 512)).texte(fiche_rv::rv_texte).trimmed();
        } else if (operation == "parcours") {
            Parcours p(f, 2, 10);
            while (p.suivant())
                vus << p.texte(fiche_rv::rv_texte).trimmed();
            QVERIFY(p.statut().ok());
        } else if (operation == "ecrit") {
            QVERIFY(f.ecrit(2, x).ok());
        } else if (operation == "reecrit") {
            QVERIFY(f.reecrit(4, x).ok());
        } else if (operation == "ajout") {
            QCOMPARE(*ajoute(f, "x"), 4);
        } else {
            QVERIFY(reserve->ecrit(x).ok());
            QCOMPARE(reserve->numero(), 4);
        }
        QCOMPARE(vus, lus);
        QCOMPARE(d.lit("qo_r0001.wdo"), attendu);
        QCOMPARE(f.generation(), ouverture + 1);
    }

    // Record k of the file now at the path: a shorter file renamed over the
    // name, or the file cut short in place, no longer holds it; what it holds
    // is read from the new file.
    void enregistrementDuFichierAuChemin_data()
    {
        QTest::addColumn<bool>("renomme");
        QTest::newRow("renamed over") << true;
        QTest::newRow("cut short in place") << false;
    }
    void enregistrementDuFichierAuChemin()
    {
        QFETCH(bool, renomme);
        DossierTravail d;
        d.ecrit("qo_r0001.wdo", fichier_rv(3, 3));
        FichierEnreg f;
        QVERIFY(f.ouvre("qo_r0001.wdo", fiche_rv::longueur).ok());
        QVERIFY((*f.lit_present(4)).has_value());
        QByteArray court = fichier_rv(3, 1);
        court.replace(512 + 20, 1, "9");
        if (renomme)
            d.remplace("qo_r0001.wdo", court);
        else
            d.ecrit("qo_r0001.wdo", court);
        QVERIFY(!(*f.lit_present(4)).has_value());
        QVERIFY(!(*f.lit_present(3)).has_value());
        QCOMPARE((*f.lit_present(2))->texte(fiche_rv::rv_texte).trimmed(), QStringLiteral("9"));
        QVERIFY(!(*f.lit_present(0)).has_value());
    }

    // A file is created empty at its first opening in a run only. Deleted by
    // another program afterwards, it is told as gone, by name, to every read,
    // write and opening of the book's file objects, and made by none of them;
    // once a file stands at its path again, it is read and written.
    void fichierEfface_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("message");
        const QString lu = QStringLiteral("Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être lu\u00A0: un autre "
                                          "programme l'a effacé du dossier.");
        const QString ecrit = QStringLiteral("Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être écrit\u00A0: un "
                                             "autre programme l'a effacé du dossier.");
        const QString ouvert = QStringLiteral("Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être ouvert\u00A0: "
                                              "un autre programme l'a effacé du dossier.");
        QTest::newRow("read") << "lit" << lu;
        QTest::newRow("record of the file at the path") << "present" << lu;
        QTest::newRow("scan") << "parcours" << lu;
        QTest::newRow("write") << "ecrit" << ecrit;
        QTest::newRow("append") << "ajout" << ecrit;
        QTest::newRow("opened again") << "ouvre" << ouvert;
        QTest::newRow("opened again for reading") << "ouvre_lecture" << ouvert;
        QTest::newRow("opened by another file of the book") << "autre" << ouvert;
    }
    void fichierEfface()
    {
        QFETCH(QString, operation);
        QFETCH(QString, message);
        DossierTravail d;
        ContexteLivre ctx;
        ctx.num_collab = 1;
        QVERIFY(ctx.ouvre_rv().ok()); // created: its first opening
        QVERIFY(d.existe("qo_r0001.wdo"));
        FichierEnreg &f = ctx.fichiers.rv;
        QCOMPARE(*ajoute(f, "1"), 1);
        QVERIFY(QFile::remove(d.chemin("qo_r0001.wdo")));

        Statut s;
        FichierEnreg autre = ctx.fichiers.nouveau();
        if (operation == "lit") {
            s = f.lit(2).statut();
        } else if (operation == "present") {
            s = f.lit_present(2).statut();
        } else if (operation == "parcours") {
            Parcours p(f, 2, 10);
            QVERIFY(!p.suivant());
            s = p.statut();
        } else if (operation == "ecrit") {
            s = f.ecrit(2, fiche_rv::vierge());
        } else if (operation == "ajout") {
            s = ajoute(f, "2").statut();
        } else if (operation == "ouvre") {
            s = ctx.ouvre_rv();
        } else if (operation == "ouvre_lecture") {
            s = f.ouvre_lecture("qo_r0001.wdo", fiche_rv::longueur);
        } else {
            s = autre.ouvre("qo_r0001.wdo", fiche_rv::longueur);
        }
        QVERIFY(!s.ok());
        QCOMPARE(s.echec().message(), message);
        QVERIFY(f.disparu() || autre.disparu());
        QVERIFY(!d.existe("qo_r0001.wdo"));
        QVERIFY(!f.lit(1).ok()); // asked again, still gone

        // The host writes the file anew: the book reads and writes it again.
        d.ecrit("qo_r0001.wdo", fichier_rv(2, 2));
        FichierEnreg &ouvert = operation == "autre" ? autre : f;
        QCOMPARE(ouvert.lit(3)->texte(fiche_rv::rv_texte).trimmed(), QStringLiteral("2"));
        if (operation != "ouvre_lecture") { // opened for reading only, as it was asked
            const Resultat<qint64> n = ajoute(ouvert, "3");
            QVERIFY(n.ok());
            QCOMPARE(*n, 3);
            QCOMPARE(d.lit("qo_r0001.wdo").size(), 4 * 512);
        }

        // A new run makes a missing file again at its first opening.
        QVERIFY(QFile::remove(d.chemin("qo_r0001.wdo")));
        ContexteLivre suivant;
        suivant.num_collab = 1;
        QVERIFY(suivant.ouvre_rv().ok());
        QVERIFY(d.existe("qo_r0001.wdo"));
    }

    // A file missing when it was opened for reading (not made) is read once
    // another program has made it.
    void fichierManquantPuisFait()
    {
        DossierTravail d;
        FichierEnreg f;
        QVERIFY(f.ouvre_lecture("qo_r0002.wdo", fiche_rv::longueur).ok());
        QCOMPARE(f.lit(2)->octets(), QByteArray(512, '\0'));
        QVERIFY(!d.existe("qo_r0002.wdo"));
        d.ecrit("qo_r0002.wdo", fichier_rv(1, 1));
        QCOMPARE(f.lit(2)->texte(fiche_rv::rv_texte).trimmed(), QStringLiteral("1"));
    }

    void dossierSms()
    {
        qputenv("TRELVO_DIR", "/tmp/t");
        QCOMPARE(dossier_sms(), QStringLiteral("/tmp/t/"));
        qunsetenv("TRELVO_DIR");
        QCOMPARE(dossier_sms(), QDir::homePath() + "/trelvo/");
    }
};

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
