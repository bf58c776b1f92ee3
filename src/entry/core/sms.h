#pragma once
// SMS reminders: the queue wmesanev.wdo and the settings file winit20v.wdo that
// the book shares with the SMS-sending module Trelvo, in the SMS folder
// (dossier_sms()). The book queues, shows, edits and cancels messages; the module
// sends them.
#include <QDate>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

#include "entry/core/message_sms.h"
#include "entry/core/reglages.h"
#include "shared/core/enreg.h"
#include "shared/core/resultat.h"

class ContexteLivre;
class FichierEnreg;
class Magasin;

// Opens the queue and the settings file, initialises the settings file when its
// record 1 does not begin with "#INIT#", and sets sms_ok: false on any failure (a
// missing SMS folder, a file that cannot be opened for writing or written).
// Returns sms_ok.
bool ouvre_sms(ContexteLivre &ctx);

// Appends one message line to the queue (count first, then the message, no window
// events in between) and closes the queue. Fails when the SMS files cannot be
// opened or the queue cannot be written (its count then put back).
Statut ajoute_sms(ContexteLivre &ctx, const QString &texte);

// Cancels ("**") every queued message whose key (characters 50-69) is `cle`.
// The queue stays open. A blank key cancels nothing; SMS files that cannot be
// opened for writing are a failure (the reminder would still be sent).
Statut annule_sms(ContexteLivre &ctx, const QString &cle);

namespace sms {

// ouvre_sms() with the reason of its failure.
Statut ouvre_fichiers(ContexteLivre &ctx);

inline const QString k_file = QStringLiteral("wmesanev.wdo");
inline const QString k_reglages = QStringLiteral("winit20v.wdo");

inline constexpr int k_enreg_init_fin = 2001; // last record blanked by the initialisation
inline constexpr int k_longueur_ligne = 500;  // the message line being built

// The reminder settings record (1100) and the template (records 1101 to 1110
// joined in order, blanks included: 200 characters), from the open settings file.
Resultat<QString> lit_param(Magasin &m);
Resultat<QString> lit_modele(Magasin &m);
// The reminder settings record, read.
Resultat<reglages::ParamSms> param_sms(Magasin &m);

// The send moment of a reminder.
struct Moment {
    QDate jour;
    int heure = 0;
    int minute = 0;
    bool operator==(const Moment &) const = default;
};
// The appointment's day minus the send-day choice, moved by the offset of that
// weekday in `jours_decal` (two characters per weekday from Sunday); the time is
// the start minus the lead time, a time before midnight falling on the day before.
Moment moment_envoi(const QDate &jour_rv, int heure, int minute, const reglages::ParamSms &p,
                    const QString &jours_decal);

// The first "#HEU#" becomes heure ":" minute, then the first "#DAT#" the day as
// dd-mm-yyyy.
QString remplit_modele(const QString &modele, const QString &heure, const QString &minute, const QDate &jour_rv);

// What a reminder is made of: the appointment as the window saves it.
struct Rappel {
    QDate jour;
    QString heure, minute; // the start hour and minute texts
    QString mobile;        // the mobile number as typed
    QString cle;           // the reminder key
};
// The 500-character message line.
QString ligne_rappel(const Rappel &r, const reglages::ParamSms &p, const QString &modele, const QString &jours_decal);

// The reminder of a saved appointment: reads the settings; when reminders are on,
// queues its line. Answers whether a message was queued.
Resultat<bool> met_en_file(ContexteLivre &ctx, const Rappel &r);

// The whole mobile number a message line goes to (characters 20-34), read as
// a typed number is (mobile::normalise): "06 12 34 56 78" is 0612345678.
QString numero_ligne(const QString &ligne);
// The messages of the open queue addressed to the whole number `numero`
// (numero_ligne), in ascending order of their whole line, equal lines in
// queue order.
Resultat<QList<Message>> messages_du_numero(Magasin &m, const QString &numero);
// The messages of the open queue queued under the reminder key `cle`
// (characters 50-69 of the line), in queue order.
Resultat<QList<Message>> messages_de_cle(Magasin &m, const QString &cle);
// The whole number (numero_ligne) of the last message still queued under the
// reminder key `cle`, read from the queue without opening it for writing;
// empty when none is (no queue, or a blank key).
Resultat<QString> mobile_en_file(const Magasin &m, const QString &cle);
// Characters 100-249 of message k := `texte`, padded or cut to 150.
Statut modifie_message(Magasin &m, qint64 k, const QString &texte);
// Message k cancelled by the SMS manager: "**" and state 3.
Statut annule_message(Magasin &m, qint64 k);
// Messages ks cancelled as annule_message does, all or none: when a write
// fails, the messages cancelled before it are put back as they were. Those
// that cannot be put back, when given `restes`, are said there (texte_restes).
Statut annule_messages(Magasin &m, const QList<qint64> &ks, QString *restes = nullptr);

// Messages of the open queue cancelled together, each kept as it was so that
// they can all be put back.
class Annulation
{
public:
    // How a message is cancelled: "**" in its line, the rest as it was (the
    // cancellation of an appointment's reminder), or also state 3 (the SMS
    // manager's).
    enum class Par { rendez_vous, gestionnaire };
    // Cancels messages ks, all or none: when a write fails, those this call
    // cancelled are put back and the failure answered.
    Statut annule(FichierEnreg &f, const QList<qint64> &ks, Par par);
    // Puts back every message cancelled so far.
    Statut remet(FichierEnreg &f);

    // The messages cancelled that could not be put back, as they were: they
    // stay cancelled and will not go out.
    const std::vector<std::pair<qint64, Enreg>> &restes() const { return m_restes; }
    // What the salon is told of them, a paragraph naming each; empty for none.
    QString texte_restes() const;

private:
    // Puts back the messages m_faits[debut..] and forgets them; those that
    // cannot be put back go to m_restes. Answers the first failure.
    Statut remet_depuis(FichierEnreg &f, size_t debut);

    std::vector<std::pair<qint64, Enreg>> m_faits;  // the messages cancelled, as they were
    std::vector<std::pair<qint64, Enreg>> m_restes; // cancelled for good, as they were
};
// Message k's line; empty when the queue holds no such message.
Resultat<QString> lit_ligne(Magasin &m, qint64 k);

} // namespace sms
