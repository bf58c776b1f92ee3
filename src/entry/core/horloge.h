#pragma once
// The clock-face time picker: where the hands end for a start time, the hour that
// a click on a figure gives, and the clock style with the hands' colours read from
// the parameter PEMRO:HORL. The click areas themselves are the picture library's
// table (shared/horloge_zones.h).
#include <QPointF>
#include <QString>
#include <optional>

#include "shared/core/horloge_zones.h"

namespace horloge {

// Lengths of the hands and the value used for pi.
inline constexpr int long_minutes = 1800;
inline constexpr int long_heures = 1300;
inline constexpr double val_pi = 3.1415926;

// Design colours of the hands (red in the low byte).
inline constexpr qint32 k_coul_heures = 0x0040C0;
inline constexpr qint32 k_coul_minutes = 0xC0E0FF;

struct Aiguilles {
    QPointF heures;  // end of the hour hand, twips inside the face box
    QPointF minutes; // end of the minute hand
};

// The hands for the start hour and minute texts; nothing when the hour's value
// does not fit a whole number.
std::optional<Aiguilles> ajuste_heure(const QString &heure, const QString &minute);

// The start hour given by the figure i (0 = top) in the half-day (0 = morning,
// 1 = afternoon), held to the opening hours; the closing hour wins.
int heure_cliquee(int i, int apres_midi, int heure_debut, int heure_fin);

// The start minute text given by the minute mark i: 5 x i in two digits.
QString minute_cliquee(int i);

struct Style {
    int style = 0;
    std::optional<qint32> coul_heures;  // when "|H|" is present and its number is a colour
    std::optional<qint32> coul_minutes; // when "|M|" is present and its number is a colour
};
// Reads the value of PEMRO:HORL: the style number at its start, and each hand's
// colour from the (at most) ten characters after its marker.
Style lit_style(const QString &valeur);
// The colour a hand's colour text names (its value rounded); none when it is
// not a colour (below 0 or above 0xFFFFFF): the hand then keeps its own.
std::optional<qint32> couleur_aiguille(const QString &t);

} // namespace horloge
