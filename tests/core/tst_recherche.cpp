#include <QtTest>
#include <random>

#include "agenda_support.h"
#include "book/core/recherche.h"
#include "shared/core/agendas.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"

namespace {
QString cle_de(const QDate &jour, const QString &debut = QStringLiteral("09H30"))
{
    return jour.toString(QStringLiteral("yyMMdd")) + u':' + debut + QStringLiteral(":10H30  ");
}

// Appends an appointment with a client to a staff member's file; returns its number.
int ajoute(int collab, const QDate &jour, const QString &debut, const QString &texte, int client = 0)
{
    const int n = ajoute_rv(collab, jour, debut, QStringLiteral("23H00"), texte, 0xFF);
    FichierEnreg f;
    Enreg e(512);
    if (!f.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), collab), fiche_rv::longueur) || !f.lit(n + 1))
        return 0;
    e = *f.lit(n + 1);
    e.setEntier(fiche_rv::rv_client, client);
    return f.ecrit(n + 1, e) ? n : 0;
}

// Overwrites the key of appointment n of a staff member's file.
void marque(int collab, int n, const QString &cle)
{
    FichierEnreg f;
    QVERIFY(f.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), collab), fiche_rv::longueur).ok());
    Enreg e = *f.lit(n + 1);
    e.setTexte(fiche_rv::rv_cle, cle);
    QVERIFY(f.ecrit(n + 1, e).ok());
}

// Staff number and appointment number of each result.
// The staff list names staff members `collabs`.
void liste(ContexteLivre &ctx, const QList<int> &collabs)
{
    for (int u : collabs)
        ctx.tab_collab_num[size_t(u)] = QString::number(u).rightJustified(2, u'0') + QStringLiteral(" : Nom");
}

QStringList resultats(const recherche &r)
{
    QStringList l;
    for (const Trouve &t : r.trouves())
        l << QStringLiteral("%1/%2").arg(t.collab).arg(t.numero);
    return l;
}
} // namespace

class TestRecherche : public QObject
{
    Q_OBJECT

private slots:
    void filtres_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("texte_rv");
        QTest::addColumn<int>("client_rv");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<int>("client");
        QTest::addColumn<bool>("cache_passes");
        QTest::addColumn<bool>("garde");
        const QDate auj = QDate::currentDate();
        const QString ici = cle_de(auj);
        QTest::newRow("Coupe") << ici << "Mme Durand Coupe" << 0 << "cou" << 0 << true << true;
        QTest::newRow("COUPE") << ici << "COUPE homme" << 0 << "  Cou " << 0 << true << true;
        QTest::newRow("coupé") << ici << "coupé" << 0 << "COU" << 0 << true << true;
        QTest::newRow("absent") << ici << "Brushing" << 0 << "cou" << 0 << true << false;
        QTest::newRow("texte vide") << ici << "Brushing" << 0 << "" << 0 << true << true;
        QTest::newRow("10 tirets") << QStringLiteral("----------") << "Coupe" << 0 << "cou" << 0 << false << false;
        QTest::newRow("20 tirets") << QString(20, u'-') << "Coupe" << 0 << "" << 0 << false << false;
        QTest::newRow("20 blancs") << QString(20, u' ') << "Coupe" << 0 << "" << 0 << false << false;
        QTest::newRow("hier caché") << cle_de(auj.addDays(-1)) << "Coupe" << 0 << "" << 0 << true << false;
        QTest::newRow("hier montré") << cle_de(auj.addDays(-1)) << "Coupe" << 0 << "" << 0 << false << true;
        QTest::newRow("aujourd'hui tôt") << cle_de(auj, QStringLiteral("00H05")) << "x" << 0 << "" << 0 << true << true;
        QTest::newRow("client égal") << ici << "Coupe" << 12 << "" << 12 << true << true;
        QTest::newRow("autre client") << ici << "Coupe" << 13 << "" << 12 << true << false;
        QTest::newRow("tous clients") << ici << "Coupe" << 13 << "" << 0 << true << true;
        QTest::newRow("client et texte") << ici << "Brushing" << 12 << "cou" << 12 << true << false;
    }
    void filtres()
    {
        QFETCH(QString, cle);
        QFETCH(QString, texte_rv);
        QFETCH(int, client_rv);
        QFETCH(QString, saisie);
        QFETCH(int, client);
        QFETCH(bool, cache_passes);
        recherche r;
        r.texte = recherche::texte_filtre(saisie);
        r.client = client;
        r.date_min = recherche::borne_date(cache_passes, QDate::currentDate());
        QTEST(r.garde(cle, texte_rv, client_rv), "garde");
    }

    void ligne_et_colonnes()
    {
        const QString l = recherche::ligne_rech(QStringLiteral("150305:09H30:10H15  "), 4, 27,
                                                QStringLiteral("  Mme Durand\r\ncoupe\rbrushing\nfin  "));
        QCOMPARE(l.left(24), QStringLiteral("150305:09H30:|04|000027|"));
        QCOMPARE(l.mid(24, 75), QString(75, u' '));
        QCOMPARE(l.mid(99), QStringLiteral("Mme Durand coupe brushing fin"));
        QCOMPARE(recherche::col_date(l), QStringLiteral("05-03-2015"));
        QCOMPARE(recherche::col_heure(l), QStringLiteral("09H30"));
        QCOMPARE(recherche::col_texte(l), QStringLiteral("Mme Durand coupe brushing fin "));
        QCOMPARE(recherche::cle(l), l.left(100));
        QCOMPARE(recherche::collab(l), 4);
        QCOMPARE(recherche::numero(l), 27);
        QCOMPARE(recherche::date(l), QDate(2015, 3, 5));
        QVERIFY(!recherche::date(QStringLiteral("15AB05:09H30:|04|000027|")).isValid());
        QVERIFY(!recherche::date(QStringLiteral("151305:09H30:|04|000027|")).isValid());

        ContexteLivre ctx;
        ctx.tab_collab_num[4] = QStringLiteral("04 : Julie Bernard");
        QCOMPARE(recherche::nom_collab(ctx, 4), QStringLiteral("Julie Bernard"));
        QCOMPARE(recherche::nom_collab(ctx, 5), QString());
    }

    // Matches sort as their result lines sort as text, whatever bytes their keys
    // hold (NUL read as a blank, the characters of 0x80-0x9F above those of
    // 0xA0-0xFF); their key reads back as it was stored.
    void ordre_des_trouves()
    {
        std::mt19937 h(19);
        const QByteArray octets("09:H \0\x80\x9F\xA0\xFF\x81"
                                "aZ-",
                                14);
        std::vector<std::pair<Trouve, QString>> l;
        for (int i = 0; i < 3000; ++i) {
            QByteArray cle(13, ' ');
            for (char &c : cle)
                c = octets.at(int(h() % (i % 3 ? 4 : octets.size()))); // mostly digits, ':' and 'H'
            const int collab = int(h() % 20) + 1, num = int(h() % (i % 2 ? 5 : 999999));
            const QString texte = QStringLiteral("rv %1").arg(i);
            const Trouve t = recherche::trouve(cle, collab, num);
            QCOMPARE(recherche::debut_cle(t), texte::decode_blancs(cle));
            QCOMPARE(recherche::ligne_rech(t, texte),
                     recherche::ligne_rech(texte::decode_blancs(cle), collab, num, texte));
            l.emplace_back(t, recherche::ligne_rech(t, texte).left(24));
        }
        QStringList attendu;
        for (const auto &[t, ligne] : l)
            attendu << ligne;
        attendu.sort();
        std::sort(l.begin(), l.end(), [](const auto &a, const auto &b) { return recherche::avant(a.first, b.first); });
        QStringList obtenu;
        for (const auto &[t, ligne] : l)
            obtenu << ligne;
        QCOMPARE(obtenu, attendu);
    }

    // The scan over the staff members' files: order, deleted records, the
    // past, the client.
    void parcours_des_fichiers()
    {
        DossierTravail d;
        const QDate auj = QDate::currentDate();
        const QDate demain = auj.addDays(1);
        ajoute(11, demain, QStringLiteral("09H30"), QStringLiteral("Coupe 11a"));              // 11/1
        ajoute(2, demain, QStringLiteral("09H30"), QStringLiteral("Coupe 2a"), 12);            // 2/1
        ajoute(11, demain, QStringLiteral("09H00"), QStringLiteral("coupe 11b"));              // 11/2
        ajoute(2, auj.addDays(-1), QStringLiteral("18H00"), QStringLiteral("COUPE hier"), 12); // 2/2
        ajoute(2, auj, QStringLiteral("07H00"), QStringLiteral("Brushing"), 12);               // 2/3
        const int efface = ajoute(5, demain, QStringLiteral("10H00"), QStringLiteral("Coupe effacée"));
        marque(5, efface, QStringLiteral("----------"));
        const int deplace = ajoute(5, demain, QStringLiteral("11H00"), QStringLiteral("Coupe déplacée"));
        marque(5, deplace, QString(20, u' '));
        const int annule = ajoute(5, demain, QStringLiteral("12H00"), QStringLiteral("Coupe annulée"));
        marque(5, annule, QString(20, u'-'));
        ajoute(20, demain, QStringLiteral("08H00"), QStringLiteral("Permanente"));

        ContexteLivre ctx;
        liste(ctx, {2, 5, 11, 20});
        ctx.num_collab = 2;
        QVERIFY(ctx.ouvre_rv().ok());
        ctx.nb_rv = 3;
        recherche r;
        r.texte = QStringLiteral("cou");
        r.date_min = recherche::borne_date(true, auj);
        QVERIFY(r.cherche_tout(ctx).isEmpty());
        QCOMPARE(resultats(r), (QStringList{"11/2", "2/1", "11/1"}));
        // The files are read through the search's own: the book's stays on its
        // staff member, open for writing, its count untouched.
        QVERIFY(ctx.fichiers.rv.chemin().endsWith(QLatin1String("qo_r0002.wdo")));
        QVERIFY(ctx.fichiers.rv.inscriptible().ok());
        QCOMPARE(ctx.nb_rv, 3);

        r.date_min = recherche::borne_date(false, auj);
        r.cherche_tout(ctx);
        QCOMPARE(resultats(r), (QStringList{"2/2", "11/2", "2/1", "11/1"}));

        r.texte.clear();
        r.client = 12;
        r.cherche_tout(ctx);
        QCOMPARE(resultats(r), (QStringList{"2/2", "2/3", "2/1"}));

        r.client = 0;
        r.cherche_tout(ctx);
        QCOMPARE(r.trouves().size(), size_t(6));
        QVERIFY(std::is_sorted(r.trouves().begin(), r.trouves().end(), recherche::avant));
    }

    // Damaged counts: a negative one reads as empty, one beyond the records
    // present stops at the end of the file.
    void comptes_abimes()
    {
        DossierTravail d;
        const QDate demain = QDate::currentDate().addDays(1);
        ajoute(3, demain, QStringLiteral("09H00"), QStringLiteral("Coupe"));
        ajoute(4, demain, QStringLiteral("09H00"), QStringLiteral("Coupe"));
        for (auto [u, compte] : {std::pair{3, -7}, std::pair{4, 100000}}) {
            FichierEnreg f;
            QVERIFY(f.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), u), fiche_rv::longueur).ok());
            Enreg tete = *f.lit(1);
            tete.setEntier(fiche_rv::rv_nombre, compte);
            QVERIFY(f.ecrit(1, tete).ok());
        }
        ContexteLivre ctx;
        liste(ctx, {3, 4});
        recherche r;
        r.cherche_tout(ctx);
        QCOMPARE(resultats(r), QStringList{"4/1"});
        QCOMPARE(d.lit(QStringLiteral("qo_r0004.wdo")).size(), 2 * 512);
    }

    // A staff member's file that cannot be read during a search: it is
    // answered by its name, none of its matches is listed, not even those read
    // before its read failed, and the other files' are.
    void fichier_illisible_data()
    {
        QTest::addColumn<int>("lecture"); // the read that fails; 0: opening refused, -1: every read
        QTest::newRow("ouverture refusée") << 0;
        QTest::newRow("toute lecture") << -1;
        QTest::newRow("au second bloc") << 3; // after the count and the first block
    }
    void fichier_illisible()
    {
        QFETCH(int, lecture);
        DossierTravail d;
        const QDate demain = QDate::currentDate().addDays(1);
        ajoute(2, demain, QStringLiteral("10H00"), QStringLiteral("Coupe"));
        // Staff member 4: 600 appointments, more than one block of the scan, a
        // match in the first block and one in the last.
        constexpr int nombre = 600;
        Enreg tete(fiche_rv::longueur);
        tete.setEntier(fiche_rv::rv_nombre, nombre);
        QByteArray f = tete.octets();
        for (int k = 1; k <= nombre; ++k) {
            Enreg e = fiche_rv::vierge();
            e.setTexte(fiche_rv::rv_cle, cle_de(demain));
            e.setTexte(fiche_rv::rv_texte, k == 1 || k == nombre ? QStringLiteral("Coupe") : QStringLiteral("Soin"));
            f += e.octets();
        }
        d.ecrit(QStringLiteral("qo_r0004.wdo"), f);

        auto pannes = std::make_shared<Pannes>();
        pannes->motif = QStringLiteral("qo_r0004");
        pannes->illisible = lecture == 0;
        pannes->lecture_en_panne = lecture < 0;
        pannes->lecture_en_echec = std::max(0, lecture);
        ContexteLivre ctx(fabrique_defaillante(pannes));
        liste(ctx, {2, 4});
        recherche r;
        r.texte = QStringLiteral("coupe");
        const QList<Echec> echecs = r.cherche_tout(ctx);
        QCOMPARE(echecs.size(), 1);
        QCOMPARE(echecs.at(0).fichier, QStringLiteral("qo_r0004.wdo"));
        QCOMPARE(echecs.at(0).quoi, lecture == 0 ? Echec::Quoi::ouverture : Echec::Quoi::lecture);
        QCOMPARE(resultats(r), QStringList{"2/1"});
        QCOMPARE(d.lit(QStringLiteral("qo_r0004.wdo")), f);

        // Readable again: both its matches.
        *pannes = Pannes{QStringLiteral("qo_r0004")};
        QVERIFY(r.cherche_tout(ctx).isEmpty());
        QCOMPARE(resultats(r), (QStringList{"4/1", "4/600", "2/1"}));
    }

    // Telling the system that the files will be read creates and changes none.
    void annonce_sans_ecrire()
    {
        DossierTravail d;
        ajoute(3, QDate::currentDate(), QStringLiteral("09H00"), QStringLiteral("Coupe"));
        const QByteArray avant = d.lit(QStringLiteral("qo_r0003.wdo"));
        for (int u = 0; u <= 21; ++u)
            agendas::annonce_lecture(u);
        QCOMPARE(QDir(d.chemin(QStringLiteral("."))).entryList({QStringLiteral("qo_r*")}, QDir::Files),
                 QStringList{QStringLiteral("qo_r0003.wdo")});
        QCOMPARE(d.lit(QStringLiteral("qo_r0003.wdo")), avant);
    }

    // A search reads only the staff members the list names and makes no file:
    // with three listed, one file present, one of a staff member no longer
    // listed, the folder holds the same files after it.
    void lit_sans_rien_creer()
    {
        DossierTravail d;
        const QDate demain = QDate::currentDate().addDays(1);
        ajoute(2, demain, QStringLiteral("09H00"), QStringLiteral("Coupe"));
        ajoute(9, demain, QStringLiteral("10H00"), QStringLiteral("Coupe"));
        const QDir dossier(d.chemin(QString()));
        const QStringList avant = dossier.entryList(QDir::Files, QDir::Name);
        ContexteLivre ctx;
        liste(ctx, {2, 3, 4});
        recherche r;
        QVERIFY(r.cherche_tout(ctx).isEmpty());
        QCOMPARE(resultats(r), QStringList{"2/1"});
        QCOMPARE(dossier.entryList(QDir::Files, QDir::Name), avant);
        QCOMPARE(avant, (QStringList{"qo_r0002.wdo", "qo_r0009.wdo"}));
    }
};

QTEST_GUILESS_MAIN(TestRecherche)
#include "tst_recherche.moc"
