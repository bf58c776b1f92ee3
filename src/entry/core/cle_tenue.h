#pragma once
// Whether an SMS reminder is still held by an appointment: one queued message
// may serve several appointments (one number, one day, one start: one key),
// and it stays queued while any of them holds it.
#include <QList>
#include <QString>
#include <optional>

#include "entry/core/message_sms.h"
#include "shared/core/resultat.h"

class Magasin;

// Whether another appointment than entry `num` of the file at `chemin` holds
// the reminder queued under the SMS key `cle` to the whole number `numero`:
// a live appointment (its key neither deleted nor moved away, etat_cle) of
// any staff member's file with that key. The key keeps only the number's first 10 characters, so whole numbers
// are compared on the messages queued under it (`en_file`): when one of them
// goes to another number, the other appointments of that key are taken as
// that number's, and none holds `numero`'s (no file is read then). The files
// are read, never created nor written, in blocks like the search's; a file
// that cannot be read answers its failure.
Resultat<bool> cle_tenue(const Magasin &m, const QString &cle, const QString &numero,
                         const QList<sms::Message> &en_file, const QString &chemin, qint64 num);

// The appointment an SMS key names, by the day and start it holds: "le
// rendez-vous du 14/12/2015 à 11:00" ("le rendez-vous" when it holds no day).
QString rendez_vous_de_cle(const QString &cle);

// Why message `msg`, listed for the whole number `numero` and marked for
// cancellation, cannot be kept: the appointment its key names no longer
// stands at that time. Either its key is `quittee`, the one an appointment
// has just left (moved), or no live appointment of any staff member holds it
// (cle_tenue: moved or deleted since). Nothing when it can be kept; a message
// without a key is not the book's to judge. The queue is the open one.
Resultat<std::optional<QString>> refus_garde(Magasin &m, const sms::Message &msg, const QString &numero,
                                             const QString &quittee);
