#include "entry/core/cle_tenue.h"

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
    const bool autre_numero = std::any_of(en_file.begin(), en_file.end(), [&numero](const sms::Message &msg) {
        const QString n = sms::numero_ligne(msg.ligne);
        return !n.isEmpty() && n != numero;
    });
    if (autre_numero)
        return false;
    const QByteArray octets = texte::encode(cle).leftJustified(fiche_rv::rv_cle_sms.largeur, ' ', true);
    const QString exclu = QFileInfo(chemin).absoluteFilePath();
    FichierEnreg f = m.nouveau();
    bool tenue = false;
    const QList<Echec> echecs =
        agendas::parcourt_tous(f, agendas::tous(), agendas::Echecs::premier, [&](int, bool &fin) {
            const qint64 soi =
                QFileInfo(f.chemin()).absoluteFilePath() == exclu ? num + 1 : 0; // the appointment itself
            const Resultat<qint64> n = agendas::parcourt(f, [&](Parcours &p) {
                while (!tenue && p.suivant()) {
                    const char *o = p.octets();
                    tenue = std::memcmp(o + fiche_rv::rv_cle_sms.offset, octets.constData(), size_t(octets.size())) == 0
                            && etat_cle(o + fiche_rv::rv_cle.offset) == EtatCle::vivant && p.numero() != soi;
                }
            });
            fin = tenue;
            return n.statut();
        });
    if (!echecs.isEmpty())
        return echecs.first();
    return tenue;
}
