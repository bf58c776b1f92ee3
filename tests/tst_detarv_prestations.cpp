#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "entry/detarv.h"
#include "entry/prestations.h"
#include "shared/ecran.h"
#include "shared/enreg.h"
#include "shared/fichiers.h"
#include "shared/globales.h"
#include "testsupport.h"

// The services grid, the durations grid and the client block of the appointment
// window, driven with the mouse.
class TestDetarvPrestations : public QObject
{
    Q_OBJECT

    struct Service {
        QString nom;
        QString detail;
    };

    // The services file of the host program: the count `compte` in record 1, then
    // the services given.
    static void ecrit_services(DossierTravail &d, int compte, const QList<Service> &services)
    {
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
        ouvre_arr();
        g::nb_prestations = compte;
    }

    static QList<Service> cinq_services()
    {
        return {{QStringLiteral("  Coupe femme"), QStringLiteral("030 courte")},
                {QStringLiteral("Brushing"), QStringLiteral("15")},
                {QStringLiteral("Couleur <b>"), QStringLiteral("045")},
                {QStringLiteral("Conseil"), QStringLiteral("abc")},
                {QStringLiteral("Permanente"), QStringLiteral("90")}};
    }

    // A new appointment at 9 h of staff member 3, standard length 20 minutes.
    static void prepare()
    {
        g::num_collab = 3;
        g::nb_collab = 0;
        g::date_courante = QDateTime(QDate(2015, 12, 14), QTime(10, 0));
        g::duree_rv = 20;
        g::heure_clic = 9;
        g::num_rv = 0;
        g::sms_ok = false;
        ouvre_rv();
    }

    static QString cellule(QTableWidget *t, int r, int c)
    {
        const QTableWidgetItem *it = t->item(r, c);
        return it ? it->text() : QString();
    }
    static bool rayee(QTableWidget *t, int r, int c)
    {
        const QTableWidgetItem *it = t->item(r, c);
        return it && it->data(Qt::UserRole + 1).isValid();
    }
    static int bande(QTableWidget *t, int r, int c) { return t->item(r, c)->data(Qt::UserRole + 1).toInt(); }

    // A mouse click in the middle of a cell.
    static void clic_cellule(QTableWidget *t, int r, int c)
    {
        t->scrollTo(t->model()->index(r, c));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(r, c)).center());
    }
    static QString fin(detarv &w) { return w.Combo3->currentText() + u':' + w.Combo4->currentText(); }

private slots:
    void grilleDesServices()
    {
        DossierTravail d;
        ecrit_services(d, 5, cinq_services());
        prepare();
        detarv w;
        w.show();
        QCOMPARE(w.g1->rowCount(), 501);
        const QStringList noms{"Coupe femme", "Brushing", "Couleur <b>", "Conseil", "Permanente"};
        const QStringList minutes{"30 mn  ", "15 mn  ", "45 mn  ", "0 mn  ", "90 mn  "};
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(cellule(w.g1, r, 0), noms.at(r));
            QCOMPARE(cellule(w.g1, r, 1), minutes.at(r));
            QCOMPARE(cellule(w.g1, r, 4), QString::number(r + 1));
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
        QTest::newRow("negative count") << -3 << 5 << 0;
        QTest::newRow("more than the grid holds") << 600 << 600 << 501;
    }
    void compteDuFichier()
    {
        QFETCH(int, compte);
        QFETCH(int, presents);
        QFETCH(int, lignes);
        DossierTravail d;
        QList<Service> services;
        for (int i = 1; i <= presents; ++i)
            services.append({QStringLiteral("Service %1").arg(i), QStringLiteral("010")});
        ecrit_services(d, compte, services);
        prepare();
        detarv w;
        QCOMPARE(w.g1->rowCount(), 501);
        if (lignes > 0)
            QCOMPARE(cellule(w.g1, lignes - 1, 4), QString::number(lignes));
        if (lignes < 501)
            QVERIFY(cellule(w.g1, lignes, 4).isEmpty());
    }

    void clicsSurLesServices()
    {
        DossierTravail d;
        ecrit_services(d, 5, cinq_services());
        prepare();
        detarv w;
        w.show();
        QCOMPARE(w.Label7->text(), QStringLiteral("60"));
        // The first click replaces the duration, the next ones add to it.
        clic_cellule(w.g1, 0, 0);
        QCOMPARE(w.Label7->text(), QStringLiteral("30"));
        QVERIFY(w.Label9->text().isEmpty());
        clic_cellule(w.g1, 1, 1);
        QCOMPARE(w.Label7->text(), QStringLiteral("45"));
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("\nCoupe femme\nBrushing"));
        QCOMPARE(fin(w), QStringLiteral("09:45"));
        // A service without minutes adds its name only; an empty row does nothing.
        clic_cellule(w.g1, 3, 0);
        clic_cellule(w.g1, 7, 0);
        QCOMPARE(w.Label7->text(), QStringLiteral("45"));
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("\nCoupe femme\nBrushing\nConseil"));
    }

    void ligneVideEnPremier()
    {
        DossierTravail d;
        ecrit_services(d, 5, cinq_services());
        prepare();
        detarv w;
        w.show();
        w.Text1->setPlainText(QStringLiteral("  Mme Durand  "));
        clic_cellule(w.g1, 20, 0);
        QVERIFY(w.Label7->text().isEmpty());
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("  Mme Durand  "));
        clic_cellule(w.g1, 4, 0);
        QCOMPARE(w.Label7->text(), QStringLiteral("90"));
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Mme Durand\nPermanente"));
        QCOMPARE(fin(w), QStringLiteral("10:30"));
    }

    void grilleDesDurees()
    {
        DossierTravail d;
        prepare();
        detarv w;
        const QStringList textes{"-10", "-5", "+5", "+10", "15", "20", "25", "30",
                                 "35", "40", "45", "50", "1h00", "1h15", "1h30", "2h00"};
        for (int k = 0; k < 16; ++k) {
            QTableWidgetItem *it = w.g2->item(k / 4, k % 4);
            QCOMPARE(it->text(), textes.at(k));
            QCOMPARE(bande(w.g2, k / 4, k % 4), k % 2);
            QVERIFY(it->textAlignment() & Qt::AlignHCenter);
        }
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
        QTest::newRow("+5 on 60") << "60" << 0 << 2 << "65" << "10:05";
        QTest::newRow("-10 on 20 is raised to the standard") << "20" << 0 << 0 << "20" << "09:20";
        QTest::newRow("-5 on 47.6") << "47.6" << 0 << 1 << "43" << "09:43";
        QTest::newRow("+10 on an empty box") << "" << 0 << 3 << "20" << "09:20";
        QTest::newRow("2h00") << "60" << 3 << 3 << "120" << "11:00";
        QTest::newRow("1h15") << "60" << 3 << 1 << "75" << "10:15";
        QTest::newRow("35") << "60" << 2 << 0 << "35" << "09:35";
    }
    void clicsSurLesDurees()
    {
        QFETCH(QString, avant);
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        DossierTravail d;
        prepare();
        detarv w;
        w.show();
        w.Label7->setText(avant);
        clic_cellule(w.g2, ligne, colonne);
        QTEST(w.Label7->text(), "duree");
        QTEST(fin(w), "fin");
    }

    void regles_data()
    {
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("chiffres");
        QTest::newRow("pairs with blanks") << "06 12 34 56 78" << "0612345678";
        QTest::newRow("pairs with dots") << "06.12.34.56.78" << "0612345678";
        QTest::newRow("international") << "+33 6-12-34-56" << "336123456";
        QTest::newRow("no digit") << "inconnu" << "";
    }
    void regles()
    {
        QFETCH(QString, tel);
        QTEST(prestations::chiffres(tel), "chiffres");
    }

    void apercu()
    {
        const QByteArray chemin = qgetenv("PEMRO_APERCU");
        if (chemin.isEmpty())
            QSKIP("PEMRO_APERCU not set");
        DossierTravail d;
        ecrit_services(d, 5, cinq_services());
        prepare();
        detarv w;
        w.show();
        clic_cellule(w.g1, 0, 0);
        clic_cellule(w.g1, 1, 0);
        w.grab().save(QString::fromLocal8Bit(chemin));
    }
};

QTEST_MAIN(TestDetarvPrestations)
#include "tst_detarv_prestations.moc"
