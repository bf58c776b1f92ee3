#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "book/pemror.h"
#include "clients/core/ges_cli.h"
#include "clients/lit_cli.h"
#include "entry/detarv.h"
#include "fenetres_support.h"
#include "livre_support.h"
#include "shared/core/texte.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/icc.h"

namespace {
const QDate k_demain = QDate::currentDate().addDays(1);

struct Appel {
    int fois = 0;
    int num_collab = -1;
    int num_rv = -1;
    QDate jour;
    QString fichier;
    QString texte;
};

int ajoute(int collab, const QDate &jour, const QString &debut, const QString &texte, int client = 0)
{
    const int n = ajoute_rv(collab, jour, debut, QStringLiteral("23H00"), texte, 0xFF);
    FichierEnreg f;
    if (!f.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), collab), fiche_rv::longueur))
        return 0;
    Enreg e = f.lit(n + 1).valeur_ou(fiche_rv::vierge());
    e.setEntier(fiche_rv::rv_client, client);
    return f.ecrit(n + 1, e) ? n : 0;
}

// A book context for the search. With `agenda`, the working folder has staff
// members 2, 4 and 11, staff member 2 current. The appointment window is a
// stand-in that notes what it was opened on, then changes the text and picks
// another client; the client list answers `client`.
struct Recherche {
    explicit Recherche(bool agenda = true)
    {
        if (agenda) {
            d.ecrit(QStringLiteral("lien_pladox.txt"),
                    QByteArray("02 : Sophie Martin\r\n04 : Julie Bernard\r\n11 : Marc Petit\r\n"));
            charge_contexte(ctx, 2, QDate::currentDate());
        }
        fenetres::remplace<detarv>(ctx, [this](ContexteLivre &c, QWidget *) {
            ++appel.fois;
            appel.num_collab = c.num_collab;
            appel.num_rv = c.num_rv;
            appel.jour = c.date_courante.date();
            FichierEnreg &f = c.fichiers.rv;
            appel.fichier = QFileInfo(f.chemin()).fileName();
            Enreg e = f.lit(c.num_rv + 1).valeur_ou(fiche_rv::vierge());
            appel.texte = texte::trim_blancs(e.texte(fiche_rv::rv_texte));
            e.setTexte(fiche_rv::rv_texte, QStringLiteral("Brushing"));
            QVERIFY(f.ecrit(c.num_rv + 1, e).ok());
            c.num_client = 99;
            c.num_rv = 0;
        });
        fenetres::remplace<lit_cli>(ctx, [this](ContexteLivre &c, QWidget *) {
            client_a_l_appel = c.num_client;
            return client;
        });
    }
    DossierTravail d;
    ContexteLivre ctx;
    Appel appel;
    QString client;            // the client list's answer
    int client_a_l_appel = -1; // the current client when the list opened
};

void clic(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void double_clic(QTableView *g, int ligne)
{
    const QRect r = g->visualRect(g->model()->index(ligne, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

QString cellule(const pemror &w, int r, int c)
{
    return w.g1->model()->index(r, c).data().toString();
}

QStringList ligne(const pemror &w, int r)
{
    QStringList l;
    for (int c = 0; c < 4; ++c)
        l << cellule(w, r, c);
    return l;
}

} // namespace

class TestPemror : public QObject
{
    Q_OBJECT

private slots:
    void a_l_ouverture()
    {
        Recherche r(false);
        pemror w(r.ctx);
        QCOMPARE(w.size(), QSize(1024, 738));
        QVERIFY(w.cache_passes());
        QCOMPARE(w.oui[0]->pixmap().cacheKey(), icc::lib().oui(1).cacheKey());
        QCOMPARE(w.g1->model()->rowCount(), 200);
        QCOMPARE(w.g1->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Rendez-vous"));
        QCOMPARE(w.g1->columnWidth(2), 680);
        QVERIFY(w.g1->isColumnHidden(8));
        QVERIFY(cellule(w, 0, 0).isEmpty());
        clic(w.oui[0]);
        QVERIFY(!w.cache_passes());
        QCOMPARE(w.oui[0]->pixmap().cacheKey(), icc::lib().oui(0).cacheKey());
        clic(w.oui[0]);
        QVERIFY(w.cache_passes());
        QCOMPARE(w.oui[0]->pixmap().cacheKey(), icc::lib().oui(1).cacheKey());
    }

    void trois_lettres()
    {
        Recherche r(false);
        r.ctx.num_client = 7;
        const auto messages = capture_messages(r.ctx);
        pemror w(r.ctx);
        w.show();
        QTest::keyClicks(w.Text1, QStringLiteral("  co  "));
        clic(w.btc_rech);
        QCOMPARE(messages->textes,
                 QStringList{QStringLiteral("Vous devez préciser un crière de recherche d'au poins trois lettres !")});
        QCOMPARE(r.ctx.num_client, 7);
        QVERIFY(!r.d.existe(QStringLiteral("qo_r0001.wdo"))); // no search ran
        QVERIFY(w.isVisible());
    }

    void recherche_et_ouverture()
    {
        Recherche r;
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Brushing"));
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("  Mme Durand\r\nCoupe  "));
        ajoute(2, k_demain, QStringLiteral("10H00"), QStringLiteral("COUPE enfant"));
        ajoute(11, QDate::currentDate().addDays(-1), QStringLiteral("10H00"), QStringLiteral("coupé hier"));
        const QString date = k_demain.toString(QStringLiteral("dd-MM-yyyy"));

        pemror w(r.ctx);
        w.show();
        QTest::keyClicks(w.Text1, QStringLiteral("Coup"));
        clic(w.btc_rech);
        QCOMPARE(r.ctx.texte_commun, QStringLiteral("coup"));
        QCOMPARE(w.resultats().size(), 2);
        QCOMPARE(ligne(w, 0), (QStringList{date, "09H30", "Mme Durand Coupe ", "Julie Bernard"}));
        QCOMPARE(ligne(w, 1), (QStringList{date, "10H00", "COUPE enfant ", "Sophie Martin"}));
        QVERIFY(ligne(w, 2).join(QString()).isEmpty());

        // A double click on an empty row does nothing.
        double_clic(w.g1, 5);
        QCOMPARE(r.appel.fois, 0);

        r.ctx.num_client = 0;
        double_clic(w.g1, 0);
        QCOMPARE(r.appel.fois, 1);
        QCOMPARE(r.appel.num_collab, 4);
        QCOMPARE(r.appel.num_rv, 2);
        QCOMPARE(r.appel.jour, k_demain);
        QCOMPARE(r.appel.fichier, QStringLiteral("qo_r0004.wdo"));
        QCOMPARE(r.appel.texte, QStringLiteral("Mme Durand\r\nCoupe"));
        // Searched again with the same filters: the changed appointment is gone.
        QCOMPARE(r.ctx.num_client, 0);
        QCOMPARE(w.resultats().size(), 1);
        QCOMPARE(ligne(w, 0).at(2), QStringLiteral("COUPE enfant "));

        // Past appointments shown once the switch is off, at the next search.
        clic(w.oui[0]);
        QCOMPARE(w.resultats().size(), 1);
        QTest::keyClick(w.Text1, Qt::Key_Return);
        QCOMPARE(w.resultats().size(), 2);
        QCOMPARE(ligne(w, 0).at(3), QStringLiteral("Marc Petit"));
    }

    void recherche_par_client()
    {
        Recherche r;
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"), 12);
        ajoute(4, k_demain, QStringLiteral("11H00"), QStringLiteral("Brushing"), 12);
        ajoute(2, k_demain, QStringLiteral("10H00"), QStringLiteral("Coupe"), 3);
        pemror w(r.ctx);
        w.show();
        r.ctx.num_client = 5;
        r.client = texte::cadre_texte(QStringLiteral("Dupont Paris"), 80) + QStringLiteral(":12");
        clic(w.btcli);                   // an empty text is accepted: every appointment of client 12
        QCOMPARE(r.client_a_l_appel, 0); // the list opens on no client
        QCOMPARE(r.ctx.num_client, 12);
        QCOMPARE(w.resultats().size(), 2);

        QTest::keyClicks(w.Text1, QStringLiteral("cou"));
        clic(w.btcli);
        QCOMPARE(w.resultats().size(), 1);

        r.client.clear(); // no client chosen: every client
        clic(w.btcli);
        QCOMPARE(r.ctx.num_client, 0);
        QCOMPARE(w.resultats().size(), 2);

        // A text search after a client search takes every client again.
        r.client = texte::cadre_texte(QStringLiteral("Dupont Paris"), 80) + QStringLiteral(":12");
        clic(w.btcli);
        QCOMPARE(w.resultats().size(), 1);
        clic(w.btc_rech);
        QCOMPARE(r.ctx.num_client, 0);
        QCOMPARE(w.resultats().size(), 2);
    }

    // The real client list: the client picked on it filters the search.
    void liste_des_clients()
    {
        Recherche r;
        {
            FichierEnreg f;
            QVERIFY(ges_cli::ouvre_client(f).ok());
            QVERIFY(ges_cli::cree_client(f).ok());
            Enreg c = *ges_cli::lit_client(f, 2);
            c.setTexte(fiche_client::cli_nom, QStringLiteral("Dupont"));
            c.setTexte(fiche_client::cli_ville, QStringLiteral("Paris"));
            QVERIFY(ges_cli::ecrit_client(f, 2, c).ok());
        }
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"), 2);
        ajoute(11, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"), 1);
        fenetres::retablit<lit_cli>(r.ctx);
        pemror w(r.ctx);
        w.show();
        bool vu = false;
        sur_modale(QStringLiteral("lit_cli"), [&vu](QWidget *m) {
            for (auto *l : m->findChildren<cliquable *>(QRegularExpression(QStringLiteral("^zlis\\("))))
                if (!vu && l->text().startsWith(QLatin1String("Dupont"))) {
                    vu = true;
                    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(5, 5));
                }
            if (!vu)
                static_cast<QDialog *>(m)->done(QDialog::Rejected);
        });
        clic(w.btcli);
        QVERIFY(vu);
        QCOMPARE(r.ctx.num_client, 2);
        QCOMPARE(w.resultats().size(), 1);
        QCOMPARE(ligne(w, 0).at(3), QStringLiteral("Julie Bernard"));
    }

    // The window leaves only through Fin; the book's own staff member and file
    // are back when it returns.
    void fermeture()
    {
        Recherche r;
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"));
        bool ferme = true, visible = false;
        sur_modale(QStringLiteral("pemror"), [&](QWidget *m) {
            auto *w = static_cast<pemror *>(m);
            QTest::keyClick(w, Qt::Key_Escape);
            ferme = w->close();
            visible = w->isVisible();
            QTest::keyClicks(w->Text1, QStringLiteral("coupe"));
            clic(w->btc_rech);
            double_clic(w->g1, 0);
            clic(w->btc_fin);
        });
        pemror::ouvre(r.ctx, nullptr);
        QVERIFY(!ferme && visible);
        QCOMPARE(r.appel.fois, 1);
        QCOMPARE(r.appel.num_collab, 4);
        QCOMPARE(r.ctx.num_collab, 2);
        QVERIFY(r.ctx.fichiers.rv.chemin().endsWith(QLatin1String("qo_r0002.wdo")));
    }
};

QTEST_MAIN(TestPemror)
#include "tst_pemror.moc"
