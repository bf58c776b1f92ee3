#pragma once
// Boxes that overlap, laid out side by side the way calendar programs lay out a
// day: the boxes that overlap one another, directly or through others, form a
// cluster; taken by their tops, each box goes into the first lane of its
// cluster that is free at its top, and the cluster's lanes share the width. A
// box that overlaps nothing keeps the whole width.
#include <QVector>

class Couloirs
{
public:
    // A box's vertical extent, from `haut` (included) to `bas` (excluded): two
    // boxes that only touch do not overlap.
    struct Etendue {
        int haut = 0;
        int bas = 0;
    };
    explicit Couloirs(const QVector<Etendue> &boites);

    // The lane of box i (from 0) and the number of lanes of its cluster.
    int couloir(int i) const { return m_couloir.value(i); }
    int nb_couloirs(int i) const { return m_nb.value(i, 1); }

    // Box i's share of a width beginning at `gauche`, `ecart` left free between
    // two lanes. The only lane of a cluster takes the whole width.
    struct Travee {
        int gauche = 0;
        int largeur = 0;
    };
    Travee travee(int i, int gauche, int largeur, int ecart) const;

private:
    QVector<int> m_couloir;
    QVector<int> m_nb;
};
