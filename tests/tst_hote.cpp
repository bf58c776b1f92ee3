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
const QString k_rv_marie = QStringLiteral("qo_r0001.wdo");
const QString k_clients = QStringLiteral("W_CAI038.WDO");
const QString k_notes = QStringLiteral("qo_a0003.wdo");
const QString k_suite = QStringLiteral("\nEnregistrer quand même\u00A0?");

void clic(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Staff member 3's file in these tests: the host's "Frange" at 09H00, then
// `deux`, the appointment a window opens (at 14H30).
Enreg frange()
{
    return rendez_vous(QStringLiteral("151214:09H00:09H20"), QStringLiteral("Frange"));
}
Enreg a_14h30(const QString &texte)
{
    return rendez_vous(QStringLiteral("151214:14H30:15H15"), texte);
}
QByteArray fichier_rv(const Enreg &deux)
{
    return avec_compte({frange(), deux}, 2, fiche_rv::rv_nombre, 512);
}

} // namespace

class TestHote : public QObject
{
    Q_OBJECT

private slots:
    // The host writes the open appointment, the salon changes its text or its
    // start, then Valider with either answer. A field only one side changed
    // is written as that side left it, without a question; both changing one
    // is asked about; deleted, it is asked about; moved to another staff
    // member (its key blanked, a copy appended there), nothing is written;
    // cut out of the file, it may be saved as a new entry.
    void rendez_vous_data()
    {
        QTest::addColumn<QString>("hote");
        QTest::addColumn<QString>("salon");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("message");
        const QString parti = QStringLiteral("Un autre programme a déplacé ce rendez-vous chez un autre collaborateur."
                                             "\n\nRien n'est enregistré.");
        for (int b : {k_valider, k_annuler}) {
            const char *choix = b == k_valider ? "valider" : "annuler";
            QTest::addRow("déplacé par l'hôte, texte par le salon, %s", choix) << "deplace"
                                                                               << "texte" << b << "";
            QTest::addRow("déplacé des deux côtés, %s", choix)
                << "deplace"
                << "heure" << b
                << QStringLiteral("Un autre programme a déplacé ce rendez-vous au 20/12/2015 à 16H00.") + k_suite;
            QTest::addRow("texte des deux côtés, %s", choix)
                << "texte"
                << "texte" << b << QStringLiteral("Un autre programme a changé ce rendez-vous\u00A0: texte.") + k_suite;
            QTest::addRow("texte par l'hôte, heure par le salon, %s", choix) << "texte"
                                                                             << "heure" << b << "";
            QTest::addRow("effacé, %s", choix)
                << "efface"
                << "texte" << b << QStringLiteral("Un autre programme a effacé ce rendez-vous.") + k_suite;
            QTest::addRow("parti chez un autre collaborateur, %s", choix) << "parti"
                                                                          << "texte" << b << parti;
            QTest::addRow("fichier coupé, %s", choix)
                << "coupe"
                << "texte" << b << QStringLiteral("Un autre programme a retiré ce rendez-vous du fichier.") + k_suite;
        }
    }
    void rendez_vous()
    {
        QFETCH(QString, hote);
        QFETCH(QString, salon);
        QFETCH(int, bouton);
        QFETCH(QString, message);
        DossierTravail d;
        const Enreg un = frange();
        Enreg deux = a_14h30(QStringLiteral("Coupe\r\nsoin"));
        deux.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
        d.ecrit(k_rv, fichier_rv(deux));
        const QByteArray marie = avec_compte({un}, 1, fiche_rv::rv_nombre, 512);
        d.ecrit(k_rv_marie, marie);
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        messages->bouton = bouton;
        prepare_rv(ctx, 9, 2);

        detarv w(ctx);
        w.show();
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Coupe\nsoin"));
        if (salon == QStringLiteral("texte")) {
            w.Text1->moveCursor(QTextCursor::End);
            w.Text1->insertPlainText(QStringLiteral(" Zoé"));
        } else {
            tape_liste(w.Combo1, QStringLiteral("16"));
        }

        // The host's write, with a field of its own beside.
        deux.setEntier(fiche_rv::rv_long1, 99);
        QList<Enreg> entrees{un, deux};
        if (hote == QStringLiteral("deplace")) {
            entrees[1].setTexte(fiche_rv::rv_cle, QStringLiteral("151220:16H00:16H45"));
            entrees[1].setEntier(fiche_rv::rv_jour_an, 12 * 31 + 20);
        } else if (hote == QStringLiteral("texte")) {
            entrees[1].setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe\r\nsoin couleur"));
        } else if (hote == QStringLiteral("efface")) {
            entrees[1].setTexte(fiche_rv::rv_cle, QStringLiteral("----------"));
        } else if (hote == QStringLiteral("parti")) {
            entrees[1].setTexte(fiche_rv::rv_cle, QString());
            d.ecrit(k_rv_marie, fichier_rv(deux));
        } else {
            entrees.removeLast(); // cut short, its count unchanged
        }
        const QByteArray chez_hote = avec_compte(entrees, 2, fiche_rv::rv_nombre, 512);
        const QByteArray chez_marie = d.lit(k_rv_marie);
        d.ecrit(k_rv, chez_hote);

        clic(w.bt_valid);
        QVERIFY(!w.isVisible());
        QCOMPARE(ctx.num_rv, 0);
        QCOMPARE(messages->textes, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(d.lit(k_rv_marie), chez_marie); // the other staff member's file is never written
        const QByteArray f = d.lit(k_rv);
        if ((bouton == k_annuler && !message.isEmpty()) || hote == QStringLiteral("parti")) {
            // Left as the host left it: nothing written anywhere.
            QCOMPARE(f, chez_hote);
            QVERIFY(!d.existe(QStringLiteral("wrv181ff.wdo")));
            return;
        }
        const QString texte = salon == QStringLiteral("texte") ? QStringLiteral("Coupe\r\nsoin Zoé")
                                                               : entrees.value(1).texte(fiche_rv::rv_texte);
        if (hote == QStringLiteral("coupe")) {
            // Saved again as a new entry after the last one present, never at its
            // old place past the end.
            QCOMPARE(f.size(), 4 * 512);
            QCOMPARE(entier_le(f, 466), 3);
            QCOMPARE(f.mid(512, 512), chez_hote.mid(512));
            QCOMPARE(enreg(f, 4).left(20), QByteArray("151214:14H30:15H15  "));
            QCOMPARE(enreg(f, 4).mid(20, 16), QByteArray("Coupe\r\nsoin Zo\xE9 "));
            return;
        }
        // The host's record with what the salon's answers give it; the host's
        // other bytes stay.
        QCOMPARE(f.size(), chez_hote.size());
        QCOMPARE(f.left(1024), chez_hote.left(1024));
        Enreg attendu = entrees[1];
        attendu.setTexte(fiche_rv::rv_texte, texte);
        if (salon == QStringLiteral("heure")) {
            attendu.setTexte(fiche_rv::rv_cle, QStringLiteral("151214:16H30:17H15"));
            attendu.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
        } else if (hote == QStringLiteral("efface")) {
            attendu.setTexte(fiche_rv::rv_cle, QStringLiteral("151214:14H30:15H15"));
        }
        QCOMPARE(enreg(f, 3), attendu.octets());
    }

    // The host writes again while the question is on screen: the salon is
    // asked again about what changed then, and the write keeps it, or nothing
    // is written.
    void rendez_vous_change_pendant_la_question_data()
    {
        QTest::addColumn<int>("bouton");
        QTest::newRow("valider") << k_valider;
        QTest::newRow("annuler") << k_annuler;
    }
    void rendez_vous_change_pendant_la_question()
    {
        QFETCH(int, bouton);
        DossierTravail d;
        const Enreg deux = a_14h30(QStringLiteral("Coupe"));
        d.ecrit(k_rv, fichier_rv(deux));
        ContexteLivre ctx;
        prepare_rv(ctx, 9, 2);
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("Coupe Zoé"));

        Enreg hote = deux;
        hote.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe et soin"));
        d.ecrit(k_rv, fichier_rv(hote));
        // While the first question is up, the host changes the text again and
        // the colour; while the second, nothing.
        QStringList questions;
        fenetres::remplace<mini_97>(ctx, [&](ContexteLivre &, QWidget *, int, const QString &texte, int) {
            questions << texte;
            if (questions.size() == 1) {
                hote.setTexte(fiche_rv::rv_texte, QStringLiteral("Couleur"));
                hote.setEntier(fiche_rv::rv_couleur, 0xFF);
                d.ecrit(k_rv, fichier_rv(hote));
                return mini_97::Reponse{k_valider, {}};
            }
            return mini_97::Reponse{bouton, {}};
        });
        clic(w.bt_valid);
        QVERIFY(!w.isVisible());
        const QString question = QStringLiteral("Un autre programme a changé ce rendez-vous\u00A0: texte.") + k_suite;
        QCOMPARE(questions, QStringList({question, question}));
        if (bouton == k_annuler) {
            QCOMPARE(d.lit(k_rv), fichier_rv(hote));
            return;
        }
        Enreg attendu = hote; // the host's colour kept
        attendu.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe Zoé"));
        attendu.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
        QCOMPARE(d.lit(k_rv), fichier_rv(attendu));
    }

    // Effacer after the host changed the appointment: the salon is told what
    // changed and asked again; nothing is deleted before that answer. Already
    // deleted or moved away, nothing is written.
    void effacer_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("message");
        const QString suite = QStringLiteral("\nEffacer quand même\u00A0?");
        QTest::newRow("inchangé") << "151214:14H30:15H15"
                                  << "Coupe" << k_annuler << "";
        for (int b : {k_valider, k_annuler}) {
            const char *choix = b == k_valider ? "valider" : "annuler";
            QTest::addRow("texte changé, %s", choix)
                << "151214:14H30:15H15"
                << "Coupe et soin" << b
                << QStringLiteral("Un autre programme a changé ce rendez-vous\u00A0: texte.") + suite;
            QTest::addRow("déplacé, %s", choix)
                << "151218:10H00:10H45"
                << "Coupe" << b
                << QStringLiteral("Un autre programme a déplacé ce rendez-vous au 18/12/2015 à 10H00.") + suite;
        }
        QTest::newRow("déjà effacé") << "--------------------"
                                     << "Coupe" << k_valider
                                     << QStringLiteral("Un autre programme a déjà effacé ce rendez-vous.");
        QTest::newRow("parti") << ""
                               << "Coupe" << k_valider
                               << QStringLiteral("Un autre programme a déplacé ce rendez-vous chez un autre "
                                                 "collaborateur.\n\nRien n'est effacé.");
    }
    void effacer()
    {
        QFETCH(QString, cle);
        QFETCH(QString, texte);
        QFETCH(int, bouton);
        QFETCH(QString, message);
        DossierTravail d;
        const Enreg deux = a_14h30(QStringLiteral("Coupe"));
        d.ecrit(k_rv, fichier_rv(deux));
        ContexteLivre ctx;
        prepare_rv(ctx, 9, 2);
        // The usual confirmation first, then the answer of the row.
        const auto messages = repond_dans_l_ordre(ctx, {{k_valider, {}}});
        messages->bouton = bouton;
        detarv w(ctx);
        w.show();
        Enreg hote = deux;
        hote.setTexte(fiche_rv::rv_cle, cle);
        hote.setTexte(fiche_rv::rv_texte, texte);
        const QByteArray chez_hote = fichier_rv(hote);
        d.ecrit(k_rv, chez_hote);

        clic(w.bt_annul);
        QVERIFY(!w.isVisible());
        QStringList attendus{QStringLiteral("Confirmez l'effacement du rendez-vous ?")};
        if (!message.isEmpty())
            attendus << message;
        QCOMPARE(messages->textes, attendus);
        if ((bouton == k_annuler && !message.isEmpty()) || cle.isEmpty() || cle.startsWith(u'-')) {
            QCOMPARE(d.lit(k_rv), chez_hote);
            return;
        }
        hote.setTexte(fiche_rv::rv_cle, QStringLiteral("----------"));
        QCOMPARE(d.lit(k_rv), fichier_rv(hote));
    }

    // Unchanged by the host, the appointment is saved without a question; a
    // record past the end of the file (the host cut it short, its count
    // unchanged), one the host deleted or moved away since it was drawn, is
    // not opened.
    void rendez_vous_inchange_ou_hors_du_fichier()
    {
        DossierTravail d;
        const Enreg un = frange();
        const QByteArray fichier = avec_compte({un, a_14h30(QStringLiteral("Coupe")), a_14h30(QStringLiteral("Soin")),
                                                a_14h30(QStringLiteral("Brushing"))},
                                               50100, fiche_rv::rv_nombre, 512);
        QByteArray chez_hote = fichier;
        chez_hote.replace(2 * 512, 10, "----------");
        chez_hote.replace(3 * 512, 20, QByteArray(20, ' '));
        chez_hote.replace(4 * 512, 20, QByteArray(20, '\0'));
        d.ecrit(k_rv, chez_hote);
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        const QString refus = QStringLiteral("Le rendez-vous ne peut pas être ouvert\u00A0: ");
        const QString parti = refus + QStringLiteral("un autre programme l'a déplacé chez un autre collaborateur.");
        for (const auto &[num, message] :
             {std::pair{48986, refus + QStringLiteral("le fichier «\u00A0qo_r0003.wdo\u00A0» s'arrête avant lui.")},
              std::pair{2, refus + QStringLiteral("un autre programme l'a effacé.")}, std::pair{3, parti},
              std::pair{4, parti}}) {
            messages->textes.clear();
            prepare_rv(ctx, 9, num);
            detarv::ouvre(ctx, nullptr);
            QCOMPARE(messages->textes, QStringList{message});
            QCOMPARE(d.lit(k_rv), chez_hote);
            QCOMPARE(ctx.num_rv, 0);
        }

        ctx.num_rv = 1;
        {
            detarv w(ctx);
            w.show();
            clic(w.bt_valid);
            QVERIFY(!w.isVisible());
        }
        QCOMPARE(messages->textes.size(), 1);
        QCOMPARE(d.lit(k_rv).size(), chez_hote.size());
        QCOMPARE(enreg(d.lit(k_rv), 2).left(26), QByteArray("151214:09H00:09H20  Frange"));
    }

    // The host writes the client while the card is open, the salon changes
    // its telephone: a field only the host changed (the name) is kept without
    // a question; the telephone changed on both sides is asked about: Annuler
    // leaves the client as the host wrote it, Valider writes the salon's
    // telephone over the host's record. The host's other bytes stay.
    void carte_data()
    {
        QTest::addColumn<QString>("tel_hote");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("message");
        const QString tel = QStringLiteral("Un autre programme a changé cette fiche\u00A0: téléphone.") + k_suite;
        QTest::newRow("le nom par l'hôte") << QString() << k_annuler << QString();
        QTest::newRow("le téléphone des deux côtés, valider") << "06 12 34 56 78" << k_valider << tel;
        QTest::newRow("le téléphone des deux côtés, annuler") << "06 12 34 56 78" << k_annuler << tel;
    }
    void carte()
    {
        QFETCH(QString, tel_hote);
        QFETCH(int, bouton);
        QFETCH(QString, message);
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
        if (!tel_hote.isEmpty())
            zoe.setTexte(fiche_client::cli_tel, tel_hote);
        const QByteArray chez_hote = avec_compte({divers, zoe}, 2, fiche_client::cli_nombre, fiche_client::longueur);
        d.ecrit(k_clients, chez_hote);
        clic(w.findChild<QPushButton *>(QStringLiteral("picture4")));
        QVERIFY(!w.isVisible());
        QCOMPARE(messages->textes, message.isEmpty() ? QStringList() : QStringList{message});
        if (bouton == k_annuler && !message.isEmpty()) {
            QCOMPARE(d.lit(k_clients), chez_hote);
            return;
        }
        // The card writes what the salon changed: the host's new name stays.
        Enreg attendu = zoe;
        attendu.setTexte(fiche_client::cli_tel, QStringLiteral("0699887766")); // as a number is stored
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

    // The week note written by the host while the editor is open: its text
    // changed too, Annuler answers the host's text, nothing written, Valider
    // writes over it. A note that became another week's is not written over:
    // the editor's goes to a new entry. Only its colour changed, even on a
    // blank note, nothing is asked and the host's colour stays. A note the
    // salon emptied adds no blank entry in place of the one that left.
    void note_data()
    {
        QTest::addColumn<QString>("hote");
        QTest::addColumn<QString>("ancienne");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("saisie");
        const QString texte = QStringLiteral("Un autre programme a changé cette note\u00A0: texte.") + k_suite;
        const QString effacee = QStringLiteral("Un autre programme a effacé cette note.") + k_suite;
        const QString commande = QStringLiteral("Commander la couleur");
        QTest::newRow("texte, valider") << "texte"
                                        << "ancienne" << k_valider << texte << commande;
        QTest::newRow("texte, annuler") << "texte"
                                        << "ancienne" << k_annuler << texte << commande;
        QTest::newRow("autre semaine, valider") << "semaine"
                                                << "ancienne" << k_valider << effacee << commande;
        QTest::newRow("autre semaine, note vidée") << "semaine"
                                                   << "ancienne" << k_valider << effacee << "";
        QTest::newRow("couleur") << "couleur"
                                 << "ancienne" << k_annuler << "" << commande;
        QTest::newRow("note vide, couleur") << "couleur"
                                            << "" << k_annuler << "" << commande;
    }
    void note()
    {
        QFETCH(QString, hote);
        QFETCH(QString, ancienne);
        QFETCH(int, bouton);
        QFETCH(QString, message);
        QFETCH(QString, saisie);
        DossierTravail d;
        Enreg note = fiche_rv::vierge();
        note.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150105"));
        note.setTexte(fiche_rv::rv_texte, ancienne);
        note.setEntier(fiche_rv::rv_couleur, 0xC0FFFF);
        note.setEntier(fiche_rv::rv_cadre, couleur_systeme::texte_fenetre);
        d.ecrit(k_notes, avec_compte({note}, 1, fiche_rv::rv_nombre, 512));
        ContexteLivre ctx;
        ctx.num_collab = 3;
        const auto messages = capture_messages(ctx);
        messages->bouton = bouton;

        saisnote n(ctx, QStringLiteral("SE:150105"), QPoint(8330, 7180));
        n.show();
        n.Text1->setPlainText(saisie);
        if (hote == QStringLiteral("texte"))
            note.setTexte(fiche_rv::rv_texte, QStringLiteral("Inventaire\r\nlundi"));
        else if (hote == QStringLiteral("couleur"))
            note.setEntier(fiche_rv::rv_couleur, 0xFFC0C0);
        else
            note.setTexte(fiche_rv::rv_cle, QStringLiteral("SE:150112"));
        const QByteArray chez_hote = avec_compte({note}, 1, fiche_rv::rv_nombre, 512);
        d.ecrit(k_notes, chez_hote);
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        QVERIFY(!n.isVisible());
        QCOMPARE(messages->textes, message.isEmpty() ? QStringList() : QStringList{message});
        const QByteArray f = d.lit(k_notes);
        if (bouton == k_annuler && !message.isEmpty()) {
            QCOMPARE(f, chez_hote);
            QCOMPARE(n.reponse(), QStringLiteral("Inventaire\r\nlundi").leftJustified(402));
            return;
        }
        if (saisie.isEmpty()) {
            QCOMPARE(f, chez_hote);
            QCOMPARE(n.reponse(), QString());
            return;
        }
        Enreg ecrite = note;
        ecrite.setTexte(fiche_rv::rv_texte, saisie);
        QCOMPARE(n.reponse(), ecrite.texte(fiche_rv::rv_texte));
        if (hote != QStringLiteral("semaine")) {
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
        const Enreg un = frange();
        const Enreg deux = a_14h30(QStringLiteral("Coupe"));
        d.ecrit(k_rv, fichier_rv(deux));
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

    // The host changes the row's appointment while the cancellation's
    // confirmation is up: the salon is told and asked again; Annuler leaves
    // it as the host wrote it, Valider cancels the host's record. Moved away
    // meanwhile, nothing is cancelled.
    void liste_changee_pendant_la_question_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("message");
        const QString texte = QStringLiteral("Un autre programme a changé ce rendez-vous\u00A0: texte.\n"
                                             "Annuler quand même\u00A0?");
        QTest::newRow("texte, valider") << "151214:14H30:15H15" << k_valider << texte;
        QTest::newRow("texte, annuler") << "151214:14H30:15H15" << k_annuler << texte;
        QTest::newRow("parti") << "" << k_valider
                               << QStringLiteral("Un autre programme a déplacé ce rendez-vous chez un autre "
                                                 "collaborateur.\n\nRien n'est annulé.");
    }
    void liste_changee_pendant_la_question()
    {
        QFETCH(QString, cle);
        QFETCH(int, bouton);
        QFETCH(QString, message);
        DossierTravail d;
        Enreg deux = a_14h30(QStringLiteral("Coupe"));
        d.ecrit(k_rv, fichier_rv(deux));
        ContexteLivre ctx;
        prepare_rv(ctx, 9);
        // One change of the host: the key moved away, or the text.
        deux.setTexte(fiche_rv::rv_cle, cle);
        if (!cle.isEmpty())
            deux.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe et soin"));
        const QByteArray chez_hote = fichier_rv(deux);
        QStringList textes;
        fenetres::remplace<mini_97>(ctx, [&](ContexteLivre &, QWidget *, int, const QString &t, int) {
            textes << t;
            if (textes.size() == 1) {
                d.ecrit(k_rv, chez_hote);
                return mini_97::Reponse{k_valider, {}};
            }
            return mini_97::Reponse{bouton, {}};
        });
        pemoutils w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clic(w.Image3);
        const QRect r = w.List1->visualRect(w.List1->model()->index(1, 0));
        double_clic(w.List1->viewport(), r.center());
        QCOMPARE(textes, QStringList({QStringLiteral("Confirmez l'annulation du rendez vous du 14/12/2015 à 14H30 "
                                                     "«\u00A0Coupe\u00A0» ?"),
                                      message}));
        if (bouton == k_annuler || cle.isEmpty()) {
            QCOMPARE(d.lit(k_rv), chez_hote);
            QCOMPARE(w.List1->model()->rowCount(), 2);
        } else {
            deux.setTexte(fiche_rv::rv_cle, QString(20, u'-'));
            QCOMPARE(d.lit(k_rv), fichier_rv(deux));
            QCOMPARE(w.List1->model()->rowCount(), 1);
        }
        w.close();
    }
};

QTEST_MAIN(TestHote)
#include "tst_hote.moc"
