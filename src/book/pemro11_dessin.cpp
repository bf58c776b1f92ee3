#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "book/pemro11_dessin.h"

#include "book/core/nom_colonne.h"

#include "shared/core/texte.h"
#include "shared/kit/ecran.h"
#include "shared/kit/largeurs_car.h"

namespace {
const QString k_arial = QStringLiteral("Arial");

// Drawing on the surface's picture in twips, the font measured once when it is
// chosen.
class crayon
{
public:
    explicit crayon(QImage &im) : m_p(&im), m_mesure(m_police) {}
    void police(double points) { police(ecran::police(k_arial, points)); }
    void police(const QFont &f)
    {
        m_police = f;
        m_mesure = QFontMetrics(m_police);
        m_p.setFont(m_police);
    }
    const QFont &police() const { return m_police; }
    void couleur(const QColor &c) { m_p.setPen(c); }
    int largeur(const QString &s) const { return ecran::twips(m_mesure.horizontalAdvance(s)); }
    int hauteur() const { return ecran::twips(m_mesure.height()); }
    // What the wrapping of a box's text takes of the font: each character's
    // width read once from the font and kept.
    planning::Mesure mesure() const
    {
        auto largeurs = std::make_shared<const LargeursCar>(m_police);
        return {hauteur(), ecran::twips(m_mesure.averageCharWidth()),
                [largeurs](QChar c) { return largeurs->car(c) * 15; }};
    }
    // The text with its top-left corner at (x, y).
    void ecrit(int x, int y, const QString &s) { m_p.drawText(QPointF(x / 15.0, y / 15.0 + m_mesure.ascent()), s); }
    void ligne(int x1, int y, int x2, const QColor &c)
    {
        m_p.setPen(c);
        m_p.drawLine(QPoint(ecran::px(x1), ecran::px(y)), QPoint(ecran::px(x2), ecran::px(y)));
    }
    // A filled box, both corners included.
    void boite(const QRect &r, const QColor &c)
    {
        m_p.fillRect(
            QRect(QPoint(ecran::px(r.left()), ecran::px(r.top())), QPoint(ecran::px(r.right()), ecran::px(r.bottom()))),
            c);
    }

private:
    QPainter m_p;
    QFont m_police;
    QFontMetrics m_mesure;
};

// A staff name in its frame: at 16 points when it fits, else one pixel smaller
// at a time down to 8 points, then on two lines at that size, each cut with an
// ellipsis if it still does not fit. One line is printed on the middle of the
// full-size line, two on the middle of the frame; each centred in the column.
void ecrit_nom(crayon &c, const planning::geometrie &G, int i, const QString &nom)
{
    constexpr int marge = 30; // inside the frame's border, each side
    const int place = G.larg_col - 200 - 2 * (marge + 45);
    const QFont plein = ecran::police(k_arial, 16);
    const int plus_petite = ecran::police(k_arial, 8).pixelSize();
    c.police(plein);
    const int haut_plein = c.hauteur();
    for (int taille = plein.pixelSize() - 1; c.largeur(nom) > place && taille >= plus_petite; --taille) {
        QFont f = plein;
        f.setPixelSize(taille);
        c.police(f);
    }
    auto largeur = [&c](const QString &s) { return c.largeur(s); };
    // Two lines, between the rounded corners, reach to a pixel of the border.
    const QStringList lignes = c.largeur(nom) <= place
                                   ? QStringList{nom}
                                   : nom_colonne::deux_lignes(nom, std::max(place + 2 * marge - 30, 0), largeur);
    const int haut = lignes.size() == 1 ? planning::y0 - 700 + (haut_plein - c.hauteur()) / 2
                                        : 200 + 300 - c.hauteur(); // the frame's middle
    for (int k = 0; k < lignes.size(); ++k)
        c.ecrit(G.droite(i) - G.larg_col / 2 - c.largeur(lignes.at(k)) / 2, haut + k * c.hauteur(), lignes.at(k));
}
} // namespace

DessinPlanning dessine_planning(surface_planning &p1, const planning::geometrie &G,
                                const std::array<QString, 21> &tab_collab, int heure_debut,
                                const QVector<QList<RendezVous>> &colonnes)
{
    DessinPlanning d;
    crayon c(p1.image());
    const QColor gris(0xC0, 0xC0, 0xC0);
    c.police(7);
    c.couleur(gris);

    // The hour grid, each column with its own hour numbers.
    if (G.haut_heure > 0) {
        for (int i = 1; i <= G.nb_collab; ++i) {
            for (int h = 0; h <= G.nb_heures; ++h) {
                const int y = planning::y0 + h * G.haut_heure;
                c.ligne(G.gauche(i) + 250, y, G.droite(i) - 15, gris);
                const QString n = QString::number(heure_debut + h);
                c.couleur(gris);
                c.ecrit(G.gauche(i) + 200 - c.largeur(n), y - c.hauteur() / 2, n);
            }
        }
    }

    // The columns: name frame, name, appointments.
    int num_texte = 0;
    for (int i = 1; i <= G.nb_collab; ++i) {
        const QString &l = tab_collab[size_t(i)];
        const QString nom = texte::trim_blancs(texte::car_depuis(l, 6));
        const int num = texte::valeur_entier(l);

        auto *cadre = new forme_arrondie(&p1, ecran::couleur(0x0080FF), 3);
        cadre->setObjectName(QStringLiteral("cadnom(%1)").arg(i));
        cadre->setGeometry(ecran::geo(G.gauche(i) + 100, 200, G.larg_col - 200, 600));
        cadre->setToolTip(nom);
        cadre->show();
        d.cadres.append(cadre);

        c.couleur(ecran::couleur(0x000080));
        ecrit_nom(c, G, i, nom);

        c.police(7);
        const planning::Mesure mesure = c.mesure();
        const QList<RendezVous> &colonne = i < colonnes.size() ? colonnes.at(i) : QList<RendezVous>();
        QVector<planning::rv_ligne> lignes;
        for (const RendezVous &rv : colonne)
            lignes.append(planning::valeurs(rv, ++num_texte, heure_debut));
        for (const planning::case_colonne &k : planning::cases(G, i, lignes)) {
            const RendezVous &rv = colonne.at(k.index);
            const planning::rv_ligne &r = lignes.at(k.index);
            const planning::place_case pc = planning::place(num, r, k.e);
            d.zones.append(pc.z);
            c.boite(pc.boite, ecran::couleur(r.couleur));
            c.boite(pc.ombre_bas, QColor(0x80, 0x80, 0x80));
            c.boite(pc.ombre_droite, QColor(0x80, 0x80, 0x80));
            if (!planning::a_du_texte(k.e, mesure))
                continue;
            const QString t = planning::texte_case(rv.texte);
            c.couleur(Qt::black);
            for (const planning::ligne_texte &lt :
                 planning::coupe(k.debut_cache ? rv.debut + u' ' + t : t, k.e, mesure))
                c.ecrit(lt.x, lt.y, lt.texte);
        }
    }

    return d;
}
