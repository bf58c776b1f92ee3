#include <QtTest>

#include <QDirIterator>
#include <QLabel>
#include <map>

#include "book/core/journee.h"
#include "book/pemro1.h"
#include "demo/salon.h"
#include "entry/core/note_semaine.h"
#include "fenetres_support.h"
#include "shared/core/chemins.h"
#include "testsupport.h"

// The demo salon that scripts/start opens the book on: written once into a
// missing or empty folder, never over anything, never in half.
namespace {

// Every file under `dossier`: its path inside it and its bytes.
std::map<QString, QByteArray> contenu(const QString &dossier)
{
    std::map<QString, QByteArray> fichiers;
    QDirIterator it(dossier, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        fichiers[QDir(dossier).relativeFilePath(chemin)] = f.open(QIODevice::ReadOnly) ? f.readAll() : "(dossier)";
    }
    return fichiers;
}

// `dossier` the working folder while it lives.
struct DossierCourant {
    explicit DossierCourant(const QString &dossier) : ok(QDir::setCurrent(dossier)) {}
    ~DossierCourant() { QDir::setCurrent(ancien); }
    const QString ancien = QDir::currentPath();
    const bool ok;
};

QStringList entrees(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

class TestSalonDemo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The book opened on the demo keeps away from this machine's SMS folder.
        qputenv("TRELVO_DIR", m_racine.filePath(QStringLiteral("sans-sms")).toLocal8Bit());
    }

    void ecritUneFois_data()
    {
        QTest::addColumn<bool>("dossier_vide_present");
        QTest::newRow("dossier absent") << false;
        QTest::newRow("dossier vide") << true;
    }
    void ecritUneFois()
    {
        QFETCH(bool, dossier_vide_present);
        QTemporaryDir racine;
        const QString demo = racine.filePath(QStringLiteral("demo"));
        if (dossier_vide_present)
            QVERIFY(QDir().mkdir(demo));
        const QDate aujourdhui = QDate::currentDate();

        const salon_demo::Creation c = salon_demo::cree(demo, aujourdhui);
        QCOMPARE(c.erreur, QString());
        QCOMPARE(c.issue, salon_demo::Issue::cree);
        QCOMPARE(entrees(racine.path()), QStringList{QStringLiteral("demo")}); // no draft left beside it
        const std::map<QString, QByteArray> avant = contenu(demo);
        QVERIFY(avant.size() >= 5);

        // Run again: every byte as it was.
        QCOMPARE(salon_demo::cree(demo, aujourdhui).issue, salon_demo::Issue::laisse);
        QCOMPARE(salon_demo::cree(demo, aujourdhui.addDays(3)).issue, salon_demo::Issue::laisse);
        QVERIFY(contenu(demo) == avant);

        // The book started there opens on Sophie Martin's day, booked.
        const DossierCourant ici(demo);
        QVERIFY(ici.ok);
        {
            pemro1 w;
            ContexteLivre &ctx = w.contexte();
            const auto messages = capture_messages(ctx);
            ctx.sortie = [] {};
            QVERIFY(w.chargement());
            QCOMPARE(w.Label7->text(), QStringLiteral("Sophie Martin"));
            QCOMPARE(ctx.num_collab, 1);
            QCOMPARE(ctx.date_courante.date(), aujourdhui);
            QVERIFY(ctx.tab_rv_jour.size() >= 3);
            for (const RendezVous &r : ctx.tab_rv_jour)
                QCOMPARE(r.date(), aujourdhui);
            QCOMPARE(messages->textes, QStringList());
            ctx.fichiers.ferme_tout();
        }
        // The three staff members are booked the week before and the week after.
        const QDate lundi = note_semaine::lundi(aujourdhui);
        for (int collab = 1; collab <= 3; ++collab) {
            FichierEnreg f;
            QVERIFY(f.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), collab), fiche_rv::longueur).ok());
            for (const QDate &semaine : {lundi.addDays(-7), lundi.addDays(7)}) {
                const Resultat<Semaine> s = charge_semaine(f, semaine);
                QVERIFY(s.ok());
                QVERIFY2(std::any_of(s->jours.begin(), s->jours.end(), [](const auto &j) { return j.size() >= 2; }),
                         qPrintable(QStringLiteral("%1, %2").arg(collab).arg(semaine.toString())));
            }
        }
    }

    // A folder that holds anything (here the staff list alone, as scripts/start
    // used to leave it, maybe with bookings since) is never written to.
    void laisseUnDossierOccupe()
    {
        QTemporaryDir demo;
        QFile liste(demo.filePath(QStringLiteral("lien_pladox.txt")));
        QVERIFY(liste.open(QIODevice::WriteOnly));
        liste.write("01 : Sophie\r\n02 : Julien\r\n");
        liste.close();
        const std::map<QString, QByteArray> avant = contenu(demo.path());
        QCOMPARE(salon_demo::cree(demo.path(), QDate::currentDate()).issue, salon_demo::Issue::laisse);
        QVERIFY(contenu(demo.path()) == avant);
    }

    // A file that cannot be written: the failure is told and no half salon stays.
    void echecNeLaisseRien()
    {
        QTemporaryDir racine;
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = QStringLiteral("qo_r0002");
        pannes->ecriture_en_echec = 3;
        const salon_demo::Creation c = salon_demo::cree(racine.filePath(QStringLiteral("demo")), QDate::currentDate(),
                                                        fabrique_defaillante(pannes));
        QCOMPARE(c.issue, salon_demo::Issue::echec);
        QVERIFY2(c.erreur.contains(QStringLiteral("qo_r0002.wdo")) && c.erreur.contains(QStringLiteral("No space")),
                 qPrintable(c.erreur));
        QCOMPARE(entrees(racine.path()), QStringList());
    }

private:
    QTemporaryDir m_racine;
};

QTEST_MAIN(TestSalonDemo)
#include "tst_salon_demo.moc"
