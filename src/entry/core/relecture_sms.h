#pragma once
// The messages the SMS manager listed, acted on as they were listed. The SMS
// module sends, marks and removes queue lines while the manager is open, so a
// message is read again before it is edited or cancelled: at its place when it
// stands there as listed; else found again by its key, send time and text
// (lines removed before it move it up); left alone when it changed, was marked
// sent or went. Messages alike (an appointment validated twice unchanged
// queues the same line twice) are told apart only by what the queue holds:
// one the salon marked takes a line alike left by the module wherever it
// stands, so that no message marked goes out in place of one sent.
#include <QList>
#include <QString>
#include <optional>

#include "entry/core/sms.h"
#include "shared/core/resultat.h"

class FichierEnreg;
class Magasin;

namespace sms {

// Whether `lu` is still the message listed as `liste`: the same number, key,
// send time, text and state.
bool inchange(const Message &liste, const Message &lu);

// Where the listed messages `listes[i]`, i in `cibles`, stand now in the open
// queue.
struct Retrouves {
    QList<qint64> places;   // for each target, in order: its message number now, 0 when left alone
    QList<Message> laisses; // the targets left alone, as listed
};
Resultat<Retrouves> retrouve(FichierEnreg &f, const QList<Message> &listes, const QList<qsizetype> &cibles);

// Message listes[i] found again in the open queue and its text changed as
// modifie_message does: the message as it now stands, or nothing when it is
// left alone.
Resultat<std::optional<Message>> modifie_liste(Magasin &m, const QList<Message> &listes, qsizetype i,
                                               const QString &texte);
// The messages listes[i], i in `cibles`, found again in the open queue and
// cancelled as annule_messages does (all or none, `restes` naming those that
// could not be put back after a failure); those left alone go to `laisses`.
Statut annule_listes(Magasin &m, const QList<Message> &listes, const QList<qsizetype> &cibles, QList<Message> &laisses,
                     QString *restes = nullptr);

// What the salon is told of the messages left alone, a paragraph naming each:
// they could not be cancelled (`annulation`) or edited. Empty for none.
QString texte_laisses(const QList<Message> &laisses, bool annulation);

} // namespace sms
