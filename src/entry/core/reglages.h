#pragma once
// The book's settings as stored: the day hours (PEMRO:HEURE), the clock style and
// hand colours (PEMRO:HORL), the weekday send-day offsets (DCA:JOUR:PLA), the
// reminder settings and template of the SMS settings file, and the cancellation
// of appointment records. Pure rules; the settings window sits on top of them.
#include <QList>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

#include "shared/core/resultat.h"

class Enreg;
class FichierEnreg;
class Parametres;

namespace reglages {

// Default day hours: open at 07, afternoon page from 12, close at 19, 20 minutes.
inline const QString k_heure_defaut = QStringLiteral("07:12:19:020");
// What the stored settings keep of the typed ones: the standard length
// (characters 10-12 of PEMRO:HEURE), a weekday's send-day offset (two characters
// of DCA:JOUR:PLA) and the reminder's lead time (characters 10-20 of record 1100).
inline constexpr int k_largeur_duree = 3;
inline constexpr int k_largeur_decalage = 2;
inline constexpr int k_largeur_minutes = 11;
// The digits a lead time can be typed with: up to 9,999,999 minutes, which the
// send time takes as it is.
inline constexpr int k_chiffres_minutes = 7;

// The value of PEMRO:HEURE from the texts of the three hour lists (opening,
// afternoon page, closing) and of the standard length: each hour is the numeric
// value of its text in two digits and ":" (07, 12 or 19 in turn when it lies
// outside 0-23), then the first 3 characters of the length, padded with spaces.
QString valeur_heure(const std::array<QString, 3> &heures, const QString &duree);
// Nothing when the typed standard length is a whole number of minutes from 1 to
// temps_rv::k_duree_max (blanks around it aside); else what to tell the salon.
std::optional<QString> refus_duree(const QString &duree);
// The hour in characters a..a+1 of a PEMRO:HEURE value, or `defaut` when it is
// not an hour of the day.
int heure_de(const QString &valeur, int a, int defaut);

// The value of PEMRO:HORL: style, "    |H|", hour-hand colour, "          +|M|",
// minute-hand colour.
QString valeur_horl(const QString &style, const QString &heures, const QString &minutes);
// The text of a hand colour in a PEMRO:HORL value: the 10 characters after the
// marker, blanks removed; nothing when the marker is absent.
bool couleur_horl(const QString &valeur, const QString &marque, QString *texte);

// DCA:JOUR:PLA: the offset of weekday i (0 = Sunday) read from characters
// 2i + 1 and 2i + 2; and the 34-character value written from the seven cells.
int decalage(const QString &jours_decal, int i);
QString valeur_decalage(const std::array<QString, 7> &cellules);

// The reminder settings record (SMS settings record 1100).
struct ParamSms {
    bool actif = false;
    int choix = 0;      // send day: 0 same day .. 3 three days before
    double minutes = 0; // lead time
};
ParamSms lit_param_sms(const QString &enreg);
// 20 characters: "1 " or "0 ", the send-day position at character 5 ("-" for
// none, that is -1), the lead time from character 10, rounded to a whole number.
QString valeur_param_sms(bool actif, int choix, const QString &minutes);
// The lead time as its box shows it: a whole number in plain digits
// ("1234567", never in exponent form).
QString minutes_affichees(const ParamSms &p);
// valeur_param_sms, where the lead time keeps the characters of `lu` (the
// record as read) while its box still shows what was read.
QString valeur_param_sms(bool actif, int choix, const QString &minutes, const QString &lu);

inline constexpr int k_enreg_param_sms = 1100;
inline constexpr int k_nb_pieces = 10;   // records 1101 to 1110
inline constexpr int k_max_modele = 150; // what the template box takes

// The ten 20-character pieces of a template, blanks trimmed first.
std::array<QString, k_nb_pieces> pieces_modele(const QString &modele);
// Line breaks of the box (\n) to those of the file (\r\n) and back.
QString vers_fichier(const QString &texte_boite);
QString vers_boite(const QString &texte_fichier);

// What the settings window stores on "Fin".
// Each value is stored only when given: a window leaves out what it could not
// read, so that its defaults never replace what the files hold.
struct Enregistrement {
    std::optional<QString> heure; // PEMRO:HEURE
    std::optional<QString> horl;  // PEMRO:HORL
    std::optional<QString> jours; // DCA:JOUR:PLA
    // Records 1100 to 1110 of the SMS settings file.
    std::optional<std::array<QString, 1 + k_nb_pieces>> sms;
};
// Stores the parameters given in that order, then the SMS records, all or
// nothing: when a write fails, what was written before it is put back as it
// was read (a parameter by its value, read with its blanks trimmed; a record
// byte for byte) and the failure is answered.
Statut enregistre(const Parametres &p, FichierEnreg &sms_init, const Enregistrement &e);

// "Fin" weighs the settings three ways, as a window weighs a record it
// writes: each field of each setting (an hour, the standard length, the
// clock face, a hand's colour, a weekday's offset; the reminder switch, its
// send day, its lead time, the template) as the window read it (`lu`, the
// stored texts), as the salon found it (`initial`, and `voulu`, the texts the
// window makes of its controls at the opening and now) and as the file now
// holds it (`maintenant`). A field only another program changed keeps its
// value; one only the salon changed is stored; one both changed, to different
// values, is a conflict, named, and stored the salon's way when the salon
// answers so; one nobody changed is stored as the window writes it. A setting
// whose stored text would not change is not written; only the settings
// present in `voulu` are weighed.
struct Pesee {
    Enregistrement a_ecrire; // the settings to store, the others left as the files hold them
    QStringList conflits;    // the fields both changed, by their names
};
Pesee pese(const Enregistrement &lu, const Enregistrement &initial, const Enregistrement &voulu,
           const Enregistrement &maintenant);

// The question asked before cancelling the appointment `e`: it names its day,
// its start and its text (its first line breaks as blanks, a long text cut).
QString question_annulation(const Enreg &e);
// Marks entry k cancelled: `e`, its record as last read, written back with 20
// dashes in its key.
Statut annule_rv(FichierEnreg &f, int k, Enreg e);
// The 20-dash marker of a cancelled record.
inline const QString k_annule = QString(20, QLatin1Char('-'));

// The help page of the SMS-sending module on `site` (the value of TRELVO:AIDE):
// the site gives the scheme, host and port ("https://" when it names a host
// alone); the path is always the help page's. A site that is not a web address
// leaves the maker's.
QUrl adresse_aide(const QString &site);

} // namespace reglages
