#include <QtTest>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "entry/core/sms.h"
#include "entry/verifsmss.h"
#include "rendez_vous_support.h"
#include "shared/core/chemins.h"
#include "shared/core/enreg.h"
#include "testsupport.h"

// The SMS manager driven as a user would, on a queue of messages.
class TestVerifsmss : public QObject
{
    Q_OBJECT

    static QString file() { return QStringLiteral("trelvo/") + sms::k_file; }

    // The SMS folder and its files, opened by the book.
    static void prepare(const DossierTravail &d, ContexteLivre &ctx)
    {
        QDir().mkpath(d.chemin(QStringLiteral("trelvo")));
        QVERIFY(ouvre_sms(ctx));
    }

    // Queues a message for `mobile`, sent on 13 December 2015 at `heure`:`minute`.
    static void queue(ContexteLivre &ctx, const QString &mobile, int heure, int minute, const QString &texte)
    {
        const QString h = QString::number(heure).rightJustified(2, u'0');
        const QString m = QString::number(minute).rightJustified(2, u'0');
        const QString cle = mobile.leftJustified(10).left(10) + QStringLiteral("151213") + h + m;
        QVERIFY(ajoute_sms(ctx, sms::ligne_rappel({QDate(2015, 12, 13), h, m, mobile, cle}, {}, texte, {})).ok());
    }

    // Message k of a queue's bytes as the manager cancels it.
    static QByteArray annule(const QByteArray &file, int k)
    {
        Enreg e(fiche_sms::longueur, file.mid(k * 512, 512));
        e.setTexte(fiche_sms::texte_sms, QStringLiteral("**"));
        e.setEntier(fiche_sms::etat_sms, 3);
        return e.octets();
    }

    static void double_clic(verifsmss &w, int r, int c)
    {
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableWidget *g = w.g1;
        g->scrollToItem(g->item(r - 1, 1) ? g->item(r - 1, 1) : g->item(0, 0));
        const QRect rect = g->visualRect(g->model()->index(r - 1, c));
        // A double click: a first click, then the second press that makes it double.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, rect.center());
    }

private slots:
    void liste()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("Dix heures"));
        queue(ctx, QStringLiteral("0699999999"), 9, 0, QStringLiteral("Autre numero"));
        queue(ctx, QStringLiteral("0611223344"), 8, 30, QStringLiteral("Huit heures trente"));
        queue(ctx, QStringLiteral("0611223344"), 11, 0, QStringLiteral("Annule"));
        QVERIFY(ouvre_sms(ctx)); // the queue closes after each append
        QVERIFY(sms::annule_message(ctx.fichiers, 4).ok());
        const QByteArray avant = d.lit(file());

        verifsmss w(ctx, QStringLiteral("0611223344"));
        w.show();
        // The title names the number; a legend says what the marks mean at Fin.
        QCOMPARE(w.windowTitle(), QStringLiteral("Gestionnaire de SMS \u2013 06 11 22 33 44"));
        QVERIFY(w.legende_garde->isVisible() && w.legende_annule->isVisible());
        QCOMPARE(w.legende_garde->text(), QStringLiteral("partira à son heure"));
        QCOMPARE(w.legende_annule->text(), QStringLiteral("annulé à «\u00A0Fin\u00A0»"));
        QCOMPARE(w.Label1->text(), QStringLiteral("Cliquez deux fois pour annuler ou garder"));
        QCOMPARE(w.lignes(), 51);
        QCOMPARE(w.cellule(0, 1) + w.cellule(0, 2) + w.cellule(0, 3), QStringLiteral("DateHeureMessage"));
        // Sorted by send moment; the other number and the cancelled line are not shown.
        QCOMPARE(w.cellule(1, 1), QStringLiteral("13/12/2015"));
        QCOMPARE(w.cellule(1, 2), QStringLiteral("08:30"));
        QCOMPARE(w.cellule(1, 3).trimmed(), QStringLiteral("Huit heures trente"));
        QCOMPARE(w.cellule(1, 6), QStringLiteral("3"));
        QCOMPARE(w.cellule(2, 2), QStringLiteral("10:00"));
        QCOMPARE(w.cellule(2, 6), QStringLiteral("1"));
        QVERIFY(w.cellule(3, 1).isEmpty());
        QCOMPARE(w.cellule(1, 7) + w.cellule(2, 7), QStringLiteral("00"));
        QVERIFY(!w.croix(1) && !w.croix(2));
        QVERIFY(w.List1->isHidden());

        // Neither Escape nor a close shuts it; a double click on an empty row does nothing.
        QTest::keyClick(&w, Qt::Key_Escape);
        w.close();
        QVERIFY(w.isVisible());
        double_clic(w, 5, 0);
        QVERIFY(w.cellule(5, 7).isEmpty());

        // The mark flips back and forth.
        double_clic(w, 2, 0);
        QVERIFY(w.croix(2));
        QCOMPARE(w.cellule(2, 7), QStringLiteral("1"));
        double_clic(w, 2, 0);
        QVERIFY(!w.croix(2));
        QCOMPARE(w.cellule(2, 7), QStringLiteral("0"));

        QTest::mouseClick(w.Image1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(d.lit(file()), avant);
    }

    void doublons()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("C"));
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("B"));
        queue(ctx, QStringLiteral("0611223344"), 9, 0, QStringLiteral("Seul"));
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("A"));
        const QByteArray avant = d.lit(file());
        verifsmss w(ctx, QStringLiteral("0611223344"));
        w.show();
        // 09:00, then the three at 10:00 in line order (A, B, C): B and C pre-marked.
        QCOMPARE(w.cellule(1, 3).trimmed() + w.cellule(2, 3).trimmed() + w.cellule(3, 3).trimmed()
                     + w.cellule(4, 3).trimmed(),
                 QStringLiteral("SeulABC"));
        QCOMPARE(w.cellule(1, 7) + w.cellule(2, 7) + w.cellule(3, 7) + w.cellule(4, 7), QStringLiteral("0011"));
        QVERIFY(w.croix(3) && w.croix(4) && !w.croix(2));

        // An edited message that is also marked is cancelled.
        messages->saisie = QStringLiteral("Nouveau");
        double_clic(w, 3, 3);
        QCOMPARE(w.cellule(3, 3), QStringLiteral("Nouveau"));
        QTest::mouseClick(w.Image1, Qt::LeftButton);

        const QByteArray f = d.lit(file());
        QCOMPARE(f.size(), avant.size());
        QCOMPARE(f.left(512), avant.left(512));
        QCOMPARE(f.mid(512, 512), annule(avant, 1));
        QCOMPARE(f.mid(1024, 512), annule(avant, 2));
        QCOMPARE(f.mid(1536), avant.mid(1536));
    }

    void edition()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("Texte"));
        const QByteArray avant = d.lit(file());
        verifsmss w(ctx, QStringLiteral("0611223344"));
        w.show();

        // Annuler, or an emptied field (the box trims its blanks), changes nothing.
        messages->bouton = k_annuler;
        messages->saisie = QStringLiteral("Autre");
        double_clic(w, 1, 2);
        messages->bouton = k_valider;
        messages->saisie = QString();
        double_clic(w, 1, 1);
        QCOMPARE(d.lit(file()), avant);
        QCOMPARE(w.cellule(1, 3).trimmed(), QStringLiteral("Texte"));

        // Valider stores the text at 100-249, the rest of the line as it was; the
        // field offered the message.
        messages->saisie = QString(160, u'z');
        double_clic(w, 1, 3);
        QCOMPARE(messages->textes.last(), QStringLiteral("Modification du message ?|Texte"));
        QCOMPARE(messages->limite, 150); // what the line keeps of a message
        QCOMPARE(w.cellule(1, 3), QString(160, u'z'));
        QByteArray attendu = avant;
        attendu.replace(512 + 99, 150, QByteArray(150, 'z'));
        QCOMPARE(d.lit(file()), attendu);
        QTest::mouseClick(w.Image1, Qt::LeftButton);
        QCOMPARE(d.lit(file()), attendu);
    }

    // Text typed at the end of the field follows the message, not its padding.
    void editionEnFin()
    {
        DossierTravail d;
        ContexteLivre ctx; // the book's own input box, typed into
        prepare(d, ctx);
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("Rappel RDV"));
        const QByteArray avant = d.lit(file());
        verifsmss w(ctx, QStringLiteral("0611223344"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString offert;
        QTimer::singleShot(0, [&offert] {
            QWidget *m = QApplication::activeModalWidget();
            auto *t = m->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
            offert = t->toPlainText();
            QTest::keyClicks(t, QStringLiteral(" a 10:00"));
            QTest::mouseClick(m->findChild<QPushButton *>(QStringLiteral("btc(2)")), Qt::LeftButton);
        });
        double_clic(w, 1, 3);
        QByteArray attendu = avant;
        attendu.replace(512 + 99, 150, QByteArray("Rappel RDV a 10:00").leftJustified(150, ' '));
        QCOMPARE(d.lit(file()), attendu);
        QCOMPARE(w.cellule(1, 3), QStringLiteral("Rappel RDV a 10:00"));
        QCOMPARE(offert, QStringLiteral("Rappel RDV"));
    }

    // The SMS module changes the queue under the open manager: it removes a
    // sent line (those after it move up), or marks one sent. Fin and an edit
    // act on the messages as listed: one that moved is found again, one
    // marked sent is left alone and the salon told; no other line changes.
    void moduleSousLeGestionnaire_data()
    {
        QTest::addColumn<bool>("retire");  // the first line removed, else B marked sent
        QTest::addColumn<bool>("edition"); // B edited, else Fin (B is marked)
        QTest::newRow("line removed, Fin") << true << false;
        QTest::newRow("line removed, edit") << true << true;
        QTest::newRow("marked sent, Fin") << false << false;
        QTest::newRow("marked sent, edit") << false << true;
    }
    void moduleSousLeGestionnaire()
    {
        QFETCH(bool, retire);
        QFETCH(bool, edition);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        queue(ctx, QStringLiteral("0611223344"), 9, 0, QStringLiteral("Neuf"));
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("A"));
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("B")); // marked
        queue(ctx, QStringLiteral("0699999999"), 10, 0, QStringLiteral("Autre"));
        verifsmss w(ctx, QStringLiteral("0611223344"));
        w.show();
        QVERIFY(w.croix(3));

        QByteArray f = d.lit(file());
        int b = 3; // where B stands
        if (retire) {
            Enreg tete(fiche_sms::longueur, f.left(512));
            tete.setEntier(fiche_sms::nb_sms, 3);
            f = tete.octets() + f.mid(1024);
            b = 2;
        } else {
            Enreg e(fiche_sms::longueur, f.mid(3 * 512, 512));
            e.setEntier(fiche_sms::etat_sms, 2);
            f.replace(3 * 512, 512, e.octets());
        }
        d.ecrit(file(), f);

        QByteArray attendu = f;
        QString dit;
        if (edition) {
            messages->saisie = QStringLiteral("B modifié");
            double_clic(w, 3, 3);
            if (retire)
                attendu.replace(b * 512 + 99, 150, QByteArray("B modifi\xe9").leftJustified(150, ' '));
            else
                dit = QStringLiteral("Le message du 13/12/2015 à 10:00 au 0611223344 a été envoyé ou changé par le "
                                     "module SMS depuis son affichage\u00A0: il n'est pas modifié.");
            QCOMPARE(w.cellule(3, 3).trimmed(), retire ? QStringLiteral("B modifié") : QStringLiteral("B"));
        } else {
            QTest::mouseClick(w.Image1, Qt::LeftButton);
            QVERIFY(!w.isVisible());
            if (retire)
                attendu.replace(b * 512, 512, annule(f, b));
            else
                dit = QStringLiteral("Le message du 13/12/2015 à 10:00 au 0611223344 a été envoyé ou changé par le "
                                     "module SMS depuis son affichage\u00A0: il n'est pas annulé.");
        }
        QCOMPARE(d.lit(file()), attendu);
        QCOMPARE(messages->textes.size(), (edition ? 1 : 0) + (dit.isEmpty() ? 0 : 1));
        if (!dit.isEmpty())
            QCOMPARE(messages->textes.last(), dit);
    }

    void grandeListe_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("lignes");
        QTest::newRow("40") << 40 << 51;
        QTest::newRow("41") << 41 << 44;
    }
    void grandeListe()
    {
        QFETCH(int, nombre);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        for (int i = 0; i < nombre; ++i)
            queue(ctx, QStringLiteral("0611223344"), 8 + i / 12, (i % 12) * 5, QStringLiteral("Message %1").arg(i));
        verifsmss w(ctx, QStringLiteral("0611223344"));
        QTEST(w.lignes(), "lignes");
        QCOMPARE(w.cellule(nombre, 2).isEmpty(), false);
        QCOMPARE(w.cellule(nombre, 7), QStringLiteral("0"));
    }

    // A message that cannot be written (a full disk, an I/O error, also half
    // written): told, the queue keeps every byte, and the field opens again on
    // what was typed; Annuler leaves the message as it was, a later Valider
    // writes it.
    void editionEnEchec_data()
    {
        QTest::addColumn<bool>("partielle");
        QTest::newRow("write fails") << false;
        QTest::newRow("half written") << true;
    }
    void editionEnEchec()
    {
        QFETCH(bool, partielle);
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = sms::k_file;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = repond_dans_l_ordre(
            ctx, {{k_valider, QStringLiteral("Nouveau")}, {k_valider, {}}, {k_annuler, QStringLiteral("Nouveau")}});
        prepare(d, ctx);
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("Texte"));
        const QByteArray avant = d.lit(file());
        pannes->ecriture_en_echec = 1;
        pannes->ecriture_partielle = partielle;
        verifsmss w(ctx, QStringLiteral("0611223344"));
        w.show();
        double_clic(w, 1, 3);
        QCOMPARE(messages->textes,
                 QStringList({QStringLiteral("Modification du message ?|Texte"),
                              QStringLiteral(
                                  "Le fichier «\u00A0%1\u00A0» ne peut pas être écrit\u00A0: No space left on device.")
                                  .arg(d.chemin(file())),
                              QStringLiteral("Modification du message ?|Nouveau")}));
        QCOMPARE(d.lit(file()), avant);
        QCOMPARE(w.cellule(1, 3).trimmed(), QStringLiteral("Texte"));

        messages->saisie = QStringLiteral("Encore");
        double_clic(w, 1, 3);
        QByteArray attendu = avant;
        attendu.replace(512 + 99, 150, QByteArray("Encore").leftJustified(150, ' '));
        QCOMPARE(d.lit(file()), attendu);
        QCOMPARE(w.cellule(1, 3), QStringLiteral("Encore"));
    }

    // Fin cannot cancel every marked message: none is cancelled, the salon is
    // told and chooses to stay on the marks (Fin then cancels them once the disk
    // is fine) or to leave without cancelling.
    void finEnEchec_data()
    {
        QTest::addColumn<bool>("reste");
        QTest::newRow("stays") << true;
        QTest::newRow("leaves") << false;
    }
    void finEnEchec()
    {
        QFETCH(bool, reste);
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = sms::k_file;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        for (const char *t : {"C", "B", "A"})
            queue(ctx, QStringLiteral("0611223344"), 10, 0, QString::fromLatin1(t)); // B and C marked
        const QByteArray avant = d.lit(file());
        pannes->ecriture_en_echec = 2; // the second cancellation
        verifsmss w(ctx, QStringLiteral("0611223344"));
        w.show();
        messages->bouton = reste ? k_annuler : k_valider;
        QTest::mouseClick(w.Image1, Qt::LeftButton);
        QCOMPARE(messages->textes,
                 QStringList{
                     QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être écrit\u00A0: No space left on device."
                                    "\n\nQuitter sans enregistrer\u00A0?")
                         .arg(d.chemin(file()))});
        QCOMPARE(d.lit(file()), avant);
        QCOMPARE(w.isVisible(), reste);
        if (!reste)
            return;
        QCOMPARE(w.cellule(2, 7) + w.cellule(3, 7), QStringLiteral("11"));
        QTest::mouseClick(w.Image1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        const QByteArray f = d.lit(file());
        QCOMPARE(f.mid(512, 512), annule(avant, 1));
        QCOMPARE(f.mid(1024, 512), annule(avant, 2));
        QCOMPARE(f.mid(1536), avant.mid(1536));
    }

    // A message the manager marked is kept only while an appointment stands
    // at the time it reminds of: a live one holding its key, in any staff
    // member's file. Else the double click says why, the mark stays and Fin
    // cancels the message; a staff file that cannot be read is told, and the
    // mark stays too.
    void garder_data()
    {
        QTest::addColumn<int>("collab"); // whose file holds the appointment, 0 no file
        QTest::addColumn<QString>("cle");
        QTest::addColumn<bool>("illisible");
        QTest::addColumn<QString>("refus"); // what the double click says, empty when the message is kept
        const QString vivant = QStringLiteral("151213:10H00:11H00");
        const QString parti = QStringLiteral("Ce message rappelle le rendez-vous du 13/12/2015 à 10:00, qui n'est plus "
                                             "à cette heure\u00A0: il a été déplacé ou effacé.\n\nIl ne peut pas être "
                                             "gardé\u00A0: il sera annulé à «\u00A0Fin\u00A0».");
        QTest::newRow("held") << 1 << vivant << false << "";
        QTest::newRow("held by another staff member") << 3 << vivant << false << "";
        QTest::newRow("deleted") << 1 << "----------" << false << parti;
        QTest::newRow("moved away") << 1 << "" << false << parti;
        QTest::newRow("no appointment") << 0 << "" << false << parti;
        QTest::newRow("staff file unreadable")
            << 1 << vivant << true
            << "Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être ouvert\u00A0: Input/output error.";
    }
    void garder()
    {
        QFETCH(int, collab);
        QFETCH(QString, cle);
        QFETCH(bool, illisible);
        QFETCH(QString, refus);
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = QStringLiteral("qo_r0001");
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        // Saved twice: two messages under one key, the second marked.
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("B"));
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("A"));
        if (collab != 0) {
            Enreg tete(fiche_rv::longueur);
            tete.setEntier(fiche_rv::rv_nombre, 1);
            Enreg rv = fiche_rv::vierge();
            rv.setTexte(fiche_rv::rv_cle, cle);
            rv.setTexte(fiche_rv::rv_cle_sms, QStringLiteral("06112233441512131000"));
            d.ecrit(nom_fichier_collab(QStringLiteral("qo_r"), collab), tete.octets() + rv.octets());
        }
        const QByteArray avant = d.lit(file());
        verifsmss w(ctx, QStringLiteral("0611223344"));
        w.show();
        QVERIFY(w.croix(2));
        pannes->illisible = illisible;
        double_clic(w, 2, 0);
        QCOMPARE(w.croix(2), !refus.isEmpty());
        QCOMPARE(messages->textes, refus.isEmpty() ? QStringList() : QStringList{refus});
        QTest::mouseClick(w.Image1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QByteArray attendu = avant;
        if (!refus.isEmpty())
            attendu.replace(512, 512, annule(avant, 1)); // B, listed after A
        QCOMPARE(d.lit(file()), attendu);
    }

    // A queue that can only be read is shown; an edit and Fin say why they
    // cannot be made and change nothing.
    void fileEnLectureSeule()
    {
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = repond_dans_l_ordre(
            ctx, {{k_valider, QStringLiteral("Nouveau")}, {k_valider, {}}, {k_annuler, {}}, {k_annuler, {}}});
        prepare(d, ctx);
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("Texte"));
        queue(ctx, QStringLiteral("0611223344"), 10, 0, QStringLiteral("Double"));
        const QByteArray avant = d.lit(file());
        pannes->lecture_seule = true;
        verifsmss w(ctx, QStringLiteral("0611223344"));
        w.show();
        QCOMPARE(w.cellule(1, 3).trimmed() + w.cellule(2, 3).trimmed(), QStringLiteral("DoubleTexte"));
        QVERIFY(messages->textes.isEmpty());
        double_clic(w, 1, 3);
        QTest::mouseClick(w.Image1, Qt::LeftButton); // the second message is marked
        const QString refus =
            QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être écrit\u00A0: Permission denied.")
                .arg(d.chemin(file()));
        QCOMPARE(messages->textes, QStringList({QStringLiteral("Modification du message ?|Double"), refus,
                                                QStringLiteral("Modification du message ?|Nouveau"),
                                                refus + QStringLiteral("\n\nQuitter sans enregistrer\u00A0?")}));
        QVERIFY(w.isVisible());
        QCOMPARE(d.lit(file()), avant);
    }
};

QTEST_MAIN(TestVerifsmss)
#include "tst_verifsmss.moc"
