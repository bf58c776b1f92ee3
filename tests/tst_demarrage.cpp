#include <QtTest>

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>

#include "book/pemro1.h"
#include "book/pemro11.h"
#include "book/saisiuti.h"
#include "livre_support.h"
#include "shared/core/texte.h"
#include "shared/kit/ecran.h"

// Start-up in a working folder as the host program leaves it, and the two ways out.
namespace {
// A main window whose ends of the program are counted instead of ending it.
struct Livre {
    Livre()
    {
        w.contexte().sortie = [this] { ++sorties; };
    }
    pemro1 w;
    ContexteLivre &ctx = w.contexte();
    int sorties = 0;
};
} // namespace

class TestDemarrage : public QObject
{
    Q_OBJECT

private slots:

    void premierDemarrage()
    {
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "01 : Sophie\r\n02 : Julien\r\n");
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        QCOMPARE(QDir().entryList(QDir::Files).size(), 6);
        const QByteArray p = d.lit("WPEMR_IA.WDO");
        QCOMPARE(p.size(), 288);
        QCOMPARE(entier_le(p, 110), 1);
        QCOMPARE(p.mid(144, 12), QByteArray("07:12:19:020"));
        QCOMPARE(p.mid(144 + 118, 25), QByteArray("PEMRO:HEURE").leftJustified(25, ' '));
        const QByteArray i = d.lit("W_intlog.wdo");
        QCOMPARE(i.size(), 256);
        QCOMPARE(i.left(6), QByteArray("#INIT#"));
        for (const char *vide : {"qo_r0000.wdo", "w_cai020.wdo", "w_arr104.wdo"}) {
            QVERIFY2(d.existe(vide), vide);
            QCOMPARE(d.lit(vide).size(), 0);
        }
        QCOMPARE(w.Label7->text(), QStringLiteral("Pladox"));
        QCOMPARE(w.size(), QSize(1023, 732));
        QCOMPARE(w.y(), 0);
        QCOMPARE(l.ctx.heure_debut, 7);
        QCOMPARE(l.ctx.heure_pause, 12);
        QCOMPARE(l.ctx.heure_fin, 19);
        QCOMPARE(l.ctx.duree_rv, 20);
        QCOMPARE(l.ctx.nb_collab, 2);
        QCOMPARE(l.ctx.tab_collab_num[2], QStringLiteral("02 : Julien"));
        QVERIFY(l.ctx.date_courante.isValid());
        QCOMPARE(l.sorties, 0);
    }

    // The frame of the diary: binder, page edges, tools button, title, calendar.
    void fenetre()
    {
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "01 : Sophie\r\n");
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(w.Picture1->geometry(), ecran::geo(7200, 0, 900, 11520));
        auto *l8 = w.findChild<QWidget *>("Line8");
        auto *l2 = w.findChild<QWidget *>("Line2(0)");
        QVERIFY(l8 && l2);
        QCOMPARE(l8->geometry(), QRect(ecran::px(570), 0, 1, ecran::px(11430)));
        QCOMPARE(l2->geometry(), QRect(ecran::px(14730), ecran::px(-480), 1, ecran::px(11430)));
        QCOMPARE(l8->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(w.bt_out->geometry(), ecran::geo(14820, 30, 495, 495));
        QCOMPARE(w.Label7->parentWidget(), w.paged(0));
        QCOMPARE(w.Label7->geometry(), ecran::geo(210, 60, 6135, 585));
        QCOMPARE(w.Label7->font(), ecran::police("Arial", 24, true));
        QCOMPARE(w.Label7->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
        QVERIFY(w.Label7->alignment() & Qt::AlignHCenter);
        QVERIFY(!w.Label7->autoFillBackground());
        QCOMPARE(w.calend->parentWidget(), w.pageg(0));
        QCOMPARE(w.calend->geometry(), ecran::geo(3750, 150, 2700, 2370));
        // Page pairs 0 to 4 and 10, and the lone right page 6, all at the top.
        for (int i : {0, 1, 2, 3, 4, 10})
            QVERIFY(w.pageg(i)->geometry() == ecran::geo(600, 0, 6615, 10965)
                    && w.paged(i)->geometry() == ecran::geo(8100, 0, 6615, 10965));
        QVERIFY(w.paged(6) && !w.pageg(6) && !w.paged(6)->isVisibleTo(&w));
        QVERIFY(!w.Timer1->isActive()); // no reload pending
    }

    void collaborateurCourantEtReglagesDeLHote()
    {
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "12 : Sophie\r\n");
        ecrit_intlog("PEMRO:NUMUSER", "0012 Sophie");
        ecrit_parametre("PEMRO:HEURE", "08:13:20:045");
        QByteArray cai(41 * 20, ' ');
        cai.append(QByteArray("1").leftJustified(20, ' '));
        d.ecrit("w_cai020.wdo", cai);
        QByteArray arr(256, '\0');
        arr[105] = 3;
        d.ecrit("w_arr104.wdo", arr);
        Livre l;
        pemro1 &w = l.w;
        int tableaux = 0;
        fenetres::remplace<pemro11>(l.ctx, [&](ContexteLivre &, QWidget *) { ++tableaux; });
        QVERIFY(w.chargement());
        QCOMPARE(l.ctx.num_collab, 12);
        QVERIFY(d.existe("qo_r0012.wdo"));
        QVERIFY(l.ctx.fichiers.rv.chemin().endsWith("qo_r0012.wdo"));
        QCOMPARE(w.Label7->text(), QStringLiteral("Sophie"));
        QCOMPARE(l.ctx.mode_tactile, 1);
        QCOMPARE(l.ctx.nb_prestations, 3);
        QCOMPARE(l.ctx.heure_debut, 8);
        QCOMPARE(l.ctx.duree_rv, 45);
        // A staff member named: no board, and none on its way.
        QVERIFY(!w.Timer2->isActive());
        QCOMPARE(tableaux, 0);
    }

    void modeGeneral()
    {
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "01 : Sophie\r\n");
        ecrit_intlog("PEMRO:NUMUSER", "#GENE#");
        Livre l;
        pemro1 &w = l.w;
        // The board opens on its own tab; a click in a column chooses staff member 1.
        int tableaux = 0;
        bool page_du_tableau = false;
        fenetres::remplace<pemro11>(l.ctx, [&](ContexteLivre &, QWidget *) {
            ++tableaux;
            page_du_tableau = w.pageg(3)->isVisibleTo(&w) && w.ongletg(3)->isVisibleTo(&w);
            ecrit_intlog("PEMRO:NUMUSER", "0001 Sophie");
        });
        QElapsedTimer t;
        t.start();
        QVERIFY(w.chargement());
        QCOMPARE(l.ctx.num_collab, 0);
        QCOMPARE(w.Label7->text(), QStringLiteral("#"));
        QCOMPARE(tableaux, 0);         // not during the load
        QVERIFY(w.Timer2->isActive()); // the board on its way
        QTRY_COMPARE_WITH_TIMEOUT(tableaux, 1, 2000);
        QVERIFY(t.elapsed() >= 150);
        QVERIFY(page_du_tableau);
        // The book reloads after the board, on the staff member chosen there.
        QTRY_COMPARE_WITH_TIMEOUT(w.Label7->text(), QStringLiteral("Sophie"), 2000);
        QCOMPARE(l.ctx.num_collab, 1);
        QVERIFY(w.pageg(0)->isVisibleTo(&w));
        QCOMPARE(tableaux, 1);
    }

    void listeDuPersonnelInutilisable_data()
    {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<bool>("demarre");
        QByteArray vingt, vingtEtUn;
        for (int i = 1; i <= 20; ++i)
            vingt += QByteArray::number(i).rightJustified(2, '0') + " : Nom\r\n";
        vingtEtUn = vingt + "05 : Encore\r\n";
        QTest::newRow("20 lignes") << vingt << true;
        QTest::newRow("21 lignes") << vingtEtUn << false;
        QTest::newRow("numero 21") << QByteArray("21 : Trop\r\n") << false;
        QTest::newRow("ligne vide") << QByteArray("01 : A\r\n\r\n02 : B\r\n") << true;
        QTest::newRow("absente") << QByteArray() << false;
    }
    void listeDuPersonnelInutilisable()
    {
        QFETCH(QByteArray, liste);
        QFETCH(bool, demarre);
        DossierTravail d;
        if (!liste.isEmpty())
            d.ecrit("lien_pladox.txt", liste);
        Livre l;
        l.ctx.tab_collab_num[7] = "07 : ancien"; // from an earlier reading
        // The loading lets events run before the message box exists: answer the
        // box once it is shown, whenever that is. Past the deadline any other
        // modal window is closed, so that a wrong window fails the test instead
        // of hanging it.
        QString message;
        QDeadlineTimer limite(10000);
        QTimer guet;
        guet.setInterval(10);
        connect(&guet, &QTimer::timeout, [&] {
            QWidget *modale = QApplication::activeModalWidget();
            if (auto *m = qobject_cast<QMessageBox *>(modale)) {
                message = m->text();
                m->accept();
                guet.stop();
            } else if (limite.hasExpired()) {
                guet.stop();
                if (modale)
                    modale->close();
            }
        });
        guet.start();
        QCOMPARE(l.w.chargement(), demarre);
        QCOMPARE(l.sorties, demarre ? 0 : 1);
        QCOMPARE(message.isEmpty(), demarre);
        QVERIFY(l.ctx.tab_collab_num[7] != QStringLiteral("07 : ancien"));
        if (!demarre)
            QVERIFY(!l.ctx.fichiers.rv.ouvert()); // every file closed
        if (QTest::currentDataTag() == QByteArray("ligne vide")) {
            QCOMPARE(l.ctx.nb_collab, 3);
            QCOMPARE(l.ctx.tab_collab_num[0], QString());
        }
    }

    // A click on the book title: the chosen staff member becomes the current one
    // for the host program too, and the book reloads on the same date.
    void choixDuCollaborateur_data()
    {
        QTest::addColumn<QString>("ligne");  // what the chooser hands back
        QTest::addColumn<QString>("valeur"); // PEMRO:NUMUSER afterwards, trimmed
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("titre");
        QTest::newRow("choisi") << QStringLiteral("07 : Zoé Blanc") << QStringLiteral("0007 Zoé Blanc") << 7
                                << QStringLiteral("Zoé Blanc");
        QTest::newRow("nom vide") << QStringLiteral("05 :   ") << QStringLiteral("0005") << 5 << QString();
        QTest::newRow("annulé") << QString() << QStringLiteral("0001 Sophie") << 1 << QStringLiteral("Sophie");
    }
    void choixDuCollaborateur()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, valeur);
        QFETCH(int, numero);
        QFETCH(QString, titre);
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "01 : Sophie\r\n05 :   \r\n07 : Zo\xe9 Blanc\r\n");
        ecrit_intlog("PEMRO:NUMUSER", "0001 Sophie");
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QDate jour(2026, 3, 12);
        l.ctx.date_courante = QDateTime(jour, QTime(0, 0));
        w.sel_click_d(2);
        w.sel_onglet(2);
        int appels = 0;
        fenetres::remplace<saisiuti>(l.ctx, [&](ContexteLivre &, QWidget *) -> saisiuti::Reponse {
            ++appels;
            if (ligne.isEmpty())
                return std::nullopt; // Annuler
            return ligne;
        });
        QTest::mouseClick(w.Label7, Qt::LeftButton);
        QCOMPARE(appels, 1);
        QCOMPARE(texte::trim_blancs(lit_intlog("PEMRO:NUMUSER")), valeur);
        QCOMPARE(l.ctx.num_collab, numero);
        QCOMPARE(w.Label7->text(), titre);
        QVERIFY(l.ctx.fichiers.rv.chemin().endsWith(QStringLiteral("qo_r%1.wdo").arg(numero, 4, 10, QChar(u'0'))));
        QCOMPARE(l.ctx.date_courante.date(), jour);
        // A choice reloads the book on the day view; a cancel leaves the year view.
        QCOMPARE(w.pageg(0)->isVisibleTo(&w), !ligne.isEmpty());
        QCOMPARE(w.pageg(2)->isVisibleTo(&w), ligne.isEmpty());
    }

    void echapLanceLaCommandeDeRetour()
    {
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "01 : Sophie\r\n");
        // The command runs in the working folder, its arguments split as a shell would.
        const QString cible = d.chemin("retour hote.txt");
        ecrit_intlog("PEMRO:RETOUR", "touch \"retour hote.txt\"");
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(l.sorties, 1);
        QTRY_VERIFY(QFile::exists(cible));
        QVERIFY(!l.ctx.fichiers.rv.ouvert());
    }

    void echapSansCommande()
    {
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "01 : Sophie\r\n");
        ecrit_intlog("PEMRO:RETOUR", "/nonexistent/program --flag");
        Livre l;
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window sees Escape before its controls, the month calendar included.
        auto *jours = w.calend->findChild<QTableView *>();
        jours->setFocus();
        QTRY_VERIFY(jours->hasFocus());
        QTest::keyClick(jours, Qt::Key_Escape);
        QCOMPARE(l.sorties, 1);
    }
};

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
