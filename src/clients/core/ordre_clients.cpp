/*
 * Sorts client entries with a French, case-insensitive QCollator and remembers the last list and
 * its order between calls. trie first checks that the numbers rise and otherwise sorts everything
 * with trie_tout. When they rise, it pairs old and new entries by number in one merge, keeps the
 * old order of the unchanged ones, sorts the rest with avant and inserts each by binary search.
 * The remembered list and order are replaced only at the end of trie.
 */
#include "clients/core/ordre_clients.h"

#include <QLocale>
#include <algorithm>

OrdreClients::OrdreClients() : m_collation(QLocale(QLocale::French, QLocale::France))
{
    m_collation.setCaseSensitivity(Qt::CaseInsensitive);
}

bool OrdreClients::avant(const EntreeClient &a, const EntreeClient &b) const
{
    const int c = m_collation.compare(a.texte, b.texte);
    // Equal text falls back to the client number, which gives the same ties as file order.
    return c < 0 || (c == 0 && a.numero < b.numero);
}

std::vector<qsizetype> OrdreClients::trie_tout(const QList<EntreeClient> &entrees) const
{
    std::vector<qsizetype> ordre(size_t(entrees.size()));
    for (qsizetype i = 0; i < entrees.size(); ++i)
        ordre[size_t(i)] = i;
    // A stable sort of positions taken in file order leaves equal texts in file order, the same
    // result as avant's tie on number.
    std::stable_sort(ordre.begin(), ordre.end(), [&](qsizetype a, qsizetype b) {
        return m_collation.compare(entrees.at(a).texte, entrees.at(b).texte) < 0;
    });
    return ordre;
}

std::vector<qsizetype> OrdreClients::trie(const QList<EntreeClient> &entrees)
{
    const qsizetype n = entrees.size();
    for (qsizetype i = 1; i < n; ++i) {
        if (entrees.at(i - 1).numero >= entrees.at(i).numero) // not in file order: nothing to keep
            return trie_tout(entrees);
    }

    // The entries of the last list that are still there with the same text: the
    // new position of each, by its old position.
    std::vector<qsizetype> nouvelle(size_t(m_entrees.size()), -1);
    std::vector<bool> gardee(size_t(n), false);
    qsizetype gardees = 0;
    // Both lists rise by number, so each step advances the side with the smaller number, or both
    // on equal numbers. Example: new at 5, old at 7, only the new side moves.
    for (qsizetype i = 0, j = 0; i < n && j < m_entrees.size();) {
        const EntreeClient &a = entrees.at(i), &b = m_entrees.at(j);
        if (a.numero == b.numero && a.texte == b.texte) {
            nouvelle[size_t(j)] = i;
            gardee[size_t(i)] = true;
            ++gardees;
        }
        i += a.numero <= b.numero ? 1 : 0;
        j += b.numero <= a.numero ? 1 : 0;
    }

    std::vector<qsizetype> ordre;
    // More than a quarter new or changed sorts afresh. Example: 100 entries with 74 kept gives 26
    // * 4 = 104 > 100.
    if ((n - gardees) * 4 > n) {
        ordre = trie_tout(entrees);
    } else {
        std::vector<qsizetype> restees, placees;
        restees.reserve(size_t(gardees));
        for (qsizetype j : m_ordre)
            if (nouvelle[size_t(j)] >= 0)
                restees.push_back(nouvelle[size_t(j)]);
        for (qsizetype i = 0; i < n; ++i)
            if (!gardee[size_t(i)])
                placees.push_back(i);
        const auto compare = [&](qsizetype a, qsizetype b) { return avant(entrees.at(a), entrees.at(b)); };
        std::sort(placees.begin(), placees.end(), compare);
        ordre.reserve(size_t(n));
        auto r = restees.begin();
        for (qsizetype p : placees) {
            // restees is already in order, so upper_bound finds the first kept entry that comes
            // after p; the kept entries before it are copied ahead of p.
            const auto fin = std::upper_bound(r, restees.end(), p, compare);
            ordre.insert(ordre.end(), r, fin);
            ordre.push_back(p);
            r = fin;
        }
        ordre.insert(ordre.end(), r, restees.end());
    }
    // Saved only after the merge, which needs the previous list and order.
    m_entrees = entrees;
    m_ordre = ordre;
    return ordre;
}
