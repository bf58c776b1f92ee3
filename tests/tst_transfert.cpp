#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "book/pemro11.h"
#include "entry/core/carte_rv.h"
#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "hote_support.h"
#include "livre_support.h"
#include "modales_sms.h"
#include "rendez_vous_support.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/ecran.h"

// The staff board's transfer as the salon and the host program see it: the
// files are read byte for byte at the drop, while the appointment window is
// open on the copy (a kill then leaves them so), and after the salon
// validates or backs out of it.
namespace {

const QDate k_jour(2015, 12, 14); // a Monday
const QString k_cle_sms = QStringLiteral("06112233441512141030");
const QString k_modele = QStringLiteral("Rappel RDV le #DAT# a #HEU#");
const QString k_rv1 = QStringLiteral("qo_r0001.wdo");
const QString k_rv2 = QStringLiteral("qo_r0002.wdo");

QString file()
{
    return QStringLiteral("trelvo/") + sms::k_file;
}

QPoint px(int x, int y)
{
    return {ecran::px(x), ecran::px(y)};
}

// Mme Durand, 10:30 to 11:30 on the 14th with staff member 1, booked for 60
// minutes, framed, with her reminder key or none.
Enreg durand(bool rappel)
{
    Enreg rv = fiche_rv::vierge();
    rv.setTexte(fiche_rv::rv_cle, QStringLiteral("151214:10H30:11H30"));
    rv.setTexte(fiche_rv::rv_texte, QStringLiteral("Mme Durand\r\ncoupe"));
    rv.setEntier(fiche_rv::rv_duree, 60);
    rv.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
    rv.setEntier(fiche_rv::rv_cadre, 1);
    rv.setEntier(fiche_rv::rv_couleur, 0xC0FFC0);
    rv.setEntier(fiche_rv::rv_long1, 7); // a field of the host's
    if (rappel)
        rv.setTexte(fiche_rv::rv_cle_sms, k_cle_sms);
    return rv;
}

// The reminder line of an appointment at 14:30 on `jour`, as the window
// queues it (the day before, 120 minutes ahead).
QString ligne(const QDate &jour, const QString &cle)
{
    const reglages::ParamSms p = reglages::lit_param_sms(reglages::valeur_param_sms(true, 1, QStringLiteral("120")));
    return sms::ligne_rappel({jour, QStringLiteral("14"), QStringLiteral("30"), QStringLiteral("0611223344"), cle}, p,
                             k_modele.leftJustified(200), {});
}

// A queue record: `ligne` as queued, or cancelled ("**") with `etat`.
QByteArray message(const QString &ligne, int etat = 0)
{
    Enreg e(fiche_sms::longueur);
    e.setTexte(fiche_sms::texte_sms, ligne);
    e.setEntier(fiche_sms::etat_sms, etat);
    e.setOctets(fiche_sms::fin_ligne.offset, QByteArray("\r\n", 2));
    return e.octets();
}
QByteArray annule(int etat)
{
    return message(QStringLiteral("**"), etat);
}

// A header file of 512-byte records: the count, then the entries.
QByteArray fichier(const QList<QByteArray> &entrees, ChampEntier compte)
{
    Enreg tete(512);
    tete.setEntier(compte, int(entrees.size()));
    QByteArray b = tete.octets();
    for (const QByteArray &e : entrees)
        b += e;
    return b;
}

// The salon: three staff members, Mme Durand with staff member 1, the SMS
// folder with reminders on; her reminder queued (message 1) when she has one,
// and another client's at the same minute (message 2).
void prepare(DossierTravail &d, ContexteLivre &ctx, bool rappel)
{
    prepare_agenda(d);
    d.ecrit(k_rv1, fichier({durand(rappel).octets()}, fiche_rv::rv_nombre));
    charge_contexte(ctx, 1, k_jour);
    QDir().mkpath(d.chemin(QStringLiteral("trelvo")));
    QVERIFY(ouvre_sms(ctx));
    QVERIFY(ecrit_reglages_sms(ctx, true, k_modele));
    const reglages::ParamSms p = reglages::lit_param_sms(reglages::valeur_param_sms(true, 1, QStringLiteral("120")));
    const QString modele = k_modele.leftJustified(200);
    if (rappel)
        QVERIFY(ajoute_sms(ctx, sms::ligne_rappel({k_jour, QStringLiteral("10"), QStringLiteral("30"),
                                                   QStringLiteral("0611223344"), k_cle_sms},
                                                  p, modele, {}))
                    .ok());
    QVERIFY(ajoute_sms(ctx, sms::ligne_rappel({k_jour, QStringLiteral("10"), QStringLiteral("30"),
                                               QStringLiteral("0655555555"), QStringLiteral("06555555551512141030")},
                                              p, modele, {}))
                .ok());
}

// The files a step leaves: both staff files and the queue.
struct Fichiers {
    QByteArray rv1, rv2, file;
    bool operator==(const Fichiers &) const = default;
};
Fichiers lit(const DossierTravail &d)
{
    return {d.lit(k_rv1), d.lit(k_rv2), d.lit(file())};
}
char *toString(const Fichiers &f)
{
    return qstrdup(QByteArray("rv1 " + f.rv1.toHex() + "\nrv2 " + f.rv2.toHex() + "\nfile " + f.file.toHex()).data());
}

// How the salon leaves the appointment window opened on the copy.
enum class Fin { valide, abandonne, tue };

} // namespace

class TestTransfert : public QObject
{
    Q_OBJECT

private slots:
    // Mme Durand picked on the board and dropped at 14 h, on Julie's column
    // of the same day or on her own staff member's column of the next day:
    // at the drop, before the window opens, the copy holds the board's day,
    // the dropped start and its end after her 60 minutes, the day of the
    // year, and a reminder key made for them; the old record is blanked; the
    // old reminder is cancelled and one queued for the new time. Validated
    // unchanged, the window writes the same bytes and its new message goes
    // marked in the SMS manager; backed out or killed, the files stay as the
    // drop left them.
    void transfert_data()
    {
        QTest::addColumn<bool>("jour_suivant");
        QTest::addColumn<bool>("rappel");
        QTest::addColumn<Fin>("fin");
        for (bool jour : {false, true})
            for (bool rappel : {true, false})
                for (auto [f, nom] : {std::pair{Fin::valide, "validated"},
                                      {Fin::abandonne, "backed out"},
                                      {Fin::tue, "killed with the window open"}})
                    QTest::addRow("%s, %s, %s", jour ? "next day" : "Julie", rappel ? "reminder" : "no reminder", nom)
                        << jour << rappel << f;
    }
    void transfert()
    {
        QFETCH(bool, jour_suivant);
        QFETCH(bool, rappel);
        QFETCH(Fin, fin);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx); // the clearing confirmed
        prepare(d, ctx, rappel);
        const Fichiers avant = lit(d);

        // What the drop is to write.
        const QDate jour = jour_suivant ? k_jour.addDays(1) : k_jour;
        const QString cle_sms = QStringLiteral("0611223344") + jour.toString(QStringLiteral("yyMMdd")) + "1430";
        Enreg copie = durand(rappel);
        copie.setTexte(fiche_rv::rv_cle, jour.toString(QStringLiteral("yyMMdd")) + QStringLiteral(":14H30:15H30"));
        copie.setEntier(fiche_rv::rv_jour_an, 12 * 31 + jour.day());
        if (rappel)
            copie.setTexte(fiche_rv::rv_cle_sms, cle_sms);
        Enreg parti = durand(rappel);
        parti.setTexte(fiche_rv::rv_cle, QString());
        Fichiers depose;
        if (jour_suivant) {
            depose.rv1 = fichier({parti.octets(), copie.octets()}, fiche_rv::rv_nombre);
        } else {
            depose.rv1 = fichier({parti.octets()}, fiche_rv::rv_nombre);
            depose.rv2 = fichier({copie.octets()}, fiche_rv::rv_nombre);
        }
        depose.file = avant.file;
        if (rappel)
            depose.file = fichier({annule(0), enreg(avant.file, 3), message(ligne(jour, cle_sms))}, fiche_sms::nb_sms);

        // The window opened on the copy: the files as it finds them.
        std::optional<Fichiers> ouvert;
        Modales m;
        if (fin == Fin::tue) {
            fenetres::remplace<detarv>(ctx, [&](ContexteLivre &c, QWidget *) {
                ouvert = lit(d);
                QCOMPARE(c.num_rv, jour_suivant ? 2 : 1);
            });
        } else {
            m.change = [&](detarv &w) {
                ouvert = lit(d);
                QCOMPARE(w.Label4->text(), ecran::date_longue(jour));
                QCOMPARE(w.Combo1->currentText() + w.Combo2->currentText() + w.Combo3->currentText()
                             + w.Combo4->currentText(),
                         QStringLiteral("14301530"));
                if (fin == Fin::abandonne)
                    QTest::mouseClick(w.bt_annull, Qt::LeftButton); // the text cleared: Valider saves nothing
            };
        }
        pemro11 b(ctx);
        b.chargement();
        b.show();
        QTest::mouseClick(b.bt_trans, Qt::LeftButton);
        QTest::mouseClick(
            b.p1, Qt::LeftButton, {},
            px((b.zone_rv().at(0).x1 + b.zone_rv().at(0).x2) / 2, (b.zone_rv().at(0).y1 + b.zone_rv().at(0).y2) / 2));
        if (jour_suivant)
            QTest::mouseClick(b.Picture3, Qt::LeftButton);
        const int colonne = jour_suivant ? 0 : 1;
        QTest::mouseClick(b.p1, Qt::LeftButton, {}, px(100 + colonne * 5000 + 2500, 1000 + 7 * 667 + 100));

        QVERIFY(ouvert);
        QCOMPARE(*ouvert, depose);
        Fichiers apres = depose;
        if (fin == Fin::valide && rappel) {
            // Validated again unchanged: the same message queued once more,
            // marked by the manager at its minute and cancelled at Fin.
            QCOMPARE(m.lignes, QStringLiteral("3v 4x"));
            apres.file =
                fichier({annule(0), enreg(avant.file, 3), message(ligne(jour, cle_sms)), annule(3)}, fiche_sms::nb_sms);
        } else {
            QCOMPARE(m.lignes, QStringLiteral("-"));
        }
        QCOMPARE(lit(d), apres);
        QCOMPARE(d.existe(carte_rv::k_nom), fin != Fin::tue);
        // The board shows her where she went.
        if (fin == Fin::valide && rappel)
            capture(b, jour_suivant ? QStringLiteral("transfert_jour_suivant") : QStringLiteral("transfert_julie"));
        QCOMPARE(b.nb_zones(), 1);
        QCOMPARE(b.zone_rv().at(0).collab, jour_suivant ? 1 : 2);
        QCOMPARE(b.zone_rv().at(0).num_rv, jour_suivant ? 2 : 1);
    }

    // Her old reminder cannot be cancelled (the queue can only be read):
    // nothing is written until the salon chooses to move her all the same;
    // then she is moved with her new reminder key, as a save would store it,
    // and the queue, which cannot take a message, is left as it was.
    void rappel_non_annule_data() { deux_reponses(); }
    void rappel_non_annule()
    {
        QFETCH(int, bouton);
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = sms::k_file;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        prepare(d, ctx, true);
        const auto messages = repond_dans_l_ordre(ctx, {{bouton, {}}});
        const Fichiers avant = lit(d);
        pannes->lecture_seule = true;
        int ouvertures = 0;
        fenetres::remplace<detarv>(ctx, [&](ContexteLivre &, QWidget *) { ++ouvertures; });
        pemro11 b(ctx);
        b.chargement();
        b.show();
        QTest::mouseClick(b.bt_trans, Qt::LeftButton);
        QTest::mouseClick(
            b.p1, Qt::LeftButton, {},
            px((b.zone_rv().at(0).x1 + b.zone_rv().at(0).x2) / 2, (b.zone_rv().at(0).y1 + b.zone_rv().at(0).y2) / 2));
        QTest::mouseClick(b.p1, Qt::LeftButton, {}, px(100 + 5000 + 2500, 1000 + 7 * 667 + 100));

        const QString echec = QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être écrit\u00A0: Permission "
                                             "denied.")
                                  .arg(d.chemin(file()));
        QCOMPARE(messages->textes,
                 QStringList{echec
                             + QStringLiteral("\n\nLe rappel SMS du rendez-vous du 14/12/2015 à 10:30, déjà en file, "
                                              "ne peut pas être annulé\u00A0: il partira quand même.\n\nTransférer le "
                                              "rendez-vous quand même\u00A0?")});
        QCOMPARE(d.lit(file()), avant.file);
        if (bouton == k_annuler) {
            QCOMPARE(ouvertures, 0);
            QCOMPARE(lit(d), avant);
            return;
        }
        QCOMPARE(ouvertures, 1);
        QCOMPARE(d.lit(k_rv1).mid(512, 20), QByteArray(20, ' '));
        QCOMPARE(d.lit(k_rv2).mid(512, 20), QByteArray("151214:14H30:15H30  "));
        QCOMPARE(d.lit(k_rv2).mid(512 + fiche_rv::rv_cle_sms.offset, 20), QByteArray("06112233441512141430"));
    }

    // A write fails after her old message was cancelled: the copy (the
    // target's third write), or the old record's blank key. Nothing is moved
    // and her old message is put back: every file as it was. Or the new
    // message cannot be queued (the queue's second write, its count): she
    // stands moved, her old message cancelled, and the salon is told.
    void ecriture_en_echec_data()
    {
        QTest::addColumn<QString>("motif");
        QTest::addColumn<int>("ecriture");
        QTest::addColumn<bool>("deplace");
        QTest::newRow("the copy") << k_rv2 << 3 << false;
        QTest::newRow("the old record") << k_rv1 << 1 << false;
        QTest::newRow("the new message") << sms::k_file << 2 << true;
    }
    void ecriture_en_echec()
    {
        QFETCH(QString, motif);
        QFETCH(int, ecriture);
        QFETCH(bool, deplace);
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = motif;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        prepare(d, ctx, true);
        const auto messages = capture_messages(ctx);
        const Fichiers avant = lit(d);
        pannes->ecriture_en_echec = ecriture;
        int ouvertures = 0;
        fenetres::remplace<detarv>(ctx, [&](ContexteLivre &, QWidget *) { ++ouvertures; });
        pemro11 b(ctx);
        b.chargement();
        b.show();
        QTest::mouseClick(b.bt_trans, Qt::LeftButton);
        QTest::mouseClick(
            b.p1, Qt::LeftButton, {},
            px((b.zone_rv().at(0).x1 + b.zone_rv().at(0).x2) / 2, (b.zone_rv().at(0).y1 + b.zone_rv().at(0).y2) / 2));
        QTest::mouseClick(b.p1, Qt::LeftButton, {}, px(100 + 5000 + 2500, 1000 + 7 * 667 + 100));

        const QString echec = QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être écrit\u00A0: No space left "
                                             "on device.")
                                  .arg(motif == sms::k_file ? d.chemin(file()) : motif);
        QCOMPARE(ouvertures, deplace ? 1 : 0);
        if (!deplace) {
            QCOMPARE(messages->textes, QStringList{echec});
            QCOMPARE(lit(d), avant);
            QCOMPARE(b.zone_rv().at(0).collab, 1);
            return;
        }
        QCOMPARE(messages->textes,
                 QStringList{
                     echec + QStringLiteral("\n\nLe rendez-vous est transféré, mais son rappel SMS ne partira pas.")});
        QCOMPARE(d.lit(k_rv2).mid(512, 20), QByteArray("151214:14H30:15H30  "));
        QCOMPARE(d.lit(file()), fichier({annule(0), enreg(avant.file, 3)}, fiche_sms::nb_sms));
    }
};

QTEST_MAIN(TestTransfert)
#include "tst_transfert.moc"
