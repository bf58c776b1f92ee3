#pragma once
// The staff day board: every staff member's appointments of one day side by side,
// one column per staff member on a common hour scale, with the hover panel, the
// day buttons, the date picker, the transfer of an appointment and the exit.
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QVector>
#include <functional>
#include <optional>

#include "book/core/pemro11_journee.h"
#include "book/surface_planning.h"

class ContexteLivre;
class QLabel;
class QPushButton;
class cliquable;

class pemro11 : public QDialog
{
    Q_OBJECT
public:
    explicit pemro11(ContexteLivre &ctx, QWidget *parent = nullptr);

    // Opens the staff day board modally; returns when it has closed.
    using Reponse = void;
    using Ouvreur = std::function<void(ContexteLivre &, QWidget *)>;
    static void ouvre(ContexteLivre &ctx, QWidget *parent);

    // The load: placement, date, button faces, every column's appointments and
    // the whole drawing. Also the board's redraw after every change.
    void chargement();
    // Reads every staff column's appointments of date_courante through the
    // board's own appointment file.
    void charge_tableau();
    // Draws the board from what charge_tableau read.
    void dessine_planning();

    // The board's mode: a click opens an appointment (normal), picks one to
    // move (choix) or drops the one picked (depot). Each board starts normal;
    // the pointer over the drawing shows the mode.
    enum class mode { normal, choix, depot };
    mode mode_courant() const { return m_mode; }

    // What the drawing left for the pointer.
    const planning::geometrie &geo() const { return m_geo; }
    const QVector<planning::zone> &zone_rv() const { return m_zones; }
    int nb_zones() const { return int(m_zones.size()); }
    const QStringList &textes_rv() const { return m_textes; }
    int nb_textes() const { return int(m_textes.size()) - 1; }
    int nouveau_rv() const { return m_nouveau; }

    surface_planning *p1 = nullptr;
    QLabel *Label1 = nullptr;         // transfer hint
    QLabel *Label2 = nullptr;         // weekday
    QLabel *Label3 = nullptr;         // day of the month
    QLabel *Label4 = nullptr;         // month
    QLabel *Label6 = nullptr;         // hover text
    QLabel *couleur_survol = nullptr; // Label7: the hover panel's colour field
    QLabel *Label8 = nullptr;         // hover start
    QLabel *Image1 = nullptr;
    QWidget *Shape1 = nullptr;
    QPushButton *bt_trans = nullptr;
    QPushButton *bt_date = nullptr;
    QPushButton *command1 = nullptr;
    cliquable *Picture2 = nullptr; // previous day
    cliquable *Picture3 = nullptr; // next day
    QWidget *cadnom(int i) const;

public slots:
    void reject() override; // the board leaves only through its exit and a column

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void cree_controles();
    void tourne(int jours);
    void clic_date();
    void clic_fin();
    void clic_trans();
    void montre_survol(int x, int y);
    void survole(int x, int y);
    void montre_panneau();
    void clic(int x, int y);
    // Of the boxes under a point, the one the salon picks in the chooser.
    std::optional<planning::zone> choisit(QVector<planning::zone> sous, int x, int y);
    void clic_case(const planning::zone &z);
    void clic_colonne(int i, int y);
    void prend(const planning::zone &z);
    void transfert(int cible, int y);
    void montre_indice(const QString &texte);
    void efface_panneau();
    void pose_mode(mode m);

    ContexteLivre &ctx;
    mode m_mode = mode::normal;
    planning::geometrie m_geo;
    // The appointments of each staff column (1..nb_collab; 0 unused).
    QVector<QList<RendezVous>> m_colonnes;
    QVector<planning::zone> m_zones;
    QStringList m_textes{QString()};
    QVector<QPointer<QWidget>> m_cadres{nullptr}; // cadnom(1..), (0) the template
    int m_pris_collab = 0;                        // the appointment picked for a transfer,
    std::optional<Releve> m_pris;                 // as its staff member's file held it then
    int m_nouveau = 0;                            // the number the last moved appointment took
    // Where the pointer last was over the drawing (twips), none once it left.
    std::optional<QPoint> m_pointeur;
};
