#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "book/pemro11_dessin.h"

#include "shared/core/texte.h"
#include "shared/kit/ecran.h"

namespace {
const QString k_arial = QStringLiteral("Arial");

// Drawing on the surface's picture in twips.
class crayon
{
public:
    explicit crayon(QImage &im) : m_p(&im) {}
    void police(double points) { police(ecran::police(k_arial, points)); }
    void police(const QFont &f)
    {
        m_police = f;
        m_p.setFont(m_police);
    }
    const QFont &police() const { return m_police; }
    void couleur(const QColor &c) { m_p.setPen(c); }
    int largeur(const QString &s) const { return ecran::twips(QFontMetrics(m_police).horizontalAdvance(s)); }
    int hauteur() const { return ecran::twips(QFontMetrics(m_police).height()); }
    // The text with its top-left corner at (x, y).
    void ecrit(int x, int y, const QString &s)
    {
        m_p.drawText(QPointF(x / 15.0, y / 15.0 + QFontMetrics(m_police).ascent()), s);
    }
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
};

// A staff name in its frame: at 16 points when it fits, else one pixel smaller
// at a time down to 8 points, then cut with an ellipsis at that size. Printed
// centred in the column and on the middle of the full-size line.
void ecrit_nom(crayon &c, const planning::geometrie &G, int i, const QString &nom)
{
    constexpr int marge = 30; // inside the frame's border, each side
    const int place = G.larg_col - 200 - 2 * (marge + 45);
    const QFont plein = ecran::police(k_arial, 16);
    const int plus_petite = ecran::police(k_arial, 8).pixelSize();
    c.police(plein);
    const int haut_plein = c.hauteur();
    QString montre = nom;
    for (int taille = plein.pixelSize() - 1; c.largeur(nom) > place && taille >= plus_petite; --taille) {
        QFont f = plein;
        f.setPixelSize(taille);
        c.police(f);
    }
    if (c.largeur(nom) > place)
        montre = QFontMetrics(c.police()).elidedText(nom, Qt::ElideRight, ecran::px(std::max(place, 0)));
    const int haut = planning::y0 - 700 + (haut_plein - c.hauteur()) / 2;
    c.ecrit(G.droite(i) - G.larg_col / 2 - c.largeur(montre) / 2, haut, montre);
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
        const QList<RendezVous> &colonne = i < colonnes.size() ? colonnes.at(i) : QList<RendezVous>();
        if (G.haut_heure <= 0) {
            num_texte += int(colonne.size());
            continue; // no hour scale to place the appointments on
        }
        for (const RendezVous &rv : colonne) {
            const planning::rv_ligne r = planning::valeurs(rv, ++num_texte, heure_debut);
            const planning::place_case pc = planning::place(G, i, num, r);
            d.zones.append(pc.z);
            c.boite(pc.boite, ecran::couleur(r.couleur));
            c.boite(pc.ombre_bas, QColor(0x80, 0x80, 0x80));
            c.boite(pc.ombre_droite, QColor(0x80, 0x80, 0x80));
            const QString t = planning::texte_case(rv.texte);
            c.couleur(Qt::black);
            const auto lignes =
                planning::coupe(t, G, i, r, c.hauteur(), [&c](const QString &s) { return c.largeur(s); });
            for (const planning::ligne_texte &lt : lignes)
                c.ecrit(lt.x, lt.y, lt.texte);
        }
    }

    return d;
}
