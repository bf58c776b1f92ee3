#include <QtTest>

#include "book/core/pemro11_journee.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "testsupport.h"

namespace {
// A header (count n) followed by n appointments of 10 March 2026 at 09H30.
QByteArray fichier(int n)
{
    Enreg tete(512);
    tete.setEntier(fiche_rv::rv_nombre, n);
    QByteArray b = tete.octets();
    for (int k = 1; k <= n; ++k) {
        Enreg e = fiche_rv::vierge();
        e.setTexte(fiche_rv::rv_cle, QStringLiteral("260310:09H30:10H15"));
        e.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe %1").arg(k));
        b += e.octets();
    }
    return b;
}
} // namespace

class TestDeplacement : public QObject
{
    Q_OBJECT
private slots:
    // The board's move writes four times: the target's count, its blank entry,
    // the copy, then the old record's blanked key. Whichever fails, and even
    // half written, both files stay as they were: the appointment is neither
    // lost nor doubled.
    void deplacementEnEchec_data()
    {
        QTest::addColumn<int>("ecriture");
        QTest::addColumn<bool>("partielle");
        QTest::addColumn<int>("coupe"); // bytes missing at the end of the source
        for (int e = 1; e <= 4; ++e) {
            QTest::addRow("write %d", e) << e << false << 0;
            QTest::addRow("write %d, half written", e) << e << true << 0;
        }
        QTest::addRow("write 4, the source's last record present in part") << 4 << false << 100;
    }

    void deplacementEnEchec()
    {
        QFETCH(int, ecriture);
        QFETCH(bool, partielle);
        QFETCH(int, coupe);
        DossierTravail d;
        const QByteArray source = fichier(2).chopped(coupe), cible = fichier(1);
        d.ecrit("qo_r0001.wdo", source);
        d.ecrit("qo_r0002.wdo", cible);
        auto pannes = std::make_shared<Pannes>();
        pannes->ecriture_en_echec = ecriture;
        pannes->ecriture_partielle = partielle;
        ContexteLivre ctx(fabrique_defaillante(pannes));
        ctx.pause = nullptr;
        const Resultat<int> r = planning::deplace(ctx, 1, 2, 2, 14);
        QVERIFY(!r);
        QCOMPARE(r.echec().quoi, Echec::Quoi::ecriture);
        QCOMPARE(d.lit("qo_r0001.wdo"), source);
        QCOMPARE(d.lit("qo_r0002.wdo"), cible);
    }
};

QTEST_GUILESS_MAIN(TestDeplacement)
#include "tst_deplacement.moc"
