#pragma once
// The staff day board's drawing: the hour grid, the name frames and the
// appointment boxes of every staff column, with the hit boxes the pointer reads.
#include <QList>
#include <QPointer>
#include <QVector>
#include <array>

#include "book/core/pemro11_journee.h"
#include "book/surface_planning.h"

struct DessinPlanning {
    QVector<planning::zone> zones;     // the boxes' hit boxes, in drawing order
    QVector<QPointer<QWidget>> cadres; // the name frame of each column, from 1
};

// Draws the day on the empty surface `p1`: every column's hour grid, name frame
// and name (from the staff lines 1..G.nb_collab), and the appointments of
// `colonnes` (index = column) with their texts.
DessinPlanning dessine_planning(surface_planning &p1, const planning::geometrie &G,
                                const std::array<QString, 21> &tab_collab, int heure_debut,
                                const QVector<QList<RendezVous>> &colonnes);
