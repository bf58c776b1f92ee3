/*
 * Clips or holds each appointment extent against a grid through morceau, then lays the remaining
 * pieces out in lanes with Couloirs. Boxes and pieces are appended together, so piece k is the
 * lane input for box k.
 */
#include "book/core/grille_rv.h"

#include <algorithm>
#include <optional>

namespace grille_rv {

namespace {
// The height of a box held at an edge: one line, within the edge's hour.
int tenue(const Grille &g)
{
    // With a grid hour of 200 twips, a held box is 200 high, not 285.
    return g.heure > 0 ? std::min(bande, g.heure) : bande;
}

// What the grid shows of an extent, or nothing.
std::optional<Couloirs::Etendue> morceau(const Grille &g, Couloirs::Etendue e)
{
    if (e.bas <= e.haut)
        e.bas = e.haut + bande;
    const int t = tenue(g);
    if (g.bas <= g.haut) {
        if (g.ouverture || g.fermeture)
            return Couloirs::Etendue{g.haut, g.haut + t};
        return std::nullopt;
    }
    if (e.bas > g.haut && e.haut < g.bas) {
        Couloirs::Etendue m{std::max(e.haut, g.haut), std::min(e.bas, g.bas)};
        if (e.haut < g.haut && g.ouverture)
            m.bas = std::max(m.bas, m.haut + t);
        // Moving the top up keeps at least a held box's height above the bottom edge, but never
        // moves it above the grid top.
        if (e.bas > g.bas && g.fermeture)
            m.haut = std::max(g.haut, std::min(m.haut, m.bas - t));
        return m;
    }
    if (e.bas <= g.haut && g.ouverture)
        return Couloirs::Etendue{g.haut, g.haut + t};
    if (e.haut >= g.bas && g.fermeture) {
        // The box is held inside the grid's last stretch. On a grid shorter than t, it starts at
        // the grid top and runs past the bottom.
        const int haut = std::max(g.haut, g.bas - t);
        return Couloirs::Etendue{haut, haut + t};
    }
    return std::nullopt;
}
} // namespace

QVector<Case> dispose(const Grille &g, const QVector<Couloirs::Etendue> &etendues, int gauche, int largeur)
{
    QVector<Case> cases;
    QVector<Couloirs::Etendue> morceaux;
    for (int i = 0; i < etendues.size(); ++i) {
        const Couloirs::Etendue &e = etendues.at(i);
        if (const std::optional<Couloirs::Etendue> m = morceau(g, e)) {
            // On a grid without hours no top is a start.
            cases.append({i, m->haut, m->bas, 0, 0, m->haut != e.haut || g.bas <= g.haut});
            morceaux.append(*m);
        }
    }
    const Couloirs couloirs(morceaux);
    for (int k = 0; k < cases.size(); ++k) {
        const Couloirs::Travee t = couloirs.travee(k, gauche, largeur, ecart);
        cases[k].gauche = t.gauche;
        cases[k].largeur = t.largeur;
    }
    return cases;
}

} // namespace grille_rv
