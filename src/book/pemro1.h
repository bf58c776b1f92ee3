#pragma once
// The main window: the ring-bound diary, its start-up (load sequence), reload and exit.
#include <QWidget>
#include <array>

#include "shared/core/contexte.h"
#include "shared/kit/cliquable.h"

class QLabel;
class QTimer;
class QCalendarWidget;
class QFrame;
class onglets;
class vue_jour;
class vue_annee;
class vue_semaine;

class pemro1 : public QWidget
{
    Q_OBJECT
public:
    // The book works on the files of the current directory; `fabrique` makes the
    // devices behind them (a test gives files that fail on demand).
    explicit pemro1(Fabrique fabrique = {}, QWidget *parent = nullptr);

    // The book context this window owns and hands to every window it opens.
    ContexteLivre &contexte() { return ctx; }

    // The load sequence: start-up and reload. False when the start-up stopped
    // (the program has then been ended).
    bool chargement();
    // Leaves the book: runs the host's return command, closes every file, ends.
    void appel_menu();
    // Timer3, 1.5 s after every load: the book comes to the front, and a modal
    // window open over it stays above it.
    void premier_plan();
    // The tools button: the settings window takes the book's place until its
    // "Fin" brings the book back, reloaded.
    void ouvre_outils();

    // Tabs: lay them out as after a click on left-edge (or right-edge) tab n, and
    // switch to section n (0 day, 1 week, 2 year, 3 board, 4 search, 5 exit).
    void sel_click_g(int n);
    void sel_click_d(int n);
    void sel_onglet(int n);
    QLabel *ongletg(int i) const;
    QLabel *ongletd(int i) const;
    QLabel *txonglg(int i) const;
    QLabel *txongld(int i) const;

    // Day view.
    void lit_param_jour();
    void decod_date();
    void affiche_rv();
    vue_jour *jour() const { return m_jour; }

    // Week and year views.
    void decod_semaine();
    vue_semaine *semaine();
    void decod_annee();
    vue_annee *annee();

    // The page pairs: left and right page of day (0), week (1), year (2),
    // board (3), search (4) and the unused pair 10.
    QWidget *pageg(int i) const { return m_pageg.at(size_t(i)); }
    QWidget *paged(int i) const { return m_paged.at(size_t(i)); }

    cliquable *Label7 = nullptr; // book title; a click opens the staff chooser
    QLabel *Picture1 = nullptr;  // ring binder
    cliquable *bt_out = nullptr; // tools button
    QCalendarWidget *calend = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    ContexteLivre ctx;
    bool m_heures_signalees = false; // the default hours could not be stored, and the salon knows

    void lit_param();
    // A key of the exchange file, empty when it cannot be read (the failure told).
    QString lit_echange(const QString &cle);
    void place();
    void retour_modal();
    void choisit_collab();
    void met_de_cote();

    onglets *m_onglets = nullptr;
    vue_jour *m_jour = nullptr;
    vue_annee *m_annee = nullptr;     // built at its first use
    vue_semaine *m_semaine = nullptr; // built at its first use

    std::array<QWidget *, 11> m_pageg{};
    std::array<QWidget *, 11> m_paged{};
};
