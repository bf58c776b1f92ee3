#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "entry/saisnote.h"
#include "rendez_vous_support.h"
#include "shared/kit/ecran.h"
#include "testsupport.h"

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

QByteArray record(const QByteArray &fichier, int k)
{
    return fichier.mid((k - 1) * 512, 512);
}

// The book of staff member 3, its message box answering without showing.
struct Livre {
    explicit Livre(Fabrique fabrique = {}) : ctx(std::move(fabrique))
    {
        ctx.num_collab = 3;
        messages = capture_messages(ctx);
    }
    ContexteLivre ctx;
    std::shared_ptr<Messages> messages;
};

// A note file holding the note "ancienne" of the week of 5 January 2015; its bytes.
QByteArray une_note(DossierTravail &d)
{
    QByteArray f(512, '\0');
    f += note_attendue("SE:150105", "ancienne", 0xC0FFFF, qint32(0x80000008u));
    f[466] = 1;
    d.ecrit(k_notes, f);
    return f;
}

// The editor on the note of the week of Monday 5 January 2015.
class Editeur : public saisnote
{
public:
    explicit Editeur(Livre &l) : saisnote(l.ctx, QStringLiteral("SE:150105"), QPoint(8330, 7180)) {}
};
} // namespace

class TestSaisnote : public QObject
{
    Q_OBJECT
private slots:
    void ajoute_retrouve_reecrit_vide()
    {
        DossierTravail d;
        Livre l;
        // A new note: count 1 in record 1, the note as record 2, byte for byte.
        {
            Editeur n(l);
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
            QCOMPARE(n.reponse(), QStringLiteral("Commander \r\nla couleur é").leftJustified(402)); // as stored
        }
        QCOMPARE(l.ctx.num_note, 0);
        QVERIFY(!l.ctx.fichiers.notes.ouvert());
        QByteArray f = d.lit(k_notes);
        QCOMPARE(f.size(), 1024);
        QCOMPARE(entier_le(f, 466), 1);
        const QByteArray attendue =
            note_attendue("SE:150105           ", "Commander \r\nla couleur \xE9", 0xC0FFFF, qint32(0x80000008u));
        QCOMPARE(record(f, 2), attendue);

        // Found again, then rewritten in place: count, key and colours unchanged.
        {
            Editeur n(l);
            QCOMPARE(n.Text1->toPlainText(), QStringLiteral("Commander \nla couleur é"));
            QCOMPARE(l.ctx.num_note, 1);
            n.Text1->setPlainText(QStringLiteral("Inventaire"));
            QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        }
        f = d.lit(k_notes);
        QCOMPARE(f.size(), 1024);
        QCOMPARE(entier_le(f, 466), 1);
        QCOMPARE(record(f, 2), note_attendue("SE:150105", "Inventaire", 0xC0FFFF, qint32(0x80000008u)));

        // Emptied after confirmation: the record stays, with a blank text.
        {
            Editeur n(l);
            n.show();
            QTest::mouseClick(n.bt_annul, Qt::LeftButton);
            QCOMPARE(l.messages->textes, QStringList{QStringLiteral("Confirmez l'annulation de cette note ?")});
            QVERIFY(!n.isVisible());
            QCOMPARE(n.reponse(), QString());
        }
        f = d.lit(k_notes);
        QCOMPARE(f.size(), 1024);
        QCOMPARE(entier_le(f, 466), 1);
        QCOMPARE(record(f, 2), note_attendue("SE:150105", "", 0xC0FFFF, qint32(0x80000008u)));
    }

    void vide_sans_note_n_ecrit_rien()
    {
        DossierTravail d;
        Livre l;
        Editeur n(l);
        n.Text1->setPlainText(QStringLiteral("   "));
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        QVERIFY(!n.isVisible());
        QCOMPARE(n.reponse(), QString());
        QCOMPARE(d.lit(k_notes).size(), 0);
        // Emptying a note that does not exist creates none either.
        Editeur m(l);
        m.show();
        m.Text1->setPlainText(QStringLiteral("brouillon"));
        QTest::mouseClick(m.bt_annul, Qt::LeftButton);
        QVERIFY(!m.isVisible());
        QCOMPARE(d.lit(k_notes).size(), 0);
    }

    void annulation_refusee()
    {
        DossierTravail d;
        Livre l;
        {
            Editeur n(l);
            n.Text1->setPlainText(QStringLiteral("garder"));
            QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        }
        const QByteArray avant = d.lit(k_notes);
        Editeur n(l);
        n.show();
        l.messages->bouton = mini_97::reponse_annuler;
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
        Livre l;
        // Three entries: another week, then two with this week's key (the first
        // with a longer key, system colours), count saying 3.
        QByteArray f = QByteArray(512, '\0');
        f += note_attendue("SE:150112", "autre", 0xFF, 0);
        f += note_attendue("SE:150105zz", "premiere", qint32(0x80000005u), qint32(0x80000008u));
        f += note_attendue("SE:150105", "seconde", 0xFF00, 0xFF);
        f[466] = 3;
        d.ecrit(k_notes, f);
        {
            Editeur n(l);
            QCOMPARE(n.Text1->toPlainText(), QStringLiteral("premiere"));
            QCOMPARE(n.fond(), qint32(0x80000005u));
            QCOMPARE(n.couleur_texte(), qint32(0x80000008u));
            QCOMPARE(n.Text1->palette().color(QPalette::Text), ecran::couleur(ecran::coul_texte_fenetre));
            QCOMPARE(l.ctx.num_note, 2);
            n.Text1->setPlainText(QString(410, u'x'));
            QCOMPARE(n.Text1->toPlainText(), QString(402, u'x')); // the box shows what is saved
            QTest::mouseClick(n.bt_ok, Qt::LeftButton);
            QCOMPARE(n.reponse(), QString(402, u'x')); // as stored, cut
        }
        const QByteArray apres = d.lit(k_notes);
        QCOMPARE(record(apres, 3),
                 note_attendue("SE:150105zz", QByteArray(402, 'x'), qint32(0x80000005u), qint32(0x80000008u)));
        QCOMPARE(record(apres, 4), record(f, 4));
        QCOMPARE(apres.size(), f.size());
    }

    // A note the host program wrote with bare line feeds, 402 bytes: left as
    // it is, Valider writes it back byte for byte; changed, it is stored with
    // CR LF, cut at 402 characters.
    void note_hote_inchangee_data()
    {
        QTest::addColumn<bool>("change");
        QTest::newRow("inchangee") << false;
        QTest::newRow("changee") << true;
    }
    void note_hote_inchangee()
    {
        QFETCH(bool, change);
        DossierTravail d;
        Livre l;
        const QByteArray hote = "  Commande\n" + QByteArray(379, 't') + QByteArray(8, '\n') + "Fin ";
        QCOMPARE(hote.size(), 402);
        QByteArray f(512, '\0');
        f += note_attendue("SE:150105", hote, 0xC0FFFF, qint32(0x80000008u));
        f[466] = 1;
        d.ecrit(k_notes, f);
        {
            Editeur n(l);
            QVERIFY(montre_active(n));
            QCOMPARE(n.Text1->toPlainText(), "Commande\n" + QString(379, u't') + QString(8, u'\n') + "Fin");
            if (change) {
                n.Text1->moveCursor(QTextCursor::End);
                QTest::keyClick(n.Text1, Qt::Key_Backspace);
            }
            QTest::mouseClick(n.bt_ok, Qt::LeftButton);
            QVERIFY(!n.isVisible());
        }
        const QByteArray ecrit = record(d.lit(k_notes), 2).mid(20, 402);
        if (!change)
            QCOMPARE(ecrit, hote);
        else
            QCOMPARE(ecrit, "Commande\r\n" + QByteArray(379, 't') + QByteArray("\r\n").repeated(6) + "\r");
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
        Livre l;
        QByteArray f(512, '\0');
        f += note_attendue("SE:150105", texte, 0xC0FFFF, qint32(0x80000008u));
        f[466] = 1;
        d.ecrit(k_notes, f);
        Editeur n(l);
        n.show();
        QVERIFY(QTest::qWaitForWindowExposed(&n));
        QTRY_VERIFY(n.Text1->verticalScrollBar()->maximum() > 0); // laid out, longer than the box
        QCoreApplication::processEvents();                        // whatever the layout queued has run
        QCOMPARE(n.Text1->verticalScrollBar()->value(), 0);
        const QTextCursor haut = n.Text1->cursorForPosition(QPoint(4, 4));
        QCOMPARE(haut.blockNumber(), 0);
        QCOMPARE(haut.positionInBlock() < 4, true);
    }

    void compte_plus_grand_que_le_fichier()
    {
        DossierTravail d;
        Livre l;
        QByteArray f(512, '\0');
        f[466] = 5; // five entries announced, none present
        d.ecrit(k_notes, f);
        Editeur n(l);
        QVERIFY(n.Text1->toPlainText().isEmpty());
        n.Text1->setPlainText(QStringLiteral("nouvelle"));
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        const QByteArray apres = d.lit(k_notes);
        QCOMPARE(entier_le(apres, 466), 6);
        QCOMPARE(record(apres, 7), note_attendue("SE:150105", "nouvelle", 0xC0FFFF, qint32(0x80000008u)));
    }

    // A full disk or an I/O error while the note is written: the salon is told,
    // the file keeps every byte, the editor stays open on what was typed; once
    // the disk is fine, Valider writes the note once.
    void ecritureEnEchec_data()
    {
        QTest::addColumn<bool>("existante");
        QTest::addColumn<int>("ecriture");
        QTest::addColumn<bool>("partielle");
        QTest::newRow("new note, count") << false << 1 << false;
        QTest::newRow("new note, entry") << false << 2 << false;
        QTest::newRow("new note, entry half written") << false << 2 << true;
        QTest::newRow("note rewritten") << true << 1 << false;
        QTest::newRow("note rewritten, half written") << true << 1 << true;
    }
    void ecritureEnEchec()
    {
        QFETCH(bool, existante);
        QFETCH(int, ecriture);
        QFETCH(bool, partielle);
        DossierTravail d;
        QByteArray f(512, '\0');
        f += note_attendue("SE:150112", "autre semaine", 0xFF, 0);
        if (existante)
            f += note_attendue("SE:150105", "ancienne", 0xC0FFFF, qint32(0x80000008u));
        f[466] = char(f.size() / 512 - 1);
        d.ecrit(k_notes, f);
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = k_notes;
        pannes->ecriture_en_echec = ecriture;
        pannes->ecriture_partielle = partielle;
        Livre l(fabrique_defaillante(pannes));
        l.messages->bouton = mini_97::reponse_annuler; // stays
        Editeur n(l);
        n.show();
        n.Text1->setPlainText(QStringLiteral("Commander"));
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        QCOMPARE(l.messages->textes,
                 QStringList{QStringLiteral("Le fichier «\u00A0qo_a0003.wdo\u00A0» ne peut pas être écrit\u00A0: "
                                            "No space left on device.\n\nQuitter sans enregistrer\u00A0?")});
        QCOMPARE(d.lit(k_notes), f);
        QVERIFY(n.isVisible());
        QCOMPARE(n.Text1->toPlainText(), QStringLiteral("Commander"));

        pannes->ecriture_en_echec = 0;
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        QVERIFY(!n.isVisible());
        const QByteArray apres = d.lit(k_notes);
        QCOMPARE(apres.size(), 3 * 512);
        QCOMPARE(entier_le(apres, 466), 2);
        QCOMPARE(apres.left(1024).mid(512), f.mid(512, 512));
        QCOMPARE(record(apres, 3), note_attendue("SE:150105", "Commander", 0xC0FFFF, qint32(0x80000008u)));
        QCOMPARE(l.messages->textes.size(), 1);
    }

    // A note file that cannot be read: the editor does not open (an empty box
    // would be saved over the note), says why every time, and answers nothing.
    void noteIllisible()
    {
        DossierTravail d;
        const QByteArray f = une_note(d);
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = k_notes;
        pannes->lecture_en_panne = true;
        Livre l(fabrique_defaillante(pannes));
        const QString refus = QStringLiteral("La note ne peut pas être ouverte. Le fichier «\u00A0qo_a0003.wdo\u00A0» "
                                             "ne peut pas être lu\u00A0: Input/output error.");
        {
            Editeur n(l);
            QVERIFY(!n.ouvrable());
        }
        QCOMPARE(saisnote::ouvre(l.ctx, nullptr, QStringLiteral("SE:150105"), {}), std::nullopt);
        QCOMPARE(l.messages->textes, (QStringList{refus, refus}));
        QCOMPARE(d.lit(k_notes), f);
    }

    // A folder that cannot be written: Valider and Effacer say why and change
    // nothing; the editor stays on the note until the salon chooses to leave,
    // and then answers the note as it stands.
    void dossierEnLectureSeule()
    {
        DossierTravail d;
        const QByteArray f = une_note(d);
        auto pannes = std::make_shared<Pannes>();
        pannes->lecture_seule = true;
        Livre l(fabrique_defaillante(pannes));
        const QString refus =
            QStringLiteral("Le fichier «\u00A0qo_a0003.wdo\u00A0» ne peut pas être écrit\u00A0: Permission denied."
                           "\n\nQuitter sans enregistrer\u00A0?");
        l.messages = repond_dans_l_ordre(
            l.ctx, {{mini_97::reponse_annuler, {}}, {mini_97::reponse_valider, {}}, {mini_97::reponse_annuler, {}}});
        Editeur n(l);
        n.show();
        QCOMPARE(n.Text1->toPlainText(), QStringLiteral("ancienne"));
        n.Text1->setPlainText(QStringLiteral("nouvelle"));
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        QVERIFY(n.isVisible());
        QCOMPARE(n.Text1->toPlainText(), QStringLiteral("nouvelle"));
        // Effacer, confirmed, cannot empty it either: the box shows the note again.
        QTest::mouseClick(n.bt_annul, Qt::LeftButton);
        QVERIFY(n.isVisible());
        QCOMPARE(n.Text1->toPlainText(), QStringLiteral("nouvelle"));
        QCOMPARE(l.messages->textes,
                 QStringList({refus, QStringLiteral("Confirmez l'annulation de cette note ?"), refus}));
        QCOMPARE(d.lit(k_notes), f);
        // Leaving without saving.
        QTest::mouseClick(n.bt_ok, Qt::LeftButton);
        QVERIFY(!n.isVisible());
        QCOMPARE(n.reponse(), QStringLiteral("ancienne").leftJustified(402));
        QCOMPARE(d.lit(k_notes), f);
    }
};

QTEST_MAIN(TestSaisnote)
#include "tst_saisnote.moc"
