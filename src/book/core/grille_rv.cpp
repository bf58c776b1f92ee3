#include "book/core/grille_rv.h"

#include <algorithm>
#include <optional>

namespace grille_rv {

namespace {
// What the grid shows of an extent, or nothing.
std::optional<Couloirs::Etendue> morceau(const Grille &g, const Couloirs::Etendue &e)
{
    if (e.bas > g.haut && e.haut < g.bas) {
        Couloirs::Etendue m{std::max(e.haut, g.haut), std::min(e.bas, g.bas)};
        if (e.haut < g.haut && g.ouverture)
            m.bas = std::max(m.bas, m.haut + bande);
        if (e.bas > g.bas && g.fermeture)
            m.haut = std::max(g.haut, std::min(m.haut, m.bas - bande));
        return m;
    }
    if (e.bas <= g.haut && g.ouverture)
        return Couloirs::Etendue{g.haut, g.haut + bande};
    if (e.haut >= g.bas && g.fermeture) {
        const int haut = std::max(g.haut, g.bas - bande);
        return Couloirs::Etendue{haut, haut + bande};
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
            cases.append({i, m->haut, m->bas, 0, 0, m->haut != e.haut});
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
