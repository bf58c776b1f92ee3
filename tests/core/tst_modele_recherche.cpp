#include <QAbstractItemModelTester>
#include <QtTest>

#include "agenda_support.h"
#include "book/core/modele_recherche.h"
#include "shared/core/contexte.h"

namespace {
const QDate k_jour(2015, 3, 5);

QString cellule(const ModeleRecherche &m, int r, int c)
{
    return m.index(r, c).data().toString();
}

QStringList ligne(const ModeleRecherche &m, int r)
{
    QStringList l;
    for (int c = 0; c < ModeleRecherche::nb_colonnes_vues; ++c)
        l << cellule(m, r, c);
    return l;
}

// The matches of every appointment of the working folder.
Trouves cherche_tout(ContexteLivre &ctx)
{
    recherche r;
    if (!r.cherche_tout(ctx).isEmpty())
        return {};
    return r.prend();
}

// A book context with three staff members, and appointments of staff 4 and 11.
struct Salon {
    explicit Salon(Fabrique fabrique = {}) : ctx(std::move(fabrique))
    {
        ctx.tab_collab_num[2] = QStringLiteral("02 : Sophie Martin");
        ctx.tab_collab_num[4] = QStringLiteral("04 : Julie Bernard");
        ctx.tab_collab_num[11] = QStringLiteral("11 : Marc Petit");
        ajoute_rv(4, k_jour, QStringLiteral("09H30"), QStringLiteral("10H00"),
                  QStringLiteral("  Mme Durand\r\nCoupe  "), 0);
        ajoute_rv(11, k_jour, QStringLiteral("09H00"), QStringLiteral("10H00"), QStringLiteral("Brushing"), 0);
    }
    DossierTravail d;
    ContexteLivre ctx;
};
} // namespace

class TestModeleRecherche : public QObject
{
    Q_OBJECT

private slots:
    // Each row's cells come from its match and its record, in the order of the
    // matches; the rows past them are empty, 200 at least in all.
    void cellules()
    {
        Salon s;
        ModeleRecherche m(s.ctx);
        QAbstractItemModelTester controle(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m.rowCount(), 200);
        QCOMPARE(m.columnCount(), 10);
        QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Rendez-vous"));
        QCOMPARE(m.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Coll"));

        m.montre(cherche_tout(s.ctx));
        QCOMPARE(m.trouves().size(), size_t(2));
        QCOMPARE(ligne(m, 0), (QStringList{"05-03-2015", "09H00", "Brushing ", "Marc Petit"}));
        QCOMPARE(ligne(m, 1), (QStringList{"05-03-2015", "09H30", "Mme Durand Coupe ", "Julie Bernard"}));
        QCOMPARE(cellule(m, 1, ModeleRecherche::col_cle),
                 QStringLiteral("150305:09H30:|04|000001|") + QString(75, u' ') + u'M');
        QCOMPARE(ligne(m, 2).join(QString()), QString());
        QVERIFY(!m.trouve(2));
        QCOMPARE(m.index(5, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(m.index(5, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

        // Read from its record when the row is first made, through files of the
        // model's own: the book's appointment file is not opened.
        FichierEnreg f;
        QVERIFY(f.ouvre(QStringLiteral("qo_r0011.wdo"), fiche_rv::longueur).ok());
        Enreg e = *f.lit(2);
        e.setTexte(fiche_rv::rv_texte, QStringLiteral("Couleur"));
        QVERIFY(f.ecrit(2, e).ok());
        m.montre(cherche_tout(s.ctx));
        QCOMPARE(cellule(m, 0, 2), QStringLiteral("Couleur "));
        QVERIFY(!s.ctx.fichiers.rv.ouvert());

        m.vide();
        QVERIFY(m.trouves().empty());
        QCOMPARE(m.rowCount(), 200);
        QCOMPARE(cellule(m, 0, 0), QString());
    }

    // What the host writes after the search, in place or in a new file renamed
    // over the old: the row's line is kept until the change to its file is
    // seen, then made again: its date, start and staff member stay the
    // match's; its text is the record's while the record still begins with the
    // match's key, holds the search text and has the client searched for,
    // marked otherwise.
    void ecritures_de_l_hote_data()
    {
        QTest::addColumn<QString>("cle");   // the key written, empty: unchanged
        QTest::addColumn<QString>("texte"); // the text written, empty: unchanged
        QTest::addColumn<int>("client");    // the client written, -1: unchanged
        QTest::addColumn<int>("octets");    // the file's length after, 0: unchanged
        QTest::addColumn<bool>("renomme");  // written in a new file renamed over the old
        QTest::addColumn<int>("etat");
        QTest::addColumn<QString>("montre"); // the text cell after
        const int intact = int(recherche::Etat::intact), modifie = int(recherche::Etat::modifie),
                  supprime = int(recherche::Etat::supprime);
        const QString marque_modifie = ModeleRecherche::texte_modifie() + u' ';
        const QString marque_supprime = ModeleRecherche::texte_supprime() + u' ';
        QTest::newRow("text still holding the word")
            << QString() << QStringLiteral("Mme Durand\r\nCoupe courte") << -1 << 0 << false << intact
            << QStringLiteral("Mme Durand Coupe courte ");
        QTest::newRow("end moved") << QStringLiteral("150305:09H30:11H00") << QString() << -1 << 0 << false << intact
                                   << QStringLiteral("Mme Durand Coupe ");
        QTest::newRow("text changed") << QString() << QStringLiteral("Brushing") << -1 << 0 << false << modifie
                                      << marque_modifie;
        QTest::newRow("another client") << QString() << QString() << 8 << 0 << false << modifie << marque_modifie;
        QTest::newRow("no client") << QString() << QString() << 0 << 0 << false << modifie << marque_modifie;
        QTest::newRow("moved to another day")
            << QStringLiteral("151220:09H30:10H00") << QString() << -1 << 0 << false << modifie << marque_modifie;
        QTest::newRow("moved to another time")
            << QStringLiteral("150305:10H30:11H00") << QString() << -1 << 0 << false << modifie << marque_modifie;
        QTest::newRow("deleted") << QStringLiteral("----------") << QString() << -1 << 0 << false << supprime
                                 << marque_supprime;
        QTest::newRow("cancelled") << QString(20, u'-') << QString() << -1 << 0 << false << supprime << marque_supprime;
        QTest::newRow("moved to another staff member")
            << QString(20, u' ') << QString() << -1 << 0 << false << supprime << marque_supprime;
        QTest::newRow("file truncated") << QString() << QString() << -1 << 512 << false << supprime << marque_supprime;
        QTest::newRow("file emptied") << QString() << QString() << -1 << -1 << false << supprime << marque_supprime;
        QTest::newRow("renamed over, unchanged")
            << QString() << QString() << -1 << 0 << true << intact << QStringLiteral("Mme Durand Coupe ");
        QTest::newRow("renamed over, text changed")
            << QString() << QStringLiteral("Brushing") << -1 << 0 << true << modifie << marque_modifie;
        QTest::newRow("renamed over, another client")
            << QString() << QString() << 8 << 0 << true << modifie << marque_modifie;
    }
    void ecritures_de_l_hote()
    {
        QFETCH(QString, cle);
        QFETCH(QString, texte);
        QFETCH(int, client);
        QFETCH(int, octets);
        QFETCH(bool, renomme);
        QFETCH(int, etat);
        QFETCH(QString, montre);
        Salon s;
        const QString nom = QStringLiteral("qo_r0004.wdo");
        FichierEnreg f;
        QVERIFY(f.ouvre(nom, fiche_rv::longueur).ok());
        Enreg e = *f.lit(2);
        e.setEntier(fiche_rv::rv_client, 7);
        QVERIFY(f.ecrit(2, e).ok());
        recherche r;
        r.texte = QStringLiteral("coupe");
        r.client = 7;
        QVERIFY(r.cherche_tout(s.ctx).isEmpty());
        ModeleRecherche m(s.ctx);
        m.montre(r.prend(), r.texte, r.client);
        QCOMPARE(m.trouves().size(), size_t(1));
        QCOMPARE(ligne(m, 0), (QStringList{"05-03-2015", "09H30", "Mme Durand Coupe ", "Julie Bernard"}));

        if (!cle.isEmpty())
            e.setTexte(fiche_rv::rv_cle, cle);
        if (!texte.isEmpty())
            e.setTexte(fiche_rv::rv_texte, texte);
        if (client >= 0)
            e.setEntier(fiche_rv::rv_client, client);
        if (renomme)
            s.d.remplace(nom, QByteArray(s.d.lit(nom)).replace(512, 512, e.octets()));
        else
            QVERIFY(f.ecrit(2, e).ok());
        f.ferme();
        if (octets != 0)
            s.d.ecrit(nom, s.d.lit(nom).left(std::max(0, octets)));

        QCOMPARE(ligne(m, 0).at(2), QStringLiteral("Mme Durand Coupe ")); // kept until the change is seen
        QTRY_COMPARE(ligne(m, 0), (QStringList{"05-03-2015", "09H30", montre, "Julie Bernard"}));
        QCOMPARE(int(m.relit_rangee(0).etat), etat);
        QVERIFY(!m.relit_rangee(0).echec);
        QCOMPARE(cellule(m, 0, ModeleRecherche::col_cle).left(23), QStringLiteral("150305:09H30:|04|000001"));
    }

    // Beyond 200 matches, one row each.
    void plus_de_200()
    {
        Salon s;
        for (int i = 0; i < 250; ++i)
            ajoute_rv(2, k_jour.addDays(i), QStringLiteral("08H00"), QStringLiteral("09H00"), QStringLiteral("Coupe"),
                      0);
        ModeleRecherche m(s.ctx);
        m.montre(cherche_tout(s.ctx));
        QCOMPARE(m.rowCount(), 252);
        QCOMPARE(ligne(m, 251), (QStringList{k_jour.addDays(249).toString(QStringLiteral("dd-MM-yyyy")), "08H00",
                                             "Coupe ", "Sophie Martin"}));
    }

    // A record that cannot be read: its row shows its date, start and staff
    // member with a marked text, and the failure is told once per row.
    void texte_illisible()
    {
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = QStringLiteral("qo_r0004");
        Salon s(fabrique_defaillante(pannes));
        ModeleRecherche m(s.ctx);
        QList<Echec> echecs;
        m.sur_echec = [&echecs](const Echec &e) { echecs << e; };
        m.montre(cherche_tout(s.ctx));
        pannes->lecture_en_panne = true;
        QCOMPARE(ligne(m, 1), (QStringList{"05-03-2015", "09H30", "(texte illisible) ", "Julie Bernard"}));
        QCOMPARE(cellule(m, 0, 2), QStringLiteral("Brushing "));
        QCOMPARE(echecs.size(), 1);
        QCOMPARE(echecs.at(0).fichier, QStringLiteral("qo_r0004.wdo"));
        QCOMPARE(echecs.at(0).quoi, Echec::Quoi::lecture);
        QCOMPARE(m.relit_rangee(1).echec->fichier, QStringLiteral("qo_r0004.wdo"));
        QCOMPARE(int(m.relit_rangee(1).etat), int(recherche::Etat::intact));

        // A file that cannot be opened at all.
        pannes->lecture_en_panne = false;
        pannes->illisible = true;
        m.montre({recherche::trouve("150305:09H30:", 4, 1)});
        QCOMPARE(cellule(m, 0, 2), QStringLiteral("(texte illisible) "));
        QCOMPARE(echecs.size(), 2);
        QCOMPARE(echecs.at(1).quoi, Echec::Quoi::ouverture);
    }
};

QTEST_GUILESS_MAIN(TestModeleRecherche)
#include "tst_modele_recherche.moc"
