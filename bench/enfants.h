#pragma once
// The benchmark's child processes, started by the benchmark itself with one of
// these first arguments:
//   --enfant-livre      the book's start-up in the current folder, to its first paint
//   --enfant-fenetre    a bare Qt Widgets window, to its first paint
//   --enfant-recherche FOLDER TEXT   one search of the salon in FOLDER
//   --enfant-fenetre-recherche RUNS TEXT...   the book's start-up in the current
//       folder, then its search window: each text searched once, then RUNS times
//       more (an empty text: every appointment, through the Clients button),
//       past appointments shown; the first text, when not empty, typed into the
//       window just opened at a salon's pace: the switch of past appointments
//       clicked 600 ms after the window shows, a key every 200 ms, and
//       "Recher." clicked 400 ms after the last key
// Each prints its peak memory ("VmHWM: n kB") and ends at once. The search
// window's child prints, besides, a line "mot I FIRST_MS MEDIAN_MS FOUND" for
// the I-th text (from 0), a line "touche I MEDIAN_MS" for a letter then typed in
// its result grid (RUNS + 1 times, the first untimed; none when RUNS is 0), and the memory of the book before the
// window opened
// ("avant KB"), its peak while the window was open ("pic KB") and the memory
// once it has closed ("apres KB"). The settings window's child prints a line
// "outils FIRST_MS MEDIAN_MS ROWS".
//   --enfant-jour-charge RUNS DAYS   the book's start-up in the current folder,
//       then its views of today (an ordinary day) and of the day DAYS days
//       later, each timed RUNS times after one untimed: a line "OPERATION
//       ORDINARY_MS LATER_MS" for each of jour (the day view opened), retour
//       (the reload after the board, the search or the settings), valider (the
//       appointment window opened on the day and closed by Valider), semaine
//       (the week view) and tableau (the staff board); then the memory of the
//       book on today ("avant KB"), its peak on the later day ("pic KB") and
//       its memory back on today ("apres KB").
//   --enfant-semaine RUNS   the book's start-up in the current folder, then a
//       click on its week tab from the day view, on today's week and on an
//       empty week in turn, each timed RUNS times after one untimed: a line
//       "semaine WEEK_MS EMPTY_MS APPOINTMENTS".
#include <QString>

namespace enfants {

inline const QString livre = QStringLiteral("--enfant-livre");
inline const QString fenetre = QStringLiteral("--enfant-fenetre");
inline const QString recherche = QStringLiteral("--enfant-recherche");
inline const QString fenetre_recherche = QStringLiteral("--enfant-fenetre-recherche");
inline const QString outils = QStringLiteral("--enfant-outils");
inline const QString jour_charge = QStringLiteral("--enfant-jour-charge");
inline const QString semaine = QStringLiteral("--enfant-semaine");

bool est_enfant(int argc, char **argv);
int lance(int argc, char **argv);

} // namespace enfants
