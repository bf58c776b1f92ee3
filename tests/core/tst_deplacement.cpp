#include <QtTest>

#include "book/core/pemro11_journee.h"
#include "entry/core/transfert_rv.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/releve.h"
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
// The copy the board writes when the appointment is dropped at 14 h on its
// own day, 10 March 2026.
planning::Copie a_14h(ContexteLivre &ctx)
{
    return [&ctx](const Enreg &maintenant) -> Resultat<Enreg> {
        return TransfertRv(ctx, maintenant, QDate(2026, 3, 10), 14).copie();
    };
}
} // namespace

class TestDeplacement : public QObject
{
    Q_OBJECT
private slots:
    // The board reads each listed staff member's file and makes none: a
    // column without a file is empty.
    void colonnes_sans_fichier()
    {
        DossierTravail d;
        d.ecrit("qo_r0002.wdo", fichier(2));
        ContexteLivre ctx;
        ctx.nb_collab = 3;
        ctx.tab_collab[1] = QStringLiteral("01 : Marie");
        ctx.tab_collab[2] = QStringLiteral("02 : Julie");
        ctx.tab_collab[3] = QStringLiteral("03 : Paul");
        const planning::Colonnes c = planning::charge_colonnes(ctx, QDate(2026, 3, 10));
        QVERIFY(c.echecs.isEmpty());
        QCOMPARE(c.rv.size(), 4);
        QCOMPARE(c.rv[1].size() + c.rv[2].size() + c.rv[3].size(), 2);
        QCOMPARE(c.rv[2].size(), 2);
        QCOMPARE(QDir(d.chemin(QString())).entryList(QDir::Files), QStringList{"qo_r0002.wdo"});
    }

    // The board's move writes four times: the target's count, its blank entry,
    // the copy, then the old record's blanked key. Whichever fails, and even
    // half written, both files stay as they were: the appointment is neither
    // lost nor doubled. So when the copy cannot be made (its old reminder
    // cannot be cancelled), after the count and the blank entry are written.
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
        QTest::addRow("no copy") << 0 << false << 0;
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
        const Enreg pris(512, source.mid(2 * 512, 512));
        const Echec refus{Echec::Quoi::ecriture, QStringLiteral("wmesanev.wdo"), QStringLiteral("disque plein")};
        const planning::Copie copie =
            ecriture > 0 ? a_14h(ctx) : planning::Copie([&refus](const Enreg &) { return Resultat<Enreg>(refus); });
        const Resultat<planning::Deplacement> r = planning::deplace(ctx, 1, Releve::rendez_vous(2, pris), 2, copie);
        QVERIFY(!r);
        QCOMPARE(r.echec().quoi, Echec::Quoi::ecriture);
        if (ecriture == 0)
            QCOMPARE(r.echec().fichier, refus.fichier);
        QCOMPARE(d.lit("qo_r0001.wdo"), source);
        QCOMPARE(d.lit("qo_r0002.wdo"), cible);
    }

    // The host writes the picked appointment before the drop, or while the
    // move lets events run (after the target's count is raised): deleted,
    // moved away or moved, it is not moved and both files stay as the host
    // left them; its text changed, the copy takes the host's text. The copy
    // is made from the record as it stands then.
    void hote_entre_le_choix_et_le_depot_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<bool>("pendant");
        QTest::addColumn<QString>("refus");
        const QString efface = QStringLiteral("Un autre programme a effacé ce rendez-vous.");
        const QString parti =
            QStringLiteral("Un autre programme a déplacé ce rendez-vous chez un autre collaborateur.");
        const QString deplace = QStringLiteral("Un autre programme a déplacé ce rendez-vous au 20/03/2026 à 09H30.");
        for (bool pendant : {false, true}) {
            const char *quand = pendant ? "pendant" : "avant";
            QTest::addRow("effacé %s", quand) << "----------" << pendant << efface;
            QTest::addRow("parti %s", quand) << "" << pendant << parti;
            QTest::addRow("déplacé %s", quand) << "260320:09H30:10H15" << pendant << deplace;
            QTest::addRow("texte changé %s", quand) << "260310:09H30:10H15" << pendant << QString();
        }
    }
    void hote_entre_le_choix_et_le_depot()
    {
        QFETCH(QString, cle);
        QFETCH(bool, pendant);
        QFETCH(QString, refus);
        DossierTravail d;
        const QByteArray source = fichier(2), cible = fichier(1);
        d.ecrit("qo_r0001.wdo", source);
        d.ecrit("qo_r0002.wdo", cible);
        // One change of the host: its key, or (the key as it was) its text.
        Enreg hote(512, source.mid(2 * 512, 512));
        if (hote.texte(fiche_rv::rv_cle).trimmed() == cle)
            hote.setTexte(fiche_rv::rv_texte, QStringLiteral("Coupe et soin"));
        hote.setTexte(fiche_rv::rv_cle, cle);
        QByteArray chez_hote = source;
        chez_hote.replace(2 * 512, 512, hote.octets());
        ContexteLivre ctx;
        ctx.pause = nullptr;
        if (pendant)
            ctx.pause = [&] { d.ecrit("qo_r0001.wdo", chez_hote); };
        else
            d.ecrit("qo_r0001.wdo", chez_hote);

        const Resultat<planning::Deplacement> r =
            planning::deplace(ctx, 1, Releve::rendez_vous(2, Enreg(512, source.mid(2 * 512, 512))), 2, a_14h(ctx));
        QVERIFY(r.ok());
        QCOMPARE(r->refus, refus);
        QCOMPARE(d.lit("qo_r0001.wdo").size(), source.size());
        if (!refus.isEmpty()) {
            QCOMPARE(r->num, 0);
            QCOMPARE(d.lit("qo_r0001.wdo"), chez_hote);
            QCOMPARE(d.lit("qo_r0002.wdo"), cible);
            return;
        }
        QCOMPARE(r->num, 2);
        Enreg copie = hote;
        copie.setTexte(fiche_rv::rv_cle, QStringLiteral("260310:14H30:15H15"));
        copie.setEntier(fiche_rv::rv_jour_an, 3 * 31 + 10);
        QCOMPARE(d.lit("qo_r0002.wdo"),
                 fichier(1).replace(fiche_rv::rv_nombre.offset, 4, QByteArray("\x02\0\0\0", 4)) + copie.octets());
        hote.setTexte(fiche_rv::rv_cle, QString());
        QCOMPARE(d.lit("qo_r0001.wdo"), QByteArray(chez_hote).replace(2 * 512, 512, hote.octets()));
    }
};

QTEST_GUILESS_MAIN(TestDeplacement)
#include "tst_deplacement.moc"
