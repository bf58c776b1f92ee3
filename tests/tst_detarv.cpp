#include <QtTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "entry/core/carte_rv.h"
#include "entry/detarv.h"
#include "rendez_vous_support.h"
#include "shared/core/enreg.h"
#include "shared/core/texte.h"
#include "shared/kit/date_97.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "testsupport.h"

// The appointment window driven as a user would, on a staff member's file.
class TestDetarv : public QObject
{
    Q_OBJECT

    static constexpr const char *k_fichier = "qo_r0003.wdo";

    static void clic(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static QLabel *zone(detarv &w, const QString &nom) { return w.Picture2->findChild<QLabel *>(nom); }

    // An existing appointment 2 of the file: 14:30 to 15:15 on 14 December, not
    // boxed, green, client 12, with a stored duration `duree`.
    static Enreg existant(qint32 duree)
    {
        using namespace fiche_rv;
        Enreg e = vierge();
        e.setTexte(rv_cle, QStringLiteral("151214:14H30:15H15"));
        e.setTexte(rv_texte, QStringLiteral("  Couleur\r\nsoin  "));
        e.setEntier(rv_duree, duree);
        e.setEntier(rv_cadre, 0);
        e.setEntier(rv_couleur, 0x00FF00);
        e.setEntier(rv_client, 12);
        e.setEntier(rv_long1, 77);
        e.setTexte(rv_libre, QStringLiteral("libre"));
        e.setTexte(rv_cle_sms, QStringLiteral("0611223344151214143"));
        return e;
    }
    // A new appointment at `heure` in an empty file of its own, its window
    // shown active with the text "Coupe" typed.
    struct Nouveau {
        DossierTravail d;
        ContexteLivre ctx;
        std::shared_ptr<Messages> messages = capture_messages(ctx);
        std::unique_ptr<detarv> fenetre;
        explicit Nouveau(int heure)
        {
            prepare_rv(ctx, heure);
            fenetre = std::make_unique<detarv>(ctx);
        }
        bool pret()
        {
            if (!montre_active(*fenetre))
                return false;
            QTest::keyClicks(fenetre->Text1, QStringLiteral("Coupe"));
            return true;
        }
    };
    static QByteArray fichier_existant(qint32 duree)
    {
        Enreg tete(512);
        tete.setEntier(fiche_rv::rv_nombre, 2);
        Enreg un = fiche_rv::vierge();
        un.setTexte(fiche_rv::rv_cle, QStringLiteral("151201:09H00:09H20"));
        return tete.octets() + un.octets() + existant(duree).octets();
    }

private slots:
    void nouveau_data()
    {
        QTest::addColumn<int>("heure");
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QString>("duree");
        QTest::newRow("9 h") << 9 << 20 << "10:00"
                             << "60";
        QTest::newRow("23 h") << 23 << 20 << "23:20"
                              << "20";
        QTest::newRow("standard 90") << 9 << 90 << "10:30"
                                     << "90";
        QTest::newRow("apres-midi") << 14 << 20 << "15:00"
                                    << "60";
    }
    void nouveau()
    {
        QFETCH(int, heure);
        QFETCH(int, standard);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, heure);
        ctx.duree_rv = standard;
        detarv w(ctx);
        QCOMPARE(w.Combo1->currentText(), QString::number(heure).rightJustified(2, u'0'));
        QCOMPARE(w.Combo2->currentText(), QStringLiteral("00"));
        QTEST(w.Combo3->currentText() + u':' + w.Combo4->currentText(), "fin");
        QTEST(w.duree->text(), "duree");
        QCOMPARE(w.apres_midi(), heure >= 12);
        QVERIFY(w.Check1->isChecked());
        QCOMPARE(w.Label4->text(), QStringLiteral("Lundi 14 décembre 2015"));
        QCOMPARE(w.Label13->text(), QStringLiteral("<b>Julie</b>"));
        QCOMPARE(w.Label13->textFormat(), Qt::PlainText);
        QCOMPARE(w.couleur(), qint32(0x80000005));
        // The client-card button waits hidden, with its own picture.
        QVERIFY(w.Image2->isHidden());
        QVERIFY(!w.Image2->icon().isNull());
    }

    void valideNouveau()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        w.Text1->setFocus();
        QTest::keyClicks(w.Text1, QStringLiteral("Coupe brushing"));
        clic(w.bt_valid);
        QVERIFY(!w.isVisible());
        QCOMPARE(ctx.num_rv, 0);
        QVERIFY(messages->textes.isEmpty());

        const QByteArray f = d.lit(k_fichier);
        QCOMPARE(f.size(), 1024);
        QByteArray tete(512, '\0');
        tete[466] = 1;
        QCOMPARE(f.left(512), tete);
        Enreg e = fiche_rv::vierge();
        e.setTexte(fiche_rv::rv_cle, QStringLiteral("151214:09H00:10H00"));
        e.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe brushing"));
        e.setEntier(fiche_rv::rv_duree, 60);
        e.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
        e.setEntier(fiche_rv::rv_couleur, qint32(0x80000005));
        e.setEntier(fiche_rv::rv_cadre, 1);
        QCOMPARE(f.mid(512), e.octets());

        const QByteArray carte = d.lit(carte_rv::k_nom);
        QCOMPARE(carte.mid(7 * 128 + 23, 22), QByteArray("Lundi 14 d\xE9"
                                                         "cembre 2015"));
        QCOMPARE(carte.mid(8 * 128 + 23, 12), QByteArray("\xE0 : 09 H 00 "));
    }

    void texteVideNeSauvePas()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 10);
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("   "));
        clic(w.bt_valid);
        QVERIFY(!w.isVisible());
        QCOMPARE(d.lit(k_fichier).size(), 0);
        QCOMPARE(d.lit(carte_rv::k_nom).mid(8 * 128 + 23, 12), QByteArray("\xE0 : 10 H 00 "));
    }

    void secondClicPendantLaSauvegarde()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("Coupe"));
        bool pendant = false;
        // Runs while the first save lets pending events run.
        QTimer::singleShot(0, &w, [&] {
            // The count is on disk, the entry not yet.
            pendant = w.isVisible() && d.lit(k_fichier).size() == 512 && entier_le(d.lit(k_fichier), 466) == 1;
            w.bt_valid->click();
        });
        clic(w.bt_valid);
        QVERIFY(pendant);
        const QByteArray f = d.lit(k_fichier);
        QCOMPARE(entier_le(f, 466), 1);
        QCOMPARE(f.size(), 1024);
        QCOMPARE(f.mid(512, 20), QByteArray("151214:09H00:10H00  "));
    }

    void existantDureeNulle()
    {
        DossierTravail d;
        d.ecrit(k_fichier, fichier_existant(0));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9, 2);
        detarv w(ctx);
        w.show();
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Couleur\nsoin"));
        QCOMPARE(w.Combo1->currentText() + w.Combo2->currentText() + w.Combo3->currentText() + w.Combo4->currentText(),
                 QStringLiteral("14301515"));
        QCOMPARE(w.duree->text(), QStringLiteral("45"));
        QVERIFY(w.apres_midi());
        QVERIFY(!w.Check1->isChecked());
        QCOMPARE(w.couleur(), 0x00FF00);
        QCOMPARE(w.Text1->palette().color(QPalette::Base), QColor(0, 255, 0));
        QCOMPARE(w.client(), 12);
        QCOMPARE(w.Label4->text(), QStringLiteral("Lundi 14 décembre 2015"));

        clic(w.bt_valid);
        QVERIFY(!w.isVisible());
        // Its day is the window's; its times and its length (none) as stored.
        const QByteArray f = d.lit(k_fichier);
        QCOMPARE(f.left(1024), fichier_existant(0).left(1024));
        Enreg e = existant(0);
        e.setTexte(fiche_rv::rv_cle, QStringLiteral("151214:14H30:15H15"));
        e.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
        e.setTexte(fiche_rv::rv_cle_sms, {});
        QCOMPARE(f.mid(1024), e.octets());
        QCOMPARE(ctx.num_rv, 0);
    }

    // An appointment only looked at is written back as it was read, byte for
    // byte: its times as the day draws them and its duration as stored, at odds
    // with each other, below the standard length (20), none (0) or above the
    // window's limit (800) alike; its frame flag as stored, the window ticked
    // as the views frame it; its text with the host's bare CR or LF.
    void regardeInchange_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<int>("duree");
        QTest::addColumn<int>("cadre");
        QTest::addColumn<QString>("montre"); // the duration shown
        const auto ligne = [](const char *nom, const char *cle, const QByteArray &texte, int duree, int cadre,
                              const char *montre) {
            QTest::newRow(nom) << QString::fromLatin1(cle) << texte << duree << cadre << QString::fromLatin1(montre);
        };
        ligne("fin tapee, sous le standard", "151214:08H05:08H15", "Frange", 10, 1, "10");
        ligne("apres-midi", "151214:14H30:15H15", "Couleur", 45, 1, "45");
        ligne("CR seul", "151214:09H00:09H45",
              "M\xE8"
              "ches\rsoin",
              45, 1, "45");
        ligne("LF seul", "151214:09H00:09H45",
              "M\xE8"
              "ches\nsoin\n",
              45, 1, "45");
        ligne("fin et duree en desaccord", "151214:08H00:09H00", "Coupe", 45, 1, "45");
        ligne("sans duree", "151214:08H00:09H00", "Coupe", 0, 1, "60");
        ligne("800 minutes", "151214:08H00:21H20", "Chignon", 800, 1, "800");
        ligne("900 minutes", "151214:08H00:23H00", "Chignon", 900, 1, "900");
        ligne("sans cadre", "151214:08H00:09H00", "Coupe", 60, 0, "60");
        ligne("cadre 2", "151214:08H00:09H00", "Coupe", 60, 2, "60");
        ligne("cadre 10", "151214:08H00:09H00", "Coupe", 60, 10, "60");
    }
    void regardeInchange()
    {
        QFETCH(QString, cle);
        QFETCH(QByteArray, texte);
        QFETCH(int, duree);
        QFETCH(int, cadre);
        QFETCH(QString, montre);
        DossierTravail d;
        Enreg e = fiche_rv::vierge();
        e.setTexte(fiche_rv::rv_cle, cle);
        e.setOctets(fiche_rv::rv_texte, texte);
        e.setEntier(fiche_rv::rv_duree, duree);
        e.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
        e.setEntier(fiche_rv::rv_couleur, 0x00FF00);
        e.setEntier(fiche_rv::rv_cadre, cadre);
        e.setEntier(fiche_rv::rv_long1, 77);
        Enreg tete(512);
        tete.setEntier(fiche_rv::rv_nombre, 1);
        const QByteArray fichier = tete.octets() + e.octets();
        d.ecrit(k_fichier, fichier);
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 15, 1);
        detarv w(ctx);
        w.show();
        QCOMPARE(w.Combo1->currentText() + w.Combo2->currentText() + u':' + w.Combo3->currentText()
                     + w.Combo4->currentText(),
                 cle.mid(7, 2) + cle.mid(10, 2) + u':' + cle.mid(13, 2) + cle.mid(16, 2));
        QCOMPARE(w.duree->text(), montre);
        QCOMPARE(w.Check1->isChecked(), cadre == 1 || cadre == 10);
        const bool apres_midi = cle.mid(7, 2).toInt() >= 12;
        QCOMPARE(w.apres_midi(), apres_midi);
        QCOMPARE(w.Picture3->palette().color(QPalette::Window), apres_midi ? QColor(Qt::white) : QColor(255, 128, 0));
        // The salon passes through the duration box without typing in it.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.duree->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w.duree, Qt::Key_Tab);
        QVERIFY(!w.duree->hasFocus());
        QCOMPARE(w.duree->text(), montre);
        clic(w.bt_valid);
        QVERIFY(!w.isVisible());
        QCOMPARE(messages->textes, QStringList());
        QCOMPARE(d.lit(k_fichier), fichier);
    }

    // What the salon changes is written, and only that: a start moved keeps
    // the stored length, above the window's limit too; a typed length is held
    // to it; an end moved sets the length; the frame ticked or not writes 1 or
    // 0 over the stored flag, whose times stay.
    void toucheUnChamp_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<int>("duree");
        QTest::addColumn<int>("cadre");
        QTest::addColumn<QString>("geste"); // debut, duree, fin or cadre, and what is typed
        QTest::addColumn<QString>("ecrit"); // key, length, frame written
        QTest::newRow("900 minutes, debut") << "151214:08H00:23H00" << 900 << 1 << "debut=07"
                                            << "151214:07H00:22H00 900 1";
        QTest::newRow("duree tapee au-dela de 800") << "151214:08H00:09H00" << 60 << 1 << "duree=850"
                                                    << "151214:08H00:21H20 800 1";
        QTest::newRow("fin, duree en desaccord") << "151214:08H00:09H00" << 45 << 1 << "fin=09:30"
                                                 << "151214:08H00:09H30 90 1";
        QTest::newRow("cadre 2 coche") << "151214:08H00:09H00" << 45 << 2 << "cadre"
                                       << "151214:08H00:09H00 45 1";
        QTest::newRow("cadre 10 decoche") << "151214:08H00:09H00" << 45 << 10 << "cadre"
                                          << "151214:08H00:09H00 45 0";
    }
    void toucheUnChamp()
    {
        QFETCH(QString, cle);
        QFETCH(int, duree);
        QFETCH(int, cadre);
        QFETCH(QString, geste);
        QFETCH(QString, ecrit);
        DossierTravail d;
        Enreg e = fiche_rv::vierge();
        e.setTexte(fiche_rv::rv_cle, cle);
        e.setTexte(fiche_rv::rv_texte, QStringLiteral("Chignon"));
        e.setEntier(fiche_rv::rv_duree, duree);
        e.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
        e.setEntier(fiche_rv::rv_cadre, cadre);
        Enreg tete(512);
        tete.setEntier(fiche_rv::rv_nombre, 1);
        d.ecrit(k_fichier, tete.octets() + e.octets());
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 15, 1);
        detarv w(ctx);
        QVERIFY(montre_active(w));
        const QString valeur = geste.section(u'=', 1);
        if (geste.startsWith(QStringLiteral("debut"))) {
            tape_liste(w.Combo1, valeur);
        } else if (geste.startsWith(QStringLiteral("fin"))) {
            tape_liste(w.Combo3, valeur.left(2));
            tape_liste(w.Combo4, valeur.mid(3));
        } else if (geste.startsWith(QStringLiteral("duree"))) {
            w.duree->setFocus();
            w.duree->selectAll();
            QTest::keyClicks(w.duree, valeur);
            QTest::keyClick(w.duree, Qt::Key_Return);
        } else {
            clic(w.Check1);
        }
        clic(w.bt_valid);
        QVERIFY(!w.isVisible());
        QCOMPARE(messages->textes, QStringList());
        const Enreg lu(512, d.lit(k_fichier).mid(512, 512));
        QCOMPARE(lu.texte(fiche_rv::rv_cle).trimmed() + u' ' + QString::number(lu.entier(fiche_rv::rv_duree)) + u' '
                     + QString::number(lu.entier(fiche_rv::rv_cadre)),
                 ecrit);
    }

    void effacement_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::newRow("confirme") << true;
        QTest::newRow("refuse") << false;
    }
    void effacement()
    {
        QFETCH(bool, oui);
        DossierTravail d;
        d.ecrit(k_fichier, fichier_existant(45));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9, 2);
        detarv w(ctx);
        w.show();
        messages->bouton = oui ? k_valider : k_annuler;
        clic(w.bt_annul);
        // A book that never saw an SMS folder queued no reminder: nothing is
        // said of one.
        QCOMPARE(messages->textes, QStringList{QStringLiteral("Confirmez l'effacement du rendez-vous ?")});
        const QByteArray f = d.lit(k_fichier);
        if (oui) {
            QVERIFY(!w.isVisible());
            QCOMPARE(ctx.num_rv, 0);
            QCOMPARE(f.mid(1024, 20), QByteArray("----------          "));
            QCOMPARE(f.mid(1044), fichier_existant(45).mid(1044));
            QVERIFY(!d.existe(carte_rv::k_nom));
        } else {
            QVERIFY(w.isVisible());
            QCOMPARE(ctx.num_rv, 2);
            QCOMPARE(f, fichier_existant(45));
        }
    }

    void effacerNouveauFermeSansQuestion()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        clic(w.bt_annul);
        QVERIFY(!w.isVisible());
        QVERIFY(messages->textes.isEmpty());
        QCOMPARE(d.lit(k_fichier).size(), 0);
        QCOMPARE(ctx.num_rv, 0);
    }

    void effacerLeTexte()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("Coupe"));
        // A click on a row without a service takes the service marker away.
        QTest::mouseClick(w.g1->viewport(), Qt::LeftButton, {}, w.g1->visualRect(w.g1->model()->index(0, 0)).center());
        QVERIFY(!w.duree_a_remplacer());
        w.duree->setText(QStringLiteral("45"));
        messages->bouton = k_annuler;
        clic(w.bt_annull);
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Coupe"));
        QCOMPARE(w.duree->text(), QStringLiteral("45"));
        messages->bouton = k_valider;
        clic(w.bt_annull);
        QCOMPARE(messages->textes.last(),
                 QStringLiteral("Confirmez l'effacement du texte et du détail des prestations ?"));
        QVERIFY(w.isVisible());
        QCOMPARE(w.Text1->toPlainText(), QString());
        QVERIFY(w.duree_a_remplacer());
        QCOMPARE(w.duree->text(), QStringLiteral("20"));
        QCOMPARE(w.Combo1->currentText() + w.Combo3->currentText() + w.Combo4->currentText(), QStringLiteral("090920"));
        QCOMPARE(d.lit(k_fichier).size(), 0);
    }

    void horloge()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        // Afternoon: the figures are held to the closing hour.
        clic(w.picture4);
        QVERIFY(w.apres_midi());
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("09")); // the half-day alone changes nothing
        clic(zone(w, "sheur(9)"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("19"));
        QCOMPARE(w.Combo3->currentText() + w.Combo4->currentText(), QStringLiteral("2000"));
        clic(zone(w, "sheur(7)"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("19"));
        clic(zone(w, "sheur(0)"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("12"));
        clic(zone(w, "sminu(11)"));
        QCOMPARE(w.Combo2->currentText(), QStringLiteral("55"));
        QCOMPARE(w.Combo3->currentText() + w.Combo4->currentText(), QStringLiteral("1355"));
        QVERIFY(qAbs(w.Picture2->fin_minutes().x() - 1615) < 0.5);
        // Morning: held to the opening hour.
        clic(w.Picture3);
        clic(zone(w, "sheur(3)"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("07"));
        QCOMPARE(w.Picture3->palette().color(QPalette::Window), QColor(255, 128, 0));
        QCOMPARE(w.picture4->palette().color(QPalette::Window), QColor(Qt::white));
        // Style 0 (no parameter): where the hour 7 and the minute 35 areas meet,
        // the minute area is in front.
        QCOMPARE(w.Picture2->childAt(QPoint(95, 288)), zone(w, "sminu(7)"));
        QCOMPARE(w.Picture2->couleur_heures(), 0x0040C0);
    }

    void styleEtCouleurs()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        QVERIFY(ctx.parametres().ecrit(k_horl, QStringLiteral("2    |H|255          +|M|65280")).ok());
        prepare_rv(ctx, 9);
        detarv w(ctx);
        QCOMPARE(w.style_horloge(), 2);
        QCOMPARE(w.Picture2->couleur_heures(), 255);
        QCOMPARE(w.Picture2->couleur_minutes(), 65280);
        QCOMPARE(zone(w, "sheur(0)")->geometry(), ecran::geo(2280, 360, 615, 585));
    }

    // The click areas per style: 0, 1, 3 and the shared 2/4 have their tables;
    // 5, 6 and any other value keep the places of the design (style 3).
    void zonesParStyle_data()
    {
        QTest::addColumn<QString>("horl");
        QTest::addColumn<QRect>("heure0");
        QTest::addColumn<QRect>("minute11");
        QTest::newRow("1") << "1" << ecran::geo(2280, 660, 615, 585) << ecran::geo(1290, 450, 465, 465);
        QTest::newRow("4") << "4" << ecran::geo(2280, 360, 615, 585) << ecran::geo(1140, 240, 465, 465);
        QTest::newRow("5") << "5" << ecran::geo(2160, 660, 705, 795) << ecran::geo(1140, 240, 465, 465);
        QTest::newRow("9, no face") << "9" << ecran::geo(2160, 660, 705, 795) << ecran::geo(1140, 240, 465, 465);
    }
    void zonesParStyle()
    {
        QFETCH(QString, horl);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        QVERIFY(ctx.parametres().ecrit(k_horl, horl).ok());
        prepare_rv(ctx, 9);
        detarv w(ctx);
        QCOMPARE(w.style_horloge(), horl.toInt());
        QTEST(zone(w, "sheur(0)")->geometry(), "heure0");
        QTEST(zone(w, "sminu(11)")->geometry(), "minute11");
    }

    void listesEtDuree()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 10);
        detarv w(ctx);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Typing into a list recomputes nothing until Enter, which takes the
        // typed start in once, as a pick: the end follows.
        w.Combo1->setFocus();
        w.Combo1->lineEdit()->selectAll();
        QTest::keyClicks(w.Combo1, QStringLiteral("11"));
        QCOMPARE(w.Combo3->currentText() + w.Combo4->currentText(), QStringLiteral("1100"));
        QTest::keyClick(w.Combo1, Qt::Key_Return);
        w.Text1->setFocus();
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("11"));
        QCOMPARE(w.Combo3->currentText() + w.Combo4->currentText(), QStringLiteral("1200"));
        QCOMPARE(w.duree->text(), QStringLiteral("60"));
        // A pick with the arrow keys in the end list recomputes the duration.
        w.Combo4->setFocus();
        QTest::keyClick(w.Combo4, Qt::Key_Down);
        QCOMPARE(w.Combo4->currentText(), QStringLiteral("05"));
        QCOMPARE(w.duree->text(), QStringLiteral("65"));
        // Enter in the duration box: raised to the standard, end from the start.
        w.duree->setFocus();
        w.duree->selectAll();
        QTest::keyClicks(w.duree, QStringLiteral("10"));
        QTest::keyClick(w.duree, Qt::Key_Return);
        QCOMPARE(w.duree->text(), QStringLiteral("20"));
        QCOMPARE(w.Combo3->currentText() + w.Combo4->currentText(), QStringLiteral("1120"));
        // Leaving the box after typing 45: letters and a fifth digit are not
        // taken where they are typed.
        w.duree->selectAll();
        QTest::keyClicks(w.duree, QStringLiteral("4a5-."));
        QCOMPARE(w.duree->text(), QStringLiteral("45"));
        QTest::keyClicks(w.duree, QStringLiteral("678"));
        QCOMPARE(w.duree->text(), QStringLiteral("4567"));
        w.duree->setText(QStringLiteral("45"));
        w.Text1->setFocus();
        QCOMPARE(w.Combo3->currentText() + w.Combo4->currentText(), QStringLiteral("1145"));
        // The lists go on from the time they show, whoever wrote it: the end
        // written as 11:45 goes to 11:50 with the arrow key.
        w.Combo4->setFocus();
        QTest::keyClick(w.Combo4, Qt::Key_Down);
        QCOMPARE(w.Combo4->currentText(), QStringLiteral("50"));
        QCOMPARE(w.duree->text(), QStringLiteral("50"));
        // Tab leaves the appointment text instead of typing into it.
        w.Text1->setFocus();
        QTest::keyClick(w.Text1, Qt::Key_Tab);
        QCOMPARE(w.Text1->toPlainText(), QString());
        QVERIFY(!w.Text1->hasFocus());
        // Neither Escape nor a close by the system closes the window.
        QTest::keyClick(&w, Qt::Key_Escape);
        w.close();
        QVERIFY(w.isVisible());
    }

    // Picks with the mouse in the open lists: 10:00 to 11:15 gives 75 minutes.
    void choixALaSouris()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 10);
        detarv w(ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto choisit = [](QComboBox *c, const QString &texte) {
            c->showPopup();
            QAbstractItemView *v = c->view();
            const QModelIndex i = c->model()->index(c->findText(texte), 0);
            v->scrollTo(i);
            QTest::qWait(QApplication::doubleClickInterval() + 200); // the list ignores an immediate release
            const QPoint p(5, v->visualRect(i).center().y());
            QTest::mousePress(v->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, p);
            QTRY_VERIFY(!v->isVisible());
        };
        choisit(w.Combo3, QStringLiteral("11"));
        choisit(w.Combo4, QStringLiteral("15"));
        QCOMPARE(w.duree->text(), QStringLiteral("75"));
        // A start picked: the end follows from the duration.
        choisit(w.Combo1, QStringLiteral("14"));
        QCOMPARE(w.Combo3->currentText() + w.Combo4->currentText(), QStringLiteral("1515"));
        QVERIFY(!w.apres_midi()); // the half-day stays as it was
    }

    // An end at or before the start is refused at Valider with both times
    // named: nothing is written, not even the card, and the window stays as it is.
    void finAvantDebutRefusee()
    {
        Nouveau n(16);
        QVERIFY(n.pret());
        detarv &w = *n.fenetre;
        w.Text2->setText(QStringLiteral("06 12 34 56 78"));
        w.Combo3->setFocus();
        QTest::keyClick(w.Combo3, Qt::Key_Up);
        QTest::keyClick(w.Combo3, Qt::Key_Up);
        tape_liste(w.Combo4, QStringLiteral("45"));
        QTest::keyClick(w.Combo4, Qt::Key_Return);
        QCOMPARE(w.duree->text(), QStringLiteral("-15"));
        clic(w.bt_valid);
        QCOMPARE(n.messages->textes,
                 QStringList{QStringLiteral(
                     "Le rendez-vous finit à 15H45, pas après son début à 16H00.\n\nRien n'est enregistré.")});
        QVERIFY(w.isVisible());
        QCOMPARE(w.Combo1->currentText() + w.Combo2->currentText() + w.Combo3->currentText() + w.Combo4->currentText(),
                 QStringLiteral("16001545"));
        QCOMPARE(w.duree->text(), QStringLiteral("-15"));
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Coupe"));
        QCOMPARE(n.d.lit(k_fichier), QByteArray());
        QVERIFY(!n.d.existe(carte_rv::k_nom));
    }

    // Typed times take effect as picks do, when the list is left (Tab), on Enter,
    // or at Valider for the list still being typed into (the button takes no
    // focus): a start moves the end by the duration, an end sets the duration,
    // a typed duration moves the end. A length below the standard one is saved
    // as shown. What the window shows then is what the record holds.
    void heuresTapeesPrises_data()
    {
        QTest::addColumn<QStringList>(
            "tapes"); // start hour, start minute, end hour, end minute, duration; "" untouched
        QTest::addColumn<QString>("cle");
        QTest::addColumn<int>("duree");
        struct Cas {
            const char *nom;
            QStringList tapes;
            const char *cle;
            int duree;
        };
        const Cas cas[] = {
            {"debut", {"7", "05", "", "", ""}, "151214:07H05:08H05", 60},
            {"heure de debut seule", {"8", "", "", "", ""}, "151214:08H00:09H00", 60},
            {"fin", {"", "", "13", "05"}, "151214:13H00:13H05", 5},
            {"minute de fin", {"", "", "", "45", ""}, "151214:13H00:14H45", 105},
            {"debut et fin", {"10", "00", "11", "30", ""}, "151214:10H00:11H30", 90},
            {"duree", {"", "", "", "", "45"}, "151214:13H00:13H45", 45},
        };
        for (const Cas &c : cas)
            for (const char *fin : {"Tab", "Entree", "Valider"})
                QTest::addRow("%s, %s", c.nom, fin)
                    << (c.tapes + QStringList{fin}) << QString::fromLatin1(c.cle) << c.duree;
    }
    void heuresTapeesPrises()
    {
        QFETCH(QStringList, tapes);
        QFETCH(QString, cle);
        QFETCH(int, duree);
        Nouveau n(13);
        QVERIFY(n.pret());
        detarv &w = *n.fenetre;
        const QString fin = tapes.takeLast();
        tapes.resize(5);
        const std::array<QWidget *, 5> champs{w.Combo1, w.Combo2, w.Combo3, w.Combo4, w.duree};
        for (size_t i = 0; i < champs.size(); ++i) {
            if (tapes[qsizetype(i)].isEmpty())
                continue;
            QWidget *champ = champs[i];
            if (auto *c = qobject_cast<QComboBox *>(champ)) {
                tape_liste(c, tapes[qsizetype(i)]);
            } else {
                w.duree->setFocus();
                w.duree->selectAll();
                QTest::keyClicks(w.duree, tapes[qsizetype(i)]);
            }
            if (fin == QLatin1String("Tab"))
                QTest::keyClick(champ, Qt::Key_Tab);
            else if (fin == QLatin1String("Entree"))
                QTest::keyClick(champ, Qt::Key_Return);
        }
        clic(w.bt_valid);
        QCOMPARE(n.messages->textes, QStringList());
        QVERIFY(!w.isVisible());
        const QByteArray f = n.d.lit(k_fichier);
        QCOMPARE(f.mid(512, 20), cle.toLatin1() + "  ");
        QCOMPARE(entier_le(f, 512 + 434), duree);
        // The window as it was saved shows the same.
        QCOMPARE(QStringLiteral("151214:%1H%2:%3H%4")
                     .arg(w.Combo1->currentText(), w.Combo2->currentText(), w.Combo3->currentText(),
                          w.Combo4->currentText()),
                 cle);
        QCOMPARE(w.duree->text(), QString::number(duree));
        QCOMPARE(n.d.lit(carte_rv::k_nom).mid(8 * 128 + 23, 12),
                 "\xE0 : " + cle.mid(7, 2).toLatin1() + " H " + cle.mid(10, 2).toLatin1() + " ");
    }

    // A time typed into one of the four lists, then Valider: one digit is padded,
    // an end hour past midnight stands, and a time the key cannot hold is
    // refused with a message that names it; nothing is then written and the
    // window stays on what was typed.
    void heuresTapees_data()
    {
        QTest::addColumn<int>("liste"); // 1 start hour, 2 start minute, 3 end hour, 4 end minute
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("attendu"); // the stored key, or the message

        const auto refus = [](const char *nom, const QString &tape, const char *accepte) {
            const QString faute = tape.trimmed().isEmpty()
                                      ? QString::fromUtf8(nom) + QStringLiteral(" est vide")
                                      : QString::fromUtf8(nom)
                                            + QStringLiteral(" «\u00A0%1\u00A0» n'est pas valable").arg(tape.trimmed());
            return faute + QStringLiteral("\u00A0: tapez ") + QString::fromUtf8(accepte)
                   + QStringLiteral(".\n\nRien n'est enregistré.");
        };
        const char *debut = "L'heure de début";
        const char *heure = "un nombre de 0 à 23";
        const char *minute = "un nombre de 0 à 59";
        const char *fin = "un nombre de 0 à 99";

        QTest::newRow("heure d'un chiffre") << 1 << "9"
                                            << "151214:09H00:10H00";
        QTest::newRow("heure entre blancs") << 1 << " 7 "
                                            << "151214:07H00:08H00";
        QTest::newRow("23 h, fin recalculee apres minuit") << 1 << "23"
                                                           << "151214:23H00:24H00";
        QTest::newRow("heure 24") << 1 << "24" << refus(debut, "24", heure);
        QTest::newRow("heure 25") << 1 << "25" << refus(debut, "25", heure);
        QTest::newRow("heure en lettres") << 1 << "xx" << refus(debut, "xx", heure);
        QTest::newRow("heure vide") << 1 << "" << refus(debut, "", heure);
        QTest::newRow("heure negative") << 1 << "-1" << refus(debut, "-1", heure);
        QTest::newRow("heure de trois chiffres") << 1 << "009" << refus(debut, "009", heure);
        QTest::newRow("minute d'un chiffre") << 2 << "5"
                                             << "151214:09H05:10H05";
        QTest::newRow("minute 59") << 2 << "59"
                                   << "151214:09H59:10H59";
        QTest::newRow("minute 60") << 2 << "60" << refus("La minute de début", "60", minute);
        QTest::newRow("minute 99") << 2 << "99" << refus("La minute de début", "99", minute);
        QTest::newRow("minute en lettres") << 2 << "ab" << refus("La minute de début", "ab", minute);
        QTest::newRow("fin apres minuit") << 3 << "25"
                                          << QStringLiteral("Le rendez-vous de 09H00 à 25H00 dure 960 minutes\u00A0: "
                                                            "800 au plus.\n\nRien n'est enregistré.");
        QTest::newRow("fin apres minuit, 800 minutes au plus") << 3 << "22"
                                                               << "151214:09H00:22H00";
        QTest::newRow("fin de trois chiffres") << 3 << "100" << refus("L'heure de fin", "100", fin);
        QTest::newRow("fin en lettres") << 3 << "x" << refus("L'heure de fin", "x", fin);
        QTest::newRow("fin vide") << 3 << "" << refus("L'heure de fin", "", fin);
        QTest::newRow("minute de fin d'un chiffre") << 4 << "7"
                                                    << "151214:09H00:10H07";
        QTest::newRow("minute de fin 60") << 4 << "60" << refus("La minute de fin", "60", minute);
    }
    void heuresTapees()
    {
        QFETCH(int, liste);
        QFETCH(QString, tape);
        QFETCH(QString, attendu);
        Nouveau n(9);
        QVERIFY(n.pret());
        detarv &w = *n.fenetre;
        QComboBox *c = std::array{w.Combo1, w.Combo2, w.Combo3, w.Combo4}[size_t(liste - 1)];
        tape_liste(c, tape);
        w.Text1->setFocus();
        clic(w.bt_valid);

        if (attendu.startsWith(QLatin1String("151214"))) {
            QVERIFY(n.messages->textes.isEmpty());
            QVERIFY(!w.isVisible());
            QCOMPARE(n.d.lit(k_fichier).mid(512, 20), attendu.toLatin1() + "  ");
            return;
        }
        QCOMPARE(n.messages->textes, QStringList{attendu});
        QVERIFY(w.isVisible());
        QCOMPARE(c->currentText(), tape);
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Coupe"));
        QCOMPARE(n.d.lit(k_fichier), QByteArray());
        QVERIFY(!n.d.existe(carte_rv::k_nom));
    }

    // The text box takes what rv_texte keeps, 402 characters with a line break
    // counting as the two it is stored as: typing past it adds nothing, a paste
    // is cut at it, and what the box shows is what is saved. The mobile number
    // takes a number whole, however it is written.
    void texteLimite()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        QVERIFY(montre_active(w));
        w.Text1->setFocus();
        QTest::keyClicks(w.Text1, QString(398, u'a'));
        QTest::keyClick(w.Text1, Qt::Key_Return); // 400
        QTest::keyClicks(w.Text1, QStringLiteral("bcd"));
        QCOMPARE(w.Text1->toPlainText(), QString(398, u'a') + QStringLiteral("\nbc"));
        QTest::keyClick(w.Text1, Qt::Key_Return); // no room for a line break either
        QTest::keyClick(w.Text1, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(texte::longueur_stockee(w.Text1->toPlainText()) <= 402);
        QTest::keyClick(w.Text1, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.Text1->toPlainText(), QString(398, u'a') + QStringLiteral("\nbc"));

        // A paste in the middle keeps what fits, the text around it stays.
        QTest::keyClick(w.Text1, Qt::Key_Backspace);
        QTest::keyClick(w.Text1, Qt::Key_Backspace);
        QTest::keyClick(w.Text1, Qt::Key_Backspace); // 398
        QTextCursor c = w.Text1->textCursor();
        c.setPosition(10);
        w.Text1->setTextCursor(c);
        QApplication::clipboard()->setText(QStringLiteral("xyz"));
        QTest::keyClick(w.Text1, Qt::Key_V, Qt::ControlModifier);
        QApplication::clipboard()->setText(QStringLiteral("12\n"));
        QTest::keyClick(w.Text1, Qt::Key_V, Qt::ControlModifier);
        const QString vu = QString(10, u'a') + QStringLiteral("xyz1") + QString(388, u'a');
        QCOMPARE(w.Text1->toPlainText(), vu);
        QCOMPARE(w.Text1->textCursor().position(), 14);

        w.Text2->setFocus();
        QTest::keyClicks(w.Text2, QStringLiteral("Mme"));
        QCOMPARE(w.Text2->text(), QString()); // a number takes no letter
        // A number is typed whole, however it is written: nothing of it is cut.
        QTest::keyClicks(w.Text2, QStringLiteral("+33 (0)6 12 34 56 78"));
        QCOMPARE(w.Text2->text(), QStringLiteral("+33 (0)6 12 34 56 78"));
        // It shows whole: with the caret at its end, its first character is
        // still inside the box.
        w.Text2->repaint();
        const int caret = w.Text2->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        QVERIFY(caret < w.Text2->width());
        QVERIFY(caret - QFontMetrics(w.Text2->font()).horizontalAdvance(w.Text2->text()) >= 0);
        clic(w.bt_valid);
        QVERIFY(messages->textes.isEmpty());
        QCOMPARE(d.lit(k_fichier).mid(512 + 20, 402), vu.toLatin1());
    }

    // A text the host program stored with bare line feeds takes more room in the
    // box than in the record: it shows whole and takes nothing more. Left as it
    // is, it is written back byte for byte, its last line kept; changed, it is
    // saved with CR LF, cut at 402 characters.
    void texteHoteLong_data()
    {
        QTest::addColumn<bool>("change");
        QTest::newRow("inchange") << false;
        QTest::newRow("change") << true;
    }
    void texteHoteLong()
    {
        QFETCH(bool, change);
        DossierTravail d;
        const QByteArray hote = "M\xE8"
                                "ches\n"
                                + QByteArray(383, 'h') + QByteArray(9, '\n') + "Fin";
        QCOMPARE(hote.size(), 402);
        Enreg tete(512);
        tete.setEntier(fiche_rv::rv_nombre, 1);
        Enreg e = existant(45);
        e.setTexte(fiche_rv::rv_cle_sms, QString()); // no reminder to follow here
        e.setOctets(fiche_rv::rv_texte.offset, hote);
        d.ecrit(k_fichier, tete.octets() + e.octets());
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9, 1);
        detarv w(ctx);
        QVERIFY(montre_active(w));
        const QString montre = QStringLiteral("Mèches\n") + QString(383, u'h') + QString(9, u'\n') + "Fin";
        QCOMPARE(w.Text1->toPlainText(), montre);
        w.Text1->setFocus();
        w.Text1->moveCursor(QTextCursor::End);
        QTest::keyClicks(w.Text1, QStringLiteral("z"));
        QCOMPARE(w.Text1->toPlainText(), montre);
        if (change)
            QTest::keyClick(w.Text1, Qt::Key_Backspace);
        clic(w.bt_valid);
        QVERIFY(messages->textes.isEmpty());
        const QByteArray ecrit = d.lit(k_fichier).mid(512 + 20, 402);
        if (!change)
            QCOMPARE(ecrit, hote);
        else
            QCOMPARE(ecrit, "M\xE8"
                            "ches\r\n"
                                + QByteArray(383, 'h') + "\r\n\r\n\r\n\r\n\r\n\r");
    }

    void palette()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        const QImage im = icc::lib().image_palette();
        if (im.isNull())
            QSKIP("no palette picture");
        // The outline of a swatch is black: ignored.
        const QRect c = icc::case_palette(2, 3);
        QTest::mouseClick(w.Picture1, Qt::LeftButton, {}, c.topLeft() - QPoint(1, 1));
        QCOMPARE(w.couleur(), qint32(0x80000005));
        QTest::mousePress(w.Picture1, Qt::LeftButton, {}, c.center());
        QCOMPARE(w.couleur(), ecran::valeur_couleur(icc::couleur_palette(2, 3)));
        QCOMPARE(w.Text1->palette().color(QPalette::Base), icc::couleur_palette(2, 3));
        // Any button picks.
        QTest::mousePress(w.Picture1, Qt::RightButton, {}, icc::case_palette(1, 5).center());
        QCOMPARE(w.couleur(), ecran::valeur_couleur(icc::couleur_palette(1, 5)));
    }

    void changementDeDate()
    {
        DossierTravail d;
        d.ecrit(k_fichier, fichier_existant(45));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9, 2);
        detarv w(ctx);
        w.show();
        // Annuler in the date picker: nothing changes.
        std::optional<QDate> choix;
        fenetres::remplace<date_97>(ctx, [&choix](ContexteLivre &, QWidget *) { return choix; });
        clic(w.bt_corr);
        QCOMPARE(w.Label4->text(), QStringLiteral("Lundi 14 décembre 2015"));
        QCOMPARE(ctx.date_courante.date(), QDate(2015, 12, 14));
        // A day chosen: shown, and the appointment saved under it.
        choix = QDate(2015, 12, 17);
        clic(w.bt_corr);
        QVERIFY(w.isVisible());
        QCOMPARE(w.Label4->text(), QStringLiteral("Jeudi 17 décembre 2015"));
        QCOMPARE(ctx.date_courante.date(), QDate(2015, 12, 17));
        QCOMPARE(d.lit(k_fichier), fichier_existant(45));
        clic(w.bt_valid);
        const QByteArray f = d.lit(k_fichier);
        QCOMPARE(f.mid(1024, 20), QByteArray("151217:14H30:15H15  "));
        QCOMPARE(entier_le(f, 1024 + 442), 12 * 31 + 17);
        QCOMPARE(d.lit(carte_rv::k_nom).mid(7 * 128 + 23, 22), QByteArray("Jeudi 17 d\xE9"
                                                                          "cembre 2015"));
    }
};

QTEST_MAIN(TestDetarv)
#include "tst_detarv.moc"
