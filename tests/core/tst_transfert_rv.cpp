#include <QtTest>

#include "entry/core/transfert_rv.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/parcours.h"
#include "testsupport.h"

// An appointment moved on the staff board, without a window: the record its
// copy becomes, and its reminder moved with it in the queue.
namespace {

const QDate k_jour(2026, 3, 10);

Enreg rendez_vous(const QString &cle, int duree, const QString &cle_sms = {})
{
    Enreg e = fiche_rv::vierge();
    e.setTexte(fiche_rv::rv_cle, cle);
    e.setTexte(fiche_rv::rv_texte, QStringLiteral("Mme Durand\r\ncoupe"));
    e.setEntier(fiche_rv::rv_duree, duree);
    e.setEntier(fiche_rv::rv_jour_an, 3 * 31 + 10);
    e.setEntier(fiche_rv::rv_client, 12);
    e.setEntier(fiche_rv::rv_long1, 7);
    e.setTexte(fiche_rv::rv_cle_sms, cle_sms);
    return e;
}

// The queue's messages as "k:key" for those queued, "k:**" for those cancelled.
QString file(ContexteLivre &ctx)
{
    QStringList l;
    if (!ouvre_sms(ctx))
        return QStringLiteral("?");
    const Resultat<qint64> n = nombre_entrees(ctx.fichiers.sms_file, fiche_sms::nb_sms);
    for (qint64 k = 1; n && k <= *n; ++k) {
        const QString ligne = sms::lit_ligne(ctx.fichiers, k).valeur_ou({});
        l << QString::number(k) + u':'
                 + (ligne.startsWith(QLatin1String("**")) ? QStringLiteral("**") : ligne.mid(49, 20));
    }
    return l.join(u' ');
}

} // namespace

class TestTransfertRv : public QObject
{
    Q_OBJECT

private slots:
    // Dropped at 14 h on the 11th: the board's day, the dropped hour with the
    // minutes as stored, the end after the stored length (the key's when it
    // stores none or cannot hold it, the standard 20 when neither has one),
    // the day of the year and the reminder key for them; every other byte
    // as it was.
    void copie_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<int>("duree");
        QTest::addColumn<int>("heure");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("its length") << "260310:09H30:10H15" << 60 << 14 << "260311:14H30:15H30  ";
        QTest::newRow("none stored: the key's") << "260310:09H30:10H15" << 0 << 14 << "260311:14H30:15H15  ";
        QTest::newRow("none anywhere: the standard") << "260310:09H30:09H30" << 0 << 14 << "260311:14H30:14H50  ";
        QTest::newRow("too long for the key") << "260310:09H30:10H15" << 6000 << 14 << "260311:14H30:15H15  ";
        QTest::newRow("its minutes, late") << "260310:09H05:09H50" << 45 << 23 << "260311:23H05:23H50  ";
        QTest::newRow("early") << "260310:09H55:10H40" << 45 << 0 << "260311:00H55:01H40  ";
    }
    void copie()
    {
        QFETCH(QString, cle);
        QFETCH(int, duree);
        QFETCH(int, heure);
        QFETCH(QString, attendue);
        ContexteLivre ctx;
        ctx.duree_rv = 20;
        for (const QString &cle_sms : {QString(), QStringLiteral("06112233442603100930")}) {
            const Enreg lu = rendez_vous(cle, duree, cle_sms);
            const Enreg c = TransfertRv(ctx, lu, k_jour.addDays(1), heure).copie();
            Enreg attendu = lu;
            attendu.setTexte(fiche_rv::rv_cle, attendue);
            attendu.setEntier(fiche_rv::rv_jour_an, 3 * 31 + 11);
            if (!cle_sms.isEmpty())
                attendu.setTexte(fiche_rv::rv_cle_sms,
                                 QStringLiteral("0611223344260311") + attendue.mid(7, 2) + attendue.mid(10, 2));
            QCOMPARE(c.octets(), attendu.octets());
        }
    }

    // Her reminder moves with her: the message queued under her old key is
    // cancelled, one for the new time is queued to her whole number; another
    // client's stays. Unless another appointment still holds the old key (its
    // message stays), or she keeps her day and start (nothing changes in the
    // queue).
    void rappel_data()
    {
        QTest::addColumn<int>("heure");
        QTest::addColumn<bool>("tenue");
        QTest::addColumn<QString>("file");
        const QString k0 = QStringLiteral("06112233442603100930");
        const QString k1 = QStringLiteral("06112233442603101430");
        const QString autre = QStringLiteral(" 2:06999999992603100930");
        QTest::newRow("moved") << 14 << false << "1:**" + autre + " 3:" + k1;
        QTest::newRow("its key held by another") << 14 << true << "1:" + k0 + autre + " 3:" + k1;
        QTest::newRow("same day and start") << 9 << false << "1:" + k0 + autre;
    }
    void rappel()
    {
        QFETCH(int, heure);
        QFETCH(bool, tenue);
        DossierTravail d;
        ContexteLivre ctx;
        QVERIFY(QDir().mkpath(d.chemin(QStringLiteral("trelvo"))) && ouvre_sms(ctx));
        Enreg param(fiche_init20::longueur);
        param.setTexte(fiche_init20::i20_texte, reglages::valeur_param_sms(true, 0, QStringLiteral("60")));
        QVERIFY(ctx.fichiers.sms_init.ecrit(reglages::k_enreg_param_sms, param).ok());
        const QString k0 = QStringLiteral("06112233442603100930");
        // Her reminder went to her whole number, 12 digits (the key holds 10).
        for (const auto &[numero, cle] : {std::pair{QStringLiteral("061122334455"), k0},
                                          {QStringLiteral("0699999999"), QStringLiteral("06999999992603100930")}})
            QVERIFY(ajoute_sms(ctx, sms::ligne_rappel({k_jour, QStringLiteral("09"), QStringLiteral("30"), numero, cle},
                                                      {}, {}, {}))
                        .ok());
        Enreg tete(512);
        tete.setEntier(fiche_rv::rv_nombre, 1);
        d.ecrit(QStringLiteral("qo_r0001.wdo"), tete.octets() + rendez_vous("260310:09H30:10H15", 45, k0).octets());
        if (tenue)
            d.ecrit(QStringLiteral("qo_r0002.wdo"), tete.octets() + rendez_vous("260310:09H30:10H15", 45, k0).octets());

        TransfertRv t(ctx, rendez_vous("260310:09H30:10H15", 45, k0), k_jour, heure);
        QVERIFY(t.annule_ancien(ctx, QStringLiteral("qo_r0001.wdo"), 1).ok());
        const Resultat<bool> file_ok = t.met_en_file(ctx);
        QVERIFY(file_ok.ok());
        QCOMPARE(*file_ok, heure != 9);
        QTEST(file(ctx), "file");
        if (heure != 9)
            QCOMPARE(sms::numero_ligne(sms::lit_ligne(ctx.fichiers, 3).valeur_ou({})), QStringLiteral("061122334455"));
    }
};

QTEST_GUILESS_MAIN(TestTransfertRv)
#include "tst_transfert_rv.moc"
