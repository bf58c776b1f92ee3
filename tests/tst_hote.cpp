#include <QtTest>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "clients/cclifa.h"
#include "entry/detarv.h"
#include "entry/pemoutils.h"
#include "entry/saisnote.h"
#include "hote_support.h"
#include "rendez_vous_support.h"
#include "shared/core/enreg.h"
#include "shared/core/texte.h"
#include "testsupport.h"

// The host program writes while a window is open on one of its records: it
// moves, deletes, changes or cuts the record out of its file. At the save the
// salon is told and chooses to write over it or to leave the file as it is.
namespace {

const QString k_rv = QStringLiteral("qo_r0003.wdo");
const QString k_clients = QStringLiteral("W_CAI038.WDO");
const QString k_notes = QStringLiteral("qo_a0003.wdo");
const QString k_suite = QStringLiteral("\nEnregistrer quand même\u00A0?");

void clic(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

class TestHote : public QObject
{
    Q_OBJECT

private slots:
    void rendez_vous_data()
    {
        QTest::addColumn<QString>("hote");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("message");
        const QString deplace = QStringLiteral("Un autre programme a déplacé ce rendez-vous au 20/12/2015 à 16H00.");
        const QString efface = QStringLiteral("Un autre programme a effacé ce rendez-vous.");
        const QString retire = QStringLiteral("Un autre programme a retiré ce rendez-vous du fichier.");
        for (int b : {k_valider, k_annuler}) {
            const char *choix = b == k_valider ? "valider" : "annuler";
            QTest::addRow("deplace, %s", choix) << "deplace" << b << deplace;
            QTest::addRow("efface, %s", choix) << "efface" << b << efface;
            QTest::addRow("fichier coupe, %s", choix) << "coupe" << b << retire;
        }
    }
    void rendez_vous()
    {
        QFETCH(QString, hote);
        QFETCH(int, bouton);
        QFETCH(QString, message);
        DossierTravail d;
        const Enreg un = ::rendez_vous(QStringLiteral("151214:09H00:09H20"), QStringLiteral("Frange"));
        Enreg deux = ::rendez_vous(QStringLiteral("151214:14H30:15H15"), QStringLiteral("Coupe\r\nsoin"));
        d.ecrit(k_rv, avec_compte({un, deux}, 2, fiche_rv::rv_nombre, 512));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        messages->bouton = bouton;
        prepare_rv(ctx, 9, 2);

        detarv w(ctx);
        w.show();
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Coupe\nsoin"));
        w.Text1->moveCursor(QTextCursor::End);
        w.Text1->insertPlainText(QStringLiteral(" Zoé"));

        // The host's write, with a field of its own beside.
        QByteArray chez_hote;
        deux.setEntier(fiche_rv::rv_long1, 99);
        if (hote == QStringLiteral("deplace")) {
            deux.setTexte(fiche_rv::rv_cle, QStringLiteral("151220:16H00:16H45"));
            chez_hote = avec_compte({un, deux}, 2, fiche_rv::rv_nombre, 512);
        } else if (hote == QStringLiteral("efface")) {
            deux.setTexte(fiche_rv::rv_cle, QStringLiteral("----------"));
            chez_hote = avec_compte({un, deux}, 2, fiche_rv::rv_nombre, 512);
        } else {
            chez_hote = avec_compte({un}, 2, fiche_rv::rv_nombre, 512); // its count unchanged
        }
        d.ecrit(k_rv, chez_hote);

        clic(w.bt_valid);
        QVERIFY(!w.isVisible());
        QCOMPARE(ctx.num_rv, 0);
        QCOMPARE(messages->textes, QStringList{message + k_suite});
        const QByteArray f = d.lit(k_rv);
        if (bouton == k_annuler) {
            // Left as the host left it: nothing written anywhere.
            QCOMPARE(f, chez_hote);
            QVERIFY(!d.existe(QStringLiteral("wrv181ff.wdo")));
            return;
        }
        const QByteArray cle = "151214:14H30:15H15  ";
        if (hote == QStringLiteral("coupe")) {
            // Saved again as a new entry after the last one present, never at its
            // old place past the end.
            QCOMPARE(f.size(), 4 * 512);
            QCOMPARE(entier_le(f, 466), 3);
            QCOMPARE(f.mid(512, 512), chez_hote.mid(512));
            QCOMPARE(enreg(f, 4).left(20), cle);
            QCOMPARE(enreg(f, 4).mid(20, 16), QByteArray("Coupe\r\nsoin Zo\xE9 "));
            return;
        }
        // Written over the host's: the window's fields, the host's other bytes.
        QCOMPARE(f.size(), chez_hote.size());
        QCOMPARE(f.left(1024), chez_hote.left(1024));
        Enreg attendu = deux;
        attendu.setTexte(fiche_rv::rv_cle, QString::fromLatin1(cle));
        attendu.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe\r\nsoin Zoé"));
        attendu.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
        QCOMPARE(enreg(f, 3), attendu.octets());
    }

    // Unchanged by the host, the appointment is saved without a question; a
    // record past the end of the file (the host cut it short, its count
    // unchanged) is not opened.
    void rendez_vous_inchange_ou_hors_du_fichier()
    {
        DossierTravail d;
        const Enreg un = ::rendez_vous(QStringLiteral("151214:09H00:09H20"), QStringLiteral("Frange"));
        const QByteArray fichier = avec_compte({un}, 50100, fiche_rv::rv_nombre, 512);
        d.ecrit(k_rv, fichier);
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9, 48986);
        detarv::ouvre(ctx, nullptr);
        QCOMPARE(messages->textes,
                 QStringList{QStringLiteral("Le rendez-vous ne peut pas être ouvert\u00A0: le fichier "
                                            "«\u00A0qo_r0003.wdo\u00A0» s'arrête avant lui.")});
        QCOMPARE(d.lit(k_rv), fichier);
        QCOMPARE(ctx.num_rv, 0);

        ctx.num_rv = 1;
        {
            detarv w(ctx);
            w.show();
            clic(w.bt_valid);
            QVERIFY(!w.isVisible());
        }
        QCOMPARE(messages->textes.size(), 1);
        QCOMPARE(d.lit(k_rv).size(), fichier.size());
        QCOMPARE(enreg(d.lit(k_rv), 2).left(26), QByteArray("151214:09H00:09H45  Frange"));
    }

    // The card's own fields changed by the host while it is open: Annuler
    // leaves the client as the host wrote it, Valider writes the card over it
    // and keeps the host's other bytes. A client past the end is not opened.
    void carte_data()
    {
        QTest::addColumn<int>("bouton");
        QTest::newRow("valider") << k_valider;
        QTest::newRow("annuler") << k_annuler;
    }
    void carte()
    {
        QFETCH(int, bouton);
        DossierTravail d;
        const Enreg divers = client(QStringLiteral("Clients Divers"), QString());
        Enreg zoe = client(QStringLiteral("Zoé Martin"), QStringLiteral("+33 6 11 22 33 44"));
        d.ecrit(k_clients, avec_compte({divers, zoe}, 2, fiche_client::cli_nombre, fiche_client::longueur));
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

        zoe.setTexte(fiche_client::cli_nom, QStringLiteral("Zoé Martin-Roux"));
        zoe.setTexte(fiche_client::cli_texte8, QStringLiteral("fidèle"));
        const QByteArray chez_hote = avec_compte({divers, zoe}, 2, fiche_client::cli_nombre, fiche_client::longueur);
        d.ecrit(k_clients, chez_hote);
        clic(w.findChild<QPushButton *>(QStringLiteral("picture4")));
        QVERIFY(!w.isVisible());
        QCOMPARE(messages->textes,
                 QStringList{QStringLiteral("Un autre programme a changé cette fiche\u00A0: nom.") + k_suite});
        if (bouton == k_annuler) {
            QCOMPARE(d.lit(k_clients), chez_hote);
            return;
        }
        // The card writes what the salon changed: the host's new name stays.
        Enreg attendu = zoe;
        attendu.setTexte(fiche_client::cli_tel, QStringLiteral("06 99 88 77 66"));
        QCOMPARE(d.lit(k_clients), avec_compte({divers, attendu}, 2, fiche_client::cli_nombre, fiche_client::longueur));
    }
    void carte_hors_du_fichier()
    {
        DossierTravail d;
        const QByteArray fichier = avec_compte({client(QStringLiteral("Clients Divers"), QString())}, 3,
                                               fiche_client::cli_nombre, fiche_client::longueur);
        d.ecrit(k_clients, fichier);
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        ctx.num_client = 3;
        cclifa::ouvre(ctx, nullptr);
        QCOMPARE(messages->textes, QStringList{QStringLiteral("La fiche du client n°\u00A03 ne peut pas être ouverte"
                                                              "\u00A0: le fichier des clients s'arrête avant elle.")});
        QCOMPARE(d.lit(k_clients), fichier);
    }

    // The week note changed by the host while the editor is open: Annuler
    // answers the host's text, nothing written; Valider writes over it. A note
    // that became another week's is not written over: the editor's goes to a
    // new entry.
    void note_data()
    {
        QTest::addColumn<QString>("hote");
        QTest::addColumn<int>("bouton");
        QTest::newRow("texte, valider") << "texte" << k_valider;
        QTest::newRow("texte, annuler") << "texte" << k_annuler;
        QTest::newRow("autre semaine, valider") << "semaine" << k_valider;
    }
    void note()
    {
        QFETCH(QString, hote);
        QFETCH(int, bouton);
        DossierTravail d;
        Enreg note = fiche_rv::vierge();
        note.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150105"));
        note.setTexte(fiche_rv::rv_texte, QStringLiteral("ancienne"));
        note.setEntier(fiche_rv::rv_couleur, 0xC0FFFF);
        note.setEntier(fiche_rv::rv_cadre, couleur_systeme::texte_fenetre);
        d.ecrit(k_notes, avec_compte({note}, 1, fiche_rv::rv_nombre, 512));
        ContexteLivre ctx;
        ctx.num_collab = 3;
        const auto messages = capture_messages(ctx);
        messages->bouton = bouton;

        saisnote n(ctx, QStringLiteral("SE:150105"), QPoint(8330, 7180));
        n.show();
        n.Text1->setPlainText(QStringLiteral("Commander la couleur"));
        if (hote == QStringLiteral("texte"))
            note.setTexte(fiche_rv::rv_texte, QStringLiteral("Inventaire\r\nlundi"));
        else
            note.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150112"));
        const QByteArray chez_hote = avec_compte({note}, 1, fiche_rv::rv_nombre, 512);
        d.ecrit(k_notes, chez_hote);
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        QVERIFY(!n.isVisible());
        QCOMPARE(messages->textes.size(), 1);
        QCOMPARE(messages->textes.at(0), (hote == QStringLiteral("texte")
                                              ? QStringLiteral("Un autre programme a changé cette note\u00A0: texte.")
                                              : QStringLiteral("Un autre programme a effacé cette note."))
                                             + k_suite);
        const QByteArray f = d.lit(k_notes);
        if (bouton == k_annuler) {
            QCOMPARE(f, chez_hote);
            QCOMPARE(n.reponse(), QStringLiteral("Inventaire\r\nlundi").leftJustified(402));
            return;
        }
        Enreg ecrite = note;
        ecrite.setTexte(fiche_rv::rv_texte, QStringLiteral("Commander la couleur"));
        if (hote == QStringLiteral("texte")) {
            QCOMPARE(f, avec_compte({ecrite}, 1, fiche_rv::rv_nombre, 512));
            return;
        }
        ecrite.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150105"));
        QCOMPARE(f, avec_compte({note, ecrite}, 2, fiche_rv::rv_nombre, 512));
    }

    // A row of the settings' list whose entry the host cut out of the file is
    // not cancelled: the salon is told, the list read again, nothing written.
    void liste_coupee()
    {
        DossierTravail d;
        const Enreg un = ::rendez_vous(QStringLiteral("151214:09H00:09H20"), QStringLiteral("Frange"));
        const Enreg deux = ::rendez_vous(QStringLiteral("151214:14H30:15H15"), QStringLiteral("Coupe"));
        d.ecrit(k_rv, avec_compte({un, deux}, 2, fiche_rv::rv_nombre, 512));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        pemoutils w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clic(w.Image3);
        QCOMPARE(w.List1->model()->rowCount(), 2);
        const QByteArray coupe = avec_compte({un}, 2, fiche_rv::rv_nombre, 512);
        d.ecrit(k_rv, coupe);
        const QRect r = w.List1->visualRect(w.List1->model()->index(1, 0));
        double_clic(w.List1->viewport(), r.center());
        QCOMPARE(messages->textes,
                 QStringList{QStringLiteral("Ce rendez-vous n'est plus dans le fichier «\u00A0qo_r0003.wdo\u00A0».")});
        QCOMPARE(d.lit(k_rv), coupe);
        QCOMPARE(w.List1->model()->rowCount(), 1);
        w.close();
    }
};

QTEST_MAIN(TestHote)
#include "tst_hote.moc"
