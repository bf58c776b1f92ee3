#pragma once
// The benchmark's child processes, started by the benchmark itself with one of
// these first arguments:
//   --enfant-livre      the book's start-up in the current folder, to its first paint
//   --enfant-fenetre    a bare Qt Widgets window, to its first paint
//   --enfant-recherche FOLDER TEXT   one search of the salon in FOLDER
//   --enfant-fenetre-recherche RUNS TEXT...   the book's start-up in the current
//       folder, then its search window: each text searched once, then RUNS times
//       more (an empty text: every appointment, through the Clients button)
// Each prints its peak memory ("VmHWM: n kB") and ends at once. The search
// window's child prints, besides, a line "mot I FIRST_MS MEDIAN_MS FOUND" for
// the I-th text (from 0), a line "touche I MEDIAN_MS" for a letter then typed in
// its result grid (RUNS + 1 times, the first untimed; none when RUNS is 0), and the memory of the book before the
// window opened
// ("avant KB"), its peak while the window was open ("pic KB") and the memory
// once it has closed ("apres KB"). The settings window's child prints a line
// "outils FIRST_MS MEDIAN_MS ROWS".
#include <QString>

namespace enfants {

inline const QString livre = QStringLiteral("--enfant-livre");
inline const QString fenetre = QStringLiteral("--enfant-fenetre");
inline const QString recherche = QStringLiteral("--enfant-recherche");
inline const QString fenetre_recherche = QStringLiteral("--enfant-fenetre-recherche");
inline const QString outils = QStringLiteral("--enfant-outils");

bool est_enfant(int argc, char **argv);
int lance(int argc, char **argv);

} // namespace enfants
