#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "clients/cclifa.h"
#include "clients/core/ges_cli.h"
#include "clients/lit_cli.h"
#include "shared/globales.h"
#include "shared/core/texte.h"
#include "testsupport.h"

namespace {

const QString k_fichier = QStringLiteral("W_CAI038.WDO");
constexpr int L = 1024;

// When PEMRO_CAPTURES names a folder, saves the window there as <nom>.png.
void capture(QWidget *w, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("PEMRO_CAPTURES");
    if (!dossier.isEmpty())
        w->grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

// Runs `action` on the modal window once it is shown.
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

template<class T = QWidget> T *enfant(QWidget *w, const QString &nom)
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
// the host program to 'h'.
QByteArray fichier_clients(const QList<std::pair<QString, QString>> &noms)
{
    QByteArray f = QByteArray(254, '\0') + le32(int(noms.size())) + QByteArray(L - 258, '\0');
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

} // namespace

class tst_fenetres_clients : public QObject
{
    Q_OBJECT
private slots:
    void init() { g::page_liste = 0; }

    // Twenty clients: a click on a row answers its entry and number; the pager
    // stops at the first page, goes on into blank pages, and is kept for the
    // next opening.
    void liste_choix_et_pages()
    {
        DossierTravail d;
        QList<std::pair<QString, QString>> noms;
        for (int n = 20; n >= 1; --n)
            noms.append({QStringLiteral("Client %1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("Ville")});
        d.ecrit(k_fichier, fichier_clients(noms));

        lit_cli w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        capture(&w, QStringLiteral("lit_cli"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Liste des Clients"));
        QCOMPARE(ligne(&w, 1), QStringLiteral("Client 01 Ville"));
        QCOMPARE(ligne(&w, 14), QStringLiteral("Client 14 Ville"));
        clic(&w, QStringLiteral("Picture1"));
        QCOMPARE(g::page_liste, 0);
        clic(&w, QStringLiteral("Picture2"));
        QCOMPARE(ligne(&w, 6), QStringLiteral("Client 20 Ville"));
        QCOMPARE(ligne(&w, 7), QString());
        clic(&w, QStringLiteral("zlis(7)")); // an empty row: nothing
        QVERIFY(w.isVisible());
        clic(&w, QStringLiteral("Picture2"));
        QCOMPARE(ligne(&w, 1), QString());
        clic(&w, QStringLiteral("Picture1"));
        g::chaine_retour = QStringLiteral("?");
        clic(&w, QStringLiteral("zlis(2)"));
        QVERIFY(!w.isVisible());
        // Client 16 is record 6 of the file: "Client 16 Ville" was written fifth.
        QCOMPARE(g::chaine_retour, QStringLiteral("Client 16 Ville") + QString(65, u' ') + QStringLiteral(":5"));
        QCOMPARE(g::page_liste, 1);

        lit_cli w2;
        w2.show();
        QCOMPARE(ligne(&w2, 1), QStringLiteral("Client 15 Ville"));
        clic(&w2, QStringLiteral("bt_ok")); // nothing current
        QCOMPARE(g::chaine_retour, QString());
    }

    // The search text from the keyboard and the pad: two letters filter, Down and
    // Enter choose, the last-letter key erases, Escape answers 85 blanks.
    void liste_recherche()
    {
        DossierTravail d;
        d.ecrit(k_fichier, fichier_clients({{"Martin Anne", "Dunkerque"},
                                            {"Durand Paul", "Metz"},
                                            {"Bernard Léa", "Lyon"},
                                            {"Abadu Jo", ""}}));
        lit_cli w;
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
        QCOMPARE(numero_reponse_client(g::chaine_retour), 3);
        QCOMPARE(g::chaine_retour.left(80).trimmed(), QStringLiteral("Bernard Léa Lyon"));

        lit_cli w2;
        w2.show();
        QTest::keyClick(enfant(&w2, QStringLiteral("Text1")), Qt::Key_Escape);
        QVERIFY(!w2.isVisible());
        QCOMPARE(g::chaine_retour, QString(85, u' '));
    }

    // New client: Annuler keeps the list open, Valider answers "#CRE#"; the caller
    // then appends a client and its card, closed at once by Escape, writes the
    // defaults.
    void nouveau_client()
    {
        DossierTravail d;
        ouvre_client(); // an empty file gets client 1
        QCOMPARE(d.lit(k_fichier).size(), 2 * L);

        lit_cli w;
        w.show();
        QCOMPARE(ligne(&w, 1), QStringLiteral("Clients Divers "));
        g::chaine_retour = QStringLiteral("avant");
        sur_modale([](QWidget *m) { clic(m, QStringLiteral("btc(3)")); });
        clic(&w, QStringLiteral("Picture3"));
        QVERIFY(w.isVisible());
        QCOMPARE(g::chaine_retour, QStringLiteral("avant"));
        sur_modale([](QWidget *m) {
            QVERIFY(enfant<QLabel>(m, QStringLiteral("Label1"))->text().contains(QStringLiteral("nouvelle fiche")));
            clic(m, QStringLiteral("btc(2)"));
        });
        clic(&w, QStringLiteral("Picture3"));
        QVERIFY(!w.isVisible());
        QCOMPARE(g::chaine_retour, QStringLiteral("#CRE#"));

        cree_client();
        g::num_client = ges_cli::num_cli_cree;
        QCOMPARE(g::num_client, 2);
        sur_modale([](QWidget *m) {
            QCOMPARE(enfant<QComboBox>(m, QStringLiteral("Combo11"))->currentText(), QStringLiteral("Madame"));
            QVERIFY(enfant<QLineEdit>(m, QStringLiteral("Text1"))->text().isEmpty());
            QTest::keyClick(enfant(m, QStringLiteral("Combo11")), Qt::Key_Escape); // from any box
        });
        ouvre_cclifa(nullptr);
        const Enreg e = lit_client(2);
        QCOMPARE(e.texte(fiche_client::cli_code), QStringLiteral("0002").leftJustified(15));
        QCOMPARE(e.texte(fiche_client::cli_titre), QStringLiteral("Madame").leftJustified(15));
        QCOMPARE(e.entier(fiche_client::cli_categ), 1);
        QCOMPARE(e.texte(fiche_client::cli_nom), QString(40, u' '));
        QCOMPARE(lit_client(1).texte(fiche_client::cli_nom).trimmed(), QStringLiteral("Clients Divers"));
    }

    // Editing a card: the card's fields are written in place, every other byte
    // keeps the host program's value; a 35-character name survives whole.
    void carte_modifiee()
    {
        DossierTravail d;
        const QString long_nom = QStringLiteral("Dupont-Lagarde Marie-Christine Zoé");
        QCOMPARE(long_nom.size(), 34);
        const QString nom35 = long_nom + u'e';
        QByteArray f = fichier_clients({{QStringLiteral("Clients Divers"), QString()}, {nom35, QStringLiteral("Lyon")}});
        QByteArray r2 = f.mid(2 * L, L);
        r2.replace(430, 2, QByteArray("\x07\x00", 2)); // a category out of range
        f.replace(2 * L, L, r2);
        d.ecrit(k_fichier, f);
        g::num_client = 2;

        cclifa w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *nom = enfant<QLineEdit>(&w, QStringLiteral("Text1"));
        QCOMPARE(nom->text(), nom35);
        QVERIFY(nom->hasFocus());
        QCOMPARE(enfant<QComboBox>(&w, QStringLiteral("Combo11"))->currentText(), QStringLiteral("hhhhhhhhhhhhhhh"));
        clic(&w, QStringLiteral("sexe(2)"));
        QCOMPARE(enfant<QComboBox>(&w, QStringLiteral("Combo11"))->currentText(), QStringLiteral("Monsieur"));
        auto *naiss = enfant<QLineEdit>(&w, QStringLiteral("Text5"));
        naiss->clear();
        QTest::keyClicks(naiss, QStringLiteral("12/05"));
        auto *tel = enfant<QLineEdit>(&w, QStringLiteral("Text7"));
        tel->clear();
        QTest::keyClicks(tel, QStringLiteral("06 12 34 56 78 99 00")); // typing stops at 15
        QCOMPARE(tel->text(), QStringLiteral("06 12 34 56 78 "));
        auto *adr = enfant<QLineEdit>(&w, QStringLiteral("Text2"));
        adr->clear();
        QTest::keyClicks(adr, QStringLiteral("  3 rue des Lilas "));
        capture(&w, QStringLiteral("cclifa"));
        clic(&w, QStringLiteral("picture4"));
        QVERIFY(!w.isVisible());

        QByteArray attendu = r2;
        attendu.replace(55, 40, texte::encode(QStringLiteral("3 rue des Lilas").leftJustified(40)));
        attendu.replace(205, 15, QByteArray("06 12 34 56 78 "));
        attendu.replace(304 + 70, 15, QByteArray("Monsieur       "));
        attendu.replace(430, 2, QByteArray("\x03\x00", 2));
        attendu.replace(682, 10, QByteArray("12/05     "));
        QCOMPARE(d.lit(k_fichier).mid(2 * L, L), attendu);
        QCOMPARE(d.lit(k_fichier).left(2 * L), f.left(2 * L));
    }

    void carte_sans_client()
    {
        DossierTravail d;
        d.ecrit(k_fichier, fichier_clients({{QStringLiteral("Clients Divers"), QString()}}));
        g::num_client = 0;
        ouvre_cclifa(nullptr); // no card on the header
        QCOMPARE(d.lit(k_fichier), fichier_clients({{QStringLiteral("Clients Divers"), QString()}}));
    }
};

QTEST_MAIN(tst_fenetres_clients)
#include "tst_fenetres_clients.moc"
