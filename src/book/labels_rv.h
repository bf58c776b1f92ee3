#pragma once
// The appointment labels that the diary's day and week pages share: the hidden
// template of a label array and the labels made from it.
#include <QPointer>
#include <QString>
#include <QVector>

#include "book/core/grille_rv.h"
#include "shared/kit/cliquable.h"

struct RendezVous;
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

// The labels of the appointments `rv` on one hour grid of the template's page,
// given each appointment's extent on the page: cut to the grid, held at its
// edges, side by side where they overlap, across the width from `gauche`.
// Label i (from 1, named `nom` with %1 for i) belongs to rv[i - 1]; it is null
// when the grid does not show that appointment.
QVector<QPointer<cliquable>> pose(const QLabel *modele, const QString &nom, const QList<RendezVous> &rv,
                                  const QVector<Couloirs::Etendue> &etendues, const grille_rv::Grille &g, int gauche,
                                  int largeur);

// Removes every label of a drawing. A label whose click is being handled is still
// on the call stack: it is hidden now and deleted once its handler has returned.
void retire(QVector<QPointer<cliquable>> &labels);

} // namespace labels_rv
