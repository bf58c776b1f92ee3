/*
 * Implements AncienRappel: the constructor decides whether the old key needs following, and annule
 * reads the queue for that key, keeps the messages to the old number and cancels them through
 * sms::Annulation unless another appointment still holds the key. remet puts back what annule
 * cancelled, and the text methods build the French messages shown when cancelling or putting back
 * fails. annule must run before remet and before the texts, which read the same m_annulation.
 */
#include "entry/core/ancien_rappel.h"

#include <QDate>

#include "entry/core/cle_tenue.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"

AncienRappel::AncienRappel(const QString &lue, const QString &numero_lu, const QString &nouvelle, const QString &numero)
    : m_cle(lue), m_numero_lu(numero_lu)
{
    // A blank key is that of an appointment that had no reminder.
    m_a_suivre = !texte::trim_blancs(lue).isEmpty() && lue != nouvelle;
    // Without a new key m_numero stays empty, so gestionnaire_prevu answers false.
    if (!nouvelle.isEmpty())
        m_numero = numero;
}

bool AncienRappel::gestionnaire_prevu(ContexteLivre &ctx) const
{
    if (!ctx.sms_ok || m_numero.isEmpty())
        return false;
    // Settings that cannot be read queue nothing: the old messages are then
    // cancelled at the save.
    return sms::param_sms(ctx.fichiers).valeur_ou({}).actif;
}

Statut AncienRappel::annule(ContexteLivre &ctx, bool gestionnaire)
{
    // Nothing is read or cancelled, and success is answered, when there is no key to follow or
    // ctx.sms_vu is false.
    if (!m_a_suivre || !ctx.sms_vu)
        return {};
    if (Statut s = sms::ouvre_fichiers(ctx); !s)
        return s;
    const Resultat<QList<sms::Message>> l = sms::messages_de_cle(ctx.fichiers, m_cle);
    if (!l)
        return l.statut();
    // The last queued message's line supplies the old number when the window read none.
    if (m_numero_lu.isEmpty() && !l->isEmpty())
        m_numero_lu = sms::numero_ligne(l->last().ligne);
    // The messages of the key to this appointment's number; a line without a
    // number goes nowhere else.
    QList<sms::Message> siens;
    for (const sms::Message &m : *l) {
        const QString n = sms::numero_ligne(m.ligne);
        if (n.isEmpty() || n == m_numero_lu)
            siens << m;
    }
    if (siens.isEmpty())
        return {};
    // Without exclut, the open file's entry ctx.num_rv is left out of the search for another
    // holder of the key; with it, the entry it gave.
    const bool ouvert = m_chemin.isEmpty();
    const Resultat<bool> tenue = cle_tenue(ctx.fichiers, m_cle, m_numero_lu, *l,
                                           ouvert ? ctx.fichiers.rv.chemin() : m_chemin, ouvert ? ctx.num_rv : m_num);
    if (!tenue)
        return tenue.statut();
    if (*tenue) {
        m_a_suivre = false; // its messages are another appointment's too
        return {};
    }
    QList<qint64> ks;
    for (const sms::Message &m : siens)
        if (!gestionnaire || sms::numero_ligne(m.ligne) != m_numero)
            ks << m.k;
    return m_annulation.annule(ctx.fichiers.sms_file, ks, sms::Annulation::Par::rendez_vous);
}

std::optional<QString> AncienRappel::annule_efface(ContexteLivre &ctx, const QString &cle, const QString &numero)
{
    // An empty new key makes any non-blank cle a key to follow, and with no manager every message
    // of the number is cancelled.
    AncienRappel ancien(cle, numero, {}, {});
    if (Statut s = ancien.annule(ctx, false); !s)
        return ancien.non_annule(s.echec());
    return std::nullopt;
}

Statut AncienRappel::remet(ContexteLivre &ctx)
{
    return m_annulation.remet(ctx.fichiers.sms_file);
}

QString AncienRappel::rappel() const
{
    // The key holds the number, the day "yymmdd" and the start "hhmm".
    const QDate jour = QDate::fromString(QStringLiteral("20") + texte::car(m_cle, 11, 16), QStringLiteral("yyyyMMdd"));
    // A blank or malformed key gives the general wording.
    if (!jour.isValid())
        return QStringLiteral("Le rappel SMS de ce rendez-vous");
    return QStringLiteral("Le rappel SMS du rendez-vous du %1 à %2:%3")
        .arg(jour.toString(QStringLiteral("dd/MM/yyyy")), texte::car(m_cle, 17, 18), texte::car(m_cle, 19, 20));
}

QString AncienRappel::question_enregistrer(const Echec &e) const
{
    return non_annule(e) + QStringLiteral("\n\nEnregistrer le rendez-vous quand même\u00A0?");
}

QString AncienRappel::question_transferer(const Echec &e) const
{
    return non_annule(e) + QStringLiteral("\n\nTransférer le rendez-vous quand même\u00A0?");
}

QString AncienRappel::non_annule(const Echec &e) const
{
    QString suite = QStringLiteral(", déjà en file, ne peut pas être annulé\u00A0: il partira quand même.");
    // Three cases: the queue could not be opened, only some messages were cancelled (restes not
    // empty), or none were and they stay queued.
    if (e.quoi == Echec::Quoi::ouverture) // a queue that cannot be opened may hold it or not
        suite = QStringLiteral(" ne peut pas être annulé\u00A0: s'il est en file, il partira quand même.");
    else if (!m_annulation.restes().empty())
        suite = QStringLiteral(", déjà en file, ne peut être annulé qu'en partie\u00A0: ses autres messages partiront "
                               "quand même.");
    return e.message() + QStringLiteral("\n\n") + rappel() + suite + restes();
}

QString AncienRappel::non_remis(const Echec &e) const
{
    return e.message() + QStringLiteral("\n\n") + rappel() + QStringLiteral(" a été annulé pour l'enregistrement.")
           + restes();
}

QString AncienRappel::restes() const
{
    const QString t = m_annulation.texte_restes();
    // An empty text adds nothing, so no blank paragraph ends the message.
    return t.isEmpty() ? t : QStringLiteral("\n\n") + t;
}
