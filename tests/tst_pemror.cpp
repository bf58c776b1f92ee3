#include <QtTest>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "agenda_support.h"
#include "shared/kit/cliquable.h"
#include "book/core/collab.h"
#include "book/pemror.h"
#include "clients/core/ges_cli.h"
#include "shared/globales.h"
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
    f.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), collab), fiche_rv::longueur);
    Enreg e = f.lit(n + 1);
    e.setEntier(fiche_rv::rv_client, client);
    f.ecrit(n + 1, e);
    return n;
}

void prepare(DossierTravail &d)
{
    d.ecrit(QStringLiteral("lien_pladox.txt"),
            QByteArray("02 : Sophie Martin\r\n04 : Julie Bernard\r\n11 : Marc Petit\r\n"));
    QCOMPARE(lit_liste_collab(), LectureCollab::ok);
    g::num_collab = 2;
    ouvre_rv();
}

void clic(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

void double_clic(QTableWidget *g, int ligne)
{
    const QRect r = g->visualRect(g->model()->index(ligne, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

QStringList ligne(const pemror &w, int r)
{
    QStringList l;
    for (int c = 0; c < 4; ++c)
        l << w.g1->item(r, c)->text();
    return l;
}

// Answers the message box that the next event loop shows, keeping its message.
void repond_message(QString *message)
{
    QTimer::singleShot(0, [message] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || m->objectName() != QLatin1String("mini_97")) {
            repond_message(message);
            return;
        }
        *message = m->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        QTest::mouseClick(m->findChild<QPushButton *>(QStringLiteral("btc(2)")), Qt::LeftButton);
    });
}
} // namespace

class TestPemror : public QObject
{
    Q_OBJECT
    Appel m_appel;
    QString m_client; // the client list's answer

private slots:
    void init()
    {
        g::num_client = 0;
        g::texte_commun.clear();
        m_appel = {};
        pemror::remplace_detarv([this](QWidget *) {
            ++m_appel.fois;
            m_appel.num_collab = g::num_collab;
            m_appel.num_rv = g::num_rv;
            m_appel.jour = g::date_courante.date();
            FichierEnreg &f = canaux::canal(canaux::rv);
            m_appel.fichier = QFileInfo(f.chemin()).fileName();
            Enreg e = f.lit(g::num_rv + 1);
            m_appel.texte = texte::trim_blancs(e.texte(fiche_rv::rv_texte));
            // The user changes the text and picks another client.
            e.setTexte(fiche_rv::rv_texte, QStringLiteral("Brushing"));
            f.ecrit(g::num_rv + 1, e);
            g::num_client = 99;
            g::num_rv = 0;
        });
        pemror::remplace_lit_cli([this](QWidget *) {
            QCOMPARE(g::num_client, 0);
            g::chaine_retour = m_client;
        });
    }
    void cleanup()
    {
        pemror::remplace_detarv(nullptr);
        pemror::remplace_lit_cli(nullptr);
    }

    void a_l_ouverture()
    {
        DossierTravail d;
        pemror w;
        QCOMPARE(w.size(), QSize(1024, 738));
        QVERIFY(w.Check1[0]->isChecked() && w.Check1[0]->isHidden());
        QCOMPARE(w.oui[0]->pixmap().cacheKey(), icc::lib().oui(1).cacheKey());
        QCOMPARE(w.g1->rowCount(), 200);
        QCOMPARE(w.g1->horizontalHeaderItem(2)->text(), QStringLiteral("Rendez-vous"));
        QCOMPARE(w.g1->columnWidth(2), 680);
        QVERIFY(w.g1->isColumnHidden(8));
        QVERIFY(w.g1->item(0, 0)->text().isEmpty());
        clic(w.oui[0]);
        QVERIFY(!w.Check1[0]->isChecked());
        QCOMPARE(w.oui[0]->pixmap().cacheKey(), icc::lib().oui(0).cacheKey());
        clic(w.oui[0]);
        QVERIFY(w.Check1[0]->isChecked());
    }

    void trois_lettres()
    {
        DossierTravail d;
        g::num_client = 7;
        pemror w;
        w.show();
        QTest::keyClicks(w.Text1, QStringLiteral("  co  "));
        QString message;
        repond_message(&message);
        clic(w.btc_rech);
        QCOMPARE(message, QStringLiteral("Vous devez préciser un crière de recherche d'au poins trois lettres !"));
        QCOMPARE(g::num_client, 7);
        QVERIFY(!d.existe(QStringLiteral("qo_r0001.wdo"))); // no search ran
        QVERIFY(w.isVisible());
    }

    void recherche_et_ouverture()
    {
        DossierTravail d;
        prepare(d);
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Brushing"));
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("  Mme Durand\r\nCoupe  "));
        ajoute(2, k_demain, QStringLiteral("10H00"), QStringLiteral("COUPE enfant"));
        ajoute(11, QDate::currentDate().addDays(-1), QStringLiteral("10H00"), QStringLiteral("coupé hier"));
        const QString date = k_demain.toString(QStringLiteral("dd-MM-yyyy"));

        pemror w;
        w.show();
        QTest::keyClicks(w.Text1, QStringLiteral("Coup"));
        clic(w.btc_rech);
        QCOMPARE(g::texte_commun, QStringLiteral("coup"));
        QCOMPARE(w.resultats().size(), 2);
        QCOMPARE(ligne(w, 0), (QStringList{date, "09H30", "Mme Durand Coupe ", "Julie Bernard"}));
        QCOMPARE(ligne(w, 1), (QStringList{date, "10H00", "COUPE enfant ", "Sophie Martin"}));
        QVERIFY(ligne(w, 2).join(QString()).isEmpty());

        // A double click on an empty row does nothing.
        double_clic(w.g1, 5);
        QCOMPARE(m_appel.fois, 0);

        g::num_client = 0;
        double_clic(w.g1, 0);
        QCOMPARE(m_appel.fois, 1);
        QCOMPARE(m_appel.num_collab, 4);
        QCOMPARE(m_appel.num_rv, 2);
        QCOMPARE(m_appel.jour, k_demain);
        QCOMPARE(m_appel.fichier, QStringLiteral("qo_r0004.wdo"));
        QCOMPARE(m_appel.texte, QStringLiteral("Mme Durand\r\nCoupe"));
        // Searched again with the same filters: the changed appointment is gone.
        QCOMPARE(g::num_client, 0);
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
        DossierTravail d;
        prepare(d);
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"), 12);
        ajoute(4, k_demain, QStringLiteral("11H00"), QStringLiteral("Brushing"), 12);
        ajoute(2, k_demain, QStringLiteral("10H00"), QStringLiteral("Coupe"), 3);
        pemror w;
        w.show();
        g::num_client = 5;
        m_client = texte::cadre_texte(QStringLiteral("Dupont Paris"), 80) + QStringLiteral(":12");
        clic(w.btcli); // an empty text is accepted: every appointment of client 12
        QCOMPARE(g::num_client, 12);
        QCOMPARE(w.resultats().size(), 2);

        QTest::keyClicks(w.Text1, QStringLiteral("cou"));
        clic(w.btcli);
        QCOMPARE(w.resultats().size(), 1);

        m_client.clear(); // no client chosen: every client
        clic(w.btcli);
        QCOMPARE(g::num_client, 0);
        QCOMPARE(w.resultats().size(), 2);

        // A text search after a client search takes every client again.
        m_client = texte::cadre_texte(QStringLiteral("Dupont Paris"), 80) + QStringLiteral(":12");
        clic(w.btcli);
        QCOMPARE(w.resultats().size(), 1);
        clic(w.btc_rech);
        QCOMPARE(g::num_client, 0);
        QCOMPARE(w.resultats().size(), 2);
    }

    // The real client list: the client picked on it filters the search.
    void liste_des_clients()
    {
        DossierTravail d;
        prepare(d);
        ouvre_client();
        cree_client();
        Enreg c = lit_client(2);
        c.setTexte(fiche_client::cli_nom, QStringLiteral("Dupont"));
        c.setTexte(fiche_client::cli_ville, QStringLiteral("Paris"));
        ecrit_client(2, c);
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"), 2);
        ajoute(11, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"), 1);
        pemror::remplace_lit_cli(nullptr);
        pemror w;
        w.show();
        QTimer::singleShot(0, [] {
            QWidget *m = QApplication::activeModalWidget();
            QVERIFY(m && m->objectName() == QLatin1String("lit_cli"));
            for (auto *l : m->findChildren<cliquable *>(QRegularExpression(QStringLiteral("^zlis\\("))))
                if (l->text().startsWith(QLatin1String("Dupont")))
                    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(5, 5));
        });
        clic(w.btcli);
        QCOMPARE(g::num_client, 2);
        QCOMPARE(w.resultats().size(), 1);
        QCOMPARE(ligne(w, 0).at(3), QStringLiteral("Julie Bernard"));
    }

    // The window leaves only through Fin; the book's own staff member and file
    // are back when it returns.
    void fermeture()
    {
        DossierTravail d;
        prepare(d);
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"));
        QTimer::singleShot(0, [this] {
            auto *w = qobject_cast<pemror *>(QApplication::activeModalWidget());
            QVERIFY(w);
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!w->close());
            QVERIFY(w->isVisible());
            QTest::keyClicks(w->Text1, QStringLiteral("coupe"));
            clic(w->btc_rech);
            double_clic(w->g1, 0);
            QCOMPARE(m_appel.num_collab, 4);
            clic(w->btc_fin);
        });
        ouvre_pemror(nullptr);
        QCOMPARE(m_appel.fois, 1);
        QCOMPARE(g::num_collab, 2);
        QVERIFY(canaux::canal(canaux::rv).chemin().endsWith(QLatin1String("qo_r0002.wdo")));
    }

    void image()
    {
        DossierTravail d;
        prepare(d);
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Mme Durand\r\nCoupe brushing"));
        ajoute(2, k_demain, QStringLiteral("10H00"), QStringLiteral("COUPE enfant"));
        ajoute(11, k_demain.addDays(3), QStringLiteral("14H15"), QStringLiteral("M. Petit coupe barbe"));
        pemror w;
        w.show();
        QTest::keyClicks(w.Text1, QStringLiteral("coupe"));
        clic(w.btc_rech);
        QVERIFY(w.grab().save(QDir::temp().filePath(QStringLiteral("pemror.png"))));
    }
};

QTEST_MAIN(TestPemror)
#include "tst_pemror.moc"
