#include <QSignalSpy>
#include <QtTest>

#include "entry/core/liste_rv.h"
#include "shared/core/enreg.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/releve.h"
#include "shared/core/rendez_vous.h"
#include "testsupport.h"

namespace {

using Etat = Releve::Etat;
using Acte = Releve::Acte;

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

// `e` with the changes "champ=valeur;..." made: cle, texte, libre and sms set
// as texts, duree, client, couleur, cadre and an (the day of the year) as
// integers; "nul=cle" and "nul=texte" put NUL bytes for the field's blanks.
Enreg change(Enreg e, const QString &changes)
{
    using namespace fiche_rv;
    const QList<std::pair<QString, ChampTexte>> textes{
        {"cle", rv_cle}, {"texte", rv_texte}, {"libre", rv_libre}, {"sms", rv_cle_sms}};
    const QList<std::pair<QString, ChampEntier>> entiers{
        {"duree", rv_duree}, {"client", rv_client}, {"couleur", rv_couleur}, {"cadre", rv_cadre}, {"an", rv_jour_an}};
    for (const QString &c : changes.split(u';', Qt::SkipEmptyParts)) {
        const QString champ = c.section(u'=', 0, 0), valeur = c.section(u'=', 1);
        for (const auto &[nom, t] : textes) {
            if (champ == nom)
                e.setTexte(t, valeur);
            if (champ == QStringLiteral("nul") && valeur == nom)
                e.setOctets(t, e.octets(t).replace(' ', '\0'));
        }
        for (const auto &[nom, n] : entiers)
            if (champ == nom)
                e.setEntier(n, valeur.toInt(nullptr, 0));
    }
    return e;
}

const QString k_lu = QStringLiteral("151215:09H30:10H15");

} // namespace

// The three-way rule of a window's write: the record as the window read it, as
// the salon wants it, as the file now holds it; and the settings' list of records.
class TestReleve : public QObject
{
    Q_OBJECT

private slots:
    // Each field changed by the host only, by the salon only, by both; NUL for
    // blank; a key's day and start against its end; deletion and moves.
    // `ecrit`: what is written (what the salon's answer "Enregistrer" writes
    // when asked), as changes from the record read.
    void trois_versions_data()
    {
        QTest::addColumn<int>("acte");
        QTest::addColumn<QString>("hote");
        QTest::addColumn<QString>("salon");
        QTest::addColumn<int>("etat");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ecrit");
        const int enr = int(Acte::enregistre), eff = int(Acte::efface), dep = int(Acte::deplace);
        const QString change = QStringLiteral("Un autre programme a changé ce rendez-vous\u00A0: ");
        const QString vers_le_20 = QStringLiteral("cle=151220:15H00:15H45;an=%1").arg(12 * 31 + 20);
        const QString deplace = QStringLiteral("Un autre programme a déplacé ce rendez-vous au 20/12/2015 à 15H00");
        const QString efface = QStringLiteral("Un autre programme a effacé ce rendez-vous.");
        const QString parti =
            QStringLiteral("Un autre programme a déplacé ce rendez-vous chez un autre collaborateur.");
        const QString marque = QStringLiteral("cle=----------");

        QTest::newRow("texte, hôte seul") << enr << "texte=Soin"
                                          << "" << int(Etat::inchange) << ""
                                          << "texte=Soin";
        QTest::newRow("texte, salon seul") << enr << ""
                                           << "texte=Soin" << int(Etat::inchange) << ""
                                           << "texte=Soin";
        QTest::newRow("texte, les deux") << enr << "texte=Couleur\r\nsoin"
                                         << "texte=Soin" << int(Etat::conflit) << change + "texte."
                                         << "texte=Soin";
        QTest::newRow("texte, le même des deux côtés") << enr << "texte=Soin;libre=h"
                                                       << "texte=Soin" << int(Etat::inchange) << ""
                                                       << "texte=Soin;libre=h";
        QTest::newRow("texte, NUL pour blanc chez l'hôte") << enr << "nul=texte"
                                                           << "texte=Soin" << int(Etat::inchange) << ""
                                                           << "texte=Soin";
        QTest::newRow("clé, NUL pour blanc: rien de déplacé") << enr << "nul=cle"
                                                              << "texte=Soin" << int(Etat::inchange) << ""
                                                              << "nul=cle;texte=Soin";
        QTest::newRow("un champ que la fenêtre n'écrit pas") << enr << "libre=hote"
                                                             << "couleur=255" << int(Etat::inchange) << ""
                                                             << "libre=hote;couleur=255";
        QTest::newRow("déplacé par l'hôte, texte par le salon")
            << enr << vers_le_20 << "texte=Soin" << int(Etat::inchange) << "" << vers_le_20 + ";texte=Soin";
        QTest::newRow("déplacé des deux côtés")
            << enr << vers_le_20 << "cle=151215:11H00:11H45" << int(Etat::conflit) << deplace + "."
            << "cle=151215:11H00:11H45";
        QTest::newRow("déplacé et texte changé des deux côtés")
            << enr << vers_le_20 + ";texte=Couleur"
            << "cle=151215:11H00:11H45;texte=Soin" << int(Etat::conflit) << deplace + " et changé\u00A0: texte."
            << "cle=151215:11H00:11H45;texte=Soin";
        QTest::newRow("fin, hôte seul: pas un déplacement") << enr << "cle=151215:09H30:10H45;duree=75"
                                                            << "" << int(Etat::inchange) << ""
                                                            << "cle=151215:09H30:10H45;duree=75";
        QTest::newRow("fin des deux côtés: la durée")
            << enr << "cle=151215:09H30:10H45"
            << "cle=151215:09H30:11H00" << int(Etat::conflit) << change + "durée."
            << "cle=151215:09H30:11H00";
        QTest::newRow("déplacé par l'hôte, durée par le salon")
            << enr << vers_le_20 << "cle=151215:09H30:11H00;duree=90" << int(Etat::inchange) << ""
            << QStringLiteral("cle=151220:15H00:16H30;an=%1;duree=90").arg(12 * 31 + 20);
        QTest::newRow("durée par l'hôte, début par le salon") << enr << "cle=151215:09H30:10H45;duree=75"
                                                              << "cle=151215:11H00:11H45" << int(Etat::inchange) << ""
                                                              << "cle=151215:11H00:12H15;duree=75";
        QTest::newRow("clé illisible des deux côtés")
            << enr << "cle=15xx20:09H30:10H15"
            << "cle=151216:09H30:10H15" << int(Etat::conflit) << change + "jour et heure."
            << "cle=151216:09H30:10H15";
        QTest::newRow("client, les deux") << enr << "client=12"
                                          << "client=7" << int(Etat::conflit) << change + "client."
                                          << "client=7";
        QTest::newRow("couleur et encadrement, les deux; encadrement le même")
            << enr << "couleur=255;cadre=1"
            << "couleur=0xFF00FF;cadre=1" << int(Etat::conflit) << change + "couleur."
            << "couleur=0xFF00FF;cadre=1";
        QTest::newRow("rappel SMS, les deux") << enr << "sms=0611223344151215"
                                              << "sms=0699887766151215" << int(Etat::conflit) << change + "rappel SMS."
                                              << "sms=0699887766151215";
        QTest::newRow("effacé par l'hôte") << enr << marque + ";texte=x"
                                           << "texte=Soin" << int(Etat::efface) << efface << "texte=Soin";
        QTest::newRow("annulé dans les réglages") << enr << "cle=--------------------"
                                                  << "" << int(Etat::efface) << efface << "";
        QTest::newRow("parti chez un autre collaborateur")
            << enr << "cle="
            << "texte=Soin" << int(Etat::parti) << parti << "cle=;texte=Soin";
        QTest::newRow("parti, clé de NUL") << enr << "cle=;nul=cle"
                                           << "" << int(Etat::parti) << parti << "cle=;nul=cle";

        // A deletion tells every change of the host; its marker goes over the
        // host's record.
        QTest::newRow("effacer: inchangé") << eff << "nul=cle" << marque << int(Etat::inchange) << "" << marque;
        QTest::newRow("effacer: texte changé")
            << eff << "texte=Soin" << marque << int(Etat::conflit) << change + "texte." << marque + ";texte=Soin";
        QTest::newRow("effacer: seul le rappel SMS changé")
            << eff << "sms=0611223344151215" << marque << int(Etat::conflit) << change + "rappel SMS."
            << marque + ";sms=0611223344151215";
        QTest::newRow("effacer: déplacé")
            << eff << vers_le_20 << marque << int(Etat::conflit) << deplace + "." << marque;
        QTest::newRow("effacer: déjà effacé")
            << eff << marque << marque << int(Etat::efface)
            << QStringLiteral("Un autre programme a déjà effacé ce rendez-vous.") << marque;
        QTest::newRow("effacer: parti") << eff << "cle=" << marque << int(Etat::parti) << parti << marque;

        // The board's move: refused when the host moved or deleted it.
        QTest::newRow("transfert: texte changé") << dep << "texte=Soin"
                                                 << "" << int(Etat::inchange) << ""
                                                 << "texte=Soin";
        QTest::newRow("transfert: fin changée") << dep << "cle=151215:09H30:11H00"
                                                << "" << int(Etat::inchange) << ""
                                                << "cle=151215:09H30:11H00";
        QTest::newRow("transfert: déplacé")
            << dep << vers_le_20 << "" << int(Etat::conflit) << deplace + "." << vers_le_20;
        QTest::newRow("transfert: effacé") << dep << marque << "" << int(Etat::efface) << efface << "";
        QTest::newRow("transfert: parti") << dep << "cle="
                                          << "" << int(Etat::parti) << parti << "cle=";
    }
    void trois_versions()
    {
        QFETCH(int, acte);
        QFETCH(QString, hote);
        QFETCH(QString, salon);
        QFETCH(int, etat);
        QFETCH(QString, message);
        QFETCH(QString, ecrit);
        const Enreg lu = ::rendez_vous(k_lu, QStringLiteral("Coupe"));
        const Enreg maintenant = change(lu, hote);
        const Releve r = Releve::rendez_vous(2, lu);
        const Releve::Ecart e = r.compare(change(lu, salon), maintenant, Acte(acte));
        QCOMPARE(int(e.etat), etat);
        QCOMPARE(e.message, message);
        QCOMPARE(e.maintenant.octets(), maintenant.octets());
        QCOMPARE(e.a_ecrire.octets(), change(lu, ecrit).octets());
        QVERIFY(!e.nouvelle_entree);
    }

    // A change made while the salon answers is asked about in turn; once
    // answered, what only the host changes after it is kept, and the salon's
    // answer stands.
    void question_puis_nouvelle_lecture()
    {
        const Enreg lu = ::rendez_vous(k_lu, QStringLiteral("Coupe"));
        Releve r = Releve::rendez_vous(2, lu);
        Enreg voulu = change(lu, "texte=Soin;client=4");
        const Releve::Ecart premiere = r.compare(voulu, change(lu, "texte=Couleur"));
        QCOMPARE(premiere.conflits, QStringList{"texte"});
        r.accepte(premiere);
        voulu = premiere.a_ecrire;
        QVERIFY(r.compare(voulu, premiere.maintenant).inchange());

        const Releve::Ecart couleur = r.compare(voulu, change(lu, "texte=Couleur;couleur=255"));
        QVERIFY(couleur.inchange());
        QCOMPARE(couleur.a_ecrire.octets(), change(lu, "texte=Soin;client=4;couleur=255").octets());
        const Releve::Ecart encore = r.compare(voulu, change(lu, "texte=Brushing;client=9"));
        QCOMPARE(int(encore.etat), int(Etat::conflit));
        QCOMPARE(encore.conflits, QStringList({"texte", "client"}));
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
        const Enreg voulu = change(deux, "texte=Soin");
        QCOMPARE(int(r.relit(f, voulu)->etat), int(Etat::inchange));

        d.ecrit(nom, fichier({un}, 2));
        const Resultat<Releve::Ecart> coupe = r.relit(f, voulu);
        QCOMPARE(int(coupe->etat), int(Etat::absent));
        QCOMPARE(coupe->message, QStringLiteral("Un autre programme a retiré ce rendez-vous du fichier."));
        QVERIFY(coupe->nouvelle_entree);
        QCOMPARE(coupe->a_ecrire.octets(), voulu.octets());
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
        QVERIFY(!Releve::rendez_vous(1, deux).relit(g, deux).ok());
    }

    // The host writes the file anew while Durand's appointment (entry 2) is
    // open, the salon adding to its text: the write goes where Durand's
    // appointment now stands, as read or changed at its own place by one
    // change of the host; another at its place and Durand's nowhere as read,
    // nothing is written.
    void retrouve_data()
    {
        QTest::addColumn<QString>("hote"); // the entries, a letter each: a ALBERT, d Durand, D Durand changed
        QTest::addColumn<int>("compte");
        QTest::addColumn<int>("etat");
        QTest::addColumn<int>("entree");
        const int inchange = int(Etat::inchange);
        QTest::newRow("as read") << "ad" << 2 << inchange << 2;
        QTest::newRow("swapped") << "da" << 2 << inchange << 1;
        QTest::newRow("swapped, a copy of Albert's") << "daa" << 3 << inchange << 1;
        QTest::newRow("moved by the host at its place") << "aM" << 2 << inchange << 2;
        QTest::newRow("its client changed at its place") << "aC" << 2 << inchange << 2;
        QTest::newRow("moved and its client changed: another one") << "aX" << 2 << int(Etat::remplace) << 2;
        QTest::newRow("swapped and moved") << "Ma" << 2 << int(Etat::remplace) << 2;
        QTest::newRow("deleted at its place") << "a-" << 2 << int(Etat::efface) << 2;
        QTest::newRow("deleted at its place, live elsewhere") << "d-" << 2 << inchange << 1;
        QTest::newRow("moved away at its place") << "a_" << 2 << int(Etat::parti) << 2;
        QTest::newRow("a shorter file, first in it") << "d" << 1 << inchange << 1;
        QTest::newRow("a shorter file without it") << "a" << 2 << int(Etat::absent) << 2;
    }
    void retrouve()
    {
        QFETCH(QString, hote);
        QFETCH(int, compte);
        QFETCH(int, etat);
        QFETCH(int, entree);
        const Enreg albert = change(::rendez_vous(QStringLiteral("151215:08H00:08H45"), QStringLiteral("ALBERT")),
                                    "client=12;sms=06999999991512150800");
        const Enreg durand = change(::rendez_vous(k_lu, QStringLiteral("Mme Durand\r\ncoupe")), "client=7");
        QList<Enreg> entrees;
        for (QChar c : hote) {
            const QString changes = c == u'M'   ? "cle=151216:10H00:10H45"
                                    : c == u'C' ? "client=8"
                                    : c == u'X' ? "cle=151216:10H00:10H45;client=8"
                                    : c == u'-' ? "cle=----------"
                                    : c == u'_' ? "cle="
                                                : "";
            entrees << (c == u'a' ? albert : change(durand, changes));
        }
        DossierTravail d;
        d.ecrit("qo_r0001.wdo", fichier(entrees, compte));
        FichierEnreg f;
        QVERIFY(f.ouvre("qo_r0001.wdo", fiche_rv::longueur).ok());
        const Enreg voulu = change(durand, "texte=Mme Durand\r\ncoupe soin");
        const Resultat<Releve::Ecart> e = Releve::rendez_vous(2, durand).relit(f, voulu);
        QVERIFY(e.ok());
        QCOMPARE(int(e->etat), etat);
        QCOMPARE(e->entree, qint64(entree));
        if (etat == int(Etat::inchange)) {
            // Durand's record as the file holds it, with the salon's text.
            const Enreg la = entrees.at(entree - 1);
            QCOMPARE(e->maintenant.octets(), la.octets());
            QCOMPARE(e->a_ecrire.octets(), change(la, "texte=Mme Durand\r\ncoupe soin").octets());
        } else if (etat == int(Etat::remplace)) {
            QCOMPARE(e->message,
                     QStringLiteral("Un autre programme a retiré ce rendez-vous du fichier «\u00A0qo_r0001.wdo"
                                    "\u00A0»\u00A0: un autre rendez-vous est à sa place."));
        }

        // Answered and accepted, the next reading starts where it stands.
        Releve r = Releve::rendez_vous(2, durand);
        r.accepte(*e);
        QCOMPARE(r.entree(), qint64(entree));
    }

    // A client card and a note editor open while the host swaps their records:
    // each finds its own, by the client's code, name and telephone and by the
    // note's week.
    void retrouve_client_et_note()
    {
        DossierTravail d;
        using namespace fiche_client;
        Enreg zoe(longueur), paul(longueur);
        zoe.setTexte(cli_code, QStringLiteral("0002"));
        zoe.setTexte(cli_nom, QStringLiteral("Zoé Martin"));
        paul.setTexte(cli_code, QStringLiteral("0003"));
        paul.setTexte(cli_nom, QStringLiteral("Paul Roux"));
        Enreg tete(longueur);
        d.ecrit(QStringLiteral("W_CAI038.WDO"),
                tete.octets() + Enreg(longueur).octets() + paul.octets() + zoe.octets());
        FichierEnreg clients;
        QVERIFY(clients.ouvre(QStringLiteral("W_CAI038.WDO"), longueur).ok());
        Enreg salon = zoe;
        salon.setTexte(cli_tel, QStringLiteral("0611223344"));
        const Resultat<Releve::Ecart> c = Releve::client(2, zoe).relit(clients, salon);
        QVERIFY(c->inchange());
        QCOMPARE(c->entree, qint64(3));
        QCOMPARE(c->a_ecrire.octets(), salon.octets());

        Enreg lundi = fiche_rv::vierge(), autre = fiche_rv::vierge();
        lundi.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150105"));
        lundi.setTexte(fiche_rv::rv_texte, QStringLiteral("Inventaire"));
        autre.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150112"));
        d.ecrit(QStringLiteral("qo_a0001.wdo"), fichier({autre, change(lundi, "texte=Inventaire lundi")}));
        FichierEnreg notes;
        QVERIFY(notes.ouvre(QStringLiteral("qo_a0001.wdo"), fiche_rv::longueur).ok());
        const Resultat<Releve::Ecart> n = Releve::note(1, lundi).relit(notes, change(lundi, "couleur=255"));
        QVERIFY(n->inchange());
        QCOMPARE(n->entree, qint64(2));
        QCOMPARE(n->a_ecrire.octets(), change(lundi, "texte=Inventaire lundi;couleur=255").octets());
    }

    // The card: the host's change to a field the salon left is kept without a
    // question, the salon's is written; a field both changed is asked about.
    void client()
    {
        using namespace fiche_client;
        Enreg lu(longueur);
        lu.setTexte(cli_nom, QStringLiteral("Zoé Martin"));
        lu.setTexte(cli_tel, QStringLiteral("+33 6 11 22 33 44"));
        const Releve r = Releve::client(4, lu);
        Enreg hote = lu;
        hote.setTexte(cli_code, QStringLiteral("X"));
        hote.setTexte(cli_tel, QStringLiteral("06 11 22 33 44"));
        Enreg salon = lu;
        salon.setTexte(cli_nom, QStringLiteral("Zoé Martin-Roux"));
        const Releve::Ecart e = r.compare(salon, hote);
        QVERIFY(e.inchange());
        QCOMPARE(e.hote, QStringList{"téléphone"});
        Enreg attendu = hote;
        attendu.setTexte(cli_nom, QStringLiteral("Zoé Martin-Roux"));
        QCOMPARE(e.a_ecrire.octets(), attendu.octets());

        hote.setTexte(cli_adr2, QStringLiteral("Bât. B"));
        hote.setEntier(cli_categ, 3);
        salon.setTexte(cli_adr2, QStringLiteral("Bât. C"));
        salon.setEntier(cli_categ, 3);
        const Releve::Ecart conflit = r.compare(salon, hote);
        QCOMPARE(int(conflit.etat), int(Etat::conflit));
        QCOMPARE(conflit.message, QStringLiteral("Un autre programme a changé cette fiche\u00A0: adresse."));
    }

    // The note: found by the nine characters of its key; emptied by the host
    // while the salon wrote is told "effacée", a blank note whose colour the
    // host changed is not; another week's note now sends the salon's to a new
    // entry.
    void note()
    {
        Enreg lu = fiche_rv::vierge();
        lu.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150105"));
        lu.setTexte(fiche_rv::rv_texte, QStringLiteral("Commander"));
        const Releve r = Releve::note(1, lu);
        const Enreg salon = change(lu, "texte=Commander la couleur");
        QVERIFY(r.compare(salon, change(lu, "cle=SE:150105 hote")).inchange());
        QCOMPARE(r.compare(salon, change(lu, "texte=")).message,
                 QStringLiteral("Un autre programme a effacé cette note."));
        QVERIFY(r.compare(lu, change(lu, "texte=")).inchange()); // the salon's box untouched: emptied it stays

        const Enreg blanche = change(lu, "texte=");
        const Releve::Ecart fond =
            Releve::note(1, blanche).compare(change(blanche, "texte=Inventaire"), change(blanche, "couleur=255"));
        QVERIFY(fond.inchange());
        QCOMPARE(fond.a_ecrire.octets(), change(blanche, "texte=Inventaire;couleur=255").octets());

        const Releve::Ecart autre = r.compare(salon, change(lu, "cle=SE:150112"));
        QCOMPARE(int(autre.etat), int(Etat::efface));
        QCOMPARE(autre.message, QStringLiteral("Un autre programme a effacé cette note."));
        QVERIFY(autre.nouvelle_entree);
        QCOMPARE(autre.a_ecrire.octets(), salon.octets());
    }

    // What a key says: live, deleted (six dashes first), moved away (blanks or
    // NUL bytes throughout).
    void etat_de_la_cle_data()
    {
        QTest::addColumn<QByteArray>("cle");
        QTest::addColumn<int>("etat");
        QTest::newRow("rendez-vous") << QByteArray("151215:09H30:10H15  ") << int(EtatCle::vivant);
        QTest::newRow("effacé") << QByteArray("----------          ") << int(EtatCle::efface);
        QTest::newRow("annulé") << QByteArray(20, '-') << int(EtatCle::efface);
        QTest::newRow("parti") << QByteArray(20, ' ') << int(EtatCle::parti);
        QTest::newRow("NUL et blancs")
            << QByteArray(20, ' ').replace(2, 2, QByteArray(2, '\0')).replace(18, 2, QByteArray(2, '\0'))
            << int(EtatCle::parti);
        QTest::newRow("cinq tirets") << QByteArray("-----               ") << int(EtatCle::vivant);
        QTest::newRow("un seul caractère") << QByteArray("                   x") << int(EtatCle::vivant);
    }
    void etat_de_la_cle()
    {
        QFETCH(QByteArray, cle);
        QFETCH(int, etat);
        QCOMPARE(int(etat_cle(cle.constData())), etat);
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
