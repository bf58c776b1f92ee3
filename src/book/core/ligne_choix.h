#pragma once
// An appointment as the chooser of a crowded place lists it, where boxes lie
// side by side closer than a pixel column and a press offers each of those
// under the pointer.
#include <QString>

struct RendezVous;

namespace choix {

// Its start and end as its key writes them, then its text on one line, each
// line break a point and a space: "09H30 à 10H15  Mme Durand. coupe".
QString ligne(const RendezVous &rv);

} // namespace choix
