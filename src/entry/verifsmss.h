#pragma once
// The SMS manager: the queued messages of one mobile number (the whole number,
// as the reminders store it, named in the title), with a mark each (keep or
// cancel, a legend saying what each means at "Fin"), the messages sent at the
// same minute as an earlier one marked for cancellation, and so the messages
// of an appointment's former key; a double click flips a mark or edits a
// message, "Fin" cancels the marked messages. A message the manager marked
// whose appointment no longer stands at the time it reminds of (moved,
// deleted) cannot be kept: the double click says why. It acts on the messages as it
// listed them (entry/core/relecture_sms.h): one the SMS module sent, marked or
// changed meanwhile is left alone, and the salon told.
#include <QDialog>
#include <functional>
#include <vector>

#include "entry/core/message_sms.h"

class ContexteLivre;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class verifsmss : public QDialog
{
    Q_OBJECT
public:
    verifsmss(ContexteLivre &ctx, const QString &numero, const QString &cle_ancienne = {}, QWidget *parent = nullptr);

    // Shows the SMS manager modally on the messages of a mobile number (whole,
    // as stored: mobile::normalise); those queued under `cle_ancienne`, the
    // key an appointment had before it was moved, come marked for
    // cancellation (none when it is empty).
    using Reponse = void;
    using Ouvreur = std::function<void(ContexteLivre &, QWidget *, const QString &, const QString &)>;
    static void ouvre(ContexteLivre &ctx, QWidget *parent, const QString &numero, const QString &cle_ancienne);

    // Grid columns.
    static constexpr int col_marque = 0;
    static constexpr int col_date = 1;
    static constexpr int col_heure = 2;
    static constexpr int col_message = 3;
    static constexpr int col_numero = 6; // the message number k
    static constexpr int col_etat = 7;   // "0" keep, "1" cancel

    // Grid row r (0 = the fixed header row, r >= 1 the messages) is row r - 1 of
    // g1, whose header is the fixed row. The number of rows, header included:
    int lignes() const;
    QString cellule(int r, int c) const;
    // Whether row r shows the cross (cancel) rather than the tick.
    bool croix(int r) const;

    void double_clic(int r, int c);
    void clic_fin();

    QTableWidget *g1;
    QLabel *Label1, *Label2, *Label3;
    QLabel *legende_garde, *legende_annule; // what the tick and the cross mean at "Fin"
    QFrame *Shape1;
    QPushButton *Image1;
    QListWidget *List1;

public slots:
    void reject() override; // "Fin" is the only way out

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void chargement();
    void ecrit(int r, int c, const QString &t);
    void pose_marque(int r, bool annule);
    // Whether the mark of row r may be taken off: the salon is told why not.
    bool peut_garder(int r);

    ContexteLivre &ctx;
    QString m_numero;
    QString m_cle_ancienne;
    // Row r (from 1) shows message m_listes[r - 1], as listed (or as this
    // window last wrote it), marked when m_annules[r - 1].
    QList<sms::Message> m_listes;
    std::vector<bool> m_annules;
    std::vector<bool> m_marques; // the rows the manager marked as it listed them
    bool m_sortie = false;
};
