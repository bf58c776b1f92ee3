#include <QtTest>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "book/pemro1.h"
#include "clients/cclifa.h"
#include "entry/detarv.h"
#include "entry/pemoutils.h"
#include "entry/saisnote.h"
#include "hote_support.h"
#include "livre_support.h"
#include "rendez_vous_support.h"
#include "shared/core/enreg.h"
#include "testsupport.h"

// The host program writes a file of the book anew while a window is open on
// one of its records: in another order (renamed over its name, or in place),
// shorter, or not at all (deleted). What the salon saves goes into the record
// the window opened, wherever the file now holds it, or nowhere; a file
// deleted is told and not made again.
namespace {

const QString k_rv = QStringLiteral("qo_r0003.wdo");
const QString k_notes = QStringLiteral("qo_a0003.wdo");
const QString k_clients = QStringLiteral("W_CAI038.WDO");
const QString k_suite = QStringLiteral("\nEnregistrer quand même\u00A0?");
const QString k_quitter = QStringLiteral("\n\nQuitter sans enregistrer\u00A0?");

void clic(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// What the host does to the file.
enum class Hote {
    echange_renomme, // the two entries swapped, in a new file renamed over the name
    echange_en_place,
    court,  // a shorter file renamed over the name: the other entry at the window's place
    coupe,  // a file without entries renamed over the name
    efface, // the file deleted
};

void ecrit_hote(const DossierTravail &d, const QString &nom, const QByteArray &octets, Hote h)
{
    switch (h) {
    case Hote::echange_renomme:
    case Hote::court:
    case Hote::coupe:
        d.remplace(nom, octets);
        break;
    case Hote::echange_en_place:
        d.ecrit(nom, octets);
        break;
    case Hote::efface:
        QVERIFY(QFile::remove(d.chemin(nom)));
        break;
    }
}

void manieres()
{
    QTest::addColumn<int>("hote");
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QString>("message");
}

QString efface(const QString &nom, const char *quoi = "lu")
{
    return QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être %2\u00A0: un autre programme l'a effacé du "
                          "dossier.")
        .arg(nom, QString::fromUtf8(quoi));
}

// Staff member 3's appointments: Durand (entry 1, opened), then ALBERT.
Enreg durand()
{
    Enreg e = rendez_vous(QStringLiteral("151214:09H00:09H45"), QStringLiteral("Mme Durand\r\ncoupe"));
    e.setEntier(fiche_rv::rv_client, 7);
    e.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
    return e;
}
Enreg albert()
{
    Enreg e = rendez_vous(QStringLiteral("151214:11H00:11H30"), QStringLiteral("ALBERT"));
    e.setEntier(fiche_rv::rv_client, 12);
    e.setTexte(fiche_rv::rv_cle_sms, QStringLiteral("06999999991512141100"));
    e.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
    return e;
}
QByteArray rv(const QList<Enreg> &l)
{
    return avec_compte(l, int(l.size()), fiche_rv::rv_nombre, 512);
}

// The client file: "Clients Divers", Zoé (client 2, opened), Paul.
Enreg fiche(int n, const QString &nom, const QString &tel)
{
    Enreg e = client(nom, tel);
    e.setTexte(fiche_client::cli_code, QString::number(n).rightJustified(4, u'0'));
    return e;
}
QByteArray clients(const QList<Enreg> &l)
{
    return avec_compte(l, int(l.size()), fiche_client::cli_nombre, fiche_client::longueur);
}

// The week notes: the week of 5 January 2015 (opened), then the next one's.
Enreg note_semaine(const QString &cle, const QString &texte)
{
    Enreg e = fiche_rv::vierge();
    e.setTexte(fiche_rv::rv_cle, cle);
    e.setTexte(fiche_rv::rv_texte, texte);
    e.setEntier(fiche_rv::rv_couleur, 0xC0FFFF);
    e.setEntier(fiche_rv::rv_cadre, couleur_systeme::texte_fenetre);
    return e;
}

} // namespace

class TestFichierReecrit : public QObject
{
    Q_OBJECT

private slots:
    // Durand's window open, the salon adds to her text (or gives her mobile
    // number); the host writes the file anew. Swapped, her record takes the
    // salon's change where it now stands, without a question, and ALBERT's
    // stays as it is. Gone from a
    // shorter file, it is asked about and may come back as a new entry. The
    // file deleted, nothing is written, nor the file made again: the window
    // keeps what was typed unless the salon leaves it.
    void fenetre_data()
    {
        manieres();
        for (Hote h : {Hote::echange_renomme, Hote::echange_en_place})
            QTest::addRow("swapped %s", h == Hote::echange_renomme ? "by rename" : "in place")
                << int(h) << k_valider << QString();
        QTest::newRow("swapped, her mobile number given") << int(Hote::echange_renomme) << k_valider << QString();
        QTest::newRow("shorter") << int(Hote::court) << k_valider
                                 << QStringLiteral(
                                        "Un autre programme a retiré ce rendez-vous du fichier «\u00A0qo_r0003.wdo"
                                        "\u00A0»\u00A0: un autre rendez-vous est à sa place.\n\nRien n'est "
                                        "enregistré.");
        const QString retire = QStringLiteral("Un autre programme a retiré ce rendez-vous du fichier.") + k_suite;
        QTest::newRow("emptied, valider") << int(Hote::coupe) << k_valider << retire;
        QTest::newRow("emptied, annuler") << int(Hote::coupe) << k_annuler << retire;
        QTest::newRow("deleted, leave") << int(Hote::efface) << k_valider << efface(k_rv) + k_quitter;
        QTest::newRow("deleted, stay") << int(Hote::efface) << k_annuler << efface(k_rv) + k_quitter;
    }
    void fenetre()
    {
        QFETCH(int, hote);
        QFETCH(int, bouton);
        QFETCH(QString, message);
        DossierTravail d;
        d.ecrit(k_rv, rv({durand(), albert()}));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        messages->bouton = bouton;
        prepare_rv(ctx, 9, 1);
        detarv w(ctx);
        w.show();
        const bool mobile = QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("mobile"));
        if (mobile) {
            QTest::keyClicks(w.Text2, QStringLiteral("06 11 22 33 44"));
        } else {
            w.Text1->moveCursor(QTextCursor::End);
            w.Text1->insertPlainText(QStringLiteral(" soin"));
        }

        const QByteArray chez_hote = Hote(hote) == Hote::court   ? rv({albert()})
                                     : Hote(hote) == Hote::coupe ? rv({})
                                                                 : rv({albert(), durand()});
        ecrit_hote(d, k_rv, chez_hote, Hote(hote));
        clic(w.bt_valid);
        QCOMPARE(messages->textes, message.isEmpty() ? QStringList() : QStringList{message});
        if (Hote(hote) == Hote::efface) {
            QVERIFY(!d.existe(k_rv));
            QCOMPARE(w.isVisible(), bouton == k_annuler);
            QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Mme Durand\ncoupe soin"));
            return;
        }
        QVERIFY(!w.isVisible());
        const QByteArray f = d.lit(k_rv);
        if (Hote(hote) == Hote::court || (Hote(hote) == Hote::coupe && bouton == k_annuler)) {
            QCOMPARE(f, chez_hote);
            return;
        }
        if (Hote(hote) == Hote::coupe) { // a new entry of the emptied file
            QCOMPARE(f.size(), 2 * 512);
            QCOMPARE(entier_le(f, 466), 1);
            QCOMPARE(enreg(f, 2).left(42), QByteArray("151214:09H00:09H45  Mme Durand\r\ncoupe soin"));
            return;
        }
        Enreg attendu = durand();
        if (mobile)
            attendu.setTexte(fiche_rv::rv_cle_sms, QStringLiteral("06112233441512140900"));
        else
            attendu.setTexte(fiche_rv::rv_texte, QStringLiteral("Mme Durand\r\ncoupe soin"));
        QCOMPARE(f, rv({albert(), attendu}));
    }

    // The same under Effacer: Durand's record is deleted where it now stands.
    void effacer_apres_echange()
    {
        DossierTravail d;
        d.ecrit(k_rv, rv({durand(), albert()}));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9, 1);
        detarv w(ctx);
        w.show();
        d.remplace(k_rv, rv({albert(), durand()}));
        clic(w.bt_annul);
        QVERIFY(!w.isVisible());
        QCOMPARE(messages->textes, QStringList{QStringLiteral("Confirmez l'effacement du rendez-vous ?")});
        Enreg efface = durand();
        efface.setTexte(fiche_rv::rv_cle, QStringLiteral("----------"));
        QCOMPARE(d.lit(k_rv), rv({albert(), efface}));
    }

    // The host changes the text too, and deletes the file while the salon is
    // asked about it: the answer writes nothing and makes no file; the salon
    // is told the file is gone, not that the appointment moved.
    void fichier_efface_pendant_la_question()
    {
        DossierTravail d;
        d.ecrit(k_rv, rv({durand(), albert()}));
        ContexteLivre ctx;
        prepare_rv(ctx, 9, 1);
        QStringList textes;
        fenetres::remplace<mini_97>(ctx, [&](ContexteLivre &, QWidget *, int, const QString &t, int) {
            textes << t;
            if (textes.size() == 1)
                QFile::remove(d.chemin(k_rv));
            return mini_97::Reponse{textes.size() == 1 ? k_valider : k_annuler, {}};
        });
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("Mme Durand couleur"));
        Enreg hote = durand();
        hote.setTexte(fiche_rv::rv_texte, QStringLiteral("Mme Durand balayage"));
        d.ecrit(k_rv, rv({hote, albert()}));
        clic(w.bt_valid);
        QCOMPARE(textes,
                 QStringList({QStringLiteral("Un autre programme a changé ce rendez-vous\u00A0: texte.") + k_suite,
                              efface(k_rv) + k_quitter}));
        QVERIFY(w.isVisible());
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Mme Durand couleur"));
        QVERIFY(!d.existe(k_rv));
    }

    // A day shown, the host deletes the staff member's file: the next
    // reading of the day tells it by name, once, and makes no file.
    void jour_d_un_fichier_efface()
    {
        DossierTravail d;
        prepare_agenda(d);
        const QString nom = QStringLiteral("qo_r0001.wdo");
        d.ecrit(nom, rv({rendez_vous(QStringLiteral("260310:09H00:09H45"), QStringLiteral("Frange"))}));
        pemro1 w;
        ContexteLivre &ctx = w.contexte();
        const auto messages = capture_messages(ctx);
        ctx.date_courante = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
        QVERIFY(w.chargement());
        QCOMPARE(ctx.tab_rv_jour.size(), 1);
        QVERIFY(QFile::remove(d.chemin(nom)));
        w.affiche_rv();
        w.affiche_rv();
        QCOMPARE(messages->textes, QStringList{efface(nom)});
        QVERIFY(ctx.tab_rv_jour.isEmpty());
        QVERIFY(!d.existe(nom));
    }

    // The card of Zoé (client 2) open, the salon changes her telephone.
    void carte_data()
    {
        manieres();
        QTest::newRow("swapped by rename") << int(Hote::echange_renomme) << k_valider << QString();
        QTest::newRow("swapped in place") << int(Hote::echange_en_place) << k_valider << QString();
        QTest::newRow("shorter") << int(Hote::court) << k_valider
                                 << QStringLiteral(
                                        "Un autre programme a retiré cette fiche du fichier «\u00A0W_CAI038.WDO"
                                        "\u00A0»\u00A0: une autre fiche est à sa place.\n\nRien n'est "
                                        "enregistré.");
        QTest::newRow("cut before it") << int(Hote::coupe) << k_valider
                                       << QStringLiteral("Un autre programme a retiré cette fiche du fichier.\n\nRien "
                                                         "n'est enregistré.");
        QTest::newRow("deleted, leave") << int(Hote::efface) << k_valider << efface(k_clients) + k_quitter;
        QTest::newRow("deleted, stay") << int(Hote::efface) << k_annuler << efface(k_clients) + k_quitter;
    }
    void carte()
    {
        QFETCH(int, hote);
        QFETCH(int, bouton);
        QFETCH(QString, message);
        DossierTravail d;
        const Enreg divers = fiche(1, QStringLiteral("Clients Divers"), QString());
        const Enreg zoe = fiche(2, QStringLiteral("Zoé Martin"), QStringLiteral("06 11 22 33 44"));
        const Enreg paul = fiche(3, QStringLiteral("Paul Roux"), QStringLiteral("06 55 44 33 22"));
        d.ecrit(k_clients, clients({divers, zoe, paul}));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        messages->bouton = bouton;
        ctx.num_client = 2;
        cclifa w(ctx);
        QVERIFY(w.ouvrable());
        w.show();
        auto *tel = w.findChild<QLineEdit *>(QStringLiteral("Text7"));
        tel->selectAll();
        QTest::keyClicks(tel, QStringLiteral("06 99 88 77 66"));

        const QByteArray chez_hote = Hote(hote) == Hote::court   ? clients({divers, paul})
                                     : Hote(hote) == Hote::coupe ? clients({divers})
                                                                 : clients({divers, paul, zoe});
        ecrit_hote(d, k_clients, chez_hote, Hote(hote));
        clic(w.findChild<QPushButton *>(QStringLiteral("picture4")));
        QCOMPARE(messages->textes, message.isEmpty() ? QStringList() : QStringList{message});
        if (Hote(hote) == Hote::efface) {
            QVERIFY(!d.existe(k_clients));
            QCOMPARE(w.isVisible(), bouton == k_annuler);
            QCOMPARE(tel->text(), QStringLiteral("06 99 88 77 66"));
            return;
        }
        QVERIFY(!w.isVisible());
        if (Hote(hote) == Hote::court || Hote(hote) == Hote::coupe) {
            QCOMPARE(d.lit(k_clients), chez_hote);
            return;
        }
        Enreg attendu = zoe;
        attendu.setTexte(fiche_client::cli_tel,
                         QStringLiteral("0699887766")); // stored whole, as the card stores a number
        QCOMPARE(d.lit(k_clients), clients({divers, paul, attendu}));
    }

    // The note of the week of 5 January open, the salon writes it. Swapped,
    // it goes where the week's note now stands, and no second note is made.
    // Gone (a shorter file holding the next week's only), it is asked about
    // and may be added as the week's note.
    void note_data()
    {
        manieres();
        QTest::newRow("swapped by rename") << int(Hote::echange_renomme) << k_valider << QString();
        QTest::newRow("swapped in place") << int(Hote::echange_en_place) << k_valider << QString();
        const QString effacee = QStringLiteral("Un autre programme a effacé cette note.") + k_suite;
        QTest::newRow("shorter, valider") << int(Hote::court) << k_valider << effacee;
        QTest::newRow("shorter, annuler") << int(Hote::court) << k_annuler << effacee;
        QTest::newRow("emptied") << int(Hote::coupe) << k_valider
                                 << QStringLiteral("Un autre programme a retiré cette note du fichier.") + k_suite;
        const QString ouverte = efface(k_notes, "ouvert") + k_quitter;
        QTest::newRow("deleted, leave") << int(Hote::efface) << k_valider << ouverte;
        QTest::newRow("deleted, stay") << int(Hote::efface) << k_annuler << ouverte;
    }
    void note()
    {
        QFETCH(int, hote);
        QFETCH(int, bouton);
        QFETCH(QString, message);
        DossierTravail d;
        const Enreg lundi = note_semaine(QStringLiteral("SE:150105"), QStringLiteral("Inventaire"));
        const Enreg suivante = note_semaine(QStringLiteral("SE:150112"), QStringLiteral("Soldes"));
        d.ecrit(k_notes, avec_compte({lundi, suivante}, 2, fiche_rv::rv_nombre, 512));
        ContexteLivre ctx;
        ctx.num_collab = 3;
        const auto messages = capture_messages(ctx);
        messages->bouton = bouton;
        saisnote n(ctx, QStringLiteral("SE:150105"), QPoint(8330, 7180));
        n.show();
        n.Text1->setPlainText(QStringLiteral("Inventaire\nlundi"));

        const QByteArray chez_hote = Hote(hote) == Hote::court ? avec_compte({suivante}, 1, fiche_rv::rv_nombre, 512)
                                     : Hote(hote) == Hote::coupe
                                         ? avec_compte({}, 0, fiche_rv::rv_nombre, 512)
                                         : avec_compte({suivante, lundi}, 2, fiche_rv::rv_nombre, 512);
        ecrit_hote(d, k_notes, chez_hote, Hote(hote));
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        QCOMPARE(messages->textes, message.isEmpty() ? QStringList() : QStringList{message});
        if (Hote(hote) == Hote::efface) {
            QVERIFY(!d.existe(k_notes));
            QCOMPARE(n.isVisible(), bouton == k_annuler);
            QCOMPARE(n.Text1->toPlainText(), QStringLiteral("Inventaire\nlundi"));
            return;
        }
        QVERIFY(!n.isVisible());
        Enreg ecrite = lundi;
        ecrite.setTexte(fiche_rv::rv_texte, QStringLiteral("Inventaire\r\nlundi"));
        if (Hote(hote) == Hote::court) {
            QCOMPARE(d.lit(k_notes),
                     bouton == k_annuler ? chez_hote : avec_compte({suivante, ecrite}, 2, fiche_rv::rv_nombre, 512));
            return;
        }
        if (Hote(hote) == Hote::coupe) {
            QCOMPARE(d.lit(k_notes), avec_compte({ecrite}, 1, fiche_rv::rv_nombre, 512));
            return;
        }
        QCOMPARE(d.lit(k_notes), avec_compte({suivante, ecrite}, 2, fiche_rv::rv_nombre, 512));
    }

    // The settings' list shows Durand's row, then ALBERT's; the host writes
    // the file anew and the salon double-clicks Durand's row. The question
    // names Durand's appointment, and the answer cancels hers wherever it
    // stands; gone or the file deleted, the salon is told and nothing is
    // cancelled.
    void liste_data()
    {
        manieres();
        const QString question = QStringLiteral(
            "Confirmez l'annulation du rendez vous du 14/12/2015 à 09H00 «\u00A0Mme Durand coupe\u00A0» ?");
        for (int b : {k_valider, k_annuler}) {
            const char *choix = b == k_valider ? "valider" : "annuler";
            QTest::addRow("swapped by rename, %s", choix) << int(Hote::echange_renomme) << b << question;
            QTest::addRow("swapped in place, %s", choix) << int(Hote::echange_en_place) << b << question;
        }
        QTest::newRow("shorter") << int(Hote::court) << k_valider
                                 << QStringLiteral(
                                        "Un autre programme a retiré ce rendez-vous du fichier «\u00A0qo_r0003.wdo"
                                        "\u00A0»\u00A0: un autre rendez-vous est à sa place.\n\nRien n'est "
                                        "annulé.");
        QTest::newRow("emptied") << int(Hote::coupe) << k_valider
                                 << QStringLiteral(
                                        "Ce rendez-vous n'est plus dans le fichier «\u00A0qo_r0003.wdo\u00A0».");
        QTest::newRow("deleted") << int(Hote::efface) << k_valider << efface(k_rv);
    }
    void liste()
    {
        QFETCH(int, hote);
        QFETCH(int, bouton);
        QFETCH(QString, message);
        DossierTravail d;
        d.ecrit(k_rv, rv({durand(), albert()}));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        messages->bouton = bouton;
        prepare_rv(ctx, 9);
        pemoutils w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clic(w.Image3);
        const QAbstractItemModel *lignes = w.List1->model();
        QVERIFY(lignes->index(0, 0).data().toString().startsWith(QStringLiteral("151214:09H00:09H45  Mme Durand")));

        const QByteArray chez_hote = Hote(hote) == Hote::court   ? rv({albert()})
                                     : Hote(hote) == Hote::coupe ? rv({})
                                                                 : rv({albert(), durand()});
        ecrit_hote(d, k_rv, chez_hote, Hote(hote));
        double_clic(w.List1->viewport(), w.List1->visualRect(lignes->index(0, 0)).center());
        QCOMPARE(messages->textes, QStringList{message});
        if (Hote(hote) == Hote::efface) {
            QVERIFY(!d.existe(k_rv));
            w.close();
            return;
        }
        // The rows show the file as it now stands.
        if (Hote(hote) == Hote::coupe) {
            QCOMPARE(d.lit(k_rv), chez_hote);
            QCOMPARE(lignes->rowCount(), 0);
            w.close();
            return;
        }
        QVERIFY(lignes->index(0, 0).data().toString().startsWith(QStringLiteral("151214:11H00:11H30  ALBERT")));
        if (Hote(hote) == Hote::court || bouton == k_annuler) {
            QCOMPARE(d.lit(k_rv), chez_hote);
            QCOMPARE(lignes->rowCount(), Hote(hote) == Hote::court ? 1 : 2);
            w.close();
            return;
        }
        Enreg annule = durand();
        annule.setTexte(fiche_rv::rv_cle, QString(20, u'-'));
        QCOMPARE(d.lit(k_rv), rv({albert(), annule}));
        QCOMPARE(lignes->rowCount(), 1);
        w.close();
    }
};

QTEST_MAIN(TestFichierReecrit)
#include "tst_fichier_reecrit.moc"
