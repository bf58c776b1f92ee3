#include <QSignalSpy>
#include <QtTest>

#include "entry/core/liste_rv.h"
#include "shared/core/enreg.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/releve.h"
#include "testsupport.h"

namespace {

using Etat = Releve::Etat;

Enreg rendez_vous(const QString &cle, const QString &texte)
{
    Enreg e = fiche_rv::vierge();
    e.setTexte(fiche_rv::rv_cle, cle);
    e.setTexte(fiche_rv::rv_texte, texte);
    e.setEntier(fiche_rv::rv_duree, 45);
    e.setEntier(fiche_rv::rv_couleur, 0x00FF00);
    e.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 15);
    return e;
}

// An appointment file: the header with `compte`, then the records given.
QByteArray fichier(const QList<Enreg> &rv, int compte = -1)
{
    Enreg tete(fiche_rv::longueur);
    tete.setEntier(fiche_rv::rv_nombre, compte < 0 ? int(rv.size()) : compte);
    QByteArray b = tete.octets();
    for (const Enreg &e : rv)
        b += e.octets();
    return b;
}

} // namespace

// What another program did to a record between a window's opening and its save,
// told by the fields the window writes; and the settings' list of records.
class TestReleve : public QObject
{
    Q_OBJECT

private slots:
    void rendez_vous_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<int>("etat");
        QTest::addColumn<QString>("message");
        QTest::newRow("un champ que la fenetre n'ecrit pas") << "libre"
                                                             << "hote" << int(Etat::inchange) << QString();
        QTest::newRow("texte") << "texte"
                               << "Couleur\r\nsoin" << int(Etat::change)
                               << QStringLiteral("Un autre programme a changé ce rendez-vous\u00A0: texte.");
        QTest::newRow("deplace") << "cle"
                                 << "151220:15H00:15H45" << int(Etat::change)
                                 << QStringLiteral(
                                        "Un autre programme a déplacé ce rendez-vous au 20/12/2015 à 15H00.");
        QTest::newRow("deplace et texte")
            << "cle+texte"
            << "151220:15H00:15H45" << int(Etat::change)
            << QStringLiteral(
                   "Un autre programme a déplacé ce rendez-vous au 20/12/2015 à 15H00 et changé\u00A0: texte.");
        QTest::newRow("efface") << "cle"
                                << "----------" << int(Etat::efface)
                                << QStringLiteral("Un autre programme a effacé ce rendez-vous.");
        QTest::newRow("annule") << "cle" << QString(20, u'-') << int(Etat::efface)
                                << QStringLiteral("Un autre programme a effacé ce rendez-vous.");
        QTest::newRow("deplace ailleurs (cle blanche)")
            << "cle" << QString() << int(Etat::efface) << QStringLiteral("Un autre programme a effacé ce rendez-vous.");
        QTest::newRow("cle illisible") << "cle"
                                       << "15xx20:15H00:15H45" << int(Etat::change)
                                       << QStringLiteral(
                                              "Un autre programme a changé ce rendez-vous\u00A0: jour et heures.");
        QTest::newRow("duree et couleur")
            << "duree+couleur" << QString() << int(Etat::change)
            << QStringLiteral("Un autre programme a changé ce rendez-vous\u00A0: durée, couleur.");
    }
    void rendez_vous()
    {
        QFETCH(QString, champ);
        QFETCH(QString, valeur);
        QFETCH(int, etat);
        QFETCH(QString, message);
        const Enreg lu = ::rendez_vous(QStringLiteral("151215:09H30:10H15"), QStringLiteral("Coupe"));
        Enreg e = lu;
        if (champ.contains(QStringLiteral("cle")))
            e.setTexte(fiche_rv::rv_cle, valeur);
        if (champ.contains(QStringLiteral("texte")))
            e.setTexte(fiche_rv::rv_texte, champ == QStringLiteral("texte") ? valeur : QStringLiteral("Soin"));
        if (champ == QStringLiteral("cle+texte"))
            e.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 20); // the day goes with the key
        if (champ == QStringLiteral("libre")) {
            e.setTexte(fiche_rv::rv_libre, valeur);
            e.setEntier(fiche_rv::rv_long1, 7);
        }
        if (champ == QStringLiteral("duree+couleur")) {
            e.setEntier(fiche_rv::rv_duree, 60);
            e.setEntier(fiche_rv::rv_couleur, 0xFF);
        }
        const Releve::Ecart ecart = Releve::rendez_vous(2, lu).compare(e);
        QCOMPARE(int(ecart.etat), etat);
        QCOMPARE(ecart.message, message);
        QVERIFY(!ecart.nouvelle_entree);
        QCOMPARE(ecart.maintenant.octets(), e.octets());
        if (!message.isEmpty())
            QCOMPARE(ecart.question(), message + QStringLiteral("\nEnregistrer quand même\u00A0?"));
    }

    // Read again from the file: the record as it now stands, or gone when the
    // host program cut the file short (its count unchanged); a file that
    // cannot be read answers its failure.
    void relu_du_fichier()
    {
        DossierTravail d;
        const Enreg un = ::rendez_vous(QStringLiteral("151215:09H30:10H15"), QStringLiteral("Coupe"));
        const Enreg deux = ::rendez_vous(QStringLiteral("151215:11H00:11H30"), QStringLiteral("Brushing"));
        const QString nom = QStringLiteral("qo_r0001.wdo");
        d.ecrit(nom, fichier({un, deux}));
        FichierEnreg f;
        QVERIFY(f.ouvre(nom, fiche_rv::longueur).ok());
        const Releve r = Releve::rendez_vous(2, deux);
        QCOMPARE(int(r.relit(f)->etat), int(Etat::inchange));

        d.ecrit(nom, fichier({un}, 2));
        const Resultat<Releve::Ecart> coupe = r.relit(f);
        QCOMPARE(int(coupe->etat), int(Etat::absent));
        QCOMPARE(coupe->message, QStringLiteral("Un autre programme a retiré ce rendez-vous du fichier."));
        QVERIFY(coupe->nouvelle_entree);
        QVERIFY(!f.present(3));
        QVERIFY(f.present(2));
        // Nothing written back past the end: the file keeps its bytes.
        const Statut s = f.reecrit(3, deux);
        QVERIFY(!s);
        QCOMPARE(s.echec().message(),
                 QStringLiteral("Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être écrit\u00A0: "
                                "l'enregistrement 3 n'y est plus, le fichier n'en a que 2."));
        QCOMPARE(d.lit(nom), fichier({un}, 2));
        QVERIFY(f.reecrit(2, deux).ok());
        QCOMPARE(d.lit(nom), fichier({deux}, 2));

        auto pannes = std::make_shared<Pannes>();
        FichierEnreg g(fabrique_defaillante(pannes));
        QVERIFY(g.ouvre(nom, fiche_rv::longueur).ok());
        pannes->lecture_en_panne = true;
        QVERIFY(!Releve::rendez_vous(1, deux).relit(g).ok());
    }

    // The card's fields only; the others are the host program's.
    void client()
    {
        Enreg lu(fiche_client::longueur);
        lu.setTexte(fiche_client::cli_nom, QStringLiteral("Zoé Martin"));
        lu.setTexte(fiche_client::cli_tel, QStringLiteral("+33 6 11 22 33 44"));
        const Releve r = Releve::client(4, lu);
        Enreg e = lu;
        e.setTexte(fiche_client::cli_code, QStringLiteral("X"));
        e.setTexte(fiche_client::cli_texte8, QStringLiteral("notes de l'hôte"));
        QCOMPARE(int(r.compare(e).etat), int(Etat::inchange));
        e.setTexte(fiche_client::cli_tel, QStringLiteral("06 11 22 33 44"));
        e.setTexte(fiche_client::cli_adr2, QStringLiteral("Bât. B"));
        e.setTexte(fiche_client::cli_adr1, QStringLiteral("3 rue Haute"));
        e.setEntier(fiche_client::cli_categ, 3);
        const Releve::Ecart ecart = r.compare(e);
        QCOMPARE(int(ecart.etat), int(Etat::change));
        QCOMPARE(ecart.message,
                 QStringLiteral("Un autre programme a changé cette fiche\u00A0: adresse, téléphone, catégorie."));
    }

    void note()
    {
        Enreg lu = fiche_rv::vierge();
        lu.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150105"));
        lu.setTexte(fiche_rv::rv_texte, QStringLiteral("Commander"));
        const Releve r = Releve::note(1, lu);
        Enreg e = lu;
        e.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150105 hote"));
        QCOMPARE(int(r.compare(e).etat), int(Etat::inchange)); // the key counts by its nine characters
        e.setEntier(fiche_rv::rv_cadre, 0xFF);
        QCOMPARE(r.compare(e).message,
                 QStringLiteral("Un autre programme a changé cette note\u00A0: couleur du texte."));
        e.setTexte(fiche_rv::rv_texte, QString());
        QCOMPARE(int(r.compare(e).etat), int(Etat::efface));
        QVERIFY(!r.compare(e).nouvelle_entree); // emptied, still this week's: written in place
        e.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150112"));
        e.setTexte(fiche_rv::rv_texte, QStringLiteral("Commander"));
        const Releve::Ecart autre = r.compare(e);
        QCOMPARE(int(autre.etat), int(Etat::efface));
        QCOMPARE(autre.message, QStringLiteral("Un autre programme a effacé cette note."));
        QVERIFY(autre.nouvelle_entree); // another week's note now: ours goes to a new entry
    }

    // The settings' list: entries 1..count not deleted, in file order, blank keys
    // included, each as its key and text with line breaks as blanks; a
    // cancellation takes its row out and adds the entries the file gained,
    // leaving the other rows as they were read.
    void liste()
    {
        DossierTravail d;
        const QString nom = QStringLiteral("qo_r0001.wdo");
        QList<Enreg> rv{::rendez_vous(QStringLiteral("150305:09H30:10H15"), QStringLiteral("Coupe\r\nCouleur")),
                        ::rendez_vous(QStringLiteral("----------"), QStringLiteral("x")),
                        ::rendez_vous(QString(), QStringLiteral("Soin")),
                        ::rendez_vous(QStringLiteral("150306:14H00:15H00"), QStringLiteral("Zoé")),
                        ::rendez_vous(QStringLiteral("150307:14H00:15H00"), QStringLiteral("au-delà du compte"))};
        d.ecrit(nom, fichier(rv, 4));
        FichierEnreg f;
        QVERIFY(f.ouvre(nom, fiche_rv::longueur).ok());
        ModeleListeRv m;
        QVERIFY(m.charge(f).ok());
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(m.columnCount(), 1);
        QCOMPARE(m.entree(0), 1);
        QCOMPARE(m.entree(1), 3);
        QCOMPARE(m.entree(2), 4);
        QCOMPARE(m.entree(3), 0);
        QCOMPARE(m.index(0, 0).data().toString(),
                 QStringLiteral("150305:09H30:10H15  ") + QStringLiteral("Coupe  Couleur").leftJustified(402));
        QCOMPARE(m.ligne(2), QStringLiteral("150306:14H00:15H00  ") + QStringLiteral("Zoé").leftJustified(402));

        // Entry 1 cancelled; meanwhile the host changed entry 3 and appended a sixth.
        QSignalSpy remis(&m, &QAbstractItemModel::modelReset);
        QSignalSpy retires(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy ajoutes(&m, &QAbstractItemModel::rowsInserted);
        rv[0].setTexte(fiche_rv::rv_cle, QString(20, u'-'));
        rv[2].setTexte(fiche_rv::rv_texte, QStringLiteral("Soin changé"));
        rv << ::rendez_vous(QStringLiteral("150309:08H00:08H30"), QStringLiteral("Nouveau"));
        d.ecrit(nom, fichier(rv, 6));
        QVERIFY(m.annule(f, 1).ok());
        QCOMPARE(remis.size(), 0);
        QCOMPARE(retires.size(), 1);
        QCOMPARE(retires.at(0).at(1).toInt(), 0);
        QCOMPARE(ajoutes.size(), 1);
        QCOMPARE(m.rowCount(), 4);
        QCOMPARE(QList<int>({m.entree(0), m.entree(1), m.entree(2), m.entree(3)}), QList<int>({3, 4, 5, 6}));
        QVERIFY(m.ligne(0).startsWith(QString(20, u' ') + QStringLiteral("Soin changé"))); // read when asked for
        QVERIFY(m.ligne(3).startsWith(QStringLiteral("150309:08H00:08H30  Nouveau")));

        // A row that cannot be read shows so, and is told.
        auto pannes = std::make_shared<Pannes>();
        FichierEnreg g(fabrique_defaillante(pannes));
        QVERIFY(g.ouvre(nom, fiche_rv::longueur).ok());
        QVERIFY(m.charge(g).ok());
        QCOMPARE(m.rowCount(), 4);
        QStringList echecs;
        m.sur_echec = [&echecs](const Echec &e) { echecs << e.message(); };
        pannes->lecture_en_panne = true;
        QCOMPARE(m.index(1, 0).data().toString(), ModeleListeRv::texte_illisible());
        QCOMPARE(echecs.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestReleve)
#include "tst_releve.moc"
