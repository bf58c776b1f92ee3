#pragma once
// The settings window: day hours and standard length, the clock face and the
// colours of its hands, the SMS reminder settings and template, and a list of the
// current staff member's appointment records in which one can be cancelled. It
// takes the main window's place while it is open; "Fin" saves everything and
// hands back to the main window.
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "shared/core/resultat.h"

class ContexteLivre;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class ModeleListeRv;
class forme;
class trait;

class pemoutils : public QWidget
{
    Q_OBJECT
public:
    explicit pemoutils(ContexteLivre &ctx, QWidget *parent = nullptr);

    // Lefts of the seven clock faces (twips); the chosen one's frame stands 120
    // twips left of it.
    static constexpr std::array<int, 7> k_gauches_faces{630, 2040, 3450, 4860, 6270, 7680, 9060};

    // The help page of the SMS-sending module, on the site the parameter
    // TRELVO:AIDE names, or on the maker's.
    QUrl adresse_aide();
    // Opens the help page; when it cannot be opened, the salon is told so and
    // given its address, to open it elsewhere.
    void ouvre_aide();

    // Shows the chosen face's frame and the hands' colours.
    void sel_horloge();
    // Shows and refreshes the list of appointment records.
    void liste_rv();
    // Saves everything, hands back to the main window and closes.
    void fin();

    // Run by "Fin" after saving, before the window closes: the main window comes
    // back (its whole load sequence runs again).
    std::function<void()> au_retour;
    // Opens an address in the web browser; false when no browser could open it
    // (tests put a stand-in here).
    std::function<bool(const QUrl &)> ouvre_adresse;

    QLabel *Label1, *Label3, *Label6, *Label7;
    std::array<QLabel *, 14> Label2{};
    std::array<QComboBox *, 3> Combo1{};
    QComboBox *Combo2, *Combo3;
    QLabel *Picture1, *Picture2;
    trait *aiguilh, *aiguilm;
    std::array<QLabel *, 7> Image1{};
    forme *Shape1, *Shape2;
    QCheckBox *Check1;
    QTableWidget *g1;
    QLineEdit *Text1;
    QPlainTextEdit *Text2;
    QPushButton *Image2, *Image3, *command1;
    // The appointment records, a view over the model modele_liste().
    QTableView *List1;
    ModeleListeRv *modele_liste() const { return m_liste; }
    // The line that says why the reminder settings cannot be changed, hidden
    // while they can.
    QLabel *avis_sms;

    // The chosen clock style and the hands' colours, as the texts PEMRO:HORL
    // stores them.
    const QString &style_horloge() const { return m_style; }
    const QString &couleur_heures() const { return m_coul_heures; }
    const QString &couleur_minutes() const { return m_coul_minutes; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void cree_heures();
    void cree_horloge();
    void cree_sms();
    void cree_boutons();
    void cree_liste();
    void chargement();
    // Keeps the settings as the loaded controls give them.
    void premiers_reglages();
    void charge_sms();
    void grise_sms(const QString &avis);
    // Stores what the salon changed over what another program changed since
    // the opening, asking about what both changed.
    Statut sauve();

    void clic_palette(QLabel *palette, QPoint pos);
    void saisit_decalage(int colonne);
    void modele_change();
    void annule_entree(int ligne);

    ContexteLivre &ctx;
    ModeleListeRv *m_liste = nullptr;
    QString m_style;
    QString m_coul_heures;
    QString m_coul_minutes;
    bool m_occupe = false; // "Fin" is saving
    bool m_fin = false;    // closing through "Fin"
    // What was read when the window opened; a value that could not be read is
    // not saved, so that the defaults shown never replace it.
    struct {
        bool heure = true, horl = true, jours = true, sms = false;
    } m_lu;
    QString m_param_lu; // the reminder settings record as read
    // The stored settings as read (or as accepted at "Fin" last), and as the
    // controls gave them once loaded (pemoutils_actions.cpp).
    struct Reglages;
    std::shared_ptr<Reglages> m_reglages;
};
