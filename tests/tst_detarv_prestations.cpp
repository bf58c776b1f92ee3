/*
 * Drives the appointment window's services grid, durations grid and client block with the mouse,
 * and checks the cells, the duration, the end time, the client text and the saved record. Helpers
 * write the services and client files as Enreg records, with a count record first, before the
 * window is built. The modal windows (client list, client card, SMS manager) are driven through
 * quand, which has to be called before the click that opens them, so its zero timers fire in the
 * event loop that runs while the modal is up. Saved appointments are read back after their header
 * record, at offset fiche_rv::longueur.
 */
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "entry/core/carte_rv.h"
#include "entry/core/prestations.h"
#include "entry/core/reglages.h"
#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "rendez_vous_support.h"
#include "shared/core/enreg.h"
#include "shared/core/texte.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/limite_saisie.h"
#include "testsupport.h"

#include <functional>

// The services grid, the durations grid and the client block of the appointment
// window, driven with the mouse.
class TestDetarvPrestations : public QObject
{
    Q_OBJECT

    struct Service {
        // Shown in column 0 of the services grid with its blanks trimmed.
        QString nom;
        // Only a leading number counts as minutes: "030 courte" gives 30, "abc" gives 0.
        QString detail;
    };

    // The services file of the host program: the count `compte` in record 1, then
    // the services given; the book opens it.
    static void ecrit_services(DossierTravail &d, ContexteLivre &ctx, int compte, const QList<Service> &services)
    {
        // Record 1 holds only the count, which may disagree with the records that follow, as
        // compteDuFichier needs.
        Enreg tete(fiche_arr::longueur);
        tete.setEntier(fiche_arr::arr_nombre, compte);
        QByteArray octets = tete.octets();
        for (const Service &s : services) {
            Enreg e(fiche_arr::longueur);
            e.setTexte(fiche_arr::arr_nom, s.nom);
            e.setTexte(fiche_arr::arr_detail, s.detail);
            octets += e.octets();
        }
        d.ecrit(QStringLiteral("w_arr104.wdo"), octets);
        // The file is opened and nb_prestations set here because the window reads both when it is
        // built, not from the bytes on disk.
        QVERIFY(ctx.ouvre_arr().ok());
        ctx.nb_prestations = compte;
    }

    // Leading blanks, leading zeros, text after the number and a detail with no digits are all
    // here, so a single grid checks the trimming and the minute parsing.
    static QList<Service> cinq_services()
    {
        return {{QStringLiteral("  Coupe femme"), QStringLiteral("030 courte")},
                {QStringLiteral("Brushing"), QStringLiteral("15")},
                {QStringLiteral("Couleur"), QStringLiteral("045")},
                {QStringLiteral("Conseil"), QStringLiteral("abc")},
                {QStringLiteral("Permanente"), QStringLiteral("90")}};
    }

    // Rows the window never filled have no item, so they read as an empty string instead of
    // dereferencing null.
    static QString cellule(QTableWidget *t, int r, int c)
    {
        const QTableWidgetItem *it = t->item(r, c);
        return it ? it->text() : QString();
    }
    // A cell is striped when it holds data under Qt::UserRole + 1, whatever that value is.
    static bool rayee(QTableWidget *t, int r, int c)
    {
        const QTableWidgetItem *it = t->item(r, c);
        return it && it->data(Qt::UserRole + 1).isValid();
    }
    // Reads the stripe value without a null check, so it may only be called on cells that hold an
    // item.
    static int bande(QTableWidget *t, int r, int c) { return t->item(r, c)->data(Qt::UserRole + 1).toInt(); }

    // A mouse click in the middle of a cell.
    static void clic_cellule(QTableWidget *t, int r, int c)
    {
        // visualRect is empty or outside the viewport for a row that is scrolled out of view, so
        // without the scroll a click on row 20 or beyond would miss the cell.
        t->scrollTo(t->model()->index(r, c));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(r, c)).center());
    }
    // The client file: its count in record 1, then the clients given as
    // name, first address line, town and telephone.
    static void ecrit_clients(DossierTravail &d, const QList<QStringList> &clients)
    {
        using namespace fiche_client;
        // The count is the number of clients given, so the file is always consistent, unlike the
        // services file.
        Enreg tete(longueur);
        tete.setEntier(cli_nombre, int(clients.size()));
        QByteArray octets = tete.octets();
        for (const QStringList &c : clients) {
            Enreg e(longueur);
            // QStringList::value gives an empty string for a missing field, so a client given by
            // name only has a blank address, town and telephone.
            e.setTexte(cli_nom, c.value(0));
            e.setTexte(cli_adr1, c.value(1));
            e.setTexte(cli_ville, c.value(2));
            e.setTexte(cli_tel, c.value(3));
            octets += e.octets();
        }
        // Nothing is opened here: the client list reads this file when it is shown.
        d.ecrit(QStringLiteral("W_CAI038.WDO"), octets);
    }
    static void trois_clients(DossierTravail &d)
    {
        // Clients are numbered from 1 in file order: Clients Divers is 1, Durand 2 and Martin 3,
        // which the tests check through client().
        ecrit_clients(d, {{"Clients Divers"},
                          {"  Durand Marie", " 12 rue des Lilas", "75011 Paris", "06 12.34 56 78"},
                          {"Martin Paul", "3 place Carnot", "69002 Lyon", "inconnu"}});
    }

    // Runs `f` on the modal window `nom` as soon as it is the active one.
    static void quand(const QString &nom, const std::function<void(QWidget *)> &f, int essais = 2000)
    {
        // Captured by value because the lambda outlives this call. Each attempt takes one trip
        // through the event loop; if `nom` never becomes the active modal, the attempts run out
        // after `essais` tries and `f` never runs.
        QTimer::singleShot(0, [=] {
            // Only the top modal window is tried, so a window whose own modal child is active is
            // not matched until that child closes.
            QWidget *m = QApplication::activeModalWidget();
            // The window is recognised by its objectName, not by its class.
            if (m && m->objectName() == nom)
                f(m);
            else if (essais > 0)
                quand(nom, f, essais - 1);
        });
    }
    // The press lands in the middle of the widget's own rectangle.
    static void clic(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // In the client list, a click on the row whose text begins with `debut`.
    static void choisit_client(const QString &debut)
    {
        // Only labels whose objectName starts with "zlis(" are rows of the list. The first row
        // whose text starts with `debut` is clicked; if none matches, nothing is clicked and the
        // list stays open.
        quand(QStringLiteral("lit_cli"), [debut](QWidget *l) {
            // Leading blanks in the file are trimmed in the list, since "Durand" matches the
            // client written as "  Durand Marie".
            for (QLabel *z : l->findChildren<QLabel *>())
                if (z->objectName().startsWith(QLatin1String("zlis(")) && z->text().startsWith(debut)) {
                    clic(z);
                    return;
                }
        });
    }
    // The client card: types a name and a telephone when given, then Valider.
    static void remplit_carte(const QString &nom, const QString &tel)
    {
        quand(QStringLiteral("cclifa"), [=](QWidget *c) {
            // The test is isNull, not isEmpty: QString() keeps the card's name, while an empty
            // string would clear it.
            if (!nom.isNull())
                c->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(nom);
            // The telephone is always replaced, even when it is empty.
            c->findChild<QLineEdit *>(QStringLiteral("Text7"))->setText(tel);
            // picture4 is the card's Valider, so the card closes and saves.
            clic(c->findChild<QPushButton *>(QStringLiteral("picture4")));
        });
    }
    static QString bloc(const QString &nom, const QString &adr, const QString &ville)
    {
        // The expected text of Label15; the telephone line always shows dashes, whatever telephone
        // the client has.
        return nom + u'\n' + adr + u'\n' + ville
               + QStringLiteral("\nTéléphone : --------------------------------------");
    }

    // The end time as "HH:MM", taken from the end hour and end minute lists.
    static QString fin(detarv &w) { return w.Combo3->currentText() + u':' + w.Combo4->currentText(); }

private slots:
    // Five services in a grid that always has 501 rows.
    void grilleDesServices()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        ecrit_services(d, ctx, 5, cinq_services());
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        // The row count is fixed and does not depend on the number of services.
        QCOMPARE(w.g1->rowCount(), 501);
        const QStringList noms{"Coupe femme", "Brushing", "Couleur", "Conseil", "Permanente"};
        // The minutes are printed without leading zeros and with two trailing blanks; "abc" shows
        // as 0 minutes.
        const QStringList minutes{"30 mn  ", "15 mn  ", "45 mn  ", "0 mn  ", "90 mn  "};
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(cellule(w.g1, r, 0), noms.at(r));
            QCOMPARE(cellule(w.g1, r, 1), minutes.at(r));
            // Column 4 holds the 1-based row number, which is how a filled row is told from an
            // empty one.
            QCOMPARE(cellule(w.g1, r, 4), QString::number(r + 1));
            // The stripes alternate, starting with 1 on row 0.
            QCOMPARE(bande(w.g1, r, 0), (r + 1) % 2);
            QCOMPARE(bande(w.g1, r, 1), (r + 1) % 2);
        }
        QVERIFY(w.g1->item(0, 0)->textAlignment() & Qt::AlignLeft);
        QVERIFY(w.g1->item(0, 1)->textAlignment() & Qt::AlignRight);
        // Striped and empty up to row 49, plain from row 50.
        for (int r = 5; r < 50; ++r) {
            QVERIFY(cellule(w.g1, r, 0).isEmpty() && cellule(w.g1, r, 4).isEmpty());
            QCOMPARE(bande(w.g1, r, 0), (r + 1) % 2);
        }
        // Rows 50 to 500 carry no stripe data at all.
        QVERIFY(!rayee(w.g1, 50, 0) && !rayee(w.g1, 500, 1));
        // The two visible columns fill the grid; the others are not shown.
        QCOMPARE(w.g1->columnWidth(0), ecran::px(6495 - 1290));
        QCOMPARE(w.g1->columnWidth(1), ecran::px(1000));
        for (int c = 2; c < 6; ++c)
            QVERIFY(w.g1->isColumnHidden(c));
    }

    void compteDuFichier_data()
    {
        QTest::addColumn<int>("compte");
        QTest::addColumn<int>("presents");
        QTest::addColumn<int>("lignes");
        QTest::newRow("count beyond the records") << 7 << 5 << 5;
        // A negative count fills no row even though five records are there; 600 is cut to the 501
        // rows of the grid.
        QTest::newRow("negative count") << -3 << 5 << 0;
        QTest::newRow("more than the grid holds") << 600 << 600 << 501;
    }
    void compteDuFichier()
    {
        QFETCH(int, compte);
        QFETCH(int, presents);
        QFETCH(int, lignes);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        QList<Service> services;
        for (int i = 1; i <= presents; ++i)
            services.append({QStringLiteral("Service %1").arg(i), QStringLiteral("010")});
        ecrit_services(d, ctx, compte, services);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        QCOMPARE(w.g1->rowCount(), 501);
        // The last filled row carries its own number and the row after it is empty, which pins the
        // number of filled rows exactly.
        if (lignes > 0)
            QCOMPARE(cellule(w.g1, lignes - 1, 4), QString::number(lignes));
        if (lignes < 501)
            QVERIFY(cellule(w.g1, lignes, 4).isEmpty());
    }

    void clicsSurLesServices()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        ecrit_services(d, ctx, 5, cinq_services());
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        QCOMPARE(w.duree->text(), QStringLiteral("60"));
        // The first click replaces the duration, the next ones add to it.
        clic_cellule(w.g1, 0, 0);
        QCOMPARE(w.duree->text(), QStringLiteral("30"));
        QVERIFY(!w.duree_a_remplacer());
        clic_cellule(w.g1, 1, 1);
        QCOMPARE(w.duree->text(), QStringLiteral("45"));
        // Each service name goes on a new line; the text was empty, so it starts with a line
        // break.
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("\nCoupe femme\nBrushing"));
        QCOMPARE(fin(w), QStringLiteral("09:45"));
        // A service without minutes adds its name only; an empty row does nothing.
        clic_cellule(w.g1, 3, 0);
        clic_cellule(w.g1, 7, 0);
        QCOMPARE(w.duree->text(), QStringLiteral("45"));
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("\nCoupe femme\nBrushing\nConseil"));
    }

    void ligneVideEnPremier()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        ecrit_services(d, ctx, 5, cinq_services());
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("  Mme Durand  "));
        // An empty row clicked first empties the duration box but leaves the text as typed.
        clic_cellule(w.g1, 20, 0);
        QVERIFY(w.duree->text().isEmpty());
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("  Mme Durand  "));
        // The empty box is then replaced by 90 minutes, so the end is 09:00 + 90 = 10:30; the text
        // loses its outer blanks before the name is added.
        clic_cellule(w.g1, 4, 0);
        QCOMPARE(w.duree->text(), QStringLiteral("90"));
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Mme Durand\nPermanente"));
        QCOMPARE(fin(w), QStringLiteral("10:30"));
    }

    void grilleDesDurees()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        const QStringList textes{"-10", "-5", "+5", "+10", "15",   "20",   "25",   "30",
                                 "35",  "40", "45", "50",  "1h00", "1h15", "1h30", "2h00"};
        for (int k = 0; k < 16; ++k) {
            // k / 4 is the row and k % 4 the column, so the grid reads "-10", "-5", "+5", "+10"
            // across its first row.
            QTableWidgetItem *it = w.g2->item(k / 4, k % 4);
            QCOMPARE(it->text(), textes.at(k));
            QCOMPARE(bande(w.g2, k / 4, k % 4), k % 2);
            QVERIFY(it->textAlignment() & Qt::AlignHCenter);
        }
        // "-5" is drawn dark red and "+10" green, while a fixed duration such as "45" at (2, 2)
        // uses the palette's button text colour.
        QCOMPARE(w.g2->item(0, 1)->foreground().color(), QColor(0xC0, 0, 0));
        QCOMPARE(w.g2->item(0, 3)->foreground().color(), QColor(0, 0xC0, 0));
        QCOMPARE(w.g2->item(2, 2)->foreground().color(), QApplication::palette().color(QPalette::ButtonText));
        QCOMPARE(w.g2->columnWidth(3), ecran::px(1256));
    }

    void clicsSurLesDurees_data()
    {
        QTest::addColumn<QString>("avant");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("duree");
        QTest::addColumn<QString>("fin");
        // Steps add to the box and fixed durations replace it; "2h00" on 60 gives 120 minutes and
        // an end of 09:00 + 120 = 11:00.
        QTest::newRow("+5 on 60") << "60" << 0 << 2 << "65"
                                  << "10:05";
        QTest::newRow("-10 on 20 is raised to the standard") << "20" << 0 << 0 << "20"
                                                             << "09:20";
        // 47.6 is rounded to 48 before the step, so -5 gives 43 and an end of 09:43.
        QTest::newRow("-5 on 47.6") << "47.6" << 0 << 1 << "43"
                                    << "09:43";
        QTest::newRow("+10 on an empty box") << "" << 0 << 3 << "20"
                                             << "09:20";
        QTest::newRow("2h00") << "60" << 3 << 3 << "120"
                              << "11:00";
        QTest::newRow("1h15") << "60" << 3 << 1 << "75"
                              << "10:15";
        QTest::newRow("35") << "60" << 2 << 0 << "35"
                            << "09:35";
    }
    void clicsSurLesDurees()
    {
        QFETCH(QString, avant);
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        limite_saisie::montre(w.duree, avant); // as the window shows a duration, "47.6" too
        clic_cellule(w.g2, ligne, colonne);
        // QTEST compares against the data column of that name.
        QTEST(w.duree->text(), "duree");
        QTEST(fin(w), "fin");
    }

    void clientChoisiDansLaListe()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        trois_clients(d);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        // The card button stays hidden until the window has a client.
        QVERIFY(w.Image2->isHidden());
        // Scheduled before the click, because the list opens during the click on Image1.
        choisit_client(QStringLiteral("Durand"));
        clic(w.Image1);
        QCOMPARE(w.client(), 2);
        QCOMPARE(ctx.num_client, 2);
        QCOMPARE(w.Label15->text(), bloc("Durand Marie", "12 rue des Lilas", "75011 Paris"));
        // Only the digits of "06 12.34 56 78" are kept for the mobile number.
        QCOMPARE(w.Text2->text(), QStringLiteral("0612345678"));
        QVERIFY(w.Image2->isVisible());
        // The text was empty, so the client's name is put in it.
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Durand Marie"));

        // Another client while the text holds something: the text stays; a
        // telephone without digits empties the mobile number.
        choisit_client(QStringLiteral("Martin"));
        clic(w.Image1);
        QCOMPARE(w.Label15->text(), bloc("Martin Paul", "3 place Carnot", "69002 Lyon"));
        // "inconnu" has no digits, so the mobile number ends up empty instead of keeping Durand's.
        QVERIFY(w.Text2->text().isEmpty());
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Durand Marie"));

        // No choice keeps the client.
        quand(QStringLiteral("lit_cli"),
              [](QWidget *l) { clic(l->findChild<QPushButton *>(QStringLiteral("Image1"))); });
        clic(w.Image1);
        QCOMPARE(w.client(), 3);

        clic(w.bt_valid);
        // The appointment record follows the header record, hence the offset of one record.
        const Enreg rv(fiche_rv::longueur, d.lit(QStringLiteral("qo_r0003.wdo")).mid(fiche_rv::longueur));
        QCOMPARE(rv.entier(fiche_rv::rv_client), 3);
        // The saved text is padded with blanks, so it is trimmed before the comparison.
        QCOMPARE(texte::trim_blancs(rv.texte(fiche_rv::rv_texte)), QStringLiteral("Durand Marie"));
    }

    void nouveauClient()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        trois_clients(d);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        // The list's question whether to create a client is answered Valider.
        quand(QStringLiteral("lit_cli"),
              [](QWidget *l) { clic(l->findChild<QPushButton *>(QStringLiteral("Picture3"))); });
        remplit_carte(QStringLiteral("Neuve Anne"), QStringLiteral("07-11-22-33-44"));
        clic(w.Image1);
        // The new client is appended after the three in the file, so it is number 4 and the file's
        // count becomes 4.
        QCOMPARE(w.client(), 4);
        QCOMPARE(w.Label15->text(), bloc("Neuve Anne", "", ""));
        QCOMPARE(w.Text2->text(), QStringLiteral("0711223344"));
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Neuve Anne"));
        const Enreg tete(fiche_client::longueur, d.lit(QStringLiteral("W_CAI038.WDO")));
        QCOMPARE(tete.entier(fiche_client::cli_nombre), 4);

        // "Créer" again and the new card closed by Escape without a name: it is
        // no client, and the window keeps its own.
        quand(QStringLiteral("lit_cli"),
              [](QWidget *l) { clic(l->findChild<QPushButton *>(QStringLiteral("Picture3"))); });
        quand(QStringLiteral("cclifa"),
              [](QWidget *c) { QTest::keyClick(c->findChild<QLineEdit *>(QStringLiteral("Text1")), Qt::Key_Escape); });
        clic(w.Image1);
        // A card left by Escape without a name does not change the window's client or
        // ctx.num_client.
        QCOMPARE(w.client(), 4);
        QCOMPARE(ctx.num_client, 4);
        QCOMPARE(w.Label15->text(), bloc("Neuve Anne", "", ""));
        clic(w.bt_valid);
        const Enreg rv(fiche_rv::longueur, d.lit(QStringLiteral("qo_r0003.wdo")).mid(fiche_rv::longueur));
        QCOMPARE(rv.entier(fiche_rv::rv_client), 4);
    }

    void ficheModifiee()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        trois_clients(d);
        // An appointment of client 2 with its own text.
        Enreg tete(fiche_rv::longueur);
        tete.setEntier(fiche_rv::rv_nombre, 1);
        Enreg rv = fiche_rv::vierge();
        rv.setTexte(fiche_rv::rv_cle, QStringLiteral("151214:09H00:09H30"));
        rv.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe"));
        rv.setEntier(fiche_rv::rv_duree, 30);
        rv.setEntier(fiche_rv::rv_client, 2);
        d.ecrit(QStringLiteral("qo_r0003.wdo"), tete.octets() + rv.octets());
        // The window opens on existing appointment 1, so it shows that record's client and text,
        // not the client's name.
        prepare_rv(ctx, 9, 1);
        detarv w(ctx);
        w.show();
        QCOMPARE(w.Label15->text(), bloc("Durand Marie", "12 rue des Lilas", "75011 Paris"));
        QCOMPARE(w.Text2->text(), QStringLiteral("0612345678"));
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Coupe"));
        QVERIFY(w.Image2->isVisible());
        // Cleared so that the check below shows that opening the card through Image2 sets
        // ctx.num_client to the appointment's client again.
        ctx.num_client = 0;
        // A null name keeps Durand Marie on the card; only the telephone changes.
        remplit_carte(QString(), QStringLiteral("06 99 88 77 66"));
        clic(w.Image2);
        QCOMPARE(ctx.num_client, 2);
        // The new telephone comes back to the window with its digits only.
        QCOMPARE(w.Text2->text(), QStringLiteral("0699887766"));
    }

    // A start hour the key cannot hold is refused at Valider: no record, no
    // reminder, no card; the window keeps the client, the service, the text, the
    // mobile number and the colour, and saves them all once the hour is mended.
    void heureRefuseeGardeLaSaisie()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        trois_clients(d);
        ecrit_services(d, ctx, 5, cinq_services());
        QDir().mkpath(d.chemin(QStringLiteral("trelvo")));
        QVERIFY(ouvre_sms(ctx));
        // Without a reminder setting the SMS manager would not open at Valider and the second half
        // could not check the queue.
        Enreg rappels(fiche_init20::longueur); // reminders on, the same day, an hour before
        rappels.setTexte(fiche_init20::i20_texte, reglages::valeur_param_sms(true, 0, QStringLiteral("60")));
        QVERIFY(ctx.fichiers.sms_init.ecrit(reglages::k_enreg_param_sms, rappels).ok());
        prepare_rv(ctx, 9);
        detarv w(ctx);
        // The palette press needs a shown, active window.
        QVERIFY(montre_active(w));
        choisit_client(QStringLiteral("Durand"));
        clic(w.Image1);
        clic_cellule(w.g1, 2, 0); // Couleur, 45 minutes
        // The colour is read back at once so that later comparisons do not depend on the palette's
        // contents.
        QTest::mousePress(w.Picture1, Qt::LeftButton, {}, icc::case_palette(2, 3).center());
        const qint32 couleur = w.couleur();
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Durand Marie\nCouleur"));
        // Hour 25 cannot be held by the key, so Valider must refuse it.
        tape_liste(w.Combo1, QStringLiteral("25"));
        // Moving the focus out of the hour list makes it take the typed text before Valider.
        w.Text1->setFocus();
        clic(w.bt_valid);
        QCOMPARE(messages->textes.size(), 1);
        QVERIFY(messages->textes.first().startsWith(QStringLiteral("L'heure de début «\u00A025\u00A0»")));
        QVERIFY(w.isVisible());
        QCOMPARE(w.client(), 2);
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Durand Marie\nCouleur"));
        QCOMPARE(w.Text2->text(), QStringLiteral("0612345678"));
        QCOMPARE(w.duree->text(), QStringLiteral("45"));
        QCOMPARE(w.couleur(), couleur);
        // An empty read means that nothing was written: no appointment, no queued reminder and no
        // card.
        QCOMPARE(d.lit(QStringLiteral("qo_r0003.wdo")), QByteArray());
        QCOMPARE(d.lit(QStringLiteral("trelvo/wmesanev.wdo")), QByteArray());
        QVERIFY(!d.existe(carte_rv::k_nom));

        tape_liste(w.Combo1, QStringLiteral("10"));
        w.Text1->setFocus();
        // The reminder opens the SMS manager; its Image1 closes it so that Valider can finish.
        quand(QStringLiteral("verifsmss"),
              [](QWidget *m) { clic(m->findChild<QPushButton *>(QStringLiteral("Image1"))); });
        clic(w.bt_valid);
        QVERIFY(!w.isVisible());
        // No further message was shown on the successful save.
        QCOMPARE(messages->textes.size(), 1);
        const Enreg rv(fiche_rv::longueur, d.lit(QStringLiteral("qo_r0003.wdo")).mid(fiche_rv::longueur));
        // 10:00 plus 45 minutes gives an end of 10H45; the key is padded with two blanks to its
        // field width.
        QCOMPARE(rv.texte(fiche_rv::rv_cle), QStringLiteral("151214:10H00:10H45  "));
        QCOMPARE(rv.entier(fiche_rv::rv_client), 2);
        QCOMPARE(rv.entier(fiche_rv::rv_couleur), couleur);
        QCOMPARE(rv.entier(fiche_rv::rv_duree), 45);
        // The saved text separates its lines with CR LF, not the line feed shown in the window.
        QCOMPARE(texte::trim_blancs(rv.texte(fiche_rv::rv_texte)), QStringLiteral("Durand Marie\r\nCouleur"));
        // The queue holds two 512-byte records once the reminder has been added.
        QCOMPARE(d.lit(QStringLiteral("trelvo/wmesanev.wdo")).size(), 2 * 512);
        QVERIFY(d.existe(carte_rv::k_nom));
    }
};

// Builds the QApplication the widgets need and runs every private slot, each data row separately.
QTEST_MAIN(TestDetarvPrestations)
#include "tst_detarv_prestations.moc"
