#pragma once
// The day view of the diary: the morning page (left) with the date heading and
// the morning hour grid, the afternoon page (right) with its grid, and one
// coloured label per appointment of the current staff member on the current date.
#include <QObject>
#include <QPointer>
#include <QVector>

#include "book/core/geo_jour.h"
#include "book/labels_rv.h"
#include "shared/kit/cliquable.h"

class ContexteLivre;
class QFrame;
class QLabel;
class QPainter;
class QWidget;

// What a view of the diary draws on: the main window, parent of the windows the
// view opens, and the view's page pair.
struct PagesVue {
    QWidget *fenetre = nullptr;
    QWidget *gauche = nullptr;
    QWidget *droite = nullptr;
};

class vue_jour : public QObject
{
    Q_OBJECT
public:
    vue_jour(ContexteLivre &ctx, const PagesVue &pages);

    // Both blocks of the page table from the day hours, and both grids.
    void lit_param_jour();
    // The date heading of date_courante.
    void decod_date();
    // The appointment labels of date_courante, from the open appointment file.
    void affiche_rv();

    // The label of appointment i (1 to the day list's count) on the morning and
    // on the afternoon page, null where that page does not show it or draws its
    // box itself; and the appointment it opens.
    QLabel *lrv(int i) const;
    QLabel *lrvd(int i) const;
    // The boxes of the block's page.
    const BoitesRv &boites(int b) const { return b == geo_jour::matin ? m_matin : m_apres_midi; }
    int rv_label(int i) const { return i >= 0 && i < m_rv_label.size() ? m_rv_label.at(i) : 0; }
    int nb_labels() const { return int(m_rv_label.size()) - 1; }

    QLabel *Label1 = nullptr; // year
    QLabel *Label2 = nullptr; // weekday
    QLabel *Label3 = nullptr; // day of the month
    QLabel *Label4 = nullptr; // month
    QFrame *Line3 = nullptr;
    cliquable *Picture2 = nullptr; // previous day
    cliquable *Picture3 = nullptr; // next day

signals:
    // The diary is to switch to tab n (the page corners turn to another day).
    void onglet(int n);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void dessine_pladox(QPainter &p, int b) const;
    void presse(int b, const QPoint &pos);
    BoitesRv &boites_page(int b) { return b == geo_jour::matin ? m_matin : m_apres_midi; }
    void clic_label(int i);
    void ouvre_rendez_vous();
    void tourne(int jours);
    // The boxes of the day list on the block's page.
    void pose_boites(int b);

    ContexteLivre &ctx;
    QWidget *m_fenetre;
    QWidget *m_pageg;
    QWidget *m_paged;
    QLabel *m_modele_g = nullptr; // lrv(0), hidden template
    QLabel *m_modele_d = nullptr; // lrvd(0)
    table_geo m_geo{};            // the blocks the grids were drawn from
    float m_echelle_matin = 0;    // twips per hundredth of an hour of each block
    float m_echelle_apres_midi = 0;
    bool m_grilles = false;
    // The boxes of each page, and the appointment of box i, i from 1 (index 0
    // stands for the templates).
    BoitesRv m_matin;
    BoitesRv m_apres_midi;
    QVector<int> m_rv_label{0};
};
