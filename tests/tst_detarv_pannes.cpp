#include <QtTest>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "entry/core/carte_rv.h"
#include "entry/core/reglages.h"
#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "entry/verifsmss.h"
#include "rendez_vous_support.h"
#include "shared/core/enreg.h"
#include "testsupport.h"

// The appointment window when its files fail: a full disk, an I/O error, a
// folder that cannot be written, an SMS queue or a card that cannot be written.
// Driven as a user would, checked byte for byte.
class TestDetarvPannes : public QObject
{
    Q_OBJECT

    static constexpr const char *k_fichier = "qo_r0003.wdo";

    // Two appointments of 14 December, each with its reminder; the second's,
    // 14:30 to 15:15, is queued.
    static QByteArray deux_rendez_vous()
    {
        Enreg tete(fiche_rv::longueur);
        tete.setEntier(fiche_rv::rv_nombre, 2);
        QByteArray b = tete.octets();
        for (const auto &[cle, cle_sms] : {std::pair{"151214:09H00:09H20", "06112233441512140900"},
                                           std::pair{"151214:14H30:15H15", "06112233441512141430"}}) {
            Enreg e = fiche_rv::vierge();
            e.setTexte(fiche_rv::rv_cle, QString::fromLatin1(cle));
            e.setTexte(fiche_rv::rv_texte, QStringLiteral("Couleur"));
            e.setEntier(fiche_rv::rv_duree, 45);
            e.setTexte(fiche_rv::rv_cle_sms, QString::fromLatin1(cle_sms));
            b += e.octets();
        }
        return b;
    }

    // The new appointment typed in the tests, as saved at 09:00 on 14 December.
    static QByteArray coupe()
    {
        Enreg e = fiche_rv::vierge();
        e.setTexte(fiche_rv::rv_cle, QStringLiteral("151214:09H00:10H00"));
        e.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe"));
        e.setEntier(fiche_rv::rv_duree, 60);
        e.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
        e.setEntier(fiche_rv::rv_couleur, qint32(0x80000005));
        e.setEntier(fiche_rv::rv_cadre, 1);
        return e.octets();
    }

    static QString refus(const QString &fichier, const QString &raison)
    {
        return QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être écrit\u00A0: %2.").arg(fichier, raison);
    }
    static QString question(const QString &fichier, const QString &raison)
    {
        return refus(fichier, raison) + QStringLiteral("\n\nQuitter sans enregistrer\u00A0?");
    }

    // The SMS folder with reminders on (the day before, 120 minutes) and one
    // message queued.
    static void rappels_actifs(DossierTravail &d, ContexteLivre &ctx)
    {
        QDir().mkpath(d.chemin(QStringLiteral("trelvo")));
        QVERIFY(ouvre_sms(ctx));
        std::array<QString, 1 + reglages::k_nb_pieces> r;
        r[0] = reglages::valeur_param_sms(true, 1, QStringLiteral("120"));
        const auto pieces = reglages::pieces_modele(QStringLiteral("Rappel RDV le #DAT# a #HEU#"));
        std::copy(pieces.begin(), pieces.end(), r.begin() + 1);
        for (int i = 0; i < int(r.size()); ++i) {
            Enreg e(fiche_init20::longueur);
            e.setTexte(fiche_init20::i20_texte, r[size_t(i)]);
            QVERIFY(ctx.fichiers.sms_init.ecrit(reglages::k_enreg_param_sms + i, e).ok());
        }
        QVERIFY(ajoute_sms(ctx, QStringLiteral("deja en file")).ok());
    }

private slots:
    // A full disk or an I/O error while a new appointment is saved, on the
    // count, the blank entry or the filled record, also half written: the salon
    // is told, the file keeps every byte (the count put back), the window stays
    // open on what was typed; once the disk is fine, Valider saves it once.
    void disquePlein_data()
    {
        QTest::addColumn<int>("ecriture");
        QTest::addColumn<bool>("partielle");
        QTest::newRow("count") << 1 << false;
        QTest::newRow("count, half written") << 1 << true;
        QTest::newRow("blank entry") << 2 << false;
        QTest::newRow("blank entry, half written") << 2 << true;
        QTest::newRow("filled record") << 3 << false;
        QTest::newRow("filled record, half written") << 3 << true;
    }
    void disquePlein()
    {
        QFETCH(int, ecriture);
        QFETCH(bool, partielle);
        DossierTravail d;
        const QByteArray avant = deux_rendez_vous();
        d.ecrit(k_fichier, avant);
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = k_fichier;
        pannes->ecriture_en_echec = ecriture;
        pannes->ecriture_partielle = partielle;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        messages->bouton = k_annuler; // stays on what was typed
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        w.Text1->setFocus();
        QTest::keyClicks(w.Text1, QStringLiteral("Coupe"));
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        QCOMPARE(messages->textes, QStringList{question(k_fichier, QStringLiteral("No space left on device"))});
        QCOMPARE(d.lit(k_fichier), avant);
        QVERIFY(w.isVisible());
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Coupe"));
        QCOMPARE(ctx.num_rv, 0);
        QVERIFY(!d.existe(carte_rv::k_nom));

        pannes->ecriture_en_echec = 0;
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        const QByteArray f = d.lit(k_fichier);
        QCOMPARE(f.size(), 4 * 512);
        QCOMPARE(entier_le(f, 466), 3);
        QCOMPARE(f.mid(466 + 4, 42), avant.mid(466 + 4, 42));
        QCOMPARE(f.mid(512, 1024), avant.mid(512, 1024));
        QCOMPARE(f.mid(1536), coupe());
        QCOMPARE(messages->textes.size(), 1);
        QVERIFY(d.existe(carte_rv::k_nom));
    }

    // An appointment that cannot be read does not open: a blank window would
    // save over it. Told every time, the file unchanged.
    void rendezVousIllisible()
    {
        DossierTravail d;
        const QByteArray avant = deux_rendez_vous();
        d.ecrit(k_fichier, avant);
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = k_fichier;
        pannes->lecture_en_panne = true;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 14, 2);
        const QString refus = QStringLiteral("Le rendez-vous ne peut pas être ouvert. Le fichier «\u00A0%1\u00A0» ne "
                                             "peut pas être lu\u00A0: Input/output error.")
                                  .arg(QLatin1String(k_fichier));
        {
            detarv w(ctx);
            QVERIFY(!w.ouvrable());
        }
        detarv::ouvre(ctx, nullptr); // returns at once
        QCOMPARE(messages->textes, (QStringList{refus, refus}));
        QCOMPARE(ctx.num_rv, 0);
        QCOMPARE(d.lit(k_fichier), avant);
    }

    // An appointment rewritten in place whose write fails halfway: the record
    // is put back as it was.
    void reecritureEnEchec()
    {
        DossierTravail d;
        const QByteArray avant = deux_rendez_vous();
        d.ecrit(k_fichier, avant);
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = k_fichier;
        pannes->ecriture_en_echec = 1;
        pannes->ecriture_partielle = true;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        messages->bouton = k_annuler;
        prepare_rv(ctx, 9, 2);
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("Couleur et coupe"));
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        QCOMPARE(messages->textes, QStringList{question(k_fichier, QStringLiteral("No space left on device"))});
        QCOMPARE(d.lit(k_fichier), avant);
        QVERIFY(w.isVisible());
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Couleur et coupe"));
        QCOMPARE(ctx.num_rv, 2);
    }

    // A folder that cannot be written: Valider and a confirmed Effacer say that
    // the file cannot be written and change nothing; the window stays open
    // unless the salon chooses to leave without saving.
    void lectureSeule_data()
    {
        QTest::addColumn<bool>("effacer");
        QTest::addColumn<bool>("quitte");
        QTest::newRow("Valider, stays") << false << false;
        QTest::newRow("Valider, leaves") << false << true;
        QTest::newRow("Effacer, stays") << true << false;
        QTest::newRow("Effacer, leaves") << true << true;
    }
    void lectureSeule()
    {
        QFETCH(bool, effacer);
        QFETCH(bool, quitte);
        DossierTravail d;
        const QByteArray avant = deux_rendez_vous();
        d.ecrit(k_fichier, avant);
        auto pannes = std::make_shared<Pannes>();
        pannes->lecture_seule = true;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        QList<mini_97::Reponse> reponses;
        if (effacer)
            reponses.append(mini_97::Reponse{k_valider, {}}); // the deletion confirmed
        reponses.append(mini_97::Reponse{quitte ? k_valider : k_annuler, {}});
        const auto messages = repond_dans_l_ordre(ctx, reponses);
        prepare_rv(ctx, 9, 2);
        detarv w(ctx);
        w.show();
        QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Couleur")); // read all the same
        w.Text1->setPlainText(QStringLiteral("Couleur et coupe"));
        QTest::mouseClick(effacer ? w.bt_annul : w.bt_valid, Qt::LeftButton);
        QStringList attendus{question(k_fichier, QStringLiteral("Permission denied"))};
        if (effacer)
            attendus.prepend(QStringLiteral("Confirmez l'effacement du rendez-vous ?"));
        QCOMPARE(messages->textes, attendus);
        QCOMPARE(d.lit(k_fichier), avant);
        QVERIFY(!d.existe(carte_rv::k_nom));
        QCOMPARE(w.isVisible(), !quitte);
        QCOMPARE(ctx.num_rv, quitte ? 0 : 2);
        if (!quitte)
            QCOMPARE(w.Text1->toPlainText(), QStringLiteral("Couleur et coupe"));
    }

    // The reminder cannot be queued: the appointment stands, the salon is told,
    // the queue keeps every byte (its count put back) and the SMS manager does
    // not open.
    void fileSmsEnEchec_data()
    {
        QTest::addColumn<int>("ecriture");
        QTest::addColumn<bool>("lecture_seule");
        QTest::addColumn<QString>("raison");
        QTest::newRow("count") << 1 << false << "No space left on device";
        QTest::newRow("message") << 2 << false << "No space left on device";
        QTest::newRow("read-only queue") << 0 << true << "Permission denied";
    }
    void fileSmsEnEchec()
    {
        QFETCH(int, ecriture);
        QFETCH(bool, lecture_seule);
        QFETCH(QString, raison);
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = sms::k_file;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        rappels_actifs(d, ctx);
        const QString file = d.chemin(QStringLiteral("trelvo/") + sms::k_file);
        const QByteArray avant = d.lit(QStringLiteral("trelvo/") + sms::k_file);
        pannes->ecriture_en_echec = ecriture;
        pannes->lecture_seule = lecture_seule;
        bool gestionnaire = false;
        fenetres::remplace<verifsmss>(ctx, [&gestionnaire](ContexteLivre &, QWidget *, const QString &,
                                                           const QString &) { gestionnaire = true; });
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("Coupe"));
        w.Text2->setText(QStringLiteral("0611223344"));
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(
            messages->textes,
            QStringList{refus(file, raison)
                        + QStringLiteral("\n\nLe rendez-vous est enregistré, mais son rappel SMS ne partira pas.")});
        QCOMPARE(d.lit(QStringLiteral("trelvo/") + sms::k_file), avant);
        QVERIFY(!gestionnaire);
        const QByteArray f = d.lit(k_fichier);
        QCOMPARE(entier_le(f, 466), 1);
        QCOMPARE(f.mid(512 + 490, 20), QByteArray("06112233441512140900"));
        QVERIFY(d.existe(carte_rv::k_nom));
    }

    // The next-appointment card cannot be written: told, the appointment stands.
    void carteEnEchec()
    {
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = carte_rv::k_nom;
        pannes->ecriture_en_echec = 1;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        prepare_rv(ctx, 9);
        detarv w(ctx);
        w.show();
        w.Text1->setPlainText(QStringLiteral("Coupe"));
        QTest::mouseClick(w.bt_valid, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(messages->textes, QStringList{refus(carte_rv::k_nom, QStringLiteral("No space left on device"))});
        QCOMPARE(d.lit(k_fichier).mid(512), coupe());
    }

    // A deleted appointment whose reminder cannot be cancelled: deleted all the
    // same, the salon told that the reminder is still queued.
    void annulationDuRappelEnEchec()
    {
        DossierTravail d;
        d.ecrit(k_fichier, deux_rendez_vous());
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = sms::k_file;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        const auto messages = capture_messages(ctx);
        rappels_actifs(d, ctx);
        QVERIFY(ajoute_sms(ctx, QString(49, u' ') + QStringLiteral("06112233441512141430")).ok());
        const QByteArray avant = d.lit(QStringLiteral("trelvo/") + sms::k_file);
        pannes->lecture_seule = true;
        prepare_rv(ctx, 9, 2);
        detarv w(ctx);
        w.show();
        QTest::mouseClick(w.bt_annul, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(
            messages->textes,
            QStringList({QStringLiteral("Confirmez l'effacement du rendez-vous ?"),
                         refus(d.chemin(QStringLiteral("trelvo/") + sms::k_file), QStringLiteral("Permission denied"))
                             + QStringLiteral("\n\nLe rappel SMS du rendez-vous du 14/12/2015 à 14:30, déjà en file, "
                                              "ne peut pas être annulé\u00A0: il partira quand même.")}));
        QCOMPARE(d.lit(k_fichier).mid(1024, 10), QByteArray("----------"));
        QCOMPARE(d.lit(QStringLiteral("trelvo/") + sms::k_file), avant);
    }
};

QTEST_MAIN(TestDetarvPannes)
#include "tst_detarv_pannes.moc"
