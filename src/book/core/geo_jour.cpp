/*
 * Fills and reads the page table, where each block's entries sit at fixed offsets from its base.
 * pose_bloc or pose_jour set the hours and box, and calcule must run afterwards to set the origin
 * and hour heights. traits, plage, heure_pressee and etendue's origin all read what calcule
 * derives.
 */
#include "book/core/geo_jour.h"

#include <algorithm>
#include <cmath>

#include "shared/core/temps.h"
#include "shared/core/texte.h"

namespace geo_jour {

namespace {
int &G(table_geo &g, int n)
{
    return g[size_t(n)];
}
int G(const table_geo &g, int n)
{
    return g[size_t(n)];
}
} // namespace

void pose_bloc(table_geo &g, int b, int premiere, int fin, int subdiv, int haut, int hauteur, int gauche, int largeur)
{
    G(g, b + 1) = premiere;
    G(g, b + 2) = fin;
    G(g, b + 3) = subdiv;
    G(g, b + 4) = haut;
    G(g, b + 5) = hauteur;
    G(g, b + 6) = gauche;
    G(g, b + 7) = largeur;
}

void pose_jour(table_geo &g, int debut, int pause, int fin)
{
    pose_bloc(g, matin, debut, pause, 4, 3700, 6500, 800, 5400);
    pose_bloc(g, apres_midi, pause, fin, 4, 1100, 9100, 800, 5400);
}

float calcule(table_geo &g, int b)
{
    G(g, b + 10) = G(g, b + 2) - G(g, b + 1);
    if (G(g, b + 10) <= 0) {
        // Hours out of order: no hour block, nothing to divide by.
        G(g, b + 10) = 0;
        for (int n : {b + 11, b + 12, b + 13})
            G(g, n) = 0;
        G(g, b + 8) = G(g, b + 4);
        return 0;
    }
    // Worked through for a morning from 8 to 12: 4 hour blocks, 6500 / 4 = 1625 twips an hour,
    // origin 3700 - 8 x 1625 = -9300, scale 16.25.
    G(g, b + 11) = int(texte::arrondi(double(G(g, b + 5)) / G(g, b + 10)));
    // The first hour lies at the grid top: origin = top - first hour x 100 x scale,
    // with scale = hour height / 100.
    G(g, b + 8) = G(g, b + 4) - G(g, b + 1) * G(g, b + 11);
    G(g, b + 12) = int(texte::arrondi(G(g, b + 11) / 2.0));
    G(g, b + 13) = int(texte::arrondi(G(g, b + 11) / 4.0));
    return float(G(g, b + 11)) / 100.0f;
}

bool a_grille(const table_geo &g, int b)
{
    return G(g, b + 10) > 0 && G(g, b + 11) > 0;
}

QVector<trait> traits(const table_geo &g, int b)
{
    QVector<trait> t;
    if (!a_grille(g, b))
        return t;
    const int h = G(g, b + 11);
    // There is one line per hour block and none at the end hour. A grid from 8 to 12 gives lines
    // for 8, 9, 10 and 11.
    for (int i = 1; i <= G(g, b + 10); ++i) {
        const int y = G(g, b + 4) + (i - 1) * h;
        t.append({trait::heure, double(y), G(g, b + 1) + i - 1});
        if (G(g, b + 3) > 0)
            t.append({trait::demi, y + h / 2.0, 0});
        if (G(g, b + 3) > 1) {
            t.append({trait::quart, double(y + G(g, b + 12) - G(g, b + 13)), 0});
            t.append({trait::quart, double(y + G(g, b + 12) + G(g, b + 13)), 0});
        }
    }
    return t;
}

Couloirs::Etendue etendue(const table_geo &g, int b, float echelle, const QString &debut, const QString &fin)
{
    const double d = heure_en_centiemes(debut);
    const double f = heure_en_centiemes(fin);
    // The height is rounded from the duration on its own, so two appointments of equal length get
    // equal heights wherever they start.
    const int haut = int(std::lround(d * echelle + G(g, b + 8)));
    return {haut, haut + int(std::lround((f - d) * echelle))};
}

grille_rv::Grille plage(const table_geo &g, int b)
{
    const bool matin_a = a_grille(g, matin), apres_midi_a = a_grille(g, apres_midi);
    // The afternoon opens the day only when it has a grid and the morning has none. It closes the
    // day whenever it has a grid.
    const int ouvre = matin_a || !apres_midi_a ? matin : apres_midi;
    const int ferme = apres_midi_a ? apres_midi : matin;
    const int haut = G(g, b + 4);
    return {haut, haut + G(g, b + 10) * G(g, b + 11), G(g, b + 11), b == ouvre, b == ferme};
}

std::optional<int> heure_pressee(const table_geo &g, int b, int x, int y)
{
    if (!a_grille(g, b))
        return std::nullopt;
    const int gauche = G(g, b + 6), haut = G(g, b + 4);
    if (x < gauche - 200 || x > gauche + G(g, b + 7) || y < haut || y > haut + G(g, b + 5))
        return std::nullopt;
    // Integer division picks the hour block under the press. The area tested uses the stored
    // height rather than hours times the rounded hour height, and the clamp keeps the result
    // within 0 to 23.
    const int n = (y - haut) / G(g, b + 11);
    return std::clamp(G(g, b + 1) + n, 0, 23);
}

} // namespace geo_jour
