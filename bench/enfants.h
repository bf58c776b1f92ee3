#pragma once
// The benchmark's child processes, started by the benchmark itself with one of
// these first arguments:
//   --enfant-livre      the book's start-up in the current folder, to its first paint
//   --enfant-fenetre    a bare Qt Widgets window, to its first paint
//   --enfant-recherche FOLDER TEXT   one search of the salon in FOLDER
// Each prints its peak memory ("VmHWM: n kB") and ends at once.
#include <QString>

namespace enfants {

inline const QString livre = QStringLiteral("--enfant-livre");
inline const QString fenetre = QStringLiteral("--enfant-fenetre");
inline const QString recherche = QStringLiteral("--enfant-recherche");

bool est_enfant(int argc, char **argv);
int lance(int argc, char **argv);

} // namespace enfants
