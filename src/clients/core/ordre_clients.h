#pragma once
// The order of the client list: French alphabetical order with case ignored,
// entries of equal text in file order. The list is read again each time it is
// opened, and between two openings most entries stay as they were: the order of
// the last list is kept, the entries still there with the same text keep their
// places, and only the new or changed ones are placed, each by a binary search.
// When most of the list changed, it is sorted afresh. Either way the order is
// the one a full sort gives.
#include <QCollator>
#include <QList>
#include <vector>

#include "clients/core/liste_clients.h"

class OrdreClients
{
public:
    OrdreClients();
    // The positions in `entrees` (numbers rising, as read from the file) of the
    // entries in their order.
    std::vector<qsizetype> trie(const QList<EntreeClient> &entrees);

private:
    bool avant(const EntreeClient &a, const EntreeClient &b) const;
    std::vector<qsizetype> trie_tout(const QList<EntreeClient> &entrees) const;

    QCollator m_collation;
    QList<EntreeClient> m_entrees;  // the last list, in file order
    std::vector<qsizetype> m_ordre; // its order
};
