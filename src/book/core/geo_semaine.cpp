/*
 * Places the seven day boxes and their headings on the two week pages. It also sets up the week's
 * single hour grid in block 0, whose hour lines lines() keeps from geo_jour::traits.
 */
#include "book/core/geo_semaine.h"

namespace geo_semaine {

namespace {
constexpr int k_largeur = 6135;
constexpr int k_haut_entete = 255;
constexpr int k_haut_boite = 2300;
// Headings take their top from k % 4, so Friday to Sunday reuse the tops of Monday to Wednesday on
// the right page.
constexpr int k_entetes[4] = {90, 2760, 5430, 8100};
constexpr int k_boites[7] = {390, 3060, 5730, 8400, 390, 3060, 5760};
} // namespace

QRect entete(int k)
{
    if (k < 0 || k > 6)
        return {};
    return QRect(a_droite(k) ? 240 : 210, k_entetes[k % 4], k_largeur, k_haut_entete);
}

QRect boite(int k)
{
    if (k < 0 || k > 6)
        return {};
    const int gauche = k == 6 ? 270 : a_droite(k) ? 240 : 210;
    return QRect(gauche, k_boites[k], k_largeur, k_haut_boite);
}

void pose_semaine(table_geo &g, int debut, int fin)
{
    geo_jour::pose_bloc(g, geo_jour::matin, debut, fin, 0, 150, 2100, 800, 5300);
}

QVector<ligne_heure> lignes(const table_geo &g)
{
    QVector<ligne_heure> l;
    for (const geo_jour::trait &t : geo_jour::traits(g, geo_jour::matin))
        if (t.sorte == geo_jour::trait::heure)
            l.append({int(t.y), t.heure_affichee});
    return l;
}

} // namespace geo_semaine
