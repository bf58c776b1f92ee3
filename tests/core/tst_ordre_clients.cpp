#include <QCollator>
#include <QtTest>
#include <random>

#include "clients/core/ordre_clients.h"

// The order kept from one reading of the client list to the next is the order a
// full sort gives: French, case ignored, equal texts in file order.
namespace {
QList<EntreeClient> trie_a_neuf(const QList<EntreeClient> &e)
{
    QCollator c(QLocale(QLocale::French, QLocale::France));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    QList<EntreeClient> r = e;
    std::stable_sort(r.begin(), r.end(),
                     [&c](const EntreeClient &a, const EntreeClient &b) { return c.compare(a.texte, b.texte) < 0; });
    return r;
}

QList<EntreeClient> dans_l_ordre(OrdreClients &o, const QList<EntreeClient> &e)
{
    QList<EntreeClient> r;
    for (qsizetype i : o.trie(e))
        r.append(e.at(i));
    return r;
}

QStringList textes(const QList<EntreeClient> &e)
{
    QStringList l;
    for (const EntreeClient &x : e)
        l << QStringLiteral("%1 %2").arg(x.texte).arg(x.numero);
    return l;
}
} // namespace

class TestOrdreClients : public QObject
{
    Q_OBJECT

private slots:
    // A list read again and again while clients are added, renamed, deleted,
    // given the name of another (equal texts stay in file order), accents and
    // letter case changed; at times most of the list changes at once.
    void lectures_successives()
    {
        const QStringList noms{"DUPONT Marie", "dupont marie", "Dupont Marie", "DUPONT Émile", "Dupond Marc",
                               "ÉLIE Anne",    "Elie Anne",    "elie anne",    "Œuvre Zoé",    "OEUVRE Zoe",
                               "Martin Léa",   "MARTIN Lea",   "martin léa",   "Ñandú Ana",    "Zoé",
                               "zoe",          "Abel",         "abel",         "  Abel",       "Ábel"};
        std::mt19937 h(42);
        auto au_choix = [&h](int a, int b) { return std::uniform_int_distribution<int>(a, b)(h); };
        auto un_nom = [&] {
            return noms.at(au_choix(0, int(noms.size()) - 1)) + u' ' + QString::number(au_choix(0, 3));
        };
        QMap<int, QString> fichier; // client number -> text
        for (int n = 1; n <= 300; ++n)
            fichier.insert(n, un_nom());
        OrdreClients ordre;
        for (int tour = 0; tour < 60; ++tour) {
            const int changements = tour % 10 == 9 ? 250 : au_choix(0, 12);
            for (int c = 0; c < changements; ++c) {
                const int n = au_choix(1, int(fichier.size()) + 3);
                if (au_choix(0, 4) == 0)
                    fichier.remove(n);
                else
                    fichier.insert(n, un_nom());
            }
            QList<EntreeClient> lus;
            for (auto it = fichier.cbegin(); it != fichier.cend(); ++it)
                lus.append({it.value(), it.key()});
            QCOMPARE(textes(dans_l_ordre(ordre, lus)), textes(trie_a_neuf(lus)));
        }
    }

    // Entries not in file order are sorted afresh, by their position in the list.
    void hors_ordre()
    {
        OrdreClients ordre;
        const QList<EntreeClient> e{{QStringLiteral("b"), 3}, {QStringLiteral("A"), 1}, {QStringLiteral("a"), 2}};
        QCOMPARE(ordre.trie(e), (std::vector<qsizetype>{1, 2, 0}));
        QCOMPARE(ordre.trie({}), std::vector<qsizetype>{});
    }
};

QTEST_GUILESS_MAIN(TestOrdreClients)
#include "tst_ordre_clients.moc"
