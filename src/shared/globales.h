#pragma once
// The program-wide variables that several windows share, each declared once here.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

#include "shared/core/enreg.h"

namespace g {

// Current staff member: 0 when none (also in the "#GENE#" start mode).
inline int num_collab = 0;
// The book's current date (date and time of day); null until the first load.
inline QDateTime date_courante;
// The current appointment in the open appointment file, 0 = a new one.
inline int num_rv = 0;
// The hour of the free place pressed on a day page.
inline int heure_clic = 0;
// The current client (the appointment's client, the card to edit, the search filter).
inline int num_client = 0;
// The text of the last appointment search, lower-cased.
inline QString texte_commun;

// Day hours and standard appointment length, from PEMRO:HEURE.
inline int heure_debut = 0;
inline int heure_pause = 0;
inline int heure_fin = 0;
inline int duree_rv = 0;

// Staff list: lines 1..nb_collab in file order, and by their two-digit number.
inline std::array<QString, 21> tab_collab;
inline std::array<QString, 21> tab_collab_num;
inline int nb_collab = 0;

// Day list of one staff member: lines 1..nb_rv_jour (index 0 unused).
inline QStringList tab_rv_jour{QString()};
inline int nb_rv_jour = 0;
// Record count of the open appointment file, after the repair.
inline int nb_rv = 0;

inline bool sms_ok = false;
// The SMS key of the appointment saved last, empty when it had no mobile number.
inline QString cle_sms;
inline QString jours_decal;
inline int mode_tactile = 0;
inline int nb_prestations = 0;
inline int num_note = 0;

// Dialog protocol.
inline int dlg_mode = 0;
inline QString dlg_texte;
inline QString chaine_retour;
inline double reel_commun = 0;

// Note editor protocol.
inline QString cle_note;
inline int x_note = 0;
inline int y_note = 0;
inline QString texte_note;
// The note record buffer: after a save of the note editor, the note as written.
inline Enreg enreg_rv2{fiche_rv::longueur};

// Holidays of the last year computed.
inline QString liste_feries;

// Page geometry of the diary views and the scale of the grid drawn last.
inline std::array<int, 51> geo_page{};
inline int base_page = 0;
inline float echelle_page = 0;
inline float echelle_matin = 0;
inline float echelle_apres_midi = 0;

} // namespace g
