#pragma once
// The reminder an appointment had when a save gives it another SMS key (its
// day, start or mobile number changed) or none (its number erased): the
// messages queued under the old key to its number must not go out as they
// are. When the SMS manager opens for the new reminder, it lists the old
// messages of that number marked for cancellation and the salon may keep them;
// every other old message is cancelled at the save, before the appointment is
// written, so that a failure leaves the appointment and its reminder as they
// were. A message that another appointment still holds stays queued,
// untouched, and so does one of that key to another number (the key keeps only
// the number's first 10 characters). The queue is read first: the staff files
// are scanned only for a key with messages queued. A deleted appointment's
// messages go the same way. A book that has not seen the SMS folder in this run
// has queued nothing: there is nothing to cancel, and nothing to say.
#include <QString>
#include <optional>

#include "entry/core/sms.h"
#include "shared/core/resultat.h"

class ContexteLivre;

class AncienRappel
{
public:
    // `lue`: the reminder key the appointment was read with (blanks for none),
    // `numero_lu` the whole number its reminder went to as the window read it
    // (empty: that of the last message queued under the key); `nouvelle`: the
    // key the save stores (empty for none), `numero` the whole number the new
    // reminder goes to.
    AncienRappel(const QString &lue, const QString &numero_lu, const QString &nouvelle, const QString &numero);

    // Whether messages may stand under another key than the one saved.
    bool a_suivre() const { return m_a_suivre; }
    // The old key, whose messages the SMS manager shows marked; empty once
    // another appointment is found to hold it, or when the number changed
    // (the manager does not list the old one's messages).
    QString cle() const { return m_a_suivre && m_numero == m_numero_lu ? m_cle : QString(); }

    // Whether the SMS manager is to open for the new reminder: the SMS files
    // open, a number given, reminders on.
    bool gestionnaire_prevu(ContexteLivre &ctx) const;

    // Cancels the old messages, except, when the manager opens for the new
    // reminder (`gestionnaire`), those of its number, which it shows; none
    // when another appointment of any staff member than the one open
    // (ctx.num_rv of ctx.fichiers.rv, or the one given to exclut) holds the
    // old key. SMS files that cannot be opened (no SMS folder) are a failure:
    // the messages may still go out.
    Statut annule(ContexteLivre &ctx, bool gestionnaire);
    // The appointment whose reminder this is: entry `num` of the file at
    // `chemin`, when it is not the one open.
    void exclut(const QString &chemin, qint64 num)
    {
        m_chemin = chemin;
        m_num = num;
    }
    // A deleted appointment's reminder, `cle` as its record held it and
    // `numero` the whole number as read (empty: the queue's): its messages
    // cancelled as annule does. What the salon is to be told when they cannot
    // be; nothing otherwise.
    static std::optional<QString> annule_efface(ContexteLivre &ctx, const QString &cle, const QString &numero = {});
    // The salon saves without the old messages cancelled: they are left as
    // they are, and nothing more is tried on them.
    void laisse() { m_a_suivre = false; }
    // The appointment could not be written: the messages cancelled are put back.
    Statut remet(ContexteLivre &ctx);

    // What the salon is told when the old messages cannot be cancelled: before
    // the save, with the question whether to save all the same; after it.
    QString question_enregistrer(const Echec &e) const;
    QString question_transferer(const Echec &e) const;
    QString non_annule(const Echec &e) const;
    // When the messages cancelled cannot be put back: which ones will not go out.
    QString non_remis(const Echec &e) const;

private:
    QString rappel() const;
    QString restes() const; // the messages that stay cancelled, a paragraph; empty for none

    QString m_cle;
    QString m_numero_lu;     // the whole number the old messages go to
    QString m_numero;        // the whole number the new reminder goes to, empty for none
    bool m_a_suivre = false; // false too once the old key is found held elsewhere
    QString m_chemin;        // the appointment's file, empty: the one open
    qint64 m_num = 0;
    sms::Annulation m_annulation;
};
