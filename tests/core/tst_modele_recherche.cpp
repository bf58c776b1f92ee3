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

// The matches of every appointment of the working folder, the book's
// appointment file left on staff member 20 as the search leaves it.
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
        // model's own: the book's appointment file stays on staff member 20's.
        FichierEnreg f;
        QVERIFY(f.ouvre(QStringLiteral("qo_r0011.wdo"), fiche_rv::longueur).ok());
        Enreg e = *f.lit(2);
        e.setTexte(fiche_rv::rv_texte, QStringLiteral("Couleur"));
        QVERIFY(f.ecrit(2, e).ok());
        m.montre(cherche_tout(s.ctx));
        QCOMPARE(cellule(m, 0, 2), QStringLiteral("Couleur "));
        QVERIFY(s.ctx.fichiers.rv.chemin().endsWith(QLatin1String("qo_r0020.wdo")));

        m.vide();
        QVERIFY(m.trouves().empty());
        QCOMPARE(m.rowCount(), 200);
        QCOMPARE(cellule(m, 0, 0), QString());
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
