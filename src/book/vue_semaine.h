#pragma once
// The week view of the diary: the seven days Monday to Sunday of the week that
// holds the current date, four day boxes on the left page and three on the right,
// each with its long-date heading, its hour grid and one coloured label per
// appointment; below Sunday the week note. A click on a day or on one of its
// labels opens the day view of that day; the page corners turn the weeks.
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <array>
#include <optional>

#include "book/core/geo_jour.h"
#include "book/labels_rv.h"
#include "book/vue_jour.h"
#include "shared/core/rendez_vous.h"
#include "shared/kit/attente.h"
#include "shared/kit/cliquable.h"

class ContexteLivre;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QWidget;

class vue_semaine : public QObject
{
    Q_OBJECT
public:
    vue_semaine(ContexteLivre &ctx, const PagesVue &pages);

    // The whole view for the week of date_courante, read from the appointment
    // file in one pass; leaves date_courante on that week's Monday.
    void decod_semaine();
    // The long date of day k as its heading.
    void affiche_nom_jour(int k);
    // The hour grid of day box k from the page table.
    void dessine_semaine(int k);
    // The appointments of day k as its labels.
    void jour_s(int k, const QList<RendezVous> &rv);

    QLabel *njours(int k) const { return m_njours.at(size_t(k)); }
    QWidget *pages(int k) const { return m_pages.at(size_t(k)); }
    // Label i of day k (0: the hidden template), null when absent or when the
    // day box draws that appointment's box itself.
    QLabel *lrv(int k, int i) const;
    int nb_labels(int k) const { return m_boites.at(size_t(k)).nb_boites(); }
    // The boxes of day k.
    const BoitesRv &boites(int k) const { return m_boites.at(size_t(k)); }
    QDate dates_semaine(int k) const { return k >= 0 && k < 8 ? m_dates.at(size_t(k)) : QDate(); }

    QPlainTextEdit *Text3 = nullptr; // the week note
    cliquable *picture4 = nullptr;   // previous week
    cliquable *Picture5 = nullptr;   // next week

signals:
    // The diary is to switch to tab n (a day chosen, or the week turned).
    void onglet(int n);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void dessine_grille(QPainter &p) const;
    void choisit_jour(int k);
    void tourne(int jours);
    void clic_note();
    void lit_note();

    ContexteLivre &ctx;
    QWidget *m_fenetre;
    std::array<QLabel *, 7> m_njours{};
    std::array<QWidget *, 7> m_pages{};
    QWidget *m_zone_note = nullptr; // the viewport of Text3, where a click opens the note editor
    std::array<QLabel *, 7> m_modeles{};
    std::array<BoitesRv, 7> m_boites;
    std::array<QDate, 8> m_dates{};
    table_geo m_geo{};                                      // the block the grids were drawn from
    std::array<std::optional<table_geo>, 7> m_geo_dessinee; // what each day box's grid was last drawn from
    float m_echelle = 0;
    bool m_grilles = false;
    garde_clic m_garde;
};
