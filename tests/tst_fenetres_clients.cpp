#include <QtTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "clients/cclifa.h"
#include "clients/core/ges_cli.h"
#include "clients/lit_cli.h"
#include "entry/detarv.h"
#include "fenetres_support.h"
#include "shared/core/texte.h"
#include "testsupport.h"

namespace {

const QString k_fichier = QStringLiteral("W_CAI038.WDO");
constexpr int L = 1024;

// Runs `action` on the modal window once it is shown; a window the action left
// open is closed, failing the test, so that no test waits for ever.
void sur_modale(std::function<void(QWidget *)> action)
{
    QTimer::singleShot(0, [action] {
        auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(w);
        action(w);
        if (w->isVisible()) {
            w->done(0);
            QFAIL("the window is still open");
        }
    });
}

template <class T = QWidget>
T *enfant(QWidget *w, const QString &nom)
{
    T *e = w->findChild<T *>(nom);
    if (!e)
        qWarning("missing %s", qPrintable(nom));
    return e;
}

void clic(QWidget *w, const QString &nom)
{
    QTest::mouseClick(enfant(w, nom), Qt::LeftButton);
}

QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A client file of `noms` (name, town), every other byte of the records set by
// the host program to 'h'; its count is the number of clients unless given.
QByteArray fichier_clients(const QList<std::pair<QString, QString>> &noms, int compte = -1)
{
    QByteArray f = QByteArray(254, '\0') + le32(compte < 0 ? int(noms.size()) : compte) + QByteArray(L - 258, '\0');
    for (const auto &[nom, ville] : noms) {
        QByteArray r(L, 'h');
        r.replace(15, 40, texte::encode(texte::cadre_texte(nom, 40)));
        r.replace(135, 40, texte::encode(texte::cadre_texte(ville, 40)));
        f += r;
    }
    return f;
}

QString ligne(QWidget *w, int i)
{
    return enfant<QLabel>(w, QStringLiteral("zlis(%1)").arg(i))->text();
}

// The row drawn as the current entry (1 to 14), 0 when none is.
int surlignee(QWidget *w)
{
    int r = 0;
    for (int i = 1; i <= 14; ++i) {
        auto *l = enfant<QLabel>(w, QStringLiteral("lisbar(%1)").arg(i));
        if (l->autoFillBackground()) {
            if (r != 0 || l->palette().color(QPalette::Window) != w->palette().color(QPalette::Highlight)
                || enfant<QLabel>(w, QStringLiteral("zlis(%1)").arg(i))->palette().color(QPalette::WindowText)
                       != w->palette().color(QPalette::HighlightedText))
                return -1;
            r = i;
        }
    }
    return r;
}

// Types s, accented letters included, as the keyboard gives them.
void tape(QWidget *w, const QString &s)
{
    for (QChar c : s)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void touche(QWidget *w, Qt::Key k)
{
    QTest::keyClick(enfant(w, QStringLiteral("Text1")), k);
}

// Files whose name holds W_CAI038 fail as the returned Pannes say.
std::shared_ptr<Pannes> pannes_clients()
{
    auto p = std::make_shared<Pannes>();
    p->motif = k_fichier;
    return p;
}

const QString k_confirmation = QStringLiteral("Confirmez la création d'une nouvelle fiche client ?");

} // namespace

class tst_fenetres_clients : public QObject
{
    Q_OBJECT
private slots:
    // Twenty clients: a click on a row answers its entry and number; the pager
    // stops at the first page and at the last, and is kept for the next
    // opening, within the list as it is then.
    void liste_choix_et_pages()
    {
        DossierTravail d;
        QList<std::pair<QString, QString>> noms;
        for (int n = 20; n >= 1; --n)
            noms.append({QStringLiteral("Client %1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("Ville")});
        d.ecrit(k_fichier, fichier_clients(noms));
        ContexteLivre ctx;

        lit_cli w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Liste des Clients"));
        QCOMPARE(ligne(&w, 1), QStringLiteral("Client 01 Ville"));
        QCOMPARE(ligne(&w, 14), QStringLiteral("Client 14 Ville"));
        clic(&w, QStringLiteral("Picture1"));
        QCOMPARE(ctx.page_liste, 0);
        clic(&w, QStringLiteral("Picture2"));
        QCOMPARE(ligne(&w, 6), QStringLiteral("Client 20 Ville"));
        QCOMPARE(ligne(&w, 7), QString());
        clic(&w, QStringLiteral("zlis(7)")); // an empty row: nothing
        QVERIFY(w.isVisible());
        clic(&w, QStringLiteral("Picture2")); // the last page already
        QCOMPARE(ctx.page_liste, 1);
        QCOMPARE(ligne(&w, 1), QStringLiteral("Client 15 Ville"));
        clic(&w, QStringLiteral("zlis(2)"));
        QVERIFY(!w.isVisible());
        // Client 16 is record 6 of the file: "Client 16 Ville" was written fifth.
        QCOMPARE(w.reponse(), QStringLiteral("Client 16 Ville") + QString(65, u' ') + QStringLiteral(":5"));
        QCOMPARE(ctx.page_liste, 1);

        lit_cli w2(ctx);
        w2.show();
        QCOMPARE(ligne(&w2, 1), QStringLiteral("Client 15 Ville"));
        clic(&w2, QStringLiteral("bt_ok")); // nothing current
        QVERIFY(!w2.isVisible());
        QCOMPARE(w2.reponse(), QString());

        // A page kept from a longer list (the host program deleted clients).
        ctx.page_liste = 7;
        lit_cli w3(ctx);
        w3.show();
        QCOMPARE(ctx.page_liste, 1);
        QCOMPARE(ligne(&w3, 6), QStringLiteral("Client 20 Ville"));
    }

    // The current entry is the row highlighted, on the page shown: Down from
    // none takes the first row shown, Down and Up turn the page with it, the
    // pager takes it to the first row of the new page; Enter answers the row
    // highlighted, and a new search text highlights its first entry.
    void liste_surlignage()
    {
        DossierTravail d;
        QList<std::pair<QString, QString>> noms;
        for (int n = 1; n <= 30; ++n)
            noms.append({QStringLiteral("Client %1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("Ville")});
        d.ecrit(k_fichier, fichier_clients(noms));
        ContexteLivre ctx;
        ctx.page_liste = 1;
        lit_cli w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(surlignee(&w), 0);
        touche(&w, Qt::Key_Down);
        QCOMPARE(surlignee(&w), 1);
        QCOMPARE(ligne(&w, 1), QStringLiteral("Client 15 Ville"));
        touche(&w, Qt::Key_Up);
        QCOMPARE(ctx.page_liste, 0);
        QCOMPARE(surlignee(&w), 14);
        for (int i = 0; i < 3; ++i)
            touche(&w, Qt::Key_Down);
        QCOMPARE(ctx.page_liste, 1);
        QCOMPARE(surlignee(&w), 3);
        clic(&w, QStringLiteral("Picture2"));
        QCOMPARE(ctx.page_liste, 2);
        QCOMPARE(surlignee(&w), 1);
        QCOMPARE(ligne(&w, 2), QStringLiteral("Client 30 Ville"));
        touche(&w, Qt::Key_Down);
        touche(&w, Qt::Key_Down); // the last entry stays current
        QCOMPARE(surlignee(&w), 2);
        clic(&w, QStringLiteral("Picture1"));
        QCOMPARE(surlignee(&w), 1);
        QCOMPARE(ligne(&w, 1), QStringLiteral("Client 15 Ville"));

        QTest::keyClicks(enfant(&w, QStringLiteral("Text1")), QStringLiteral("t 2"));
        QCOMPARE(ctx.page_liste, 0);
        QCOMPARE(surlignee(&w), 1);
        QCOMPARE(ligne(&w, 1), QStringLiteral("Client 20 Ville"));
        touche(&w, Qt::Key_Down);
        touche(&w, Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(ges_cli::numero_reponse_client(w.reponse()), 21);
    }

    // Accents aside: typed without accents, or on the pad's plain letters, the
    // search finds the accented names and towns, and the other way round; the
    // answers keep their order.
    void liste_accents_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QStringList>("lignes");
        const QString gerard = QStringLiteral("GÉRARD Anne Écully"), gerald = QStringLiteral("Gérald Luc Lyon"),
                      bernard = QStringLiteral("Bernard Léa Bron"), mathis = QStringLiteral("Gerardin Paul Ecully");
        QTest::newRow("GERARD") << "GERARD" << QStringList{gerard, mathis};
        QTest::newRow("gérard") << "gérard" << QStringList{gerard, mathis};
        QTest::newRow("ecu") << "ecu" << QStringList{gerard, mathis};
        QTest::newRow("ÉCU") << "ÉCU" << QStringList{gerard, mathis};
        QTest::newRow("lea") << "lea" << QStringList{bernard};
        QTest::newRow("ge") << "ge" << QStringList{gerald, gerard, mathis};
        QTest::newRow("ger au pavé") << "#GER" << QStringList{gerald, gerard, mathis};
        QTest::newRow("aucun") << "éé" << QStringList{};
    }
    void liste_accents()
    {
        QFETCH(QString, saisie);
        QFETCH(QStringList, lignes);
        DossierTravail d;
        d.ecrit(k_fichier, fichier_clients({{"Gerardin Paul", "Ecully"},
                                            {"Bernard Léa", "Bron"},
                                            {"GÉRARD Anne", "Écully"},
                                            {"Gérald Luc", "Lyon"}}));
        ContexteLivre ctx;
        lit_cli w(ctx);
        w.show();
        if (saisie.startsWith(u'#')) {
            for (QChar c : saisie.mid(1))
                clic(&w, QStringLiteral("toucc(%1)").arg(c.unicode() - 64));
        } else {
            tape(enfant(&w, QStringLiteral("Text1")), saisie);
        }
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(ligne(&w, i), lignes.value(i - 1));
    }

    // From the search the list offers no "Créer"; from the appointment window it does.
    void liste_sans_creation()
    {
        DossierTravail d;
        d.ecrit(k_fichier, fichier_clients({{"Bernard Léa", "Lyon"}}));
        ContexteLivre ctx;
        lit_cli recherche(ctx, nullptr, lit_cli::Creation::absente);
        recherche.show();
        QVERIFY(!enfant(&recherche, QStringLiteral("Picture3"))->isVisible());
        lit_cli rv(ctx, nullptr, lit_cli::Creation::offerte);
        rv.show();
        QVERIFY(enfant(&rv, QStringLiteral("Picture3"))->isVisible());
    }

    // The search text from the keyboard and the pad: two letters filter, Down and
    // Enter choose, the last-letter key erases, Escape answers 85 blanks.
    void liste_recherche()
    {
        DossierTravail d;
        d.ecrit(
            k_fichier,
            fichier_clients(
                {{"Martin Anne", "Dunkerque"}, {"Durand Paul", "Metz"}, {"Bernard Léa", "Lyon"}, {"Abadu Jo", ""}}));
        ContexteLivre ctx;
        lit_cli w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *t = enfant<QLineEdit>(&w, QStringLiteral("Text1"));
        QVERIFY(t->hasFocus());
        QTest::keyClick(t, Qt::Key_Return); // nothing current yet
        QVERIFY(w.isVisible());

        QTest::keyClicks(t, QStringLiteral("du"));
        QCOMPARE(ligne(&w, 1), QStringLiteral("Abadu Jo "));
        QCOMPARE(ligne(&w, 2), QStringLiteral("Durand Paul Metz"));
        QCOMPARE(ligne(&w, 3), QStringLiteral("Martin Anne Dunkerque"));
        QCOMPARE(ligne(&w, 4), QString());
        QCOMPARE(w.courant(), 0);
        QTest::keyClick(t, Qt::Key_Down);
        QTest::keyClick(t, Qt::Key_Down);
        QTest::keyClick(t, Qt::Key_Down); // stays on the last
        QTest::keyClick(t, Qt::Key_Up);
        QCOMPARE(w.courant(), 1);

        clic(&w, QStringLiteral("toucc(27)"));
        QCOMPARE(t->text(), QStringLiteral("d"));
        QCOMPARE(ligne(&w, 4), QStringLiteral("Martin Anne Dunkerque")); // all again
        clic(&w, QStringLiteral("toucc(27)"));
        clic(&w, QStringLiteral("toucc(27)")); // on an empty text: nothing
        QCOMPARE(t->text(), QString());
        clic(&w, QStringLiteral("toucc(12)"));
        clic(&w, QStringLiteral("touche(25)")); // the face of Y counts too
        QCOMPARE(t->text(), QStringLiteral("LY"));
        QCOMPARE(ligne(&w, 1), QStringLiteral("Bernard Léa Lyon"));
        QTest::keyClick(t, Qt::Key_Enter);
        QVERIFY(!w.isVisible());
        QCOMPARE(ges_cli::numero_reponse_client(w.reponse()), 3);
        QCOMPARE(w.reponse().left(80).trimmed(), QStringLiteral("Bernard Léa Lyon"));

        lit_cli w2(ctx);
        w2.show();
        QTest::keyClick(enfant(&w2, QStringLiteral("Text1")), Qt::Key_Escape);
        QVERIFY(!w2.isVisible());
        QCOMPARE(w2.reponse(), QString(85, u' '));
    }

    // New client: Annuler keeps the list open, Valider answers "#CRE#"; the caller
    // then appends a client and its card, closed at once by Escape, writes
    // nothing: the title shown and the category framed are not the salon's.
    void nouveau_client()
    {
        DossierTravail d;
        ContexteLivre ctx;
        auto m = capture_messages(ctx);
        QCOMPARE(*ges_cli::ouvre_client(ctx.fichiers.clients), 1); // an empty file gets client 1
        QCOMPARE(d.lit(k_fichier).size(), 2 * L);

        lit_cli w(ctx);
        w.show();
        QCOMPARE(ligne(&w, 1), QStringLiteral("Clients Divers "));
        m->bouton = mini_97::reponse_annuler;
        clic(&w, QStringLiteral("Picture3"));
        QVERIFY(w.isVisible());
        m->bouton = mini_97::reponse_valider;
        clic(&w, QStringLiteral("Picture3"));
        QVERIFY(!w.isVisible());
        QCOMPARE(w.reponse(), QStringLiteral("#CRE#"));
        QCOMPARE(m->textes, QStringList({k_confirmation, k_confirmation}));

        ctx.num_client = *ges_cli::cree_client(ctx.fichiers.clients);
        QCOMPARE(ctx.num_client, 2);
        const QByteArray cree = d.lit(k_fichier);
        cclifa carte(ctx);
        QVERIFY(carte.ouvrable());
        carte.show();
        QCOMPARE(enfant<QComboBox>(&carte, QStringLiteral("Combo11"))->currentText(), QStringLiteral("Madame"));
        QVERIFY(enfant<QLineEdit>(&carte, QStringLiteral("Text1"))->text().isEmpty());
        QTest::keyClick(enfant(&carte, QStringLiteral("Combo11")), Qt::Key_Escape); // from any box
        QVERIFY(!carte.isVisible());
        QCOMPARE(d.lit(k_fichier), cree);
        const Enreg e = *ges_cli::lit_client(ctx.fichiers.clients, 2);
        QCOMPARE(e.texte(fiche_client::cli_code), QStringLiteral("0002").leftJustified(15));
        QCOMPARE(e.texte(fiche_client::cli_titre), QString(15, u' '));
        QCOMPARE(e.entier(fiche_client::cli_categ), 0);
        QCOMPARE(m->textes.size(), 2); // nothing more was said
    }

    // A card only looked at reads and writes nothing, whatever the record
    // holds: a blank title and category 0 (shown as "Madame" and the woman),
    // accented names, a name longer than the box, a title with leading blanks,
    // a file open for reading only (and no longer readable when the card
    // closes). Escape or Valider, the file keeps every byte. A change to one
    // box writes that field alone; "Madame" picked in the list for a blank
    // title writes it; choosing a category writes it with its title.
    void carte_intacte_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("titre");
        QTest::addColumn<int>("categorie");
        QTest::addColumn<bool>("echap");
        QTest::addColumn<bool>("lecture_seule");
        QTest::newRow("titre blanc, catégorie 0")
            << QStringLiteral("Gérard Noël") << QByteArray(15, ' ') << 0 << true << false;
        QTest::newRow("Valider") << QStringLiteral("Gérard Noël") << QByteArray(15, ' ') << 0 << false << false;
        QTest::newRow("nom de 35, NUL") << QStringLiteral("Dupont-Lagarde Marie-Christine Zoée") << QByteArray(15, '\0')
                                        << 3 << true << false;
        QTest::newRow("titre à blancs") << QStringLiteral("  Œillet Ÿvette") << QByteArray("  Monsieur     ") << 7
                                        << false << false;
        QTest::newRow("lecture seule") << QStringLiteral("Gérard Noël") << QByteArray(15, ' ') << 0 << false << true;
    }
    void carte_intacte()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, titre);
        QFETCH(int, categorie);
        QFETCH(bool, echap);
        QFETCH(bool, lecture_seule);
        DossierTravail d;
        QByteArray f =
            fichier_clients({{QStringLiteral("Clients Divers"), QString()}, {nom, QStringLiteral("Écully")}});
        f.replace(2 * L + 304 + 70, 15, titre);
        f.replace(2 * L + 430, 2, QByteArray(1, char(categorie)) + QByteArray(1, '\0'));
        f.replace(2 * L + 682, 10, QByteArray("12/05\0\0   ", 10));
        d.ecrit(k_fichier, f);
        auto pannes = pannes_clients();
        pannes->lecture_seule = lecture_seule;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto m = capture_messages(ctx);
        ctx.num_client = 2;
        auto ferme = [echap](cclifa &w) {
            if (echap)
                QTest::keyClick(enfant(&w, QStringLiteral("Text1")), Qt::Key_Escape);
            else
                clic(&w, QStringLiteral("picture4"));
            QVERIFY(!w.isVisible());
        };
        {
            cclifa w(ctx);
            w.show();
            QCOMPARE(enfant<QLineEdit>(&w, QStringLiteral("Text1"))->text(), nom.trimmed());
            pannes->lecture_en_panne = lecture_seule;
            ferme(w);
        }
        QCOMPARE(d.lit(k_fichier), f);
        QCOMPARE(m->textes, QStringList());
        if (lecture_seule)
            return;

        {
            cclifa w(ctx);
            w.show();
            auto *adr = enfant<QLineEdit>(&w, QStringLiteral("Text2"));
            adr->selectAll();
            QTest::keyClicks(adr, QStringLiteral("Rue Pasteur"));
            QCOMPARE(adr->text(), QStringLiteral("Rue Pasteur"));
            ferme(w);
        }
        QByteArray attendu = f;
        attendu.replace(2 * L + 55, 40, texte::encode(QStringLiteral("Rue Pasteur").leftJustified(40)));
        QCOMPARE(d.lit(k_fichier), attendu);

        if (titre.trimmed().replace('\0', "").isEmpty()) {
            cclifa w(ctx);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            auto *c = enfant<QComboBox>(&w, QStringLiteral("Combo11"));
            QCOMPARE(c->currentText(), QStringLiteral("Madame"));
            c->showPopup();
            QAbstractItemView *v = c->view();
            QTest::qWait(QApplication::doubleClickInterval() + 200); // the list ignores an immediate release
            const QPoint p(5, v->visualRect(c->model()->index(c->findText(QStringLiteral("Madame")), 0)).center().y());
            QTest::mousePress(v->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, p);
            QTRY_VERIFY(!v->isVisible());
            ferme(w);
            attendu.replace(2 * L + 304 + 70, 15, QByteArray("Madame         "));
            QCOMPARE(d.lit(k_fichier), attendu);
        }

        {
            cclifa w(ctx);
            w.show();
            clic(&w, QStringLiteral("sexe(0)"));
            ferme(w);
        }
        attendu.replace(2 * L + 304 + 70, 15, QByteArray("Madame         "));
        attendu.replace(2 * L + 430, 2, QByteArray("\x01\x00", 2));
        QCOMPARE(d.lit(k_fichier), attendu);
    }

    // Editing a card: the card's fields are written in place, every other byte
    // keeps the host program's value; a 35-character name survives whole.
    void carte_modifiee()
    {
        DossierTravail d;
        const QString nom35 = QStringLiteral("Dupont-Lagarde Marie-Christine Zoée");
        QCOMPARE(nom35.size(), 35);
        QByteArray f =
            fichier_clients({{QStringLiteral("Clients Divers"), QString()}, {nom35, QStringLiteral("Lyon")}});
        QByteArray r2 = f.mid(2 * L, L);
        r2.replace(430, 2, QByteArray("\x07\x00", 2)); // a category out of range
        f.replace(2 * L, L, r2);
        d.ecrit(k_fichier, f);
        ContexteLivre ctx;
        ctx.num_client = 2;

        cclifa w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *nom = enfant<QLineEdit>(&w, QStringLiteral("Text1"));
        QCOMPARE(nom->text(), nom35);
        QVERIFY(nom->hasFocus());
        QCOMPARE(w.categorie(), 1);
        QCOMPARE(enfant<QComboBox>(&w, QStringLiteral("Combo11"))->currentText(), QStringLiteral("hhhhhhhhhhhhhhh"));
        // Typing stops where the fields do: the title at its 15 characters; the
        // host's 35-character name takes nothing more.
        auto *titre = enfant<QComboBox>(&w, QStringLiteral("Combo11"));
        titre->lineEdit()->end(false);
        QTest::keyClicks(titre, QStringLiteral("x"));
        QCOMPARE(titre->currentText(), QString(15, u'h'));
        nom->end(false);
        QTest::keyClicks(nom, QStringLiteral("x"));
        QCOMPARE(nom->text(), nom35);
        clic(&w, QStringLiteral("sexe(2)"));
        QCOMPARE(enfant<QComboBox>(&w, QStringLiteral("Combo11"))->currentText(), QStringLiteral("Monsieur"));
        auto *naiss = enfant<QLineEdit>(&w, QStringLiteral("Text5"));
        naiss->clear();
        QTest::keyClicks(naiss, QStringLiteral("12/05"));
        // The telephone is typed whole and stored as a number is.
        auto *tel = enfant<QLineEdit>(&w, QStringLiteral("Text7"));
        tel->clear();
        QTest::keyClicks(tel, QStringLiteral("+33 6 01 02 03 04"));
        QCOMPARE(tel->text(), QStringLiteral("+33 6 01 02 03 04"));
        auto *adr = enfant<QLineEdit>(&w, QStringLiteral("Text2"));
        adr->clear();
        QTest::keyClicks(adr, QStringLiteral("  3 rue des Lilas "));
        clic(&w, QStringLiteral("picture4"));
        QVERIFY(!w.isVisible());

        QByteArray attendu = r2;
        attendu.replace(55, 40, texte::encode(QStringLiteral("3 rue des Lilas").leftJustified(40)));
        attendu.replace(205, 15, QByteArray("0601020304     "));
        attendu.replace(304 + 70, 15, QByteArray("Monsieur       "));
        attendu.replace(430, 2, QByteArray("\x03\x00", 2));
        attendu.replace(682, 10, QByteArray("12/05     "));
        QCOMPARE(d.lit(k_fichier).mid(2 * L, L), attendu);
        QCOMPARE(d.lit(k_fichier).left(2 * L), f.left(2 * L));
    }

    // A host name longer than its box, cleared and brought back by undo, is saved
    // whole; an emoji pasted into the address is not taken, the rest of the paste
    // is, so that no '?' is written; undo goes on across a key refused at the
    // limit.
    void carte_annulation_et_collage()
    {
        DossierTravail d;
        const QString nom35 = QStringLiteral("Dupont-Lagarde Marie-Christine Zoée");
        d.ecrit(k_fichier, fichier_clients({{QStringLiteral("Clients Divers"), QString()}, {nom35, QString()}}));
        ContexteLivre ctx;
        ctx.num_client = 2;
        cclifa w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *nom = enfant<QLineEdit>(&w, QStringLiteral("Text1"));
        QTest::keySequence(nom, QKeySequence::SelectAll);
        QTest::keyClick(nom, Qt::Key_Delete);
        QCOMPARE(nom->text(), QString());
        QTest::keySequence(nom, QKeySequence::Undo);
        QCOMPARE(nom->text(), nom35);
        auto *adr = enfant<QLineEdit>(&w, QStringLiteral("Text2"));
        adr->setFocus();
        adr->clear();
        QApplication::clipboard()->setText(QStringLiteral("3 rue \U0001F600 des Lilas \u5317\u4EAC"));
        QTest::keySequence(adr, QKeySequence::Paste);
        QCOMPARE(adr->text(), QStringLiteral("3 rue  des Lilas "));
        // A key refused at the limit: undo and redo go on from the last real edit.
        auto *naiss = enfant<QLineEdit>(&w, QStringLiteral("Text5"));
        naiss->setFocus();
        naiss->clear();
        QTest::keyClicks(naiss, QStringLiteral("12/05/1"));
        QTest::keyClick(naiss, Qt::Key_Left);
        QTest::keyClick(naiss, Qt::Key_Right);
        QTest::keyClicks(naiss, QStringLiteral("9870"));
        QCOMPARE(naiss->text(), QStringLiteral("12/05/1987"));
        QTest::keySequence(naiss, QKeySequence::Undo);
        QCOMPARE(naiss->text(), QStringLiteral("12/05/1"));
        QTest::keySequence(naiss, QKeySequence::Redo);
        QCOMPARE(naiss->text(), QStringLiteral("12/05/1987"));
        clic(&w, QStringLiteral("picture4"));
        QVERIFY(!w.isVisible());
        const QByteArray r = d.lit(k_fichier).mid(2 * L, L);
        QCOMPARE(r.mid(682, 10), QByteArray("12/05/1987"));
        QCOMPARE(r.mid(15, 40), texte::encode(nom35.leftJustified(40)));
        QCOMPARE(r.mid(55, 40), texte::encode(QStringLiteral("3 rue  des Lilas").leftJustified(40)));
    }

    // A card the file cannot show does not open: client 0 (the header) silently;
    // a client above the count (an appointment naming client 9 where the file
    // counts 3: its record would be the host program's next new client) and an
    // unreadable file with a message. Nothing is written.
    void carte_refusee_data()
    {
        QTest::addColumn<int>("client");
        QTest::addColumn<bool>("illisible");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("client 0") << 0 << false << QStringList();
        QTest::newRow("au-delà du compte")
            << 9 << false
            << QStringList(QStringLiteral("La fiche du client n°\u00A09 ne peut pas être ouverte\u00A0: le fichier des "
                                          "clients n'en compte que 3."));
        QTest::newRow("fichier illisible")
            << 2 << true
            << QStringList(
                   QStringLiteral("La fiche du client n°\u00A02 ne peut pas être ouverte. Le fichier "
                                  "«\u00A0W_CAI038.WDO\u00A0» ne peut pas être ouvert\u00A0: Input/output error."));
    }
    void carte_refusee()
    {
        QFETCH(int, client);
        QFETCH(bool, illisible);
        QFETCH(QStringList, messages);
        DossierTravail d;
        // Records 4 to 10 are there already, past the count: the host program's
        // append may be in flight.
        QList<std::pair<QString, QString>> noms;
        for (int n = 1; n <= 10; ++n)
            noms.append({QStringLiteral("Client %1").arg(n), QStringLiteral("Ville")});
        const QByteArray f = fichier_clients(noms, 3);
        d.ecrit(k_fichier, f);
        auto p = pannes_clients();
        p->illisible = illisible;
        ContexteLivre ctx(fabrique_defaillante(p));
        auto m = capture_messages(ctx);
        ctx.num_client = client;

        bool ouverte = false;
        QTimer garde; // a card that opened would wait for the salon: close it
        connect(&garde, &QTimer::timeout, [&ouverte] {
            if (auto *w = QApplication::activeModalWidget()) {
                ouverte = true;
                w->close();
                qobject_cast<QDialog *>(w)->done(0);
            }
        });
        garde.start(0);
        fenetres::ouvre<cclifa>(ctx, nullptr);
        QVERIFY(!ouverte);
        QCOMPARE(m->textes, messages);
        QCOMPARE(d.lit(k_fichier), f);
    }

    // A client the host deletes while the list is open is told and not
    // picked, and the list is read again; one it renames is answered under
    // its new name.
    void liste_client_supprime()
    {
        DossierTravail d;
        QByteArray f = fichier_clients({{"Clients Divers", ""}, {"Bernard Léa", "Lyon"}, {"Durand Zoé", "Écully"}});
        d.ecrit(k_fichier, f);
        ContexteLivre ctx;
        auto m = capture_messages(ctx);
        lit_cli liste(ctx);
        liste.show();
        QCOMPARE(ligne(&liste, 1), QStringLiteral("Bernard Léa Lyon"));
        f.replace(2 * L + 15, 5, "(NUL)");
        d.ecrit(k_fichier, f);

        clic(&liste, QStringLiteral("zlis(1)"));
        QVERIFY(liste.isVisible());
        QCOMPARE(m->textes, QStringList{QStringLiteral("Un autre programme a supprimé ce client.")});
        QCOMPARE(ligne(&liste, 1), QStringLiteral("Clients Divers "));
        QCOMPARE(ligne(&liste, 2), QStringLiteral("Durand Zoé Écully"));
        f.replace(3 * L + 15, 40, texte::encode(QStringLiteral("Durand-Roux Zoé").leftJustified(40)));
        d.ecrit(k_fichier, f);
        clic(&liste, QStringLiteral("zlis(2)"));
        QVERIFY(!liste.isVisible());
        QCOMPARE(liste.reponse(), QStringLiteral("Durand-Roux Zoé Écully").leftJustified(80) + QStringLiteral(":3"));
        QCOMPARE(m->textes.size(), 1);
        QCOMPARE(d.lit(k_fichier), f);
    }

    // A client file opened for reading only: the list shows its clients; "Créer"
    // says the file cannot be written and the list stays open; the card opens,
    // and its save says so too: Annuler keeps the card on what was typed, Valider
    // leaves without saving. No byte changes.
    void fichier_lecture_seule()
    {
        DossierTravail d;
        const QByteArray f = fichier_clients({{"Clients Divers", ""}, {"Bernard Léa", "Lyon"}});
        d.ecrit(k_fichier, f);
        auto p = pannes_clients();
        p->lecture_seule = true;
        ContexteLivre ctx(fabrique_defaillante(p));
        auto m = capture_messages(ctx);
        const QString refus =
            QStringLiteral("Le fichier «\u00A0W_CAI038.WDO\u00A0» ne peut pas être écrit\u00A0: Permission denied.");

        lit_cli liste(ctx);
        liste.show();
        QCOMPARE(ligne(&liste, 1), QStringLiteral("Bernard Léa Lyon"));
        QCOMPARE(ligne(&liste, 2), QStringLiteral("Clients Divers "));
        clic(&liste, QStringLiteral("Picture3"));
        QVERIFY(liste.isVisible());
        QCOMPARE(m->textes, QStringList(refus)); // told at once, no confirmation asked
        clic(&liste, QStringLiteral("zlis(1)"));
        QCOMPARE(ges_cli::numero_reponse_client(liste.reponse()), 2);

        ctx.num_client = 2;
        cclifa carte(ctx);
        QVERIFY(carte.ouvrable());
        carte.show();
        auto *adr = enfant<QLineEdit>(&carte, QStringLiteral("Text2"));
        adr->clear();
        QTest::keyClicks(adr, QStringLiteral("3 rue des Lilas"));
        m->textes.clear();
        m->bouton = mini_97::reponse_annuler;
        clic(&carte, QStringLiteral("picture4"));
        QVERIFY(carte.isVisible());
        QCOMPARE(adr->text(), QStringLiteral("3 rue des Lilas"));
        QCOMPARE(m->textes, QStringList(refus + QStringLiteral("\n\nQuitter sans enregistrer\u00A0?")));
        m->bouton = mini_97::reponse_valider;
        QTest::keyClick(adr, Qt::Key_Escape);
        QVERIFY(!carte.isVisible());
        QCOMPARE(m->textes.size(), 2);
        QCOMPARE(d.lit(k_fichier), f);
    }

    // A full disk while the appointment window creates the client chosen with
    // "Créer": the new client's record fails half-written; the count is put back
    // and the file is as it was, the salon is told, no card opens and the
    // appointment window stays open without a client.
    void disque_plein_a_la_creation()
    {
        DossierTravail d;
        const QByteArray f = fichier_clients({{"Clients Divers", ""}, {"Bernard Léa", "Lyon"}, {"Roux Tom", "Bron"}});
        d.ecrit(k_fichier, f);
        auto p = pannes_clients();
        p->ecriture_en_echec = 2; // the count goes first, then the new record
        p->ecriture_partielle = true;
        ContexteLivre ctx(fabrique_defaillante(p));
        auto m = capture_messages(ctx);
        bool carte = false;
        fenetres::remplace<cclifa>(ctx, [&carte](ContexteLivre &, QWidget *) { carte = true; });

        detarv rv(ctx);
        rv.show();
        sur_modale([](QWidget *liste) { clic(liste, QStringLiteral("Picture3")); });
        QTest::mouseClick(rv.Image1, Qt::LeftButton);
        QCOMPARE(m->textes,
                 QStringList({k_confirmation, QStringLiteral("Le fichier «\u00A0W_CAI038.WDO\u00A0» ne peut pas être "
                                                             "écrit\u00A0: No space left on device.")}));
        QCOMPARE(d.lit(k_fichier), f);
        QVERIFY(!carte);
        QVERIFY(rv.isVisible());
        QCOMPARE(ctx.num_client, 0);
        QCOMPARE(rv.Label15->text(), QString());
    }
};

QTEST_MAIN(tst_fenetres_clients)
#include "tst_fenetres_clients.moc"
