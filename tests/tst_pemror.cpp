#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <functional>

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
    explicit Recherche(bool agenda = true, Fabrique fabrique = {}) : ctx(std::move(fabrique))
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
        fenetres::remplace<lit_cli>(ctx, [this](ContexteLivre &c, QWidget *, lit_cli::Creation) {
            client_a_l_appel = c.num_client;
            return client;
        });
    }
    DossierTravail d; // first: the working folder, before the book's files open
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

// Failures of staff member 4's appointment file, on demand.
std::shared_ptr<Pannes> pannes_collab_4()
{
    auto pannes = std::make_shared<Pannes>();
    pannes->motif = QStringLiteral("qo_r0004");
    return pannes;
}

// Shows the window, types `texte` and searches; the number of results.
size_t cherche(pemror &w, const QString &texte)
{
    w.show();
    QTest::keyClicks(w.Text1, texte);
    clic(w.btc_rech);
    return w.resultats().size();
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
        // The files are read by the search and as the rows are painted through
        // files of the window's own: the book's file stays on its staff member's.
        (void)w.grab();
        QVERIFY(r.ctx.fichiers.rv.chemin().endsWith(QLatin1String("qo_r0002.wdo")));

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
        const int coupe = ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"), 12);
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

        // The host gives a listed appointment to another client: its row, in a
        // search by client, shows it changed.
        clic(w.btcli);
        QCOMPARE(ligne(w, 0).at(2), QStringLiteral("Coupe "));
        FichierEnreg f;
        QVERIFY(f.ouvre(QStringLiteral("qo_r0004.wdo"), fiche_rv::longueur).ok());
        Enreg e = *f.lit(coupe + 1);
        e.setEntier(fiche_rv::rv_client, 13);
        QVERIFY(f.ecrit(coupe + 1, e).ok());
        QTRY_COMPARE(ligne(w, 0).at(2), QStringLiteral("(modifié depuis la recherche) "));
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

    // More matches than the grid's 200 rows: a row for each, the last one
    // opened by a double click like the first.
    void plus_de_200_resultats()
    {
        Recherche r;
        for (int i = 0; i < 230; ++i)
            ajoute_rv(4, k_demain.addDays(i / 10), QStringLiteral("%1H00").arg(8 + i % 10, 2, 10, QLatin1Char('0')),
                      QStringLiteral("23H00"), QStringLiteral("Coupe %1").arg(i + 1), 0);
        pemror w(r.ctx);
        w.show();
        QTest::keyClicks(w.Text1, QStringLiteral("coupe"));
        clic(w.btc_rech);
        QCOMPARE(w.g1->model()->rowCount(), 230);
        QCOMPARE(ligne(w, 229), (QStringList{k_demain.addDays(22).toString(QStringLiteral("dd-MM-yyyy")), "17H00",
                                             "Coupe 230 ", "Julie Bernard"}));
        w.g1->scrollToBottom();
        double_clic(w.g1, 229);
        QCOMPARE(r.appel.fois, 1);
        QCOMPARE(r.appel.num_rv, 230);
        QCOMPARE(r.appel.texte, QStringLiteral("Coupe 230"));
        QCOMPARE(r.appel.jour, k_demain.addDays(22));
        QCOMPARE(w.g1->model()->rowCount(), 229); // its text changed: no longer found
    }

    // A record that cannot be read when its row is painted: the row shows a
    // marked text, and the salon is told once.
    void texte_illisible()
    {
        const auto pannes = pannes_collab_4();
        Recherche r(true, fabrique_defaillante(pannes));
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"));
        ajoute(2, k_demain, QStringLiteral("10H00"), QStringLiteral("Coupe"));
        const auto messages = capture_messages(r.ctx);
        pemror w(r.ctx);
        QCOMPARE(cherche(w, QStringLiteral("coupe")), size_t(2));
        pannes->lecture_en_panne = true;
        (void)w.grab();
        QCOMPARE(ligne(w, 0), (QStringList{k_demain.toString(QStringLiteral("dd-MM-yyyy")), "09H30",
                                           "(texte illisible) ", "Julie Bernard"}));
        QCOMPARE(ligne(w, 1).at(2), QStringLiteral("Coupe "));
        QVERIFY(messages->textes.isEmpty()); // not in the middle of the painting
        QTRY_COMPARE(messages->textes.size(), 1);
        QVERIFY(messages->textes.at(0).contains(QLatin1String("qo_r0004.wdo")));
        w.g1->viewport()->repaint();
        QCoreApplication::processEvents(); // what the painting queued has run
        QCOMPARE(messages->textes.size(), 1);
    }

    // What the host writes to a listed appointment after the search, in place
    // or in a new file renamed over: its row, painted again, shows it changed
    // or deleted, and a double click says so, or that the file cannot be
    // read, and opens nothing; a row left as it was opens as before.
    void ecritures_de_l_hote_data()
    {
        QTest::addColumn<QString>("ecriture");
        QTest::addColumn<QString>("texte_montre");
        QTest::addColumn<QString>("message");
        const QString modifie =
            QStringLiteral("Ce rendez-vous a été modifié depuis la recherche.\nRelancez la recherche.");
        const QString supprime =
            QStringLiteral("Ce rendez-vous a été supprimé depuis la recherche.\nRelancez la recherche.");
        QTest::newRow("text changed") << "texte"
                                      << "(modifié depuis la recherche) " << modifie;
        QTest::newRow("moved to another day") << "jour"
                                              << "(modifié depuis la recherche) " << modifie;
        QTest::newRow("deleted") << "efface"
                                 << "(supprimé depuis la recherche) " << supprime;
        QTest::newRow("file truncated") << "tronque"
                                        << "(supprimé depuis la recherche) " << supprime;
        QTest::newRow("text changed in a new file renamed over") << "renomme"
                                                                 << "(modifié depuis la recherche) " << modifie;
        // Kept as last read while the file does not change; read again at the
        // double click.
        QTest::newRow("file unreadable") << "illisible"
                                         << "Mme Durand Coupe "
                                         << "qo_r0004.wdo";
    }
    void ecritures_de_l_hote()
    {
        QFETCH(QString, ecriture);
        QFETCH(QString, texte_montre);
        QFETCH(QString, message);
        const auto pannes = pannes_collab_4();
        Recherche r(true, fabrique_defaillante(pannes));
        ajoute(4, k_demain, QStringLiteral("08H00"), QStringLiteral("Brushing"));
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Mme Durand\r\nCoupe"));
        ajoute(2, k_demain, QStringLiteral("10H00"), QStringLiteral("Coupe enfant"));
        const auto messages = capture_messages(r.ctx);
        pemror w(r.ctx);
        QCOMPARE(cherche(w, QStringLiteral("coupe")), size_t(2));
        (void)w.grab();
        const QString date = k_demain.toString(QStringLiteral("dd-MM-yyyy"));
        QCOMPARE(ligne(w, 0), (QStringList{date, "09H30", "Mme Durand Coupe ", "Julie Bernard"}));

        if (ecriture == QLatin1String("tronque")) {
            r.d.ecrit(QStringLiteral("qo_r0004.wdo"), r.d.lit(QStringLiteral("qo_r0004.wdo")).left(2 * 512));
        } else if (ecriture == QLatin1String("illisible")) {
            pannes->lecture_en_panne = true; // the file stays open: its reads fail
        } else if (ecriture == QLatin1String("renomme")) {
            QByteArray b = r.d.lit(QStringLiteral("qo_r0004.wdo"));
            b.replace(2 * 512 + 20, 20, QByteArray("Mme Durand\r\nBrushing"));
            r.d.remplace(QStringLiteral("qo_r0004.wdo"), b);
        } else {
            FichierEnreg f;
            QVERIFY(f.ouvre(QStringLiteral("qo_r0004.wdo"), fiche_rv::longueur).ok());
            Enreg e = *f.lit(3);
            if (ecriture == QLatin1String("texte"))
                e.setTexte(fiche_rv::rv_texte, QStringLiteral("Mme Durand\r\nBrushing"));
            else if (ecriture == QLatin1String("jour"))
                e.setTexte(fiche_rv::rv_cle, cle_jour(k_demain.addDays(5)) + QStringLiteral(":09H30:23H00"));
            else
                e.setTexte(fiche_rv::rv_cle, QStringLiteral("----------"));
            QVERIFY(f.ecrit(3, e).ok());
        }
        const QByteArray avant = r.d.lit(QStringLiteral("qo_r0004.wdo"));

        // Painted again once the change is seen.
        QTRY_COMPARE(ligne(w, 0), (QStringList{date, "09H30", texte_montre, "Julie Bernard"}));
        w.g1->viewport()->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(ligne(w, 1), (QStringList{date, "10H00", "Coupe enfant ", "Sophie Martin"}));
        messages->textes.clear();
        r.ctx.lectures_signalees.insert(QStringLiteral("qo_r0004.wdo")); // told when painted, and told again
        double_clic(w.g1, 0);
        QCOMPARE(r.appel.fois, 0);
        QCOMPARE(messages->textes.size(), 1);
        QVERIFY2(messages->textes.at(0).contains(message), qPrintable(messages->textes.at(0)));
        QCOMPARE(w.resultats().size(), size_t(2)); // not searched again
        QCOMPARE(r.d.lit(QStringLiteral("qo_r0004.wdo")), avant);

        double_clic(w.g1, 1);
        QCOMPARE(r.appel.fois, 1);
        QCOMPARE(r.appel.num_collab, 2);
        QCOMPARE(r.appel.texte, QStringLiteral("Coupe enfant"));
    }

    // The result table painted again and again opens no file: the staff
    // members' files are opened with the results, and a row is read again
    // once its file has changed on disk. A file renamed over is opened again
    // once, when the change is seen, and the next paintings open nothing.
    void repeint_sans_ouvrir()
    {
        const auto pannes = std::make_shared<Pannes>();
        pannes->motif = QStringLiteral("qo_r");
        Recherche r(true, fabrique_defaillante(pannes));
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Mme Durand Coupe"));
        ajoute(2, k_demain, QStringLiteral("10H00"), QStringLiteral("Coupe enfant"));
        pemror w(r.ctx);
        QCOMPARE(cherche(w, QStringLiteral("coupe")), size_t(2));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto repeint = [&w](int fois) {
            for (int i = 0; i < fois; ++i)
                w.g1->viewport()->repaint();
        };
        repeint(1);
        const int ouvertures = pannes->ouvertures;
        repeint(20);
        QCOMPARE(pannes->ouvertures, ouvertures);
        QCOMPARE(ligne(w, 0).at(2), QStringLiteral("Mme Durand Coupe "));

        // The host writes between two paintings, in place.
        FichierEnreg f;
        QVERIFY(f.ouvre(QStringLiteral("qo_r0004.wdo"), fiche_rv::longueur).ok());
        Enreg e = *f.lit(2);
        e.setTexte(fiche_rv::rv_texte, QStringLiteral("Mme Durand Brushing"));
        QVERIFY(f.ecrit(2, e).ok());
        f.ferme();
        QTRY_COMPARE(ligne(w, 0).at(2), QStringLiteral("(modifié depuis la recherche) "));
        repeint(20);
        QCOMPARE(pannes->ouvertures, ouvertures);

        // Then renames a new file over another staff member's: opened again as
        // soon as the change is seen, with no painting (the window hidden).
        w.hide();
        QByteArray b = r.d.lit(QStringLiteral("qo_r0002.wdo"));
        b.replace(512 + 20, 12, QByteArray("Brushing    "));
        r.d.remplace(QStringLiteral("qo_r0002.wdo"), b);
        QTRY_COMPARE(pannes->ouvertures, ouvertures + 1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        repeint(20);
        QCOMPARE(ligne(w, 1).at(2), QStringLiteral("(modifié depuis la recherche) "));
        QCOMPARE(pannes->ouvertures, ouvertures + 1);

        // The new file is the one watched now: its own changes are seen too.
        {
            QFile g(r.d.chemin(QStringLiteral("qo_r0002.wdo")));
            QVERIFY(g.open(QIODevice::ReadWrite));
            QVERIFY(g.seek(512 + 20));
            QCOMPARE(g.write("Coupe enfant"), 12);
        }
        QTRY_COMPARE(ligne(w, 1).at(2), QStringLiteral("Coupe enfant "));
        QCOMPARE(pannes->ouvertures, ouvertures + 1);
    }

    // A file that cannot be read is told at each search, its matches missing,
    // the other files' listed.
    void fichier_illisible_a_chaque_recherche()
    {
        const auto pannes = pannes_collab_4();
        Recherche r(true, fabrique_defaillante(pannes));
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Coupe"));
        ajoute(2, k_demain, QStringLiteral("10H00"), QStringLiteral("Coupe"));
        pannes->illisible = true;
        const auto messages = capture_messages(r.ctx);
        pemror w(r.ctx);
        w.show();
        QTest::keyClicks(w.Text1, QStringLiteral("coupe"));
        for (int fois = 1; fois <= 2; ++fois) {
            clic(w.btc_rech);
            QCOMPARE(w.resultats().size(), size_t(1));
            QCOMPARE(messages->textes.size(), fois);
            QVERIFY(messages->textes.last().contains(QLatin1String("qo_r0004.wdo")));
        }
    }

    // A letter typed in the grid finds nothing: the current row stays (a row
    // found by its text would have to read every record).
    void lettre_dans_la_grille()
    {
        Recherche r;
        ajoute(4, k_demain, QStringLiteral("09H30"), QStringLiteral("Mme Durand Coupe"));
        ajoute(2, k_demain, QStringLiteral("10H00"), QStringLiteral("Coupe enfant"));
        pemror w(r.ctx);
        w.show();
        QTest::keyClicks(w.Text1, QStringLiteral("coupe"));
        clic(w.btc_rech);
        const QModelIndex texte = w.g1->model()->index(0, 2);
        QTest::mouseClick(w.g1->viewport(), Qt::LeftButton, {}, w.g1->visualRect(texte).center());
        QCOMPARE(w.g1->currentIndex(), texte);
        QTest::keyClicks(w.g1, QStringLiteral("Cou"));
        QCOMPARE(w.g1->currentIndex(), texte);
    }

    // A search that lasts: the hourglass from its start, and past half a second
    // the window is painted again while the files are read, but no event of the
    // book runs (a timer waits for the end).
    void recherche_longue()
    {
        QWidget *peinte = nullptr;
        int peintures = 0, sablier = 0, lectures = 0;
        int peintures_a_mi_chemin = -1;
        struct Lent : QFile {
            using QFile::QFile;
            std::function<void()> sonde;
            qint64 readData(char *data, qint64 len) override
            {
                QThread::msleep(100);
                sonde();
                return QFile::readData(data, len);
            }
        };
        bool minuteur = false; // a timer due at once, which must wait for the end of the search
        int minuteur_pendant = 0;
        const auto sonde = [&] {
            ++lectures;
            minuteur_pendant += minuteur ? 1 : 0;
            const QCursor *c = QGuiApplication::overrideCursor();
            sablier += c && c->shape() == Qt::WaitCursor ? 1 : 0;
            if (lectures == 2)
                peintures_a_mi_chemin = peintures;
            peinte->update(); // something for a repaint to do
        };
        Recherche r(true, [&sonde](const QString &chemin) -> std::unique_ptr<QIODevice> {
            if (!chemin.endsWith(QLatin1String("qo_r0004.wdo")))
                return fichier_simple(chemin);
            auto f = std::make_unique<Lent>(chemin);
            f->sonde = sonde;
            return f;
        });
        // 4,096 appointments: the header and 8 blocks, 0.9 s.
        QByteArray fichier(512, '\0');
        {
            Enreg tete(512);
            tete.setEntier(fiche_rv::rv_nombre, 4096);
            fichier = tete.octets();
            Enreg rv = fiche_rv::vierge();
            rv.setTexte(fiche_rv::rv_cle, cle_jour(k_demain) + QStringLiteral(":09H00:10H00"));
            rv.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe"));
            for (int i = 0; i < 4096; ++i)
                fichier += rv.octets();
        }
        r.d.ecrit(QStringLiteral("qo_r0004.wdo"), fichier);
        pemror w(r.ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        peinte = w.Label1;
        struct Compte : QObject {
            int &n;
            explicit Compte(int &c) : n(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                n += e->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } compte(peintures);
        w.Label1->installEventFilter(&compte);
        const auto pointeur = [] {
            const QCursor *c = QGuiApplication::overrideCursor();
            return c ? c->shape() : Qt::ArrowCursor;
        };
        const Qt::CursorShape avant = pointeur();
        QVERIFY(avant != Qt::WaitCursor);
        QTest::keyClicks(w.Text1, QStringLiteral("coupe"));
        QTimer::singleShot(0, &w, [&minuteur] { minuteur = true; });
        clic(w.btc_rech);
        QCOMPARE(w.resultats().size(), size_t(4096));
        QCOMPARE(minuteur_pendant, 0);
        QVERIFY(lectures >= 9);
        QCOMPARE(sablier, lectures);
        QVERIFY(peintures_a_mi_chemin >= 0);
        QVERIFY2(peintures > peintures_a_mi_chemin, "no paint while the files were read");
        QCOMPARE(pointeur(), avant);
        QTRY_VERIFY(minuteur); // once the search is over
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
