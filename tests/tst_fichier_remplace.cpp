#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "book/pemro1.h"
#include "book/vue_jour.h"
#include "clients/cclifa.h"
#include "clients/core/liste_clients.h"
#include "clients/lit_cli.h"
#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "entry/pemoutils.h"
#include "hote_support.h"
#include "livre_support.h"
#include "rendez_vous_support.h"
#include "shared/core/chemins.h"
#include "shared/core/enreg.h"
#include "shared/core/texte.h"

// Another program (a backup tool, a synced folder) replaces a file of the book
// by renaming a new one over its name while a window is open on it: what the
// salon then saves goes into the file now in the folder, after what that file
// holds, and a record it writes back is compared with the new file's.
namespace {

const QDate k_jour(2026, 3, 10); // a Tuesday
const QString k_rv1 = QStringLiteral("qo_r0001.wdo");
const QString k_clients = QStringLiteral("W_CAI038.WDO");

void clic(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Clients 1 to n, numbered in their code.
QList<Enreg> clients(int n)
{
    QList<Enreg> l;
    for (int k = 1; k <= n; ++k) {
        l << client(k == 1 ? QStringLiteral("Clients Divers") : QStringLiteral("Cliente %1").arg(k),
                    QStringLiteral("+33 6 00 00 00 %1").arg(k, 2, 10, QLatin1Char('0')));
        l.last().setTexte(fiche_client::cli_code, QString::number(k).rightJustified(4, u'0'));
    }
    return l;
}

QList<QString> textes_du_jour(const ContexteLivre &ctx)
{
    QList<QString> t;
    for (const RendezVous &rv : ctx.tab_rv_jour)
        t << rv.texte.trimmed();
    return t;
}

} // namespace

class TestFichierRemplace : public QObject
{
    Q_OBJECT

private slots:
    // The day open, the host renames in a file holding one more appointment
    // and a changed text while the salon books or changes an appointment.
    // The booking follows the host's entries, without a question; a change
    // to the appointment whose text the host changed too is asked about, then
    // written over the host's record in the new file, or left out. The day
    // then shows the new file.
    void jour_ouvert_data()
    {
        QTest::addColumn<bool>("nouveau");
        QTest::addColumn<int>("bouton");
        QTest::newRow("booking") << true << k_valider;
        QTest::newRow("appointment open, valider") << false << k_valider;
        QTest::newRow("appointment open, annuler") << false << k_annuler;
    }
    void jour_ouvert()
    {
        QFETCH(bool, nouveau);
        QFETCH(int, bouton);
        DossierTravail d;
        prepare_agenda(d);
        Enreg frange = rendez_vous(cle_jour(k_jour) + QStringLiteral(":09H00:09H45"), QStringLiteral("Frange"));
        d.ecrit(k_rv1, avec_compte({frange}, 1, fiche_rv::rv_nombre, 512));
        pemro1 w;
        ContexteLivre &ctx = w.contexte();
        const auto messages = capture_messages(ctx);
        messages->bouton = bouton;
        ctx.date_courante = QDateTime(k_jour, QTime(9, 0));
        QVERIFY(w.chargement());
        QCOMPARE(textes_du_jour(ctx), QList<QString>{QStringLiteral("Frange")});

        frange.setTexte(fiche_rv::rv_texte, QStringLiteral("Frange\r\nsoin"));
        frange.setEntier(fiche_rv::rv_long1, 99);
        const Enreg balayage =
            rendez_vous(cle_jour(k_jour) + QStringLiteral(":14H00:14H45"), QStringLiteral("Balayage"));
        const QByteArray chez_hote = avec_compte({frange, balayage}, 2, fiche_rv::rv_nombre, 512);
        const QString saisi = nouveau ? QStringLiteral("Coupe Zoé") : QStringLiteral("Frange courte");
        sur_modale(QStringLiteral("detarv"), [&d, &chez_hote, &saisi](QWidget *m) {
            auto *rv = static_cast<detarv *>(m);
            rv->Text1->setPlainText(saisi);
            d.remplace(k_rv1, chez_hote);
            clic(rv->bt_valid);
        });
        if (nouveau)
            QTest::mousePress(w.pageg(0), Qt::LeftButton, {}, QPoint(200, 334)); // 8 o'clock
        else
            clic(w.jour()->lrv(1));
        const QByteArray f = d.lit(k_rv1);
        if (nouveau) {
            QCOMPARE(messages->textes, QStringList());
            QCOMPARE(f.size(), 4 * 512);
            QCOMPARE(entier_le(f, 466), 3);
            QCOMPARE(f.left(466), chez_hote.left(466));
            QCOMPARE(f.mid(470, 2 * 512 + 42), chez_hote.mid(470));
            QCOMPARE(enreg(f, 4).left(33), cle_jour(k_jour).toLatin1() + ":08H00:09H00  Coupe Zo\xE9    ");
            QCOMPARE(textes_du_jour(ctx), (QList<QString>{QStringLiteral("Frange\r\nsoin"), QStringLiteral("Balayage"),
                                                          QStringLiteral("Coupe Zoé")}));
            return;
        }
        QCOMPARE(messages->textes.size(), 1);
        if (bouton == k_annuler) {
            QCOMPARE(f, chez_hote);
            QCOMPARE(textes_du_jour(ctx),
                     (QList<QString>{QStringLiteral("Frange\r\nsoin"), QStringLiteral("Balayage")}));
            return;
        }
        frange.setTexte(fiche_rv::rv_texte, saisi);
        frange.setEntier(fiche_rv::rv_jour_an, 3 * 31 + 10);
        QCOMPARE(f, avec_compte({frange, balayage}, 2, fiche_rv::rv_nombre, 512));
        QCOMPARE(textes_du_jour(ctx), (QList<QString>{saisi, QStringLiteral("Balayage")}));
    }

    // A new client made from the appointment window after the host renamed in
    // a client file holding its own client 10: the new one is client 11 of
    // that file, and its card names it without touching the host's.
    void nouveau_client()
    {
        DossierTravail d;
        d.ecrit(k_clients, avec_compte(clients(9), 9, fiche_client::cli_nombre, fiche_client::longueur));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        fenetres::remplace<lit_cli>(
            ctx, [](ContexteLivre &, QWidget *, lit_cli::Creation) { return liste_clients::reponse_creation; });
        detarv w(ctx);
        w.show();

        const QByteArray chez_hote = avec_compte(clients(10), 10, fiche_client::cli_nombre, fiche_client::longueur);
        d.remplace(k_clients, chez_hote);
        int carte = 0;
        sur_modale(QStringLiteral("cclifa"), [&ctx, &carte](QWidget *m) {
            carte = ctx.num_client;
            auto *nom = m->findChild<QLineEdit *>(QStringLiteral("Text1"));
            nom->setText(QStringLiteral("Zoé Martin"));
            clic(m->findChild<QPushButton *>(QStringLiteral("picture4")));
        });
        clic(w.Image1);
        QCOMPARE(carte, 11);
        QCOMPARE(messages->textes, QStringList());
        const QByteArray f = d.lit(k_clients);
        QCOMPARE(f.size(), 12 * 1024);
        QCOMPARE(entier_le(f, fiche_client::cli_nombre.offset), 11);
        QCOMPARE(f.mid(1024, 10 * 1024), chez_hote.mid(1024)); // the host's clients, its client 10 too
        const Enreg onze(fiche_client::longueur, enreg(f, 12, 1024));
        QCOMPARE(onze.texte(fiche_client::cli_code).trimmed(), QStringLiteral("0011"));
        QCOMPARE(onze.texte(fiche_client::cli_nom).trimmed(), QStringLiteral("Zoé Martin"));
    }

    // The card of the appointment's client open while the host renames in a
    // client file where that client's telephone changed too: Valider asks,
    // then writes the salon's telephone into the new file, or leaves the new
    // file whole.
    void carte_data() { deux_reponses(); }
    void carte()
    {
        QFETCH(int, bouton);
        DossierTravail d;
        QList<Enreg> liste = clients(3);
        d.ecrit(k_clients, avec_compte(liste, 3, fiche_client::cli_nombre, fiche_client::longueur));
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        messages->bouton = bouton;
        prepare_rv(ctx, 9);
        fenetres::remplace<lit_cli>(ctx, [](ContexteLivre &, QWidget *, lit_cli::Creation) {
            return texte::cadre_texte(QStringLiteral("Cliente 3"), 80) + QStringLiteral(":3");
        });
        detarv w(ctx);
        w.show();
        clic(w.Image1);

        liste[2].setTexte(fiche_client::cli_tel, QStringLiteral("07 12 34 56 78"));
        liste << client(QStringLiteral("Inès Roux"), QStringLiteral("+33 6 44 44 44 44"));
        const QByteArray chez_hote = avec_compte(liste, 4, fiche_client::cli_nombre, fiche_client::longueur);
        sur_modale(QStringLiteral("cclifa"), [&d, &chez_hote](QWidget *m) {
            auto *tel = m->findChild<QLineEdit *>(QStringLiteral("Text7"));
            tel->setText(QStringLiteral("06 99 88 77 66"));
            d.remplace(k_clients, chez_hote);
            clic(m->findChild<QPushButton *>(QStringLiteral("picture4")));
        });
        clic(w.Image2);
        QCOMPARE(messages->textes.size(), 1);
        if (bouton == k_annuler) {
            QCOMPARE(d.lit(k_clients), chez_hote);
            return;
        }
        liste[2].setTexte(fiche_client::cli_tel, QStringLiteral("0699887766")); // as a number is stored
        QCOMPARE(d.lit(k_clients), avec_compte(liste, 4, fiche_client::cli_nombre, fiche_client::longueur));
    }

    // The settings window open while the SMS module renames in a new settings
    // file: ticking reminders on is written into that file, whose other records
    // stay as the module wrote them.
    void rappels_sms()
    {
        DossierTravail d;
        ContexteLivre ctx;
        QDir().mkpath(dossier_sms());
        QVERIFY(sms::ouvre_fichiers(ctx).ok());
        const QString nom = QStringLiteral("trelvo/") + sms::k_reglages;
        pemoutils w(ctx);
        QVERIFY(!w.Check1->isChecked());

        QByteArray chez_module = d.lit(nom);
        chez_module.replace(0, 20, QByteArray("#INIT#01-02-2026    "));
        chez_module.replace(4 * 20, 20, QByteArray("90                  "));
        d.remplace(nom, chez_module);
        QTest::mouseClick(w.Check1, Qt::LeftButton, {}, QPoint(8, w.Check1->height() / 2)); // its box
        QVERIFY(w.Check1->isChecked());
        clic(w.command1);
        QByteArray attendu = chez_module;
        attendu.replace(1099 * 20, 20, QByteArray("1   0               ")); // the lead time untouched
        QCOMPARE(d.lit(nom), attendu);
    }
};

QTEST_MAIN(TestFichierRemplace)
#include "tst_fichier_remplace.moc"
