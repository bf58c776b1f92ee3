#pragma once
// Window placement and the eight-piece frames of the windows without a title bar.
#include <QRect>
#include <array>

class QWidget;

void centre_ecran(QWidget *w); // centred on the screen
void plein_ecran(QWidget *w);  // the whole working area, top of the screen, in front
void centre_zone(QWidget *w);  // centred in the working area
void centre_haut(QWidget *w);  // at the top of the screen, centred across it

// Frames of thickness 180 (thin, icc.ccbm) and 480 twips (thick, icc.ccb). The
// pieces `ccb(0..7)` are children of the window, behind every other control.
void pose_cadre(QWidget *w);
void pose_cadre_large(QWidget *w);

// The eight pieces, in twips, of a frame of thickness t around a w x h window:
// corners 0-3 (top-left, top-right, bottom-right, bottom-left; their size is the
// picture's own), edges 4-7 (left, top, right, bottom).
std::array<QRect, 8> pieces_cadre(int w, int h, int t);

// The working area of the book, in twips.
inline constexpr int k_zone_largeur = 15360;
inline constexpr int k_zone_hauteur = 11070;
