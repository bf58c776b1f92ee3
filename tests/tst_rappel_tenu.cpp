#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "entry/core/mobile.h"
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

// The salon's staff list and SMS folder, the book open on staff member 1's 14th.
void ouvre_jour_sms(DossierTravail &d, ContexteLivre &ctx)
{
    prepare_agenda(d);
    charge_contexte(ctx, 1, k_jour);
    prepare_sms(ctx);
}

// The reminder of an appointment of the 14th at 10:30, queued as the window
// queues it.
void met_en_file(ContexteLivre &ctx, const QString &mobile, const QString &cle)
{
    const reglages::ParamSms p = reglages::lit_param_sms(reglages::valeur_param_sms(true, 1, QStringLiteral("120")));
    const sms::Rappel r{k_jour, QStringLiteral("10"), QStringLiteral("30"), mobile, cle};
    QVERIFY(ajoute_sms(ctx, sms::ligne_rappel(r, p, k_modele.leftJustified(200), {})).ok());
}

// A new appointment of staff member `collab` at 10:30 on the 14th, its text and
// mobile number typed, validated; the SMS manager's rows.
QString reserve(ContexteLivre &ctx, int collab, const QString &texte, const QString &mobile)
{
    ctx.num_collab = collab;
    if (!ctx.ouvre_rv().ok())
        return QStringLiteral("?");
    ctx.num_rv = 0;
    ctx.heure_clic = 10;
    Modales m;
    m.change = [&](detarv &w) {
        w.Text1->setPlainText(texte);
        w.Combo2->setCurrentIndex(6);
        w.Text2->setFocus();
        QTest::keyClicks(w.Text2, mobile);
    };
    fenetres::ouvre<detarv>(ctx, nullptr);
    return m.lignes;
}

// Appointment 1 of staff member `collab` opened, changed, validated: the
// number it showed and the SMS manager's rows.
QString rouvre(ContexteLivre &ctx, int collab, std::function<void(detarv &)> change)
{
    ctx.num_collab = collab;
    if (!ctx.ouvre_rv().ok())
        return QStringLiteral("?");
    ctx.num_rv = 1;
    Modales m;
    m.change = std::move(change);
    fenetres::ouvre<detarv>(ctx, nullptr);
    return m.mobile + u' ' + m.lignes;
}

// Appointment 1 of staff member `collab` deleted in its window (the question
// answered as the messages say); false when the window did not close.
bool efface(ContexteLivre &ctx, int collab)
{
    ctx.num_collab = collab;
    if (!ctx.ouvre_rv().ok())
        return false;
    ctx.num_rv = 1;
    detarv w(ctx);
    w.show();
    QTest::mouseClick(w.bt_annul, Qt::LeftButton);
    return !w.isVisible();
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

// The key and the number of each message still to go out.
QStringList cles_en_file(const DossierTravail &d)
{
    QStringList l;
    for (const QByteArray &m : en_file(d.lit(file())))
        l << QString::fromLatin1(m.mid(49, 20) + ' ' + m.mid(19, 15)).trimmed();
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
    // as the reminders store it, and one reminder only is left to go out.
    // Typed as 10 digits, the key stays and the reminder queued at the booking
    // goes (the new one, at the same minute, comes marked); typed otherwise,
    // the key is made from the stored number and the new reminder goes in
    // place of the old one. Without a queued line, the client's telephone, or
    // the number the key keeps. Two lines under one key (numbers that began
    // alike, keyed by their first 10 characters): the latest number.
    void reouverture_data()
    {
        QTest::addColumn<QString>("avant");  // a number queued earlier under the same key
        QTest::addColumn<QString>("mobile"); // as typed at the booking
        QTest::addColumn<int>("client");
        QTest::addColumn<bool>("queued");         // its reminder is queued
        QTest::addColumn<QString>("montre");      // the number the window shows
        QTest::addColumn<QString>("lignes");      // the manager's rows
        QTest::addColumn<QStringList>("restent"); // the numbers of the messages left to go out, in queue order
        const QString blancs = QStringLiteral("06 12 34 56 78");
        const QString numero = QStringLiteral("0612345678");
        const QString autre = QStringLiteral("0655555555");
        const QStringList remplace{autre, numero};
        QTest::newRow("10 digits, no client")
            << "" << numero << 0 << true << numero << "1v 3x" << QStringList{numero, autre};
        QTest::newRow("blanks, no client") << "" << blancs << 0 << true << numero << "1x 3v" << remplace;
        QTest::newRow("dots, no client") << ""
                                         << "06.12.34.56.78" << 0 << true << numero << "1x 3v" << remplace;
        QTest::newRow("+33, no client") << ""
                                        << "+33612345678" << 0 << true << numero << "1x 3v" << remplace;
        QTest::newRow("client without telephone") << "" << blancs << 1 << true << numero << "1x 3v" << remplace;
        QTest::newRow("client with another number") << ""
                                                    << "+33612345678" << 2 << true << numero << "1x 3v" << remplace;
        QTest::newRow("nothing queued, no client") << "" << blancs << 0 << false << "0612345"
                                                   << "" << QStringList{};
        QTest::newRow("nothing queued, client with a number") << "" << blancs << 2 << false << "0556001122"
                                                              << "" << QStringList{};
        QTest::newRow("nothing queued, client without telephone") << "" << blancs << 1 << false << ""
                                                                  << "" << QStringList{};
        QTest::newRow("two lines under one key") << blancs << "06 12 34 59 99" << 0 << true << "0612345999"
                                                 << "2x 4v" << QStringList{blancs, autre, QStringLiteral("0612345999")};
    }
    void reouverture()
    {
        QFETCH(QString, avant);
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
        if (!avant.isEmpty())
            met_en_file(ctx, avant, cle);
        if (queued)
            met_en_file(ctx, mobile, cle);
        met_en_file(ctx, QStringLiteral("0655555555"), QStringLiteral("06555555551512141030"));
        ctx.num_rv = 1;

        Modales m;
        // The key keeps only the first 10 characters of a number typed with
        // blanks: without the line that held it whole, what it shows is no
        // number, and would be refused at Valider: the salon erases it.
        if (!mobile::valable(montre))
            m.change = [](detarv &w) { w.Text2->clear(); };
        fenetres::ouvre<detarv>(ctx, nullptr);
        QVERIFY(m.valide);
        QCOMPARE(m.mobile, montre);
        QCOMPARE(messages->textes, QStringList());
        if (!queued)
            return;
        QTEST(m.lignes, "lignes");
        const QString stockee = rv_fichier::cle_sms(montre, k_jour, QStringLiteral("10"), QStringLiteral("30"));
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")).mid(512 + fiche_rv::rv_cle_sms.offset, 20), stockee.toLatin1());
        QStringList restent;
        for (const QByteArray &l : en_file(d.lit(file()))) {
            restent << QString::fromLatin1(l.mid(19, 15)).trimmed();
            QCOMPARE(l.left(12), QByteArray("201512130830"));
        }
        QTEST(restent, "restent");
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

    // Two clients whose numbers begin alike, booked at the same minute with
    // two staff members: each reminder is its own through the booking, the
    // reopening, a move and a deletion.
    void numerosVoisins()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        ouvre_jour_sms(d, ctx);
        const QString alice = QStringLiteral("06 12 34 56 78");
        const QString bruno = QStringLiteral("06 12 34 59 99");
        QCOMPARE(reserve(ctx, 1, QStringLiteral("Alice"), alice), QStringLiteral("1v"));
        QCOMPARE(reserve(ctx, 2, QStringLiteral("Bruno"), bruno), QStringLiteral("2v"));
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")).mid(512 + fiche_rv::rv_cle_sms.offset, 20),
                 QByteArray("06123456781512141030"));
        QCOMPARE(d.lit(QStringLiteral("qo_r0002.wdo")).mid(512 + fiche_rv::rv_cle_sms.offset, 20),
                 QByteArray("06123459991512141030"));

        // Reopened, Bruno's appointment shows his number; validated as it is,
        // its new message comes marked beside his first one only.
        QCOMPARE(rouvre(ctx, 2, {}), QStringLiteral("0612345999 2v 3x"));
        // Moved to 10:45: his 10:30 message comes marked, Alice's stays.
        QCOMPARE(rouvre(ctx, 2, [](detarv &w) { QTest::mouseClick(w.sminu[9], Qt::LeftButton); }),
                 QStringLiteral("0612345999 2x 4v"));
        // Alice's appointment deleted: her message is cancelled, Bruno's stays.
        QVERIFY(efface(ctx, 1));
        QCOMPARE(messages->textes, QStringList{QStringLiteral("Confirmez l'effacement du rendez-vous ?")});
        QCOMPARE(cles_en_file(d), QStringList{QStringLiteral("06123459991512141045 0612345999")});
    }

    // A family booked at the same minute with one phone, its number typed two
    // ways: one key, and one reminder (the second, at the same minute, comes
    // marked); deleting one appointment leaves the other's reminder queued.
    void famille()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        ouvre_jour_sms(d, ctx);
        QCOMPARE(reserve(ctx, 1, QStringLiteral("Mme Morel"), QStringLiteral("06 98 76 54 32")), QStringLiteral("1v"));
        QCOMPARE(reserve(ctx, 2, QStringLiteral("Léo Morel"), QStringLiteral("0698765432")), QStringLiteral("1v 2x"));
        QVERIFY(efface(ctx, 2));
        QCOMPARE(messages->textes, QStringList{QStringLiteral("Confirmez l'effacement du rendez-vous ?")});
        QCOMPARE(cles_en_file(d), QStringList{QStringLiteral("06987654321512141030 0698765432")});
    }

    // A staff member's file that cannot be read: nobody can say whether
    // another appointment holds the key, so nothing is cancelled and the
    // salon is told before the save, which it may make all the same. With no
    // message queued under the key, the files are not read: nothing to say.
    void fichierIllisible_data()
    {
        QTest::addColumn<bool>("queued");
        QTest::newRow("reminder queued") << true;
        QTest::newRow("nothing queued") << false;
    }
    void fichierIllisible()
    {
        QFETCH(bool, queued);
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
        if (queued)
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
        QCOMPARE(d.lit(file()), avant);
        QCOMPARE(messages->textes.size(), queued ? 1 : 0);
        if (!queued)
            return;
        QVERIFY(messages->textes.at(0).startsWith(
            QStringLiteral("Le fichier «\u00A0qo_r0002.wdo\u00A0» ne peut pas être lu")));
        QVERIFY(messages->textes.at(0).endsWith(QStringLiteral(
            "Le rappel SMS du rendez-vous du 14/12/2015 à 10:30, déjà en file, ne peut pas être annulé\u00A0: "
            "il partira quand même.\n\nEnregistrer le rendez-vous quand même\u00A0?")));
        QCOMPARE(d.lit(file()), avant);
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")).mid(512 + fiche_rv::rv_cle_sms.offset, 20), k_sans.toLatin1());
    }

    // A deleted appointment's reminder without the SMS folder: a book that
    // never saw the folder queued nothing and says nothing of reminders; when
    // the folder was there and is gone, the salon is told the reminder may
    // still go out.
    void effacementSansDossier_data()
    {
        QTest::addColumn<bool>("vu"); // the folder was there at the load
        QTest::newRow("never there") << false;
        QTest::newRow("gone") << true;
    }
    void effacementSansDossier()
    {
        QFETCH(bool, vu);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_agenda(d);
        ecrit_rvs(d, 1,
                  {{QStringLiteral("151214:10H30:11H30"), QStringLiteral("Mme Durand"), 0,
                    QStringLiteral("06112233441512141030")}});
        charge_contexte(ctx, 1, k_jour);
        if (vu) {
            prepare_sms(ctx);
            QVERIFY(QDir(d.chemin(QStringLiteral("trelvo"))).removeRecursively());
        } else {
            QVERIFY(!ouvre_sms(ctx));
        }
        ctx.num_rv = 1;
        detarv w(ctx);
        w.show();
        QTest::mouseClick(w.bt_annul, Qt::LeftButton); // confirmed
        QVERIFY(!w.isVisible());
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")).mid(512, 10), QByteArray("----------"));
        QStringList dits;
        if (vu) // the queue read at the opening, for the number
            dits << QStringLiteral("Le fichier «\u00A0%1wmesanev.wdo\u00A0» ne peut pas être ouvert\u00A0: son dossier "
                                   "n'existe plus.")
                        .arg(dossier_sms());
        dits << QStringLiteral("Confirmez l'effacement du rendez-vous ?");
        if (vu)
            dits << QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être ouvert\u00A0: dossier absent."
                                   "\n\nLe rappel SMS du rendez-vous du 14/12/2015 à 10:30 ne peut pas être "
                                   "annulé\u00A0: s'il est en file, il partira quand même.")
                        .arg(dossier_sms());
        QCOMPARE(messages->textes, dits);
        QVERIFY(!d.existe(QStringLiteral("trelvo")));
    }
};

QTEST_MAIN(TestRappelTenu)
#include "tst_rappel_tenu.moc"
