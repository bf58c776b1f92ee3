#pragma once
// Click areas of the clock faces: for each clock style, where the hour figures and
// the minute marks of its face lie, in twips inside the 5025 x 5040 face box
// (15 twips = 1 pixel of the 335 x 336 face picture). The appointment window lays
// its invisible labels `sheur(i)` / `sminu(i)` from the same table that the
// picture library uses to draw the figures, so a click on what one sees works.
//   heures[i]:  hour figure i, i = 0 at the top (12), then clockwise;
//   minutes[i]: minute mark of 5 x i minutes.

namespace horloge {

struct zone {
    int gauche, haut, largeur, hauteur; // twips
};

struct zones {
    zone heures[12];
    zone minutes[12];
};

// Face box and the point where both hands start (twips).
inline constexpr int k_largeur_face = 5025;
inline constexpr int k_hauteur_face = 5040;
inline constexpr int k_x_centre = 2515;
inline constexpr int k_y_centre = 2520;

inline constexpr zones k_style0 = {{{2190, 510, 615, 585},
                                    {3060, 750, 615, 585},
                                    {3600, 1350, 615, 585},
                                    {3900, 2190, 615, 585},
                                    {3600, 3090, 615, 585},
                                    {3000, 3750, 615, 585},
                                    {2190, 3990, 615, 585},
                                    {1320, 3750, 615, 585},
                                    {720, 3090, 615, 645},
                                    {420, 2250, 645, 585},
                                    {750, 1440, 675, 585},
                                    {1350, 750, 675, 555}},
                                   {{2220, 60, 525, 345},
                                    {3390, 330, 465, 375},
                                    {4290, 1170, 345, 435},
                                    {4590, 2280, 405, 465},
                                    {4320, 3450, 345, 465},
                                    {3420, 4350, 465, 405},
                                    {2280, 4620, 435, 375},
                                    {1170, 4320, 345, 405},
                                    {300, 3420, 375, 465},
                                    {30, 2310, 375, 495},
                                    {300, 1170, 405, 465},
                                    {1110, 300, 465, 435}}};

inline constexpr zones k_style1 = {{{2280, 660, 615, 585},
                                    {2910, 960, 615, 585},
                                    {3510, 1530, 615, 585},
                                    {3720, 2280, 615, 585},
                                    {3480, 3000, 615, 585},
                                    {2910, 3600, 615, 585},
                                    {2190, 3810, 615, 585},
                                    {1440, 3510, 615, 585},
                                    {900, 2880, 615, 645},
                                    {690, 2220, 645, 585},
                                    {930, 1530, 675, 585},
                                    {1530, 900, 675, 555}},
                                   {{2340, 300, 525, 345},
                                    {3330, 570, 465, 375},
                                    {4110, 1290, 405, 435},
                                    {4380, 2310, 405, 465},
                                    {4080, 3390, 375, 465},
                                    {3360, 4140, 465, 405},
                                    {2280, 4380, 435, 405},
                                    {1350, 4110, 345, 405},
                                    {510, 3300, 375, 465},
                                    {300, 2220, 375, 495},
                                    {540, 1260, 405, 465},
                                    {1290, 450, 465, 465}}};

// Style 3; also the places of the click areas under any style without a table.
inline constexpr zones k_style3 = {{{2160, 660, 705, 795},
                                    {2940, 840, 405, 825},
                                    {3300, 1320, 675, 735},
                                    {3570, 2190, 825, 675},
                                    {3420, 2850, 705, 915},
                                    {2850, 3420, 615, 945},
                                    {2190, 3480, 615, 1035},
                                    {1590, 3330, 615, 825},
                                    {930, 2820, 615, 645},
                                    {690, 2160, 765, 585},
                                    {720, 1440, 1035, 705},
                                    {1620, 840, 555, 765}},
                                   {{2250, 0, 525, 525},
                                    {3420, 330, 465, 375},
                                    {4260, 1170, 405, 435},
                                    {4500, 2310, 495, 465},
                                    {4290, 3420, 375, 465},
                                    {3450, 4290, 465, 405},
                                    {2310, 4530, 435, 495},
                                    {1230, 4230, 405, 495},
                                    {360, 3420, 375, 465},
                                    {120, 2280, 495, 495},
                                    {300, 1110, 405, 465},
                                    {1140, 240, 465, 465}}};

// Styles 2 and 4 share one table.
inline constexpr zones k_style2_4 = {{{2280, 360, 615, 585},
                                      {3270, 870, 615, 585},
                                      {3630, 1530, 615, 585},
                                      {3990, 2370, 615, 585},
                                      {3570, 3180, 615, 585},
                                      {2940, 3810, 615, 585},
                                      {1980, 3930, 615, 585},
                                      {1080, 3690, 615, 585},
                                      {750, 2880, 615, 645},
                                      {450, 2130, 645, 585},
                                      {750, 1350, 675, 585},
                                      {1350, 720, 675, 555}},
                                     {{2250, 0, 525, 345},
                                      {3420, 330, 465, 375},
                                      {4260, 1170, 405, 435},
                                      {4650, 2280, 405, 465},
                                      {4350, 3450, 375, 465},
                                      {3510, 4350, 465, 405},
                                      {2310, 4620, 435, 405},
                                      {1230, 4320, 345, 405},
                                      {360, 3420, 375, 465},
                                      {0, 2250, 375, 495},
                                      {300, 1110, 405, 465},
                                      {1140, 240, 465, 465}}};

// The table of a clock style: 0, 1, 3, 2 and 4 (shared) have their own; every
// other style (5, 6 and any other value) uses the style-3 table.
constexpr const zones &zones_horloge(int style)
{
    switch (style) {
    case 0:
        return k_style0;
    case 1:
        return k_style1;
    case 2:
    case 4:
        return k_style2_4;
    default:
        return k_style3;
    }
}

} // namespace horloge
