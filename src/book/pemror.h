#pragma once
// The search of appointments over every staff member's file: by a piece of their
// text, by their client, or both, optionally without the past ones. A double
// click on a result opens it in the appointment window.
#include <QDialog>
#include <array>
#include <functional>

#include "book/core/recherche.h"

class ContexteLivre;
class ModeleRecherche;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class cliquable;

class pemror : public QDialog
{
    Q_OBJECT
public:
    explicit pemror(ContexteLivre &ctx, QWidget *parent = nullptr);

    // Opens the search modally; returns when it has closed, with the current
    // staff member as it was before (the appointment file reopened on its file).
    using Reponse = void;
    using Ouvreur = std::function<void(ContexteLivre &, QWidget *)>;
    static void ouvre(ContexteLivre &ctx, QWidget *parent);

    static constexpr int nb_bandes = 50; // striped rows

    // Scans the 20 appointment files and rebuilds the results and the result table.
    void recherche_rv();
    // Empties and formats the result table; fills it from the results.
    void vide_tableau();
    void affiche_tableau();
    // Each switch picture from its value.
    void analyse_switch();
    // The switch under the results: past appointments are left out of the next
    // search (on when the window opens).
    bool cache_passes() const { return m_interrupteurs[0]; }

    // The results of the last search, sorted.
    const Trouves &resultats() const;

    QLabel *Label3, *Label2, *Label1;
    QTableView *g1;
    QFrame *Shape1;
    std::array<cliquable *, 1> oui{};
    QPushButton *btcli, *btc_rech, *btc_fin;
    QWidget *Line1;
    QLineEdit *Text1;

public slots:
    void reject() override; // the window leaves only through btc_fin

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void clic_rech();
    void clic_cli();
    void double_clic(int ligne);
    void clic_oui(size_t i);
    void fin();
    // Tells a failure to read a file, even when it was told before.
    void dit_echec(const Echec &e);
    // Has the system read the file of staff member collabs[i] into its cache,
    // then the next one's once the window's events have run.
    void annonce(const QList<int> &collabs, int i);

    ContexteLivre &ctx;
    recherche m_recherche;
    ModeleRecherche *m_modele;
    std::array<bool, 1> m_interrupteurs{true}; // the value of each switch oui(i)
    bool m_sortie = false;
};
