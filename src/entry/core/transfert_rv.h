#pragma once
// An appointment moved on the staff board, with its reminder, in one act: the
// record its copy becomes, written whole at the drop, and its reminder moved
// with it.
//
// The copy takes the board's day (its key and its day of the year), the hour
// dropped on with the start's minutes as stored, and its end at the start
// plus its stored length (the key's own length when it stores none, the
// standard length when neither holds one, whichever first fits the key).
// Every other field stays as the file holds it. An appointment with a
// reminder gets its key made again for the new day and start, to the whole
// number its messages go to; the old key's messages to that number are
// cancelled (AncienRappel: not those another appointment still holds), and
// when reminders are on a message is queued at the new time, as a save of the
// appointment window would queue it. Moved to the same day and start (another
// staff member), its key and its messages stay as they are.
#include <QDate>
#include <QString>

#include "entry/core/ancien_rappel.h"
#include "entry/core/sms.h"
#include "shared/core/enreg.h"
#include "shared/core/resultat.h"

class ContexteLivre;

class TransfertRv
{
public:
    // `maintenant`: the appointment as its file holds it right before the
    // move; `jour` and `heure`: the board's day and the hour dropped on. The
    // whole number of its reminder is read from the queue (read only), when
    // the SMS files are there.
    TransfertRv(ContexteLivre &ctx, const Enreg &maintenant, const QDate &jour, int heure);

    // The record to write into the target file.
    const Enreg &copie() const { return m_copie; }

    // Cancels the old key's messages. `chemin` and `num`: the appointment
    // moved (its file and entry), which is no other appointment holding its
    // key. A failure leaves every message as it was.
    Statut annule_ancien(ContexteLivre &ctx, const QString &chemin, qint64 num);
    // The salon moves it all the same: its old messages stay queued.
    void laisse() { m_ancien.laisse(); }
    // The move could not be written: the messages cancelled are put back.
    Statut remet(ContexteLivre &ctx) { return m_ancien.remet(ctx); }
    // Once the copy stands: its reminder queued at the new time, when the SMS
    // files are there, the key changed and reminders are on. Answers whether
    // a message was queued.
    Resultat<bool> met_en_file(ContexteLivre &ctx) const;

    // What the salon is told: the old messages cannot be cancelled (and the
    // question whether to move it all the same), cannot be put back, or the
    // new one cannot be queued.
    QString question(const Echec &e) const { return m_ancien.question_transferer(e); }
    QString non_remis(const Echec &e) const { return m_ancien.non_remis(e); }
    static QString non_mis_en_file(const Echec &e);

private:
    Enreg m_copie;
    QString m_cle_lue;    // the reminder key as the file holds it
    sms::Rappel m_rappel; // the new reminder: its day, start, number and key (empty: none)
    AncienRappel m_ancien;
};
