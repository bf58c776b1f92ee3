#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "entry/core/sauve_rv.h"
#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "entry/verifsmss.h"
#include "livre_support.h"
#include "modales_sms.h"
#include "rendez_vous_support.h"

// The reminder of an appointment that is reopened, changed or deleted, read
// byte for byte in the queue: the number it was queued with comes back whole,
// with or without a client, and a message that several appointments hold by
// one key stays queued while any of them holds it.
namespace {

const QDate k_jour(2015, 12, 14); // a Monday
const QString k_modele = QStringLiteral("Rappel RDV le #DAT# a #HEU#");

QString file()
{
    return QStringLiteral("trelvo/") + sms::k_file;
}

// An appointment of a staff member's file, with its reminder key.
struct Rv {
    QString cle; // the key, "151214:10H30:11H30"; dashes or blanks for a deleted or a moved one
    QString texte;
    int client = 0;
    QString cle_sms;
};

void ecrit_rvs(DossierTravail &d, int collab, const QList<Rv> &rvs)
{
    using namespace fiche_rv;
    Enreg tete(longueur);
    tete.setEntier(rv_nombre, int(rvs.size()));
    QByteArray octets = tete.octets();
    for (const Rv &r : rvs) {
        Enreg e = vierge();
        e.setTexte(rv_cle, r.cle);
        e.setTexte(rv_texte, r.texte);
        e.setEntier(rv_duree, 60);
        e.setEntier(rv_cadre, 1);
        e.setEntier(rv_client, r.client);
        e.setTexte(rv_cle_sms, r.cle_sms);
        octets += e.octets();
    }
    d.ecrit(nom_fichier_collab(QStringLiteral("qo_r"), collab), octets);
}

// Two clients: Mme Leroy, whose card has no telephone, and Mme Roux, whose
// card has another number than the one typed for her reminders.
void ecrit_clients(DossierTravail &d)
{
    using namespace fiche_client;
    Enreg tete(longueur);
    tete.setEntier(cli_nombre, 2);
    Enreg leroy(longueur);
    leroy.setTexte(cli_nom, QStringLiteral("Mme Leroy"));
    Enreg roux(longueur);
    roux.setTexte(cli_nom, QStringLiteral("Mme Roux"));
    roux.setTexte(cli_tel, QStringLiteral("05 56 00 11 22"));
    d.ecrit(QStringLiteral("W_CAI038.WDO"), tete.octets() + leroy.octets() + roux.octets());
}

// The SMS folder, reminders the day before, 120 minutes ahead.
void prepare_sms(ContexteLivre &ctx)
{
    QDir().mkpath(dossier_sms());
    QVERIFY(ouvre_sms(ctx));
    QVERIFY(ecrit_reglages_sms(ctx, true, k_modele));
}

// The reminder of an appointment of the 14th at 10:30, queued as the window
// queues it.
void met_en_file(ContexteLivre &ctx, const QString &mobile, const QString &cle)
{
    const reglages::ParamSms p = reglages::lit_param_sms(reglages::valeur_param_sms(true, 1, QStringLiteral("120")));
    const sms::Rappel r{k_jour, QStringLiteral("10"), QStringLiteral("30"), mobile, cle};
    QVERIFY(ajoute_sms(ctx, sms::ligne_rappel(r, p, k_modele.leftJustified(200), {})).ok());
}


// The messages of the queue still to go out.
QList<QByteArray> en_file(const QByteArray &f)
{
    QList<QByteArray> l;
    for (qsizetype o = 512; o + 512 <= f.size(); o += 512)
        if (!f.mid(o, 512).startsWith("**"))
            l << f.mid(o, 512);
    return l;
}

const QString k_sans = QString(20, u' ');

} // namespace

class TestRappelTenu : public QObject
{
    Q_OBJECT

private slots:
    // Booked with a number as salons type it, reopened and validated without a
    // change: the window shows the whole number its reminder was queued with,
    // the key stays, and one reminder only is left to go out, the one queued
    // at the booking (the new one, at the same minute, comes marked). Without
    // a queued line, the client's telephone, or the number the key keeps.
    void reouverture_data()
    {
        QTest::addColumn<QString>("mobile"); // as typed at the booking
        QTest::addColumn<int>("client");
        QTest::addColumn<bool>("queued");    // its reminder is queued
        QTest::addColumn<QString>("montre"); // the number the window shows
        const QString blancs = QStringLiteral("06 12 34 56 78");
        QTest::newRow("blanks, no client") << blancs << 0 << true << blancs;
        QTest::newRow("dots, no client") << QStringLiteral("06.12.34.56.78") << 0 << true << "06.12.34.56.78";
        QTest::newRow("+33, no client") << QStringLiteral("+33612345678") << 0 << true << "+33612345678";
        QTest::newRow("10 digits, no client") << QStringLiteral("0612345678") << 0 << true << "0612345678";
        QTest::newRow("client without telephone") << blancs << 1 << true << blancs;
        QTest::newRow("client with another number") << QStringLiteral("+33612345678") << 2 << true << "+33612345678";
        QTest::newRow("nothing queued, no client") << blancs << 0 << false << "06 12 34 5";
        QTest::newRow("nothing queued, client with a number") << blancs << 2 << false << "0556001122";
        QTest::newRow("nothing queued, client without telephone") << blancs << 1 << false << "";
    }
    void reouverture()
    {
        QFETCH(QString, mobile);
        QFETCH(int, client);
        QFETCH(bool, queued);
        QFETCH(QString, montre);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_agenda(d);
        ecrit_clients(d);
        const QString cle = rv_fichier::cle_sms(mobile, k_jour, QStringLiteral("10"), QStringLiteral("30"));
        ecrit_rvs(d, 1, {{QStringLiteral("151214:10H30:11H30"), QStringLiteral("Coupe"), client, cle}});
        charge_contexte(ctx, 1, k_jour);
        prepare_sms(ctx);
        if (queued)
            met_en_file(ctx, mobile, cle);
        met_en_file(ctx, QStringLiteral("0655555555"), QStringLiteral("06555555551512141030"));
        const QByteArray avant = d.lit(file());
        ctx.num_rv = 1;

        Modales m;
        fenetres::ouvre<detarv>(ctx, nullptr);
        QVERIFY(m.valide);
        QCOMPARE(m.mobile, montre);
        QCOMPARE(messages->textes, QStringList());
        if (!queued)
            return;
        QCOMPARE(m.lignes, QStringLiteral("1v 3x"));
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")).mid(512 + fiche_rv::rv_cle_sms.offset, 20), cle.toLatin1());
        const QByteArray f = d.lit(file());
        QCOMPARE(f.size(), 4 * 512);
        QCOMPARE(f.left(3 * 512).mid(512), avant.mid(512)); // the reminder and the other number's, as they were
        const QList<QByteArray> restent = en_file(f);
        QCOMPARE(restent.size(), 2);
        QCOMPARE(restent.at(0).mid(19, 15), mobile.toLatin1().leftJustified(15, ' '));
        QCOMPARE(restent.at(0).left(12), QByteArray("201512130830"));
    }

    // Mother and daughter booked at the same minute with one number, with two
    // staff members: one key, one message. Whatever is done to the daughter's
    // appointment (number erased, start moved, deleted), the mother's reminder
    // stays queued and the manager does not mark it; once the mother's
    // appointment is deleted or moved away, the daughter's change cancels it.
    void cleTenueAilleurs_data()
    {
        QTest::addColumn<QString>("mere");   // the key of the mother's appointment
        QTest::addColumn<QString>("action"); // what is done to the daughter's
        QTest::addColumn<bool>("annule");    // message 1 cancelled
        QTest::addColumn<QString>("lignes"); // the manager's rows
        const QString mere = QStringLiteral("151214:10H30:11H30");
        const QString effacee = QStringLiteral("----------");
        for (const QString &action : {QStringLiteral("erase"), QStringLiteral("move"), QStringLiteral("delete")}) {
            const QString lignes = action == QStringLiteral("move") ? QStringLiteral("1v 3v") : QStringLiteral("-");
            QTest::addRow("%s, mother holds the key", qPrintable(action)) << mere << action << false << lignes;
            QTest::addRow("%s, mother deleted", qPrintable(action))
                << effacee << action << true
                << (action == QStringLiteral("move") ? QStringLiteral("1x 3v") : QStringLiteral("-"));
        }
        QTest::newRow("move, mother moved away") << k_sans << "move" << true << "1x 3v";
    }
    void cleTenueAilleurs()
    {
        QFETCH(QString, mere);
        QFETCH(QString, action);
        QFETCH(bool, annule);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_agenda(d);
        const QString cle = QStringLiteral("06112233441512141030");
        ecrit_rvs(d, 1, {{mere, QStringLiteral("Mme Durand"), 0, cle}});
        ecrit_rvs(d, 3,
                  {{QStringLiteral("151214:09H00:09H30"), QStringLiteral("Léa Durand"), 0,
                    QStringLiteral("06112233441512140900")},
                   {QStringLiteral("151214:10H30:11H30"), QStringLiteral("Léa Durand"), 0, cle}});
        charge_contexte(ctx, 3, k_jour);
        prepare_sms(ctx);
        met_en_file(ctx, QStringLiteral("0611223344"), cle);
        met_en_file(ctx, QStringLiteral("0655555555"), QStringLiteral("06555555551512141030"));
        const QByteArray avant = d.lit(file());
        ctx.num_rv = 2;

        if (action == QStringLiteral("delete")) {
            detarv w(ctx);
            w.show();
            QTest::mouseClick(w.bt_annul, Qt::LeftButton); // confirmed
            QVERIFY(!w.isVisible());
            QCOMPARE(messages->textes, QStringList{QStringLiteral("Confirmez l'effacement du rendez-vous ?")});
        } else {
            Modales m;
            if (action == QStringLiteral("move"))
                m.change = [](detarv &w) { QTest::mouseClick(w.sminu[9], Qt::LeftButton); }; // 10:45
            else
                m.change = [](detarv &w) {
                    w.Text2->selectAll();
                    QTest::keyClick(w.Text2, Qt::Key_Backspace);
                };
            fenetres::ouvre<detarv>(ctx, nullptr);
            QVERIFY(m.valide);
            QTEST(m.lignes, "lignes");
            QCOMPARE(messages->textes, QStringList());
        }
        const QByteArray f = d.lit(file());
        QCOMPARE(f.mid(1024, 512), avant.mid(1024, 512)); // the other number's
        if (annule)
            QVERIFY(f.mid(512, 512).startsWith("** "));
        else
            QCOMPARE(f.mid(512, 512), avant.mid(512, 512));
        QCOMPARE(f.size(), action == QStringLiteral("move") ? 4 * 512 : 3 * 512);
    }

    // A staff member's file that cannot be read: nobody can say whether
    // another appointment holds the key, so nothing is cancelled and the
    // salon is told before the save, which it may make all the same.
    void fichierIllisible()
    {
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = QStringLiteral("qo_r0002");
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        prepare_agenda(d);
        const QString cle = QStringLiteral("06112233441512141030");
        ecrit_rvs(d, 1, {{QStringLiteral("151214:10H30:11H30"), QStringLiteral("Mme Durand"), 0, cle}});
        ecrit_rvs(d, 2, {});
        charge_contexte(ctx, 1, k_jour);
        prepare_sms(ctx);
        met_en_file(ctx, QStringLiteral("0611223344"), cle);
        const QByteArray avant = d.lit(file());
        ctx.num_rv = 1;
        pannes->lecture_en_panne = true;
        detarv w(ctx);
        w.show();
        w.Text2->selectAll();
        QTest::keyClick(w.Text2, Qt::Key_Backspace);
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(messages->textes.size(), 1);
        QVERIFY(messages->textes.at(0).startsWith(
            QStringLiteral("Le fichier «\u00A0qo_r0002.wdo\u00A0» ne peut pas être lu")));
        QVERIFY(messages->textes.at(0).endsWith(QStringLiteral(
            "Le rappel SMS du rendez-vous du 14/12/2015 à 10:30, déjà en file, ne peut pas être annulé\u00A0: "
            "il partira quand même.\n\nEnregistrer le rendez-vous quand même\u00A0?")));
        QCOMPARE(d.lit(file()), avant);
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")).mid(512 + fiche_rv::rv_cle_sms.offset, 20), k_sans.toLatin1());
    }

    // Without the SMS folder, a deleted appointment's reminder cannot be
    // cancelled: the salon is told it may still go out.
    void effacementSansDossier()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_agenda(d);
        ecrit_rvs(d, 1,
                  {{QStringLiteral("151214:10H30:11H30"), QStringLiteral("Mme Durand"), 0,
                    QStringLiteral("06112233441512141030")}});
        charge_contexte(ctx, 1, k_jour);
        QVERIFY(!ouvre_sms(ctx));
        ctx.num_rv = 1;
        detarv w(ctx);
        w.show();
        QTest::mouseClick(w.bt_annul, Qt::LeftButton); // confirmed
        QVERIFY(!w.isVisible());
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")).mid(512, 10), QByteArray("----------"));
        QCOMPARE(
            messages->textes,
            (QStringList{QStringLiteral("Confirmez l'effacement du rendez-vous ?"),
                         QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être ouvert\u00A0: dossier absent."
                                        "\n\nLe rappel SMS du rendez-vous du 14/12/2015 à 10:30 ne peut pas être "
                                        "annulé\u00A0: s'il est en file, il partira quand même.")
                             .arg(dossier_sms())}));
        QVERIFY(!d.existe(QStringLiteral("trelvo")));
    }
};

QTEST_MAIN(TestRappelTenu)
#include "tst_rappel_tenu.moc"
