#include <QtTest>

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>

#include "book/pemro1.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"
#include "shared/fichiers.h"
#include "shared/globales.h"
#include "shared/magasins.h"
#include "shared/core/texte.h"
#include "testsupport.h"

// Start-up in a working folder as the host program leaves it, and the two ways out.
class TestDemarrage : public QObject
{
    Q_OBJECT
    int m_sorties = 0;

private slots:
    void initTestCase()
    {
        set_sortie([this] { ++m_sorties; });
    }
    void init()
    {
        m_sorties = 0;
        g::date_courante = QDateTime();
        g::num_collab = 0;
    }

    void premierDemarrage()
    {
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "01 : Sophie\r\n02 : Julien\r\n");
        pemro1 w;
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
        QCOMPARE(g::heure_debut, 7);
        QCOMPARE(g::heure_pause, 12);
        QCOMPARE(g::heure_fin, 19);
        QCOMPARE(g::duree_rv, 20);
        QCOMPARE(g::nb_collab, 2);
        QCOMPARE(g::tab_collab_num[2], QStringLiteral("02 : Julien"));
        QVERIFY(g::date_courante.isValid());
        QCOMPARE(m_sorties, 0);
    }

    // The frame of the diary: binder, page edges, tools button, title, calendar.
    void fenetre()
    {
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "01 : Sophie\r\n");
        pemro1 w;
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
        // Every load brings the window to the front 1.5 s later.
        QVERIFY(w.Timer3->isActive() && w.Timer3->isSingleShot());
        QCOMPARE(w.Timer3->interval(), 1500);
        QVERIFY(!w.Timer1->isActive());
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
        pemro1 w;
        QVERIFY(w.chargement());
        QCOMPARE(g::num_collab, 12);
        QVERIFY(d.existe("qo_r0012.wdo"));
        QVERIFY(canaux::canal(canaux::rv).chemin().endsWith("qo_r0012.wdo"));
        QCOMPARE(w.Label7->text(), QStringLiteral("Sophie"));
        QCOMPARE(g::mode_tactile, 1);
        QCOMPARE(g::nb_prestations, 3);
        QCOMPARE(g::heure_debut, 8);
        QCOMPARE(g::duree_rv, 45);
        QVERIFY(!w.Timer2->isActive());
    }

    void modeGeneral()
    {
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "01 : Sophie\r\n");
        ecrit_intlog("PEMRO:NUMUSER", "#GENE#");
        pemro1 w;
        QVERIFY(w.chargement());
        QCOMPARE(g::num_collab, 0);
        QCOMPARE(w.Label7->text(), QStringLiteral("#"));
        QVERIFY(w.Timer2->isActive());
        QCOMPARE(w.Timer2->interval(), 200);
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
        g::tab_collab_num[7] = "07 : ancien"; // from an earlier reading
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
        pemro1 w;
        QCOMPARE(w.chargement(), demarre);
        QCOMPARE(m_sorties, demarre ? 0 : 1);
        QCOMPARE(message.isEmpty(), demarre);
        QVERIFY(g::tab_collab_num[7] != QStringLiteral("07 : ancien"));
        if (!demarre)
            QVERIFY(!canaux::canal(canaux::rv).ouvert()); // every file closed
        if (QTest::currentDataTag() == QByteArray("ligne vide")) {
            QCOMPARE(g::nb_collab, 3);
            QCOMPARE(g::tab_collab_num[0], QString());
        }
    }

    // A click on the book title: the chosen staff member becomes the current one
    // for the host program too, and the book reloads on the same date.
    void choixDuCollaborateur_data()
    {
        QTest::addColumn<QString>("ligne");   // what the chooser hands back
        QTest::addColumn<QString>("valeur");  // PEMRO:NUMUSER afterwards, trimmed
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
        pemro1 w;
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QDate jour(2026, 3, 12);
        g::date_courante = QDateTime(jour, QTime(0, 0));
        w.sel_click_d(2);
        w.sel_onglet(2);
        int appels = 0;
        w.ouvre_choix = [&](QWidget *) {
            ++appels;
            g::chaine_retour = ligne;
        };
        QTest::mouseClick(w.Label7, Qt::LeftButton);
        QCOMPARE(appels, 1);
        QCOMPARE(texte::trim_blancs(lit_intlog("PEMRO:NUMUSER")), valeur);
        QCOMPARE(g::num_collab, numero);
        QCOMPARE(w.Label7->text(), titre);
        QVERIFY(canaux::canal(canaux::rv).chemin().endsWith(QStringLiteral("qo_r%1.wdo").arg(numero, 4, 10, QChar(u'0'))));
        QCOMPARE(g::date_courante.date(), jour);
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
        pemro1 w;
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(m_sorties, 1);
        QTRY_VERIFY(QFile::exists(cible));
        QVERIFY(!canaux::canal(canaux::rv).ouvert());
    }

    void echapSansCommande()
    {
        DossierTravail d;
        d.ecrit("lien_pladox.txt", "01 : Sophie\r\n");
        ecrit_intlog("PEMRO:RETOUR", "/nonexistent/program --flag");
        pemro1 w;
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window sees Escape before its controls, the month calendar included.
        auto *jours = w.calend->findChild<QTableView *>();
        jours->setFocus();
        QTRY_VERIFY(jours->hasFocus());
        QTest::keyClick(jours, Qt::Key_Escape);
        QCOMPARE(m_sorties, 1);
    }
};

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
