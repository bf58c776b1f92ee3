#pragma once
// Appointment boxes on an hour grid: the part of each box that the grid shows,
// the boxes lying before the opening hour or after the closing hour held at the
// grid's edges, and the boxes that overlap side by side (Couloirs). Positions
// are twips, in the coordinates of whatever the grid is drawn on.
#include <QVector>

#include "book/core/couloirs.h"

namespace grille_rv {

// One line of text: the height of a box whose end is not after its start, and
// of a box held at an edge, which is no higher than one hour of its grid.
inline constexpr int bande = 285;
// What is left free between two boxes side by side.
inline constexpr int ecart = 45;

// The hour grid runs from `haut`, its first hour, to `bas`, its end hour, one
// hour every `heure` twips; with no hour (`bas` not below `haut`) it has no
// place for a time. `ouverture` when its top is the day's opening hour: what
// lies before is held at its top edge; `fermeture` when its bottom is the day's
// closing hour: what lies after is held at its bottom edge. A grid without
// hours that opens or closes the day is the day's only grid.
struct Grille {
    int haut = 0;
    int bas = 0;
    int heure = 0;
    bool ouverture = true;
    bool fermeture = true;
};

// One box on the grid: the appointment's index in the list given, its place,
// and whether its top is not the appointment's start (held at an edge or cut
// by the grid's top: the box then shows its start time).
struct Case {
    int index = 0;
    int haut = 0;
    int bas = 0;
    int gauche = 0;
    int largeur = 0;
    bool debut_cache = false;
};

// The boxes of the appointments whose extents (from their start to their end
// as the grid's scale places them) the grid shows, side by side across the
// width from `gauche` where they overlap:
// - an extent whose end is not after its start is one line high;
// - an appointment whose hours meet the grid's is cut to the grid; one cut at
//   an edge that holds is at least a held box high;
// - one wholly before an opening edge or after a closing edge shows as a held
//   box at that edge; at an edge that does not hold, it is another grid's;
// - a grid without hours shows every appointment held at its top when it is
//   the day's only grid, and none otherwise.
QVector<Case> dispose(const Grille &g, const QVector<Couloirs::Etendue> &etendues, int gauche, int largeur);

} // namespace grille_rv
