#pragma once
// Letting pending window events run, the program-wide pointer shape, and the end
// of the program.
#include <Qt>
#include <functional>

// Lets pending window events run once.
void laisse_evenements();

// The program-wide mouse pointer shape (arrow, hourglass, up arrow, what's-this).
Qt::CursorShape pointeur();
void set_pointeur(Qt::CursorShape forme);

// Closes every open file and ends the program at once, from wherever it is called
// (also from inside a nested modal loop). Callers return right after it, so that a
// test that replaces the last step can watch it.
void fin_programme();
// Replaces the last step (ending the process); for tests.
void set_sortie(std::function<void()> sortie);
