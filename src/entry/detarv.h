#pragma once
// The appointment window: creates, changes and deletes one appointment of the open
// appointment file, with its clock-face time picker, times, duration, colour,
// services, durations and client.
#include <QDialog>
#include <QPointF>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

#include "entry/core/prestations.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/temps_rv.h"
#include "shared/core/enreg.h"
#include "shared/core/releve.h"
#include "shared/core/resultat.h"

class AncienRappel;
class ContexteLivre;

// The clock face: the face picture with the two hands drawn over it.
class cadran : public QWidget
{
public:
    explicit cadran(QWidget *parent);
    void pose_face(const QPixmap &face);
    void pose_couleurs(qint32 heures, qint32 minutes);
    void pose_aiguilles(QPointF heures, QPointF minutes); // twips inside the face
    QPointF fin_heures() const { return m_heures; }
    QPointF fin_minutes() const { return m_minutes; }
    qint32 couleur_heures() const { return m_coul_heures; }
    qint32 couleur_minutes() const { return m_coul_minutes; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap m_face;
    qint32 m_coul_heures;
    qint32 m_coul_minutes;
    QPointF m_heures, m_minutes;
    bool m_aiguilles = false;
};

class detarv : public QDialog
{
    Q_OBJECT
public:
    explicit detarv(ContexteLivre &ctx, QWidget *parent = nullptr);
    ~detarv() override;

    // Opens the appointment window modally on num_rv (0 = a new appointment at
    // heure_clic) of the book's appointment file, for date_courante; returns when
    // it has closed, num_rv back at 0.
    using Reponse = void;
    using Ouvreur = std::function<void(ContexteLivre &, QWidget *)>;
    static void ouvre(ContexteLivre &ctx, QWidget *parent);
    // What the text box takes: the appointment's text field. The mobile number
    // box takes a number as long as it is typed ("+33 (0)6 12 34 56 78"), and
    // shows it whole: what is stored of it is checked at Valider, once blanks
    // and marks are dropped.
    static constexpr int k_limite_texte = fiche_rv::rv_texte.largeur;
    // The duration box takes digits only, as many as the longest duration the
    // lists can give (99:59 less 00:00, 5999 minutes).
    static constexpr int k_limite_duree = 4;
    // False when the appointment to show could not be read (the salon was told).
    bool ouvrable() const { return m_ouvrable; }

    // Loading.
    void init_rv();
    void charge_rv();
    // Saving (bt_valid) and the time rules. Answers whether the appointment
    // was written: false when the salon left it as another program left it;
    // the failure when it could not be (nothing of it is then on disk).
    Resultat<bool> sauve_rv();
    void calcul_fin();
    void calcul_duree();
    // Writes the duration box: what the window computes shows whole, only what
    // is typed is held to the box's limit.
    void ecrit_duree(const QString &minutes);
    // Whether the four time texts can be saved; the salon is told which one
    // cannot, and what it takes. Times left as they opened are saved as stored.
    bool heures_acceptees();
    // For an appointment read: whether the four times and the duration are
    // still as it opened with them, so that its record keeps its own.
    bool temps_lus() const;
    // The longest duration the window lets stand: temps_rv::k_duree_max, or the
    // longer length an appointment read stored while the box still shows it.
    int plafond_duree() const;
    // The mobile number box shows the number as it will be stored
    // (mobile::normalise), one that cannot be as it was typed; whether it can
    // be stored: the salon is told why not.
    void normalise_mobile();
    bool mobile_accepte();
    // Takes in what was typed into the time lists and the duration box and not
    // taken in yet, as a pick would: a start moves the end by the duration, an
    // end sets the duration, a duration moves the end. A time the key cannot
    // hold is left as typed.
    void prend_saisies();
    // The clock.
    void charge_horloge();
    void ajuste_heure();
    void affiche_heure();
    void analyse_per();
    // Services, durations and client.
    void remplit_g1();
    void remplit_g2();
    void affiche_client();

    // The appointment colour, the background of Text1.
    qint32 couleur() const { return m_couleur; }
    // The appointment's client (0 = none), the half-day the clock's figures
    // mean, the clock style read from PEMRO:HORL, and whether the next service
    // click replaces the duration instead of adding to it.
    int client() const { return m_client; }
    bool apres_midi() const { return m_apres_midi; }
    int style_horloge() const { return m_style_horloge; }
    bool duree_a_remplacer() const { return m_duree_a_remplacer; }

    QLabel *Shape2, *Label13, *Label4, *Label5, *Label1, *Label3, *Label2;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    QPlainTextEdit *Text1;
    QCheckBox *Check1;
    QLabel *Picture1;
    QFrame *Shape3;
    QPushButton *Image1, *Image2;
    QLabel *Label15;
    QLineEdit *Text2;
    QTableWidget *g1, *g2;
    QLabel *Label10, *Label11, *Label12;
    cadran *Picture2;
    QLabel *Picture3, *picture4;
    std::array<QLabel *, 12> sheur{}, sminu{};
    QLabel *Shape1, *Label6;
    QLineEdit *duree; // the duration in minutes, designed as "Label7"
    QPushButton *bt_annul, *bt_annull, *bt_corr, *bt_valid;

public slots:
    void reject() override; // the window leaves only through Valider and Effacer

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void cree_controles();
    void cree_horloge();
    void chargement();

    // Every program selection of a time list goes through choisit, which always
    // runs the list's reaction; ecrit_liste writes a list's text without one.
    void choisit(QComboBox *c, int index);
    void ecrit_liste(QComboBox *c, const QString &t);
    void reaction(QComboBox *c);

    void clic_valid();
    void clic_annul();
    void clic_annull();
    void clic_corr();
    void clic_heure(int i);
    void clic_minute(int i);
    void clic_palette(QPoint pos);
    // Touch mode: the text or the mobile number typed on the on-screen keyboard.
    bool saisie_tactile(QObject *o);
    void clic_g1(int ligne);
    void clic_g2(int ligne, int colonne);
    void clic_Image1();
    void clic_Image2();
    void pose_couleur(qint32 c);
    void sortie();
    // The writes over the appointment read at opening (detarv_hote.cpp): it is
    // read again right before, and what another program did to it since is
    // weighed (relecture). A save writes the salon's changes over the other
    // program's: nothing when the salon leaves it as it stands, a new entry
    // when the file no longer holds it. The reminder it replaces (`ancien`)
    // is the one of the record as read last, the one it queues that of the
    // record written: before the write, the former key's messages that the
    // SMS manager will not show are cancelled (`gestionnaire`: it will show
    // the others); when they cannot be, the salon chooses to save all the
    // same or not (the failure answered then), and the record is read again
    // after the answer. A deletion is asked again when the other program
    // changed it; nothing is deleted when the salon leaves it, or when the
    // other program deleted it already.
    Resultat<std::optional<rv_fichier::Sauvegarde>> ecrit_rv(rv_fichier::Saisie &s, AncienRappel &ancien,
                                                             bool &gestionnaire);
    enum class Effacement { fait, deja_fait, laisse };
    Resultat<Effacement> efface_rv();

    // The reminder of a save (detarv_rappel.cpp). When the appointment cannot
    // be written, the former key's messages cancelled are put back. Once it
    // is written, its reminder is queued and the SMS manager opens, showing
    // the former key's messages marked when `gestionnaire`.
    void remet_ancien_rappel(AncienRappel &ancien);
    void rappel(const rv_fichier::Saisie &s, AncienRappel &ancien, bool gestionnaire);
    // The deleted appointment's reminder cancelled, unless another appointment
    // holds its key; the salon is told when it cannot be.
    void annule_rappel_efface();
    // The mobile number of an appointment read: the one its reminder was
    // queued with, so that a save keeps its key and its whole number.
    void montre_mobile();
    // A client card's telephone as the mobile number.
    void montre_telephone(const QString &telephone);

    ContexteLivre &ctx;
    bool m_ouvrable = true; // false when the appointment to show cannot be read
    qint32 m_couleur;
    int m_client = 0;
    QString m_cle_sms_rv;           // the reminder key of the appointment as read, empty for a new one
    QString m_mobile_lu;            // the whole number its reminder was queued with, empty when none was
    std::optional<Releve> m_releve; // the appointment as read, none for a new one
    bool m_apres_midi = false;
    int m_style_horloge = 0;
    bool m_duree_a_remplacer = true;
    QList<prestations::Prestation> m_prestations; // the services grid's rows, in order
    bool m_occupe = false;                        // a save or a deletion is running
    bool m_sortie = false;                        // closing through Valider or Effacer
    bool m_saisie_finie = false;                  // a list's typed text is being taken in
    QList<const QComboBox *> m_tapees;            // the time lists typed into since last taken in
    bool m_duree_tapee = false;                   // the duration box typed into since last taken in
    rv_fichier::TexteLu m_texte_lu;               // the appointment's text as read, and as shown
    temps_rv::Temps m_temps_lu;                   // the times and the duration an appointment read opened with
    bool m_cadre_lu = false;                      // the frame it opened with
};
