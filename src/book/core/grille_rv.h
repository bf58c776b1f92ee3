#pragma once
// Appointment boxes on an hour grid: the part of each box that the grid shows,
// the boxes lying before the opening hour or after the closing hour held at the
// grid's edges, and the boxes that overlap side by side (Couloirs). Positions
// are twips, in the coordinates of whatever the grid is drawn on.
#include <QVector>

#include "book/core/couloirs.h"

namespace grille_rv {

// The height of a box held at an edge, and of one whose end is not after its
// start: one line of text.
inline constexpr int bande = 285;
// What is left free between two boxes side by side.
inline constexpr int ecart = 45;

// The grid runs from `haut` to `bas`. `ouverture` when its top is the opening
// hour: what lies before is held at its top edge; `fermeture` when its bottom is
// the closing hour: what lies after is held at its bottom edge.
struct Grille {
    int haut = 0;
    int bas = 0;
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
// as the page places them) the grid shows, each cut to the grid, side by side
// across the width from `gauche` where they overlap. An appointment shows on
// the grid when its hours meet the grid's; one wholly before an opening edge
// or after a closing edge shows as a band at that edge, and one cut at such an
// edge is at least a band high.
QVector<Case> dispose(const Grille &g, const QVector<Couloirs::Etendue> &etendues, int gauche, int largeur);

} // namespace grille_rv
