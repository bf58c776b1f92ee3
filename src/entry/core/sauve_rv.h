#pragma once
// Writing one appointment of the open appointment file: a new entry, every field
// the appointment window saves, and the deletion marker.
#include <QDate>
#include <QString>
#include <functional>

#include "entry/core/temps_rv.h"
#include "shared/core/resultat.h"

class Enreg;
class FichierEnreg;

namespace rv_fichier {

// A text field as read from a record, and the text the window showed of it.
struct TexteLu {
    QByteArray octets; // the field's bytes as read; empty when nothing was read
    QString montre;    // the text shown for it
};
// rv_texte of `e`: its bytes, and the text to show of them.
TexteLu lit_texte(const Enreg &e);
// The bytes to store in rv_texte for the window's text `saisie`: the bytes read
// when it is still the text shown, so that a text left alone keeps the host's
// bytes (bare line feeds, a text longer in the box than in the field); else
// texte_stocke(saisie) in the code page.
QByteArray octets_texte(const QString &saisie, const TexteLu &lu);

// What the appointment window holds when it saves.
struct Saisie {
    QDate jour;
    QString heure_debut, minute_debut, heure_fin, minute_fin; // the four time texts
    QString texte;                                            // the appointment text, lines separated by "\n" or "\r\n"
    qint32 couleur = 0;
    bool cadre = true;
    QString duree;     // the duration box
    qint32 client = 0; // the client number, 0 for none
    QString mobile;    // the mobile number as typed
    TexteLu texte_lu;  // the text as read and shown, for an appointment read
    // For an appointment read: the four times and the duration as it opened
    // with (the record's times and length are then kept), the frame as it
    // opened with (the record's flag is then kept).
    bool temps_lus = false;
    bool cadre_lu = false;
    // The longest duration stored as typed: k_duree_max, or a longer one the
    // record held and the box still shows.
    int plafond_duree = temps_rv::k_duree_max;
};

// The SMS key a save stores for what was typed: cle_sms() of its mobile number,
// day and start; empty when no number was given.
QString cle_saisie(const Saisie &s);

// The record `lu` with the fields the window saves set from `s`; the others
// as `lu` holds them, and the times, length and frame too where the salon left
// them as they opened (only the key's day follows the window's day).
Enreg remplit(Enreg lu, const Saisie &s, int duree_rv);

// What a save did: the appointment's number and the SMS key stored with it.
struct Sauvegarde {
    int num = 0;
    QString cle_sms;
};
// Saves the appointment: appointment `num`, read and written back with the
// window's fields, or, when `num` is 0, a new one appended first (the count,
// then `pause`, then a blank entry). When any write fails, a new entry's count
// is put back and nothing else is left written.
Resultat<Sauvegarde> sauve(FichierEnreg &f, int num, const Saisie &s, int duree_rv, const std::function<void()> &pause);

// Settles `e`, what the window wanted (`voulu`) weighed against the file's
// record (Releve), before it is written back: where `e` keeps another
// program's move, `s` follows the day and times written, and the reminder key
// is rebuilt for them. Answers the key of the reminder to queue; none where
// `e` keeps the other program's reminder key (nothing to queue).
QString accorde(Enreg &e, Saisie &s, const Enreg &voulu);

// The deletion marker of the appointment window, "----------" and blanks.
inline const QString k_efface = QStringLiteral("----------");
// Marks appointment `num` deleted: `e`, its record as last read, written back
// with the marker in its key.
Statut efface(FichierEnreg &f, int num, Enreg e);

// The stored text: blanks trimmed at both ends, line breaks as carriage return
// and line feed.
QString texte_stocke(const QString &saisie);
// The window's text of a stored one: blanks trimmed, line breaks as "\n".
QString texte_affiche(const QString &stocke);

// The 20-character key of an appointment's SMS reminder: the mobile number
// trimmed, padded or cut to 10 characters, the day key, the start hour and minute.
QString cle_sms(const QString &mobile, const QDate &jour, const QString &heure, const QString &minute);

} // namespace rv_fichier
