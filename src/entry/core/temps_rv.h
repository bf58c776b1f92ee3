#pragma once
// Start, end and duration of an appointment, and the values that a save derives
// from them. Every function works on the texts of the window's fields as they
// stand (two hour lists, two minute lists, the duration box).
#include <QDate>
#include <QString>
#include <optional>

struct RendezVous;

namespace temps_rv {

// The longest duration the window lets stand, in minutes.
inline constexpr int k_duree_max = 800;

// The fields that `calcul_fin` writes.
struct Fin {
    QString duree;  // the duration box
    QString heure;  // end hour
    QString minute; // end minute
};

// End := start + duration. A duration below the standard length becomes the
// standard length, one above `plafond` becomes `plafond`, and one with a
// decimal part is rounded; the box then shows the plain whole number. The end
// hour keeps counting past midnight (24, 25...). The window's limit is
// k_duree_max, or a longer length as stored while the box still shows it.
Fin calcul_fin(const QString &heure, const QString &minute, const QString &duree, int duree_rv,
               int plafond = k_duree_max);

// The four time texts and the duration box.
struct Temps {
    QString heure_debut, minute_debut, heure_fin, minute_fin;
    QString duree;
};

// What an appointment read opens with: the start and the end of its key, as the
// day draws them, and its duration as stored, whether or not it agrees with
// them (the minutes from start to end when it stores none). Nothing is limited
// nor raised: an appointment only looked at is saved as it was read.
Temps a_l_ouverture(const RendezVous &rv);

// Duration := end - start, in minutes, as plain decimal text; zero and negative
// values are left as they are.
QString calcul_duree(const QString &heure_debut, const QString &minute_debut, const QString &heure_fin,
                     const QString &minute_fin);

// A time text as it is stored in the appointment key: two digits as they stand,
// anything else the two-digit text of its numeric value limited to 0..99.
QString texte_cle(const QString &t);

// Nothing when the key can take the four typed time texts, each a whole number
// of one or two digits (blanks around it aside; one digit is padded): a start
// hour from 0 to 23, minutes from 0 to 59, an end hour of any such number (past
// midnight it counts on: 24, 25...). Else what to tell the salon about the first
// one it cannot take.
std::optional<QString> refus_textes(const QString &heure_debut, const QString &minute_debut, const QString &heure_fin,
                                    const QString &minute_fin);

// Nothing when the four times can be saved as they stand: refus_textes() takes
// them, the end lies after the start, and no more than `plafond` minutes after
// it (the duration stored is the one shown). Else what to tell the salon.
std::optional<QString> refus_heures(const QString &heure_debut, const QString &minute_debut, const QString &heure_fin,
                                    const QString &minute_fin, int plafond = k_duree_max);

// The 20-character appointment key: "yymmdd:HHHMM:HHHMM" and two blanks.
QString cle_rv(const QDate &jour, const QString &heure_debut, const QString &minute_debut, const QString &heure_fin,
               const QString &minute_fin);

// Month x 31 + day.
int jour_an(const QDate &jour);

// The stored duration: the duration box's value rounded to a whole number, the
// standard length when it lies outside 0..plafond.
int duree_a_sauver(const QString &duree, int duree_rv, int plafond = k_duree_max);

} // namespace temps_rv
