/*
 * Decides whether an SMS reminder key is still held by a live appointment, and words the refusal
 * shown when a message marked for cancellation is to be kept. refus_garde takes the key from the
 * message line and answers at once for a key just left by a move. Otherwise it gathers the
 * messages queued under that key and asks cle_tenue, which scans every staff member's appointment
 * file for a live entry with the key. rendez_vous_de_cle turns the key's day and start into the
 * quoted text.
 */
#include "entry/core/cle_tenue.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "entry/core/sms.h"
#include "shared/core/agendas.h"
#include "shared/core/enreg.h"
#include "shared/core/magasin.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"

Resultat<bool> cle_tenue(const Magasin &m, const QString &cle, const QString &numero,
                         const QList<sms::Message> &en_file, const QString &chemin, qint64 num)
{
    // A single queued message with a non-empty number other than `numero` answers false before any
    // file is opened. Messages whose line yields no number are ignored.
    const bool autre_numero = std::any_of(en_file.begin(), en_file.end(), [&numero](const sms::Message &msg) {
        const QString n = sms::numero_ligne(msg.ligne);
        return !n.isEmpty() && n != numero;
    });
    if (autre_numero)
        return false;
    // The key is encoded, then padded or cut to the key field's width, so that memcmp compares the
    // whole field, trailing blanks included.
    const QByteArray octets = texte::encode(cle).leftJustified(fiche_rv::rv_cle_sms.largeur, ' ', true);
    const QString exclu = QFileInfo(chemin).absoluteFilePath();
    FichierEnreg f = m.nouveau();
    bool tenue = false;
    const QList<Echec> echecs =
        agendas::parcourt_tous(f, agendas::tous(), agendas::Echecs::premier, [&](int, bool &fin) {
            const qint64 soi =
                QFileInfo(f.chemin()).absoluteFilePath() == exclu ? num + 1 : 0; // the appointment itself
            const Resultat<qint64> n = agendas::parcourt(f, [&](Parcours &p) {
                // The scan stops at the first match. Setting `fin` from `tenue` then also stops
                // the remaining files from being scanned.
                while (!tenue && p.suivant()) {
                    const char *o = p.octets();
                    // A match needs three things: the SMS key field equal byte for byte, the
                    // appointment key alive, and the record not the excluded one.
                    tenue = std::memcmp(o + fiche_rv::rv_cle_sms.offset, octets.constData(), size_t(octets.size())) == 0
                            && etat_cle(o + fiche_rv::rv_cle.offset) == EtatCle::vivant && p.numero() != soi;
                }
            });
            fin = tenue;
            return n.statut();
        });
    // Failures are collected across the files; only the first is returned.
    if (!echecs.isEmpty())
        return echecs.first();
    return tenue;
}

QString rendez_vous_de_cle(const QString &cle)
{
    // The key holds the number, the day "yymmdd" and the start "hhmm".
    const QDate jour = QDate::fromString(QStringLiteral("20") + texte::car(cle, 11, 16), QStringLiteral("yyyyMMdd"));
    // A key too short, or with no valid date there, gives the plain wording.
    if (!jour.isValid())
        return QStringLiteral("le rendez-vous");
    return QStringLiteral("le rendez-vous du %1 à %2:%3")
        .arg(jour.toString(QStringLiteral("dd/MM/yyyy")), texte::car(cle, 17, 18), texte::car(cle, 19, 20));
}

Resultat<std::optional<QString>> refus_garde(Magasin &m, const sms::Message &msg, const QString &numero,
                                             const QString &quittee)
{
    const QString cle = texte::car(msg.ligne, fiche_sms::ligne_cle.offset + 1,
                                   fiche_sms::ligne_cle.offset + fiche_sms::ligne_cle.largeur);
    // A blank key returns nothing, so the message is kept.
    if (texte::trim_blancs(cle).isEmpty())
        return std::optional<QString>();
    const QString suite = QStringLiteral("\n\nIl ne peut pas être gardé\u00A0: il sera annulé à «\u00A0Fin\u00A0».");
    if (cle == quittee)
        return std::optional<QString>(
            QStringLiteral("Ce message rappelle %1, qui vient d'être déplacé.").arg(rendez_vous_de_cle(cle)) + suite);
    const Resultat<QList<sms::Message>> en_file = sms::messages_de_cle(m, cle);
    if (!en_file)
        return en_file.echec();
    // Every appointment, the one just saved included.
    const Resultat<bool> tenue = cle_tenue(m, cle, numero, *en_file, QString(), -2);
    if (!tenue)
        return tenue.echec();
    if (*tenue)
        return std::optional<QString>();
    return std::optional<QString>(
        QStringLiteral("Ce message rappelle %1, qui n'est plus à cette heure\u00A0: il a été déplacé ou effacé.")
            .arg(rendez_vous_de_cle(cle))
        + suite);
}
