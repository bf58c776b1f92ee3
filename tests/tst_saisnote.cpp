#include <QtTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "agenda_support.h"
#include "entry/saisnote.h"
#include "shared/kit/ecran.h"
#include "shared/globales.h"
#include "shared/kit/mini_97.h"

namespace {
const QString k_notes = QStringLiteral("qo_a0003.wdo");

// The 512 bytes of a note as the editor writes it, built field by field.
QByteArray note_attendue(const QByteArray &cle, const QByteArray &texte, qint32 fond, qint32 couleur)
{
    QByteArray b = cle.leftJustified(20, ' ', true) + texte.leftJustified(402, ' ', true);
    auto entier = [&b](qint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char(quint32(v) >> (8 * i) & 0xFF));
    };
    for (qint32 v : {0, 0, 0, 0, 0, 0})
        entier(v);
    entier(fond);
    entier(couleur);
    for (qint32 v : {0, 0, 0, 0})
        entier(v);
    b += QByteArray(40, ' ') + "\r\n";
    return b;
}

QByteArray record(const QByteArray &fichier, int k) { return fichier.mid((k - 1) * 512, 512); }

// Answers the message box that the next modal loop shows with its button `nom`.
void repond_plus_tard(const QString &nom, QString *message = nullptr)
{
    QTimer::singleShot(50, [nom, message] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || m->objectName() != QLatin1String("mini_97"))
            return;
        if (message)
            *message = g::dlg_texte;
        QTest::mouseClick(m->findChild<QPushButton *>(nom), Qt::LeftButton);
    });
}
} // namespace

class TestSaisnote : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        g::num_collab = 3;
        g::cle_note = QStringLiteral("SE:150105");
        g::texte_note = QStringLiteral("old");
        g::x_note = 8330;
        g::y_note = 7180;
    }

    void ajoute_retrouve_reecrit_vide()
    {
        DossierTravail d;
        // A new note: count 1 in record 1, the note as record 2, byte for byte.
        {
            saisnote n;
            QCOMPARE(n.size(), QSize(416, 236));
            QVERIFY(n.Text1->toPlainText().isEmpty());
            QCOMPARE(n.Text1->palette().color(QPalette::Base), ecran::couleur(0xC0FFFF));
            QCOMPARE(n.bt_ok->toolTip(), QStringLiteral("Valider le mémo"));
            QCOMPARE(n.bt_annul->toolTip(), QStringLiteral("Effacer ce mémo"));
            n.show();
            n.Text1->setFocus();
            QTest::keyClicks(n.Text1, QStringLiteral("  Commander "));
            QTest::keyClick(n.Text1, Qt::Key_Return);
            QTest::keyClicks(n.Text1, QStringLiteral("la couleur "));
            n.Text1->insertPlainText(QStringLiteral("é  "));
            QTest::keyClick(n.Text1, Qt::Key_Escape); // does not close
            QVERIFY(n.isVisible());
            QTest::mouseClick(n.bt_ok, Qt::LeftButton);
            QVERIFY(!n.isVisible());
            QCOMPARE(n.result(), int(QDialog::Accepted));
        }
        QCOMPARE(g::texte_note, QStringLiteral("Commander \r\nla couleur é"));
        QCOMPARE(g::num_note, 0);
        QVERIFY(!canaux::canal(canaux::notes).ouvert());
        QByteArray f = d.lit(k_notes);
        QCOMPARE(f.size(), 1024);
        QCOMPARE(entier_le(f, 466), 1);
        const QByteArray attendue = note_attendue("SE:150105           ", "Commander \r\nla couleur \xE9", 0xC0FFFF,
                                                  qint32(0x80000008u));
        QCOMPARE(record(f, 2), attendue);
        QCOMPARE(g::enreg_rv2.octets(), attendue);

        // Found again, then rewritten in place: count, key and colours unchanged.
        {
            saisnote n;
            QCOMPARE(n.Text1->toPlainText(), QStringLiteral("Commander \nla couleur é"));
            QCOMPARE(g::num_note, 1);
            n.Text1->setPlainText(QStringLiteral("Inventaire"));
            QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        }
        f = d.lit(k_notes);
        QCOMPARE(f.size(), 1024);
        QCOMPARE(entier_le(f, 466), 1);
        QCOMPARE(record(f, 2), note_attendue("SE:150105", "Inventaire", 0xC0FFFF, qint32(0x80000008u)));

        // Emptied after confirmation: the record stays, with a blank text.
        {
            saisnote n;
            n.show();
            QString question;
            repond_plus_tard(QStringLiteral("btc(2)"), &question);
            QTest::mouseClick(n.bt_annul, Qt::LeftButton);
            QCOMPARE(question, QStringLiteral("Confirmez l'annulation de cette note ?"));
            QVERIFY(!n.isVisible());
        }
        QCOMPARE(g::texte_note, QString());
        f = d.lit(k_notes);
        QCOMPARE(f.size(), 1024);
        QCOMPARE(entier_le(f, 466), 1);
        QCOMPARE(record(f, 2), note_attendue("SE:150105", "", 0xC0FFFF, qint32(0x80000008u)));
    }

    void vide_sans_note_n_ecrit_rien()
    {
        DossierTravail d;
        saisnote n;
        n.Text1->setPlainText(QStringLiteral("   "));
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        QCOMPARE(g::texte_note, QString());
        QCOMPARE(d.lit(k_notes).size(), 0);
        // Emptying a note that does not exist creates none either.
        saisnote m;
        m.show();
        m.Text1->setPlainText(QStringLiteral("brouillon"));
        repond_plus_tard(QStringLiteral("btc(2)"));
        QTest::mouseClick(m.bt_annul, Qt::LeftButton);
        QVERIFY(!m.isVisible());
        QCOMPARE(d.lit(k_notes).size(), 0);
    }

    void annulation_refusee()
    {
        DossierTravail d;
        {
            saisnote n;
            n.Text1->setPlainText(QStringLiteral("garder"));
            QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        }
        const QByteArray avant = d.lit(k_notes);
        saisnote n;
        n.show();
        repond_plus_tard(QStringLiteral("btc(3)"));
        QTest::mouseClick(n.bt_annul, Qt::LeftButton);
        QVERIFY(n.isVisible());
        QCOMPARE(n.Text1->toPlainText(), QStringLiteral("garder"));
        QCOMPARE(d.lit(k_notes), avant);
        n.close(); // a close request is refused too
        QVERIFY(n.isVisible());
    }

    void premiere_des_cles_egales_et_couleurs_stockees()
    {
        DossierTravail d;
        // Three entries: another week, then two with this week's key (the first
        // with a longer key, system colours), count saying 3.
        QByteArray f = QByteArray(512, '\0');
        f += note_attendue("SE:150112", "autre", 0xFF, 0);
        f += note_attendue("SE:150105zz", "premiere", qint32(0x80000005u), qint32(0x80000008u));
        f += note_attendue("SE:150105", "seconde", 0xFF00, 0xFF);
        f[466] = 3;
        d.ecrit(k_notes, f);
        {
            saisnote n;
            QCOMPARE(n.Text1->toPlainText(), QStringLiteral("premiere"));
            QCOMPARE(n.fond(), qint32(0x80000005u));
            QCOMPARE(n.couleur_texte(), qint32(0x80000008u));
            QCOMPARE(n.Text1->palette().color(QPalette::Text), ecran::couleur(ecran::coul_texte_fenetre));
            QCOMPARE(g::num_note, 2);
            n.Text1->setPlainText(QString(410, u'x'));
            QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        }
        QCOMPARE(g::texte_note, QString(410, u'x'));
        const QByteArray apres = d.lit(k_notes);
        QCOMPARE(record(apres, 3),
                 note_attendue("SE:150105zz", QByteArray(402, 'x'), qint32(0x80000005u), qint32(0x80000008u)));
        QCOMPARE(record(apres, 4), record(f, 4));
        QCOMPARE(apres.size(), f.size());
    }

    // A note longer than the box opens on its first line.
    void longue_note_ouvre_en_haut_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QByteArray lignes;
        for (int i = 1; i <= 9; ++i)
            lignes += "Ligne " + QByteArray::number(i) + "\r\n";
        QTest::newRow("9 lignes") << lignes.trimmed();
        for (int i = 10; i <= 30; ++i)
            lignes += "Ligne " + QByteArray::number(i) + "\r\n";
        QTest::newRow("30 lignes") << lignes.trimmed();
        QTest::newRow("un paragraphe") << QByteArray("Commande: ").append(QByteArray("teinte 6.1 ").repeated(36));
    }
    void longue_note_ouvre_en_haut()
    {
        QFETCH(QByteArray, texte);
        DossierTravail d;
        QByteArray f(512, '\0');
        f += note_attendue("SE:150105", texte, 0xC0FFFF, qint32(0x80000008u));
        f[466] = 1;
        d.ecrit(k_notes, f);
        saisnote n;
        n.show();
        QVERIFY(QTest::qWaitForWindowExposed(&n));
        QTest::qWait(20);
        QVERIFY(n.Text1->verticalScrollBar()->maximum() > 0); // longer than the box
        QCOMPARE(n.Text1->verticalScrollBar()->value(), 0);
        const QTextCursor haut = n.Text1->cursorForPosition(QPoint(4, 4));
        QCOMPARE(haut.blockNumber(), 0);
        QCOMPARE(haut.positionInBlock() < 4, true);
    }

    void compte_plus_grand_que_le_fichier()
    {
        DossierTravail d;
        QByteArray f(512, '\0');
        f[466] = 5; // five entries announced, none present
        d.ecrit(k_notes, f);
        saisnote n;
        QVERIFY(n.Text1->toPlainText().isEmpty());
        n.Text1->setPlainText(QStringLiteral("nouvelle"));
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        const QByteArray apres = d.lit(k_notes);
        QCOMPARE(entier_le(apres, 466), 6);
        QCOMPARE(record(apres, 7), note_attendue("SE:150105", "nouvelle", 0xC0FFFF, qint32(0x80000008u)));
    }
};

QTEST_MAIN(TestSaisnote)
#include "tst_saisnote.moc"
