#pragma once
// The book's operations that the benchmark times. Every call into the book's code
// is made in operations.cpp, and only there, so that the benchmark follows the
// book when its record files are read another way.
#include <QDate>
#include <QString>

class QWidget;

namespace operations {

// Makes `dossier` the working folder of the book (the book opens its files by
// their bare names) with its SMS folder inside, closes whatever the book had open
// and reads the staff list. False when the staff list cannot be used.
bool entre(const QString &dossier);
// Closes whatever the book has open and makes `ailleurs` the working folder, so
// that the salon's folder can go. False when `ailleurs` cannot be entered.
bool quitte(const QString &ailleurs);

// The search of appointments over every staff member for a text; the number of
// results.
qsizetype cherche(const QString &texte);
// The day list of one staff member; the number of appointments of that day.
qsizetype liste_du_jour(int collab, const QDate &jour);
// The week view's loading for one staff member: the seven days Monday to Sunday
// of the week holding `jour`, each with the records of its appointments.
qsizetype semaine(int collab, const QDate &jour);
// One turn of the staff day board: the day of every staff member of the list,
// with the texts of its appointments.
qsizetype tableau(const QDate &jour);
// The client list: every listed client of the client file, sorted.
qsizetype liste_clients();

// The main window after the program's load sequence, not shown yet; null when
// the load sequence stopped the program. Needs a QApplication.
QWidget *fenetre_principale();

// The search window over the book context of the main window `principale`,
// shown as it opens (past appointments hidden). The caller deletes it.
QWidget *fenetre_recherche(QWidget *principale);
// Clicks the search window's switch to show past appointments too ("Non"),
// unless it shows them already.
void montre_passes(QWidget *recherche);
// What a salon does in the search window just opened, the window's events
// running all along: 3 x `pas_ms` later it clicks the switch (past
// appointments shown), then types `texte` into the empty text box, a key every
// `pas_ms`, and reaches "Recher." 2 x `pas_ms` after the last key; nothing is
// searched.
void tape_recherche(QWidget *recherche, const QString &texte, int pas_ms);
// Types `texte` into the search window and clicks "Recher." (an empty text:
// "Clients", the client list answering no client, so every appointment), then
// paints the window; the number of results, -1 on a failure.
qsizetype recherche_fenetre(QWidget *recherche, const QString &texte);
// Types the letter `lettre` in the search window's result grid, the text of its
// first row current as a click there leaves it, then paints the window; false
// on a failure.
bool touche_grille(QWidget *recherche, char lettre);

// The main window `principale` (shown) on the day view of `jour`, built and
// painted, the labels of the day view removed before deleted; the number of
// the day's appointments, -1 on a failure.
qsizetype jour(QWidget *principale, const QDate &jour);
// The main window's reload (the return from the staff board, the search or
// the settings), to its painted day view; false on a failure.
bool recharge(QWidget *principale);
// A press in the hour numbers of the afternoon page opens the appointment
// window on a new appointment, which Valider closes (its text empty, nothing is
// written), to the painted day view drawn again; false when no appointment
// window opened.
bool valide(QWidget *principale);
// The main window on the week view of the week holding `jour`, built and
// painted; the number of that week's appointments.
qsizetype semaine_vue(QWidget *principale, const QDate &jour);
// A click on the week tab of the main window `principale`, shown on its day
// view, to its painted week view; the number of that week's appointments, -1
// when the week view does not show.
qsizetype clic_semaine(QWidget *principale);
// The staff day board of `jour` over the main window's book context, loaded,
// drawn and painted, then closed; the number of its boxes.
qsizetype tableau_vu(QWidget *principale, const QDate &jour);

// The settings window over the book context, on staff member 1 of the working
// folder, shown; null when that staff member's file cannot be opened. The
// caller deletes it.
QWidget *fenetre_outils();
// Clicks "Outils" in the settings window, then paints the window with its list
// of appointment records; the number of rows, -1 on a failure.
qsizetype liste_outils(QWidget *outils);

} // namespace operations
