#pragma once
// Geometry of the diary's week pages: where the seven day boxes and their
// headings lie, the hour grid of a day box and the appointment labels on it.
// Positions are twips inside the page (headings, boxes) or the day box (grid,
// labels). The grid uses the first block of the page table, like the day view's
// morning page: an appointment lies where geo_jour places it on that block.
#include <QRect>

#include "book/core/geo_jour.h"

namespace geo_semaine {

// Day k (0 Monday .. 6 Sunday): on the right page from Friday on.
inline bool a_droite(int k)
{
    return k >= 4;
}
// Heading njours(k) and day box pages(k) inside their page.
QRect entete(int k);
QRect boite(int k);

// The week's entries 1 to 7 of block 0: the day hours, no subdivision, grid top
// 150, height 2100, left 800, width 5300.
void pose_semaine(table_geo &g, int debut, int fin);

// An hour line of a day box and its number, right-aligned 100 twips left of the
// grid with its top 50 twips above the line.
struct ligne_heure {
    int y;
    int heure;
};
QVector<ligne_heure> lignes(const table_geo &g);
inline int droite_numero(const table_geo &g)
{
    return g[6] - 100;
}
inline int haut_numero(int y)
{
    return y - 50;
}

} // namespace geo_semaine
