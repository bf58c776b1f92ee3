#pragma once
// Geometry of the diary's hour pages: the blocks of the page table, the hour
// grid, where an appointment lies on a page and which hour a press points at.
// Positions are twips inside the page.
#include <QString>
#include <QVector>
#include <array>
#include <optional>

#include "book/core/grille_rv.h"

using table_geo = std::array<int, 51>;

namespace geo_jour {

// Bases of the morning (left) and afternoon (right) blocks of the day view.
inline constexpr int matin = 0;
inline constexpr int apres_midi = 30;

// Entries b+1..b+7: first hour, end hour, subdivisions per hour, top, height,
// left and width of the grid.
void pose_bloc(table_geo &g, int b, int premiere, int fin, int subdiv, int haut, int hauteur, int gauche, int largeur);
// The day view's two blocks from the day hours (morning from `debut` to
// `pause`, afternoon from `pause` to `fin`).
void pose_jour(table_geo &g, int debut, int pause, int fin);

// Entries b+8 (origin), b+10 (hour blocks), b+11 (hour height), b+12 and b+13
// (half and quarter of it); returns the scale, twips per hundredth of an hour.
// A block whose end hour is not after its first hour has no grid: scale 0.
float calcule(table_geo &g, int b);

// True when the block has an hour grid (computed by calcule).
bool a_grille(const table_geo &g, int b);

// One line of the grid.
struct trait {
    enum sorte_t { heure, demi, quart } sorte;
    double y;           // the half-hour line lies at half the hour height, not rounded
    int heure_affichee; // the hour written beside an hour line
};
QVector<trait> traits(const table_geo &g, int b);

// Vertical extent of an appointment from `debut` to `fin` ("hhHmm") on the
// block with the given scale, as the times give it: an end not after the start
// gives an extent whose bottom is not below its top (the boxes' layout makes it
// one line high).
Couloirs::Etendue etendue(const table_geo &g, int b, float echelle, const QString &debut, const QString &fin);

// Left and width of an appointment label: the grid, 45 twips in on each side.
inline int gauche_label(const table_geo &g, int b)
{
    return g[size_t(b + 6)] + 45;
}
inline int largeur_label(const table_geo &g, int b)
{
    return g[size_t(b + 7)] - 90;
}

// The day's hours on the block's page, where its appointment boxes lie: the
// block's hour grid, which holds the day's opening edge when it is the morning
// or the only block with hours (the morning when none has), and its closing
// edge when it is the afternoon or the only block with hours.
grille_rv::Grille plage(const table_geo &g, int b);

// The hour (0 to 23) pointed at by a press at (x, y) on the block's page: the
// grid, widened by 200 twips to the left over the hour numbers. None outside it
// or on a page without a grid.
std::optional<int> heure_pressee(const table_geo &g, int b, int x, int y);

} // namespace geo_jour
