#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "entry/verifsmss.h"
#include "livre_support.h"
#include "modales_sms.h"
#include "rendez_vous_support.h"
#include "shared/kit/date_97.h"

// The reminder of an appointment whose day, start or mobile number a save
// changes: the message queued under its former key does not go out as it was.
// The appointment window is opened on a reminder booked without a client; the
// queue file is read byte for byte. (The staff board moves the reminder with
// the appointment at the drop: tst_transfert.)
namespace {

const QDate k_jour(2015, 12, 14); // a Monday
const QString k_cle = QStringLiteral("06112233441512141030");
const QString k_modele = QStringLiteral("Rappel RDV le #DAT# a #HEU#");

QString file()
{
    return QStringLiteral("trelvo/") + sms::k_file;
}

QString refus(const QString &fichier, const QString &raison)
{
    return QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être écrit\u00A0: %2.").arg(fichier, raison);
}

const QString k_non_annule = QStringLiteral("\n\nLe rappel SMS du rendez-vous du 14/12/2015 à 10:30, déjà en file, "
                                            "ne peut pas être annulé\u00A0: il partira quand même.");
const QString k_quitte = QStringLiteral("\n\nQuitter sans enregistrer\u00A0?");

// A queued message as it stands once cancelled: "**", its state as given.
QByteArray annule(qint32 etat)
{
    Enreg e(fiche_sms::longueur);
    e.setTexte(fiche_sms::texte_sms, QStringLiteral("**"));
    e.setEntier(fiche_sms::etat_sms, etat);
    e.setOctets(fiche_sms::fin_ligne.offset, QByteArray("\r\n", 2));
    return e.octets();
}

// The salon's book: three staff members; staff member 1 has, on Monday 14
// December 2015, "Mme Durand" from 10:30 to 11:30, booked without a client with
// the mobile number 0611223344. With the SMS folder, reminders the day before,
// 120 minutes ahead (on or off), and the queue holds message 1, its reminder;
// message 2, the reminder of the same number's appointment of the 15th at
// 11:00; message 3, another number's. `decal`: the weekday offsets.
void prepare(DossierTravail &d, ContexteLivre &ctx, bool dossier, bool rappels, const QString &decal = {})
{
    prepare_agenda(d);
    if (!decal.isEmpty())
        ecrit_parametre(k_jour_pla, decal);
    Enreg tete(fiche_rv::longueur);
    tete.setEntier(fiche_rv::rv_nombre, 1);
    Enreg rv = fiche_rv::vierge();
    rv.setTexte(fiche_rv::rv_cle, QStringLiteral("151214:10H30:11H30"));
    rv.setTexte(fiche_rv::rv_texte, QStringLiteral("Mme Durand"));
    rv.setEntier(fiche_rv::rv_duree, 60);
    rv.setEntier(fiche_rv::rv_cadre, 1);
    rv.setEntier(fiche_rv::rv_couleur, 0xC0FFC0);
    rv.setTexte(fiche_rv::rv_cle_sms, k_cle);
    d.ecrit(QStringLiteral("qo_r0001.wdo"), tete.octets() + rv.octets());
    charge_contexte(ctx, 1, k_jour);
    ctx.num_rv = 1;
    if (!dossier) {
        QVERIFY(!ouvre_sms(ctx));
        return;
    }
    QDir().mkpath(d.chemin(QStringLiteral("trelvo")));
    QVERIFY(ouvre_sms(ctx));
    const reglages::ParamSms p = reglages::lit_param_sms(reglages::valeur_param_sms(true, 1, QStringLiteral("120")));
    QVERIFY(ecrit_reglages_sms(ctx, rappels, k_modele));
    const QString modele = k_modele.leftJustified(200);
    for (const sms::Rappel &m :
         {sms::Rappel{k_jour, QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("0611223344"), k_cle},
          sms::Rappel{k_jour.addDays(1), QStringLiteral("11"), QStringLiteral("00"), QStringLiteral("0611223344"),
                      QStringLiteral("06112233441512151100")},
          sms::Rappel{k_jour, QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("0655555555"),
                      QStringLiteral("06555555551512141030")}})
        QVERIFY(ajoute_sms(ctx, sms::ligne_rappel(m, p, modele, decal)).ok());
}

enum class Changement { aucun, debut, jour, mobile, sans_mobile };
// The SMS folder: there, never there, or there at the load and gone before the save.
enum class Dossier { present, absent, parti };

} // namespace

class TestAncienRappel : public QObject
{
    Q_OBJECT

private slots:
    void suitLeRendezVous_data()
    {
        QTest::addColumn<Changement>("changement");
        QTest::addColumn<Dossier>("dossier");
        QTest::addColumn<bool>("rappels");
        QTest::addColumn<QString>("decal");
        QTest::addColumn<QString>("cle");    // the reminder key saved
        QTest::addColumn<QString>("lignes"); // the manager's rows, "-" when it did not open
        QTest::addColumn<int>("etat1");      // message 1: -1 as it was, else cancelled with that state
        QTest::addColumn<int>("etat4");      // the new message: -2 none, -1 queued, 3 cancelled
        const QString sans = QString(20, u' ');
        // The same key: nothing changes; the new message, at the minute of
        // message 1, is marked by the manager's own rule.
        QTest::newRow("no change") << Changement::aucun << Dossier::present << true << "" << k_cle << "1v 4x 2v" << -1
                                   << 3;
        // The number keeps its manager: message 1 comes marked, the salon's Fin cancels it.
        QTest::newRow("start moved") << Changement::debut << Dossier::present << true << ""
                                     << "06112233441512141045"
                                     << "1x 4v 2v" << 3 << -1;
        QTest::newRow("day moved") << Changement::jour << Dossier::present << true << ""
                                   << "06112233441512151030"
                                   << "1x 4v 2v" << 3 << -1;
        // Message 1 and the new one go at the same minute: the former key's
        // message is not the first of its minute, the new one keeps its tick.
        QTest::newRow("day moved, same send minute") << Changement::jour << Dossier::present << true << "1 "
                                                     << "06112233441512151030"
                                                     << "1x 4v 2v" << 3 << -1;
        // The manager lists the new number only: message 1 is cancelled at the save.
        QTest::newRow("mobile changed") << Changement::mobile << Dossier::present << true << ""
                                        << "06998877661512141030"
                                        << "4v" << 0 << -1;
        QTest::newRow("mobile erased") << Changement::sans_mobile << Dossier::present << true << "" << sans << "-" << 0
                                       << -2;
        QTest::newRow("reminders off") << Changement::debut << Dossier::present << false << ""
                                       << "06112233441512141045"
                                       << "-" << 0 << -2;
        // No SMS folder in this run: no reminder was queued, nothing is said.
        QTest::newRow("no SMS folder") << Changement::debut << Dossier::absent << true << ""
                                       << "06112233441512141045"
                                       << "-" << -1 << -2;
        // The folder was there and is gone: the old message, if queued, cannot
        // be cancelled; the salon is asked and saves all the same.
        QTest::newRow("SMS folder gone") << Changement::debut << Dossier::parti << true << ""
                                         << "06112233441512141045"
                                         << "-" << -1 << -2;
    }
    void suitLeRendezVous()
    {
        QFETCH(Changement, changement);
        QFETCH(Dossier, dossier);
        QFETCH(bool, rappels);
        QFETCH(QString, decal);
        QFETCH(QString, cle);
        QFETCH(int, etat1);
        QFETCH(int, etat4);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx, dossier != Dossier::absent, rappels, decal);
        const QByteArray avant = d.lit(file());
        if (dossier == Dossier::parti)
            QVERIFY(QDir(d.chemin(QStringLiteral("trelvo"))).removeRecursively());

        Modales m;
        switch (changement) {
        case Changement::aucun:
            break;
        case Changement::debut:
            m.change = [](detarv &w) { QTest::mouseClick(w.sminu[9], Qt::LeftButton); }; // 45 minutes
            break;
        case Changement::jour:
            fenetres::remplace<date_97>(ctx,
                                        [](ContexteLivre &, QWidget *) { return std::optional(k_jour.addDays(1)); });
            m.change = [](detarv &w) { QTest::mouseClick(w.bt_corr, Qt::LeftButton); };
            break;
        case Changement::mobile:
            m.change = [](detarv &w) {
                w.Text2->selectAll();
                QTest::keyClicks(w.Text2, QStringLiteral("0699887766"));
            };
            break;
        case Changement::sans_mobile:
            m.change = [](detarv &w) {
                w.Text2->selectAll();
                QTest::keyClick(w.Text2, Qt::Key_Backspace);
            };
            break;
        }
        const QString fichier = QStringLiteral("qo_r0001.wdo");
        fenetres::ouvre<detarv>(ctx, nullptr);
        QVERIFY(m.valide);
        QCOMPARE(m.mobile, QStringLiteral("0611223344"));
        QTEST(m.lignes, "lignes");
        QStringList dits;
        if (dossier == Dossier::parti)
            dits << QStringLiteral("Le fichier «\u00A0%1wmesanev.wdo\u00A0» ne peut pas être ouvert\u00A0: son dossier "
                                   "n'existe plus.")
                        .arg(dossier_sms());
        if (dossier == Dossier::parti)
            dits << QStringLiteral(
                        "Le fichier «\u00A0%1\u00A0» ne peut pas être ouvert\u00A0: dossier absent.\n\nLe "
                        "rappel SMS du rendez-vous du 14/12/2015 à 10:30 ne peut pas être annulé\u00A0: s'il "
                        "est en file, il partira quand même.\n\nEnregistrer le rendez-vous quand même\u00A0?")
                        .arg(dossier_sms());
        QCOMPARE(messages->textes, dits);
        QCOMPARE(d.lit(fichier).mid(512 + fiche_rv::rv_cle_sms.offset, 20), cle.toLatin1());

        if (dossier != Dossier::present) {
            QVERIFY(!d.existe(QStringLiteral("trelvo")));
            return;
        }
        const QByteArray f = d.lit(file());
        const int n = etat4 == -2 ? 3 : 4;
        QCOMPARE(f.size(), (n + 1) * 512);
        QCOMPARE(entier_le(f, fiche_sms::nb_sms.offset), n);
        QCOMPARE(f.mid(512, 512), etat1 < 0 ? avant.mid(512, 512) : annule(etat1));
        QCOMPARE(f.mid(1024, 1024), avant.mid(1024, 1024)); // messages 2 and 3
        if (etat4 == 3)
            QCOMPARE(f.mid(4 * 512, 512), annule(3));
        else if (etat4 == -1)
            QCOMPARE(f.mid(4 * 512 + 49, 20), cle.toLatin1());
    }

    // The appointment moved from 10:30 to 10:45: the manager, whose title
    // names the number, lists the old reminder marked and the new one kept.
    // The old one cannot be kept: the double click says why, and Fin cancels
    // it; only the new one goes out.
    void gestionnaireApresDeplacement()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx, true, true);
        const QByteArray avant = d.lit(file());
        Modales m;
        m.change = [](detarv &w) { QTest::mouseClick(w.sminu[9], Qt::LeftButton); }; // 45 minutes
        QString titre;
        bool garde = true;
        m.gestion = [&titre, &garde](verifsmss &v) {
            titre = v.windowTitle();
            const QRect r = v.g1->visualRect(v.g1->model()->index(0, verifsmss::col_marque));
            QTest::mouseClick(v.g1->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(v.g1->viewport(), Qt::LeftButton, {}, r.center());
            garde = !v.croix(1);
        };
        fenetres::ouvre<detarv>(ctx, nullptr);
        QCOMPARE(m.lignes, QStringLiteral("1x 4v 2v"));
        QCOMPARE(titre, QStringLiteral("Gestionnaire de SMS \u2013 06 11 22 33 44"));
        QVERIFY(!garde);
        QCOMPARE(messages->textes,
                 QStringList{QStringLiteral("Ce message rappelle le rendez-vous du 14/12/2015 à 10:30, qui vient "
                                            "d'être déplacé.\n\nIl ne peut pas être gardé\u00A0: il sera annulé à "
                                            "«\u00A0Fin\u00A0».")});
        const QByteArray f = d.lit(file());
        QCOMPARE(f.mid(512, 512), annule(3));
        QCOMPARE(f.mid(1024, 1024), avant.mid(1024, 1024));
        QCOMPARE(f.mid(4 * 512, 512).mid(49, 20), QByteArray("06112233441512141045"));
        QCOMPARE(f.mid(4 * 512, 2), QByteArray("20"));
    }

    // The former key's messages cannot be cancelled (a queue that cannot be
    // written): before anything is written the salon is told that the
    // reminder will still go out and chooses to save all the same, or not,
    // and then whether to leave without saving. Whatever the choice, no
    // half state: the queue keeps every byte, and the appointment is either
    // saved or as it was.
    void annulationImpossible_data()
    {
        QTest::addColumn<QList<int>>("reponses");
        QTest::addColumn<bool>("enregistre");
        QTest::addColumn<bool>("ferme");
        QTest::newRow("saved all the same") << QList<int>{k_valider} << true << true;
        QTest::newRow("kept open") << QList<int>{k_annuler, k_annuler} << false << false;
        QTest::newRow("left without saving") << QList<int>{k_annuler, k_valider} << false << true;
    }
    void annulationImpossible()
    {
        QFETCH(QList<int>, reponses);
        QFETCH(bool, enregistre);
        QFETCH(bool, ferme);
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = sms::k_file;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        prepare(d, ctx, true, true);
        QList<mini_97::Reponse> suite;
        for (int r : reponses)
            suite << mini_97::Reponse{r, {}};
        const auto messages = repond_dans_l_ordre(ctx, suite);
        const QByteArray file_avant = d.lit(file());
        const QByteArray rv_avant = d.lit(QStringLiteral("qo_r0001.wdo"));
        pannes->lecture_seule = true;

        detarv w(ctx);
        w.show();
        w.Text2->selectAll();
        QTest::keyClick(w.Text2, Qt::Key_Backspace);
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);

        const QString echec = refus(d.chemin(file()), QStringLiteral("Permission denied"));
        QStringList attendus{echec + k_non_annule + QStringLiteral("\n\nEnregistrer le rendez-vous quand même\u00A0?")};
        if (!enregistre)
            attendus << echec + k_quitte;
        QCOMPARE(messages->textes, attendus);
        QCOMPARE(w.isVisible(), !ferme);
        QCOMPARE(d.lit(file()), file_avant);
        const QByteArray rv = d.lit(QStringLiteral("qo_r0001.wdo"));
        if (enregistre) {
            QCOMPARE(rv.mid(512 + fiche_rv::rv_cle_sms.offset, 20), QByteArray(20, ' '));
        } else {
            QCOMPARE(rv, rv_avant);
            QCOMPARE(w.Text2->text(), QString()); // what was typed stays
        }
    }

    // The appointment cannot be written after its former key's messages were
    // cancelled: they are put back, and the queue keeps every byte; those that
    // cannot be put back are named to the salon: they will not go out (the
    // appointment keeps its key: nothing goes out wrongly).
    void ecritureEnEchec_data()
    {
        QTest::addColumn<bool>("deux");     // a second message under the former key, queued last
        QTest::addColumn<int>("panne_sms"); // the queue's write that fails, 0 none
        QTest::addColumn<QString>("restes");
        const QString un = QStringLiteral("Le message du 13/12/2015 à 08:30 au 0611223344, annulé, ne peut pas être "
                                          "remis en file\u00A0: il ne partira pas.");
        QTest::newRow("message put back") << false << 0 << "";
        QTest::newRow("message not put back") << false << 2 << un;
        QTest::newRow("two messages, both put back") << true << 0 << "";
        QTest::newRow("two messages, the first not put back") << true << 3 << un;
    }
    void ecritureEnEchec()
    {
        QFETCH(bool, deux);
        QFETCH(int, panne_sms);
        QFETCH(QString, restes);
        DossierTravail d;
        auto pannes_rv = std::make_shared<Pannes>();
        pannes_rv->motif = QStringLiteral("qo_r0001");
        auto pannes_sms = std::make_shared<Pannes>();
        pannes_sms->motif = sms::k_file;
        const Fabrique rv = fabrique_defaillante(pannes_rv);
        const Fabrique sms = fabrique_defaillante(pannes_sms);
        ContexteLivre ctx([rv, sms](const QString &chemin) {
            return chemin.contains(QStringLiteral("qo_r0001")) ? rv(chemin) : sms(chemin);
        });
        prepare(d, ctx, true, true);
        if (deux) {
            // Queued when the send day was two days before.
            const reglages::ParamSms p =
                reglages::lit_param_sms(reglages::valeur_param_sms(true, 2, QStringLiteral("120")));
            QVERIFY(ajoute_sms(ctx, sms::ligne_rappel({k_jour, QStringLiteral("10"), QStringLiteral("30"),
                                                       QStringLiteral("0611223344"), k_cle},
                                                      p, k_modele.leftJustified(200), {}))
                        .ok());
        }
        // The message naming those that will not go out, then Annuler: the
        // window stays open.
        QList<mini_97::Reponse> suite{{k_annuler, {}}};
        if (!restes.isEmpty())
            suite.prepend({k_valider, {}});
        const auto messages = repond_dans_l_ordre(ctx, suite);
        const QByteArray file_avant = d.lit(file());
        const QByteArray rv_avant = d.lit(QStringLiteral("qo_r0001.wdo"));
        pannes_rv->ecriture_en_echec = 1;
        pannes_sms->ecriture_en_echec = panne_sms; // after the cancellations, the first putting back

        detarv w(ctx);
        w.show();
        w.Text2->selectAll();
        QTest::keyClick(w.Text2, Qt::Key_Backspace);
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);

        QVERIFY(w.isVisible());
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")), rv_avant);
        QStringList attendus;
        if (!restes.isEmpty())
            attendus << refus(d.chemin(file()), QStringLiteral("No space left on device"))
                            + QStringLiteral("\n\nLe rappel SMS du rendez-vous du 14/12/2015 à 10:30 a été annulé pour "
                                             "l'enregistrement.\n\n")
                            + restes;
        attendus << refus(QStringLiteral("qo_r0001.wdo"), QStringLiteral("No space left on device")) + k_quitte;
        QCOMPARE(messages->textes, attendus);
        const QByteArray f = d.lit(file());
        if (restes.isEmpty()) {
            QCOMPARE(f, file_avant);
        } else {
            QCOMPARE(f.mid(512, 512), annule(0));
            QCOMPARE(f.mid(1024), file_avant.mid(1024)); // the second one put back
        }
    }

    // The manager was to show the former key's message, but the new reminder
    // cannot be queued: the salon is told that the appointment is saved and
    // its reminder will not go, and the former message is cancelled all the
    // same.
    void rappelNonMisEnFile()
    {
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = sms::k_file;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        prepare(d, ctx, true, true);
        const auto messages = capture_messages(ctx);
        const QByteArray avant = d.lit(file());
        pannes->ecriture_en_echec = 1; // the queue's count
        Modales m;
        m.change = [](detarv &w) { QTest::mouseClick(w.sminu[9], Qt::LeftButton); };
        fenetres::ouvre<detarv>(ctx, nullptr);
        QVERIFY(m.valide);
        QCOMPARE(m.lignes, QStringLiteral("-"));
        QCOMPARE(
            messages->textes,
            QStringList{refus(d.chemin(file()), QStringLiteral("No space left on device"))
                        + QStringLiteral("\n\nLe rendez-vous est enregistré, mais son rappel SMS ne partira pas.")});
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")).mid(512 + fiche_rv::rv_cle_sms.offset, 20),
                 QByteArray("06112233441512141045"));
        const QByteArray f = d.lit(file());
        QCOMPARE(f.size(), avant.size());
        QCOMPARE(f.left(512), avant.left(512));
        QCOMPARE(f.mid(512, 512), annule(0));
        QCOMPARE(f.mid(1024), avant.mid(1024));
    }
};

QTEST_MAIN(TestAncienRappel)
#include "tst_ancien_rappel.moc"
