#include "book/core/couloirs.h"

#include <algorithm>
#include <numeric>

Couloirs::Couloirs(const QVector<Etendue> &boites) : m_couloir(boites.size(), 0), m_nb(boites.size(), 1)
{
    // By their tops; of two boxes with the same top the longer first, each
    // keeping its order otherwise.
    QVector<int> ordre(boites.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&boites](int a, int b) {
        const Etendue &x = boites.at(a), &y = boites.at(b);
        return x.haut != y.haut ? x.haut < y.haut : x.bas > y.bas;
    });

    QVector<int> grappe; // the boxes of the cluster being built
    QVector<int> fins;   // the bottom of the last box of each of its lanes
    int bas_grappe = 0;
    auto ferme = [&] {
        for (int i : std::as_const(grappe))
            m_nb[i] = int(fins.size());
        grappe.clear();
        fins.clear();
    };
    for (int i : std::as_const(ordre)) {
        const Etendue &e = boites.at(i);
        if (!grappe.isEmpty() && e.haut >= bas_grappe)
            ferme();
        if (grappe.isEmpty())
            bas_grappe = e.bas;
        const auto libre = std::find_if(fins.begin(), fins.end(), [&e](int fin) { return fin <= e.haut; });
        if (libre == fins.end()) {
            m_couloir[i] = int(fins.size());
            fins.append(e.bas);
        } else {
            m_couloir[i] = int(libre - fins.begin());
            *libre = e.bas;
        }
        grappe.append(i);
        bas_grappe = std::max(bas_grappe, e.bas);
    }
    ferme();
}

Couloirs::Travee Couloirs::travee(int i, int gauche, int largeur, int ecart) const
{
    const int n = nb_couloirs(i), j = couloir(i);
    // Each lane takes its share of the width and of one gap more than there
    // are: the last lane ends at the width's end.
    const auto bord = [&](int k) { return int((qint64(largeur) + ecart) * k / n); };
    // More lanes than the width holds: a pixel each, over the gaps.
    return {gauche + bord(j), std::max(15, bord(j + 1) - bord(j) - ecart)};
}
