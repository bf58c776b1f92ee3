#pragma once
// The appointment labels that the diary's day and week pages share: the hidden
// template of a label array, the labels made from it, and the boxes of one hour
// grid of a page.
#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

#include "book/core/grille_rv.h"
#include "shared/kit/cliquable.h"

struct RendezVous;
class QPainter;
class QWidget;

namespace labels_rv {

// Element 0 of a label array: hidden, 615 x 285 twips at the page's top-left,
// background 0xC0C0FF, window-text colour, "MS Sans Serif" 8.25 pt, left-aligned.
QLabel *modele(QWidget *page, const QString &nom, bool retour_ligne);

// A label of the appointment `rv` made from the template, on the template's page:
// opaque in the appointment's colour, its text trimmed with its line breaks
// (after its start time when `avec_debut`), a single border when `cadre`.
// Geometry is left to the caller.
cliquable *cree(const QLabel *modele, const QString &nom, const RendezVous &rv, bool cadre, bool avec_debut = false);

} // namespace labels_rv

// The appointment boxes of one hour grid of a page: cut to the grid, held at its
// edges, side by side where they overlap. A box wide enough to show a character
// is a label of its own; a narrower one, as a crowded day gives hundreds of, is
// drawn by the page (`peint`, in its paint event) and found under the pointer by
// `sous`, so that the page stays quick to build, paint and leave.
class BoitesRv
{
public:
    // Box i (from 1, its label named `nom` with %1 for i) belongs to rv[i - 1],
    // given each appointment's extent on the page; the boxes of a drawing before
    // are removed first.
    void pose(const QLabel *modele, const QString &nom, const QList<RendezVous> &rv,
              const QVector<Couloirs::Etendue> &etendues, const grille_rv::Grille &g, int gauche, int largeur);
    // Removes every box. A label whose click is being handled is still on the
    // call stack: it is hidden now and deleted once its handler has returned.
    void retire();

    // The label of box i, null when the grid shows no box of rv[i - 1] or draws
    // it on the page.
    cliquable *label(int i) const { return i > 0 && i < m_labels.size() ? m_labels.at(i).data() : nullptr; }
    // Every label, index i for box i (index 0 unused).
    const QVector<QPointer<cliquable>> &labels() const { return m_labels; }

    // A box drawn by the page: box i (from 1), its place in pixels, its colour,
    // its border.
    struct Peinte {
        int i = 0;
        QRect r;
        QColor fond;
        bool cadre = false;
    };
    const QVector<Peinte> &peintes() const { return m_peintes; }
    void peint(QPainter &p) const;
    // The box drawn last under a point of the page (pixels), 0 when none.
    int sous(const QPoint &pos) const;

private:
    QVector<QPointer<cliquable>> m_labels{nullptr};
    QVector<Peinte> m_peintes;
    QColor m_bord; // the template's text colour, that of a label's border
};
