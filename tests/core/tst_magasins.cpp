#include <QtTest>

#include "shared/core/magasin.h"
#include "shared/core/parametres.h"
#include "testsupport.h"

namespace {
// The stores of a fresh book, over files that may fail.
struct Magasins {
    explicit Magasins(Fabrique f = {}) : m(std::move(f)) {}
    Magasin m;
    Parametres p{m, [] { QCoreApplication::processEvents(); }};
    Echange e{m};
};
QString lit_parametre(const QString &cle)
{
    return Magasins().p.lit(cle).valeur_ou(QStringLiteral("?"));
}
void ecrit_parametre(const QString &cle, const QString &v)
{
    QVERIFY(Magasins().p.ecrit(cle, v).ok());
}
QString lit_intlog(const QString &cle)
{
    return Magasins().e.lit(cle).valeur_ou(QStringLiteral("?"));
}
void ecrit_intlog(const QString &cle, const QString &v)
{
    QVERIFY(Magasins().e.ecrit(cle, v).ok());
}

// A file whose Nth read fails (1 = the first read of any file of the folder).
class LectureEnEchec : public QFile
{
public:
    LectureEnEchec(const QString &chemin, std::shared_ptr<int> lues, int n)
        : QFile(chemin), m_lues(std::move(lues)), m_n(n)
    {
    }

protected:
    qint64 readData(char *data, qint64 len) override
    {
        if (++*m_lues == m_n) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        return QFile::readData(data, len);
    }

private:
    std::shared_ptr<int> m_lues;
    int m_n;
};
} // namespace

class TestMagasins : public QObject
{
    Q_OBJECT
private slots:
    void parametreDansUnFichierVide()
    {
        DossierTravail d;
        ecrit_parametre("COUL_FERIE", "255");
        const QByteArray b = d.lit("WPEMR_IA.WDO");
        QCOMPARE(b.size(), 288);
        QCOMPARE(entier_le(b, 110), 1);
        QCOMPARE(b.left(110), QByteArray(110, '\0'));
        const QByteArray e = b.mid(144);
        QCOMPARE(e.left(106), QByteArray("255").leftJustified(106, ' '));
        QCOMPARE(e.mid(106, 12), QByteArray(12, '\0'));
        QCOMPARE(e.mid(118, 25), QByteArray("COUL_FERIE").leftJustified(25, ' '));
        QCOMPARE(e.at(143), '\0');
        QCOMPARE(lit_parametre("COUL_FERIE"), QStringLiteral("255"));
        QCOMPARE(lit_parametre("coul_ferie"), QString());
    }

    void parametreRemplaceEnPlace()
    {
        DossierTravail d;
        ecrit_parametre("PEMRO:HEURE", "07:12:19:020");
        ecrit_parametre("COUL_FERIE", "1");
        ecrit_parametre("PEMRO:HEURE", "  08:13:20:030 ");
        QCOMPARE(d.lit("WPEMR_IA.WDO").size(), 3 * 144);
        QCOMPARE(lit_parametre("PEMRO:HEURE"), QStringLiteral("08:13:20:030"));
        QCOMPARE(lit_parametre("COUL_FERIE"), QStringLiteral("1"));
    }

    // A parameter access made by an event handler while another one lets events
    // run must not disturb the outer access.
    void accesImbriques()
    {
        DossierTravail d;
        // A timer that fires at every chance the outer access gives to events.
        int appels = 0;
        QTimer t;
        t.setInterval(0);
        QObject::connect(&t, &QTimer::timeout, [&] {
            ++appels;
            ecrit_parametre("B", QString::number(appels));
        });
        t.start();
        ecrit_parametre("A", "1");
        t.stop();
        QVERIFY(appels >= 2);
        QCOMPARE(lit_parametre("A"), QStringLiteral("1"));
        QCOMPARE(lit_parametre("B"), QString::number(appels));
        QCOMPARE(entier_le(d.lit("WPEMR_IA.WDO"), 110), 2);
    }

    void intlogAbsentCreeLEnTete()
    {
        DossierTravail d;
        QCOMPARE(lit_intlog("PEMRO:NUMUSER"), QString());
        const QByteArray b = d.lit("W_intlog.wdo");
        QCOMPARE(b.size(), 256);
        QCOMPARE(b.left(124), QByteArray("#INIT#").leftJustified(124, ' '));
        QCOMPARE(entier_le(b, 124), 0);
        QCOMPARE(b.mid(128, 124), QByteArray(124, ' '));
        QCOMPARE(entier_le(b, 252), 0);
    }

    void intlogCleNormaliseeEtValeurComplete()
    {
        DossierTravail d;
        ecrit_intlog(" pemro:numuser ", "0003 Alice");
        QCOMPARE(lit_intlog("PEMRO:NUMUSER"), QStringLiteral("0003 Alice").leftJustified(40, ' '));
        const QByteArray b = d.lit("W_intlog.wdo");
        QCOMPARE(b.size(), 256); // the blank record 2 was reused
        QCOMPARE(entier_le(b, 124), 1);
        QCOMPARE(b.mid(128, 15), QByteArray("PEMRO:NUMUSER  "));
        QCOMPARE(b.mid(128 + 23, 40), QByteArray("0003 Alice").leftJustified(40, ' '));
        ecrit_intlog("PEMRO:RETOUR", QString(50, 'x'));
        QCOMPARE(lit_intlog("PEMRO:RETOUR"), QString(40, 'x'));
        QCOMPARE(entier_le(d.lit("W_intlog.wdo"), 124), 2);
    }

    void intlogEnTeteAbime()
    {
        DossierTravail d;
        QByteArray abime(3 * 128, 'z');
        abime[124] = char(0x7F); // a huge count in a header without its marker
        d.ecrit("W_intlog.wdo", abime);
        QCOMPARE(lit_intlog("PEMRO:NUMUSER"), QString());
        const QByteArray b = d.lit("W_intlog.wdo");
        QCOMPARE(b.left(6), QByteArray("#INIT#"));
        QCOMPARE(entier_le(b, 124), 0);
        QCOMPARE(b.mid(128, 124), QByteArray(124, ' '));
        QCOMPARE(b.size(), 3 * 128); // nothing else touched
        ecrit_intlog("PEMRO:NUMUSER", "0001 Zoé");
        QCOMPARE(lit_intlog("PEMRO:NUMUSER").trimmed(), QStringLiteral("0001 Zoé"));
        QCOMPARE(d.lit("W_intlog.wdo").mid(3 * 128, 15), QByteArray("PEMRO:NUMUSER  ")); // after the old records
    }

    // Each store's append follows the bound of every header file: a count below
    // the entries present never puts the new key over one of them.
    void ajoutsBornes()
    {
        DossierTravail d;
        ecrit_parametre("A", "1");
        ecrit_parametre("B", "2");
        QByteArray b = d.lit("WPEMR_IA.WDO");
        b[110] = 1; // the count says 1, two entries present
        d.ecrit("WPEMR_IA.WDO", b);
        ecrit_parametre("C", "3");
        QCOMPARE(lit_parametre("B"), QStringLiteral("2"));
        QCOMPARE(lit_parametre("C"), QStringLiteral("3"));
        QCOMPARE(entier_le(d.lit("WPEMR_IA.WDO"), 110), 3);
        QCOMPARE(d.lit("WPEMR_IA.WDO").size(), 4 * 144);
    }

    // A read-only folder: both stores read what is there and refuse to write,
    // changing nothing; a missing exchange file reads as holding no key.
    void lectureSeule()
    {
        DossierTravail d;
        ecrit_parametre("A", "1");
        const QByteArray avant = d.lit("WPEMR_IA.WDO");
        auto pannes = std::make_shared<Pannes>();
        pannes->lecture_seule = true;
        Magasins s(fabrique_defaillante(pannes));
        QCOMPARE(*s.p.lit("A"), QStringLiteral("1"));
        QCOMPARE(s.p.ecrit("A", "2").echec().quoi, Echec::Quoi::lecture_seule);
        QCOMPARE(s.p.ecrit("B", "2").echec().quoi, Echec::Quoi::lecture_seule);
        QCOMPARE(d.lit("WPEMR_IA.WDO"), avant);
        QCOMPARE(*s.e.lit("PEMRO:NUMUSER"), QString());
        QVERIFY(!s.e.ecrit("PEMRO:NUMUSER", "0001 Zoé"));
        QVERIFY(!d.existe("W_intlog.wdo"));
    }

    // A full disk while a key is appended: the count is put back, nothing else moves.
    void disquePlein()
    {
        DossierTravail d;
        ecrit_parametre("A", "1");
        const QByteArray avant = d.lit("WPEMR_IA.WDO");
        auto pannes = std::make_shared<Pannes>();
        pannes->ecriture_en_echec = 2; // the header goes, the entry does not
        Magasins s(fabrique_defaillante(pannes));
        const Statut r = s.p.ecrit("B", "2");
        QCOMPARE(r.echec().quoi, Echec::Quoi::ecriture);
        QCOMPARE(d.lit("WPEMR_IA.WDO"), avant);
    }

    // An exchange key appended to a file whose last record is the blank one kept
    // as room, or after the entries: whichever of its three writes fails (the
    // count, the blank entry, the key), even half written, nothing changes.
    void intlogDisquePlein_data()
    {
        QTest::addColumn<bool>("place_libre");
        QTest::addColumn<int>("ecriture");
        QTest::addColumn<bool>("partielle");
        for (bool libre : {true, false})
            for (int e = 1; e <= 3; ++e)
                for (bool partielle : {false, true})
                    QTest::addRow("%s, write %d%s", libre ? "room record" : "after the entries", e,
                                  partielle ? ", half written" : "")
                        << libre << e << partielle;
    }

    void intlogDisquePlein()
    {
        QFETCH(bool, place_libre);
        QFETCH(int, ecriture);
        QFETCH(bool, partielle);
        DossierTravail d;
        if (place_libre)
            QCOMPARE(lit_intlog("PEMRO:NUMUSER"), QString()); // header and blank record 2
        else
            ecrit_intlog("PEMRO:NUMUSER", "0003 Alice");
        const QByteArray avant = d.lit("W_intlog.wdo");
        auto pannes = std::make_shared<Pannes>();
        pannes->ecriture_en_echec = ecriture;
        pannes->ecriture_partielle = partielle;
        const Statut r = Magasins(fabrique_defaillante(pannes)).e.ecrit("PEMRO:RETOUR", "1");
        QCOMPARE(r.echec().quoi, Echec::Quoi::ecriture);
        QCOMPARE(d.lit("W_intlog.wdo"), avant);
    }

    // A read of the exchange file failing at any point is told, never taken
    // for a missing key.
    void intlogLectureEnEchec()
    {
        DossierTravail d;
        ecrit_intlog("PEMRO:NUMUSER", "0003 Alice");
        const QString attendu = QStringLiteral("0003 Alice").leftJustified(40, u' ');
        for (int n = 1; n <= 6; ++n) {
            auto lues = std::make_shared<int>(0);
            Magasins s([lues, n](const QString &chemin) -> std::unique_ptr<QIODevice> {
                return std::make_unique<LectureEnEchec>(chemin, lues, n);
            });
            const Resultat<QString> v = s.e.lit("PEMRO:NUMUSER");
            if (v)
                QCOMPARE(*v, attendu);
            else
                QCOMPARE(v.echec().raison, QStringLiteral("Input/output error"));
        }
    }
};

QTEST_GUILESS_MAIN(TestMagasins)
#include "tst_magasins.moc"
