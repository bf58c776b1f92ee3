#include "entry/core/cle_tenue.h"

#include <QFileInfo>
#include <cstring>

#include "book/core/recherche.h"
#include "shared/core/chemins.h"
#include "shared/core/enreg.h"
#include "shared/core/magasin.h"
#include "shared/core/parcours.h"
#include "shared/core/texte.h"

namespace {

using namespace fiche_rv;

// A key that begins with a day "yymmdd": neither deleted (dashes), nor moved
// away or just reserved (blanks).
bool cle_de_jour(const char *cle)
{
    for (int i = 0; i < 6; ++i)
        if (cle[i] < '0' || cle[i] > '9')
            return false;
    return true;
}

QString chemin_absolu(const FichierEnreg &f)
{
    return QFileInfo(f.chemin()).absoluteFilePath();
}

} // namespace

Resultat<bool> cle_tenue(const Magasin &m, const QString &cle, const QString &chemin, qint64 num)
{
    const QByteArray octets = texte::encode(cle).leftJustified(rv_cle_sms.largeur, ' ', true);
    const QString exclu = QFileInfo(chemin).absoluteFilePath();
    FichierEnreg f = m.nouveau();
    for (int u = recherche::premier_collab; u <= recherche::dernier_collab; ++u) {
        if (Statut s = f.ouvre_lecture(nom_fichier_collab(QStringLiteral("qo_r"), u), longueur); !s)
            return s.echec();
        const qint64 soi = chemin_absolu(f) == exclu ? num + 1 : 0; // the appointment itself
        const Resultat<qint64> n = nombre_entrees(f, rv_nombre);
        if (!n)
            return n.echec();
        Parcours p(f, 2, *n + 1);
        while (p.suivant()) {
            const char *o = p.octets();
            if (std::memcmp(o + rv_cle_sms.offset, octets.constData(), size_t(octets.size())) == 0
                && cle_de_jour(o + rv_cle.offset) && p.numero() != soi)
                return true;
        }
        if (!p.statut())
            return p.statut().echec();
    }
    return false;
}
