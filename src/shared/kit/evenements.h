#pragma once
// Letting pending window events run, the program-wide pointer shape, and the end
// of the program.
#include <Qt>

class ContexteLivre;

// Lets pending window events run once.
void laisse_evenements();

// The program-wide mouse pointer shape (arrow, hourglass, up arrow, what's-this):
// the application's override cursor, the arrow when none is set.
Qt::CursorShape pointeur();
void set_pointeur(Qt::CursorShape forme);

// Closes every file of the book and ends the program at once, from wherever it is
// called (also from inside a nested modal loop); a book context whose `sortie` a
// test has set calls that instead of ending. Callers return right after it.
void fin_programme(ContexteLivre &ctx);
