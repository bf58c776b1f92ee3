/*
 * Tests the SMS reminder side of the book: opening and initialising the queue file and the
 * settings file under the trelvo folder, the 500-character reminder line built by
 * sms::ligne_rappel, the send moment from sms::moment_envoi, template filling, queueing when
 * detarv saves, and cancelling when it deletes. The helpers come in a fixed order: prepare_sms
 * makes the folder first, because ouvre_sms fails without it, and ecrit_reglages writes settings
 * through the files that ouvre_sms opened. The message helper builds an expected queue record byte
 * for byte, and the tests compare it with what the window wrote.
 */
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "entry/core/mobile.h"
#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "entry/verifsmss.h"
#include "rendez_vous_support.h"
#include "shared/core/enreg.h"
#include "testsupport.h"

// SMS reminders: the two files shared with the sending module, the message line,
// its send moment and template, queueing on save and cancelling on delete.
class TestSms : public QObject
{
    Q_OBJECT

    static constexpr const char *k_rv = "qo_r0003.wdo";

    // Relative to the DossierTravail working folder, which is also where ouvre_sms looks for the
    // trelvo folder.
    static QString file() { return QStringLiteral("trelvo/") + sms::k_file; }
    static QString reglages() { return QStringLiteral("trelvo/") + sms::k_reglages; }

    // The SMS folder exists and the book's SMS files are open.
    static void prepare_sms(const DossierTravail &d, ContexteLivre &ctx)
    {
        // ouvre_sms neither creates the folder nor succeeds without it, as ouvreSansDossier shows,
        // so the folder is made first.
        QDir().mkpath(d.chemin(QStringLiteral("trelvo")));
        QVERIFY(ouvre_sms(ctx));
    }

    // A 500-character line of blanks with `v` written from character `a` (1-based).
    static void place(QByteArray &l, int a, const QByteArray &v) { l.replace(a - 1, v.size(), v); }

    // An appointment on Monday 14/12/2015 at 10:30 with reminders on, choix 1 and 120 minutes of
    // lead. The reminder goes out on 13/12/2015 at 08:30, the line ligneEtFile spells out.
    static QString ligne_exemple(const QString &jours_decal)
    {
        reglages::ParamSms p;
        p.actif = true;
        p.choix = 1;
        p.minutes = 120;
        // The key is the number, then yyMMdd, then hhmm: "0611223344" + "151214" + "1030".
        return sms::ligne_rappel({QDate(2015, 12, 14), QStringLiteral("10"), QStringLiteral("30"),
                                  QStringLiteral("0611223344"), QStringLiteral("061122334415121410") + "30"},
                                 p, QStringLiteral("Rappel RDV le #DAT# a #HEU#").leftJustified(200), jours_decal);
    }

    // The settings as the settings window writes them.
    static void ecrit_reglages(ContexteLivre &ctx, const QString &param, const QString &modele)
    {
        // The settings record goes at k_enreg_param_sms and the template pieces go in the
        // k_nb_pieces records after it, each record fiche_init20::longueur bytes long.
        FichierEnreg &f = ctx.fichiers.sms_init;
        const auto ecrit = [&f](int k, const QString &t) {
            Enreg e(fiche_init20::longueur);
            e.setTexte(fiche_init20::i20_texte, t);
            // QVERIFY returns only from the lambda, so a failed write fails the test but the
            // remaining pieces are still written.
            QVERIFY(f.ecrit(k, e).ok());
        };
        ecrit(reglages::k_enreg_param_sms, param);
        const auto pieces = reglages::pieces_modele(modele);
        for (int k = 0; k < reglages::k_nb_pieces; ++k)
            ecrit(reglages::k_enreg_param_sms + 1 + k, pieces[size_t(k)]);
    }

    // The final two bytes at fin_ligne are CRLF, as in every queued record, and a cancelled record
    // is rebuilt here with "**" and its previous state.
    static Enreg message(const QString &ligne, qint32 etat = 0)
    {
        Enreg e(fiche_sms::longueur);
        e.setTexte(fiche_sms::texte_sms, ligne);
        e.setEntier(fiche_sms::etat_sms, etat);
        e.setOctets(fiche_sms::fin_ligne.offset, QByteArray("\r\n", 2));
        return e;
    }

private slots:
    // Without the trelvo folder, ouvre_sms fails and clears sms_ok. Appending then fails with the
    // reason "dossier absent", and cancelling a real key fails. A blank key succeeds because
    // nothing has to be found, and nothing creates the folder.
    void ouvreSansDossier()
    {
        DossierTravail d;
        ContexteLivre ctx;
        ctx.sms_ok = true;
        QVERIFY(!ouvre_sms(ctx));
        QVERIFY(!ctx.sms_ok);
        QVERIFY(!d.existe(QStringLiteral("trelvo")));
        // Nothing is queued, nothing is half written; each says why.
        const Statut ajout = ajoute_sms(ctx, QStringLiteral("x"));
        QVERIFY(!ajout);
        QCOMPARE(ajout.echec().raison, QStringLiteral("dossier absent"));
        QVERIFY(!annule_sms(ctx, QStringLiteral("06112233441512141030")));
        QVERIFY(annule_sms(ctx, QString(20, u' ')).ok()); // a blank key cancels nothing
        QVERIFY(!d.existe(QStringLiteral("trelvo")));
    }

    // On first opening, the queue is empty and the settings file is 2001 records of 20 bytes,
    // which is 40020 bytes.
    void initialisation()
    {
        DossierTravail d;
        ContexteLivre ctx;
        prepare_sms(d, ctx);
        QVERIFY(ctx.sms_ok);
        QCOMPARE(d.lit(file()).size(), 0);
        const QByteArray r = d.lit(reglages());
        QCOMPARE(r.size(), 2001 * 20);
        // Record 0 marks the initialisation with today's date in MM-dd-yyyy form, padded to 20
        // bytes.
        QCOMPARE(r.left(20),
                 ("#INIT#" + QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toLatin1()).leftJustified(20));
        // Record 4 holds "60". Records 1 to 3 (bytes 20–79) and everything from record 5 on stay
        // blank.
        QCOMPARE(r.mid(4 * 20, 20), QByteArray("60").leftJustified(20));
        QCOMPARE(r.mid(20, 60), QByteArray(60, ' '));
        QCOMPARE(r.mid(5 * 20), QByteArray((2001 - 5) * 20, ' '));
        // A fresh file: reminders off, same day, no lead time, empty template.
        const reglages::ParamSms p = reglages::lit_param_sms(*sms::lit_param(ctx.fichiers));
        QVERIFY(!p.actif);
        QCOMPARE(p.choix, 0);
        QCOMPARE(p.minutes, 0.0);
        QCOMPARE(*sms::lit_modele(ctx.fichiers), QString(200, u' '));

        // Initialised once: the settings survive the next opening.
        ecrit_reglages(ctx, reglages::valeur_param_sms(true, 2, QStringLiteral("45")), {});
        // A second opening does not initialise again; the record written at byte 1099 × 20 still
        // holds the settings.
        QVERIFY(ouvre_sms(ctx));
        QCOMPARE(d.lit(reglages()).mid(1099 * 20, 20), QByteArray("1   2    45         "));
    }

    // The line has fixed columns (1-based): send moment as yyyyMMddhhmm at 1, number at 20, key at
    // 50, send minute of the day at 70, send date and time for display at 80, and the filled
    // template at 100.
    void ligneEtFile()
    {
        DossierTravail d;
        ContexteLivre ctx;
        prepare_sms(d, ctx);
        QByteArray attendu(500, ' ');
        place(attendu, 1, "201512130830");
        place(attendu, 20, "0611223344");
        place(attendu, 50, "06112233441512141030");
        // 08:30 is 8 × 60 + 30 = 510 minutes into the day.
        place(attendu, 70, "510");
        place(attendu, 80, "13/12/2015   08:30");
        place(attendu, 100, "Rappel RDV le 14-12-2015 a 10:30");
        QCOMPARE(ligne_exemple({}).toLatin1(), attendu);

        // Each append adds a 512-byte record after a 512-byte header: the 500 characters, two
        // blanks, eight zero bytes and CRLF. The header's byte 502 counts the records, 2 after
        // these two appends.
        QVERIFY(ajoute_sms(ctx, ligne_exemple({})));
        QVERIFY(ajoute_sms(ctx, QStringLiteral("deux")));
        // ajoute_sms closes the queue after writing, so later code that needs the file open must
        // call ouvre_sms again.
        QVERIFY(!ctx.fichiers.sms_file.ouvert()); // closed after each append
        const QByteArray f = d.lit(file());
        QCOMPARE(f.size(), 3 * 512);
        QByteArray tete(512, '\0');
        tete[502] = 2;
        QCOMPARE(f.left(512), tete);
        QCOMPARE(f.mid(512, 512), attendu + QByteArray("  ") + QByteArray(8, '\0') + "\r\n");
        QCOMPARE(f.mid(1024, 6), QByteArray("deux  "));
    }

    // Send moments for a Monday appointment. Choix gives the days ahead, and the minutes are
    // subtracted from the start. 10:30 minus 120 minutes on the day before is 13/12 at 08:30,
    // which is minute 510. 00:30 minus 60 minutes crosses midnight to 13/12 at 23:30, minute 1410.
    // 2940 minutes is 49 hours, so 08:00 Monday becomes Saturday 12/12 at 07:00. −30 moves 23:50
    // forward to 00:20 on the 15th. A choix that is not a digit means the same day.
    void momentEnvoi_data()
    {
        QTest::addColumn<QDate>("jour");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("decal");
        QTest::addColumn<QDate>("envoi");
        QTest::addColumn<QString>("heure");
        QTest::addColumn<QString>("minute"); // of the day, as the line writes it
        const QDate lundi(2015, 12, 14);
        QTest::newRow("veille, 2 h avant") << lundi << "10:30"
                                           << "1   1    120"
                                           << "" << QDate(2015, 12, 13) << "08:30"
                                           << "510";
        // In these rows the first two characters of decal give Sunday's offset and the next two
        // give Monday's. "-2" on Sunday the 13th gives the 11th. With "0 5 ", choix 1 takes
        // Sunday's 0 and stays on the 13th, while choix 0 takes Monday's 5 and lands on the 19th.
        QTest::newRow("dimanche -2") << lundi << "10:30"
                                     << "1   1    120"
                                     << "-2" << QDate(2015, 12, 11) << "08:30"
                                     << "510";
        QTest::newRow("jour meme, 15 min") << lundi << "09:05"
                                           << "1   0    15"
                                           << "" << lundi << "08:50"
                                           << "530";
        // The offset is that of the day before the appointment, not of its own day.
        QTest::newRow("decalage du lundi ignore") << lundi << "10:30"
                                                  << "1   1    0"
                                                  << "0 5 " << QDate(2015, 12, 13) << "10:30"
                                                  << "630";
        QTest::newRow("decalage du lundi") << lundi << "10:30"
                                           << "1   0    0"
                                           << "0 5 " << QDate(2015, 12, 19) << "10:30"
                                           << "630";
        QTest::newRow("3 jours avant") << lundi << "10:30"
                                       << "1   3    0"
                                       << "" << QDate(2015, 12, 11) << "10:30"
                                       << "630";
        QTest::newRow("choix non chiffre") << lundi << "10:30"
                                           << "1   -    0"
                                           << "" << lundi << "10:30"
                                           << "630";
        QTest::newRow("avant minuit") << lundi << "00:30"
                                      << "1   0    60"
                                      << "" << QDate(2015, 12, 13) << "23:30"
                                      << "1410";
        QTest::newRow("deux jours d'avance") << lundi << "08:00"
                                             << "1   0    2940"
                                             << "" << QDate(2015, 12, 12) << "07:00"
                                             << "420";
        QTest::newRow("avance negative") << lundi << "23:50"
                                         << "1   0    -30"
                                         << "" << QDate(2015, 12, 15) << "00:20"
                                         << "20";
    }
    void momentEnvoi()
    {
        QFETCH(QDate, jour);
        QFETCH(QString, debut);
        QFETCH(QString, param);
        QFETCH(QString, decal);
        const sms::Moment m =
            sms::moment_envoi(jour, debut.left(2).toInt(), debut.mid(3).toInt(), reglages::lit_param_sms(param), decal);
        QTEST(m.jour, "envoi");
        // Zero-padded hh:mm, so it can be compared with the "heure" column.
        QTEST(QStringLiteral("%1:%2").arg(m.heure, 2, 10, QChar(u'0')).arg(m.minute, 2, 10, QChar(u'0')), "heure");
        // The line writes the same moment.
        const QString l = sms::ligne_rappel({jour, debut.left(2), debut.mid(3), QStringLiteral("06"), QString()},
                                            reglages::lit_param_sms(param), QString(), decal);
        QFETCH(QDate, envoi);
        QFETCH(QString, heure);
        // The line carries the same moment three times: yyyyMMddhhmm in characters 1–12,
        // "dd/MM/yyyy   hh:mm" in 80–97, and the minute of the day in 70–74.
        QCOMPARE(l.left(12), envoi.toString(QStringLiteral("yyyyMMdd")) + heure.left(2) + heure.mid(3));
        QCOMPARE(l.mid(79, 18), envoi.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   ") + heure);
        QTEST(l.mid(69, 5).trimmed(), "minute");
    }

    void modele()
    {
        const QDate jour(2015, 12, 14);
        // Only the first #HEU# and the first #DAT# are replaced, with hh:mm and dd-MM-yyyy; later
        // ones stay as typed.
        QCOMPARE(sms::remplit_modele(QStringLiteral("A #HEU# ou #HEU#, le #DAT# #DAT#"), QStringLiteral("09"),
                                     QStringLiteral("30"), jour),
                 QStringLiteral("A 09:30 ou #HEU#, le 14-12-2015 #DAT#"));
        QCOMPARE(sms::remplit_modele(QStringLiteral("Sans code"), QStringLiteral("09"), QStringLiteral("30"), jour),
                 QStringLiteral("Sans code"));
        // The message is cut at 150 characters; the date is the appointment's, not the send day's.
        reglages::ParamSms p;
        // With choix 2 the send day is two days earlier, but #DAT# still gives the appointment's
        // day.
        p.choix = 2;
        const QString l = sms::ligne_rappel({jour, QStringLiteral("09"), QStringLiteral("30"),
                                             QStringLiteral("+33611223344"), QStringLiteral("+336112233")},
                                            p, QStringLiteral("#DAT#") + QString(200, u'x'), {});
        // The filled template takes characters 100–249, which is 150 characters: 10 for the date
        // and 140 of the x's. Characters 250–500 are blanks.
        QCOMPARE(l.mid(99, 150), QStringLiteral("14-12-2015") + QString(140, u'x'));
        QCOMPARE(l.mid(249), QString(251, u' '));
        // A 12-character number stands whole at 20-31.
        QCOMPARE(l.mid(19, 15), QStringLiteral("+33611223344   "));
        // A start typed "7" and "5": the message gives the time as its key holds it.
        const QString h = sms::ligne_rappel({jour, QStringLiteral("7"), QStringLiteral("5"),
                                             QStringLiteral("0611223344"), QStringLiteral("06112233441512140705")},
                                            {}, QStringLiteral("RDV a #HEU#"), {});
        // The template is given the start hour "7" and minute "5" as typed, yet the time appears
        // as 07:05, the form the key's "0705" holds, in both the message and the display columns.
        QCOMPARE(h.mid(99, 12), QStringLiteral("RDV a 07:05 "));
        QCOMPARE(h.mid(79, 18), QStringLiteral("14/12/2015   07:05"));
    }

    // Each typed form of the number, with blanks, pairs, +33 or 0033 with dots, is expected to end
    // up stored as "0611223344".
    void rappelALaSauvegarde_data()
    {
        QTest::addColumn<bool>("actif");
        QTest::addColumn<QString>("mobile");
        QTest::newRow("rappels actifs") << true << "0611223344";
        QTest::newRow("rappels coupes") << false << "0611223344";
        // The number is queued as its key holds it, however it was typed.
        QTest::newRow("blancs autour du numero") << true << " 0611223344  ";
        QTest::newRow("par paires") << true << "06 11 22 33 44";
        QTest::newRow("+33, 17 caracteres") << true << "+33 6 11 22 33 44";
        QTest::newRow("0033 et points") << true << "0033 6.11.22.33.44";
    }
    void rappelALaSauvegarde()
    {
        QFETCH(bool, actif);
        QFETCH(QString, mobile);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_sms(d, ctx);
        prepare_rv(ctx, 10);
        if (actif) {
            ecrit_reglages(ctx, reglages::valeur_param_sms(true, 1, QStringLiteral("120")),
                           QStringLiteral("Rappel RDV le #DAT# a #HEU#"));
        }
        detarv w(ctx);
        QVERIFY(montre_active(w));
        w.Text1->setPlainText(QStringLiteral("Coupe"));
        // The start combo, with its end left at the default.
        w.Combo2->setCurrentIndex(6); // 10:30
        w.Text2->setFocus();
        QTest::keyClicks(w.Text2, mobile);
        QCOMPARE(w.Text2->text(), mobile);     // typed whole
        // The number is normalised only when focus leaves the box, so typing is checked first and
        // storing second.
        QTest::keyClick(w.Text2, Qt::Key_Tab); // the box left: the number as it is stored
        QCOMPARE(w.Text2->text(), QStringLiteral("0611223344"));
        bool gestionnaire = false;
        QString liste; // the manager's first row
        QTimer t;
        // The SMS manager is modal, so the click on Valider does not return while it is open. This
        // timer finds the manager through activeModalWidget, reads the first row's send date and
        // time, and closes it with Image1.
        connect(&t, &QTimer::timeout, [&] {
            auto *m = qobject_cast<verifsmss *>(QApplication::activeModalWidget());
            if (m) {
                gestionnaire = true;
                liste = m->cellule(1, verifsmss::col_date) + u' ' + m->cellule(1, verifsmss::col_heure);
                QTest::mouseClick(m->Image1, Qt::LeftButton);
            }
        });
        t.start(20);
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(gestionnaire, actif);
        QVERIFY(messages->textes.isEmpty());
        QCOMPARE(ctx.cle_sms, QStringLiteral("06112233441512141030"));
        // The first appointment record follows the 512-byte header, and its reminder key sits at
        // offset 490 within it.
        QCOMPARE(d.lit(k_rv).mid(512 + 490, 20), QByteArray("06112233441512141030"));
        const QByteArray f = d.lit(file());
        if (actif) {
            // Header plus one record, which is the same line ligne_exemple builds.
            QCOMPARE(f.size(), 1024);
            QCOMPARE(f.mid(512, 500), ligne_exemple({}).toLatin1());
            // The manager lists the send moment, not the appointment's 10:30.
            QCOMPARE(liste, QStringLiteral("13/12/2015 08:30"));
        } else {
            QCOMPARE(f.size(), 0);
        }
    }

    // A number that cannot be stored is refused at Valider, quoted as it was
    // typed: nothing is written, nothing queued, and the window stays on what
    // was typed; mended, it is saved with its key and its reminder.
    void numeroRefuse()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_sms(d, ctx);
        prepare_rv(ctx, 10);
        ecrit_reglages(ctx, reglages::valeur_param_sms(true, 1, QStringLiteral("120")), QStringLiteral("Rappel"));
        // The SMS manager window is replaced by a no-op, so saving does not open a modal that
        // nothing would close.
        fenetres::remplace<verifsmss>(ctx, [](ContexteLivre &, QWidget *, const QString &, const QString &) {});
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("Coupe"));
        w.Text2->setFocus();
        QTest::keyClicks(w.Text2, QStringLiteral("+44 7911 123456 789"));
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        // A refused number keeps the window open and writes neither the appointment nor the queue.
        QVERIFY(w.isVisible());
        QCOMPARE(messages->textes, QStringList{*mobile::refus(QStringLiteral("+44 7911 123456 789"))});
        QVERIFY(messages->textes.first().startsWith(QStringLiteral("Le numéro «\u00A0+44 7911 123456 789\u00A0»")));
        QCOMPARE(w.Text2->text(), QStringLiteral("+44 7911 123456 789"));
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Coupe"));
        QVERIFY(d.lit(k_rv).isEmpty());
        QVERIFY(d.lit(file()).isEmpty());

        // One Backspace leaves "+44 7911 123456 78", which is accepted.
        QTest::keyClick(w.Text2, Qt::Key_Backspace);
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // The key keeps only the first 10 characters of the stored number, "+447911123", then
        // 151214 and the default start 1000.
        QCOMPARE(d.lit(k_rv).mid(512 + 490, 20), QByteArray("+4479111231512141000"));
        // The queue's number field takes all 15 characters of the stored number,
        // "+44791112345678", from character 20.
        QCOMPARE(d.lit(file()).mid(512 + 19, 15), QByteArray("+44791112345678"));
    }

    void pasDeRappelSansSms()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 10);
        // No trelvo folder, so the book runs without SMS.
        QVERIFY(!ouvre_sms(ctx));
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("Coupe"));
        w.Text2->setText(QStringLiteral("  0611223344 "));
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // The key is stored all the same.
        QCOMPARE(d.lit(k_rv).mid(512 + 490, 20), QByteArray("06112233441512141000"));
        QVERIFY(!d.existe(QStringLiteral("trelvo")));
        QVERIFY(messages->textes.isEmpty()); // a book without SMS features says nothing of them
    }

    // Three messages: two carry the deleted appointment's key at characters 50–69, one of them
    // with "suite" after it, and one has another key. Deleting the appointment must cancel both
    // matching records and leave the other alone.
    void annulationALEffacement()
    {
        DossierTravail d;
        ContexteLivre ctx;
        prepare_sms(d, ctx);
        const QString cle = QStringLiteral("06112233441512141030");
        const QString autre = QStringLiteral("06112233441512151100");
        QVERIFY(ajoute_sms(ctx, QString(49, u' ') + cle));
        QVERIFY(ajoute_sms(ctx, QString(49, u' ') + autre));
        QVERIFY(ajoute_sms(ctx, QString(49, u' ') + cle + QStringLiteral("suite")));
        // A message that the sending module has marked keeps its state.
        {
            FichierEnreg &f = ctx.fichiers.sms_file;
            // ajoute_sms closed the queue, so it is reopened before reading the record.
            QVERIFY(ouvre_sms(ctx));
            // Record 4 of the file is the third message, at bytes 1536–2047, as the checks below
            // confirm.
            Enreg e = *f.lit(4);
            e.setEntier(fiche_sms::etat_sms, 2);
            QVERIFY(f.ecrit(4, e).ok());
        }
        const QByteArray avant = d.lit(file());

        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 10, 1);
        // The appointment file is written by hand: a header with count 1, then one record carrying
        // cle as its reminder key.
        Enreg tete(fiche_rv::longueur);
        tete.setEntier(fiche_rv::rv_nombre, 1);
        Enreg rv = fiche_rv::vierge();
        rv.setTexte(fiche_rv::rv_cle, QStringLiteral("151214:10H30:11H30"));
        rv.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe"));
        rv.setEntier(fiche_rv::rv_duree, 60);
        rv.setTexte(fiche_rv::rv_cle_sms, cle);
        d.ecrit(k_rv, tete.octets() + rv.octets());
        detarv w(ctx);
        w.show();
        // capture_messages supplies the confirmation that the deletion asks for.
        QTest::mouseClick(w.bt_annul, Qt::LeftButton); // confirmed
        QVERIFY(!w.isVisible());
        QCOMPARE(messages->textes, QStringList{QStringLiteral("Confirmez l'effacement du rendez-vous ?")});

        const QByteArray f = d.lit(file());
        // Cancelling rewrites records in place: the size and the header stay the same.
        QCOMPARE(f.size(), avant.size());
        // A cancelled record is "**" in blanks, and the state it had is kept, which is 2 for the
        // third message.
        QCOMPARE(f.mid(512, 512), message(QStringLiteral("**")).octets());
        QCOMPARE(f.mid(1024, 512), avant.mid(1024, 512));
        QCOMPARE(f.mid(1536, 512), message(QStringLiteral("**"), 2).octets());
        QCOMPARE(f.left(512), avant.left(512));
    }
};

QTEST_MAIN(TestSms)
#include "tst_sms.moc"
