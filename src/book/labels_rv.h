#pragma once
// The appointment labels that the diary's day and week pages share: the hidden
// template of a label array, the labels made from it, and the boxes of one hour
// grid of a page.
#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "book/core/grille_rv.h"
#include "shared/core/rendez_vous.h"
#include "shared/kit/cliquable.h"

class ContexteLivre;
class QPainter;
class QWidget;

namespace labels_rv {

// Element 0 of a label array: hidden, 615 x 285 twips at the page's top-left,
// background 0xC0C0FF, window-text colour, "MS Sans Serif" 8.25 pt, left-aligned.
QLabel *modele(QWidget *page, const QString &nom, bool retour_ligne);

// A label with the template's looks, on the template's page, hidden and
// without a name: the shape of every appointment label.
cliquable *vierge(const QLabel *modele);
// Makes `l` the label of the appointment `rv`, named `nom`: opaque in the
// appointment's colour, in the template's font, a single border when `cadre`.
// Its text, its alignment and its geometry are left to the caller.
void habille(cliquable *l, const QLabel *modele, const QString &nom, const RendezVous &rv, bool cadre);
// The text of `rv` as its label shows it: trimmed, with its line breaks, after
// its start time when `avec_debut`.
QString texte(const RendezVous &rv, bool avec_debut);

// Fits a text of lines that do not wrap inside a placed label's edges: the
// whole lines its height holds, each cut at its right edge with an ellipsis;
// in a label lower than one line, the first line alone, in the largest smaller
// font whose line it holds, and nothing when even the smallest is too high.
void loge(cliquable *l, const QString &texte, const QFont &police);

} // namespace labels_rv

// The appointment boxes of one hour grid of a page: cut to the grid, held at its
// edges, side by side where they overlap. A box wide enough to show a character
// is a label; a narrower one, as a crowded day gives hundreds of, is drawn by
// the page (`peint`, in its paint event) and found under the pointer by
// `presse`, so that the page stays quick to build, paint and leave. The labels are kept
// from one drawing to the next and given to the boxes of the next, so that
// turning the pages makes and deletes none.
class BoitesRv
{
public:
    BoitesRv() = default;
    ~BoitesRv();
    BoitesRv(const BoitesRv &) = delete;
    BoitesRv &operator=(const BoitesRv &) = delete;

    // What a click on the label of box i (from 1) does.
    void sur_clic(std::function<void(int)> f) { m_clic = std::move(f); }
    // Labels whose text does not wrap keep it within their edges (labels_rv::loge).
    void loge_textes(bool l) { m_loge = l; }

    // Box i (from 1, its label named `nom` with %1 for i) belongs to rv[i - 1],
    // given each appointment's extent on the page; the boxes of a drawing before
    // go first.
    void pose(const QLabel *modele, const QString &nom, const QList<RendezVous> &rv,
              const QVector<Couloirs::Etendue> &etendues, const grille_rv::Grille &g, int gauche, int largeur);
    // Removes every box; the labels are hidden and kept for the next drawing.
    void retire();

    // The label of box i, null when the grid shows no box of rv[i - 1] or draws
    // it on the page.
    cliquable *label(int i) const { return i > 0 && i < m_labels.size() ? m_labels.at(i).data() : nullptr; }
    // The number of appointments given to the last drawing.
    int nb_boites() const { return int(m_rv.size()); }

    // A box drawn by the page: box i (from 1), its place in pixels, its colour,
    // its border, and where its lane begins in twips (boxes of two lanes may
    // share a pixel column).
    struct Peinte {
        int i = 0;
        QRect r;
        QColor fond;
        bool cadre = false;
        int couloir = 0;
    };
    const QVector<Peinte> &peintes() const { return m_peintes; }
    void peint(QPainter &p) const;
    // The boxes drawn by the page under a point (pixels), in drawing order.
    QVector<int> sous(const QPoint &pos) const;
    // What a press at `pos` on the page meets among the boxes it draws: none
    // (nullopt), or the box it opens: the one drawn last there or, where boxes
    // of several lanes share the point, the one the salon picks in the chooser
    // that the press shows (0 when it picks none).
    std::optional<int> presse(ContexteLivre &ctx, QWidget *page, const QPoint &pos) const;

private:
    cliquable *prend_label(const QLabel *modele, int i);

    std::function<void(int)> m_clic;
    bool m_loge = false;
    QList<RendezVous> m_rv;
    QVector<QPointer<cliquable>> m_labels{nullptr}; // box i's label, index 0 unused
    // Every label made so far, and the box each shows (0: none, hidden).
    QVector<QPointer<cliquable>> m_reserve;
    QVector<int> m_montre;
    qsizetype m_pris = 0; // labels of the reserve given to the current drawing
    QVector<Peinte> m_peintes;
    QColor m_bord; // the template's text colour, that of a label's border
};
