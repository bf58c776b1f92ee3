#include "clients/core/ges_cli.h"

#include <algorithm>
#include <limits>

#include "shared/core/fichier_enreg.h"
#include "shared/core/texte.h"

using namespace fiche_client;

namespace ges_cli {

namespace {

const QString k_fichier = QStringLiteral("W_CAI038.WDO");

// The values a new client receives; cli_nombre, cli_texte4 and cli_texte5 keep
// what the record held.
void valeurs_creation(Enreg &e, int n)
{
    e.setTexte(cli_code, QString::number(n).rightJustified(4, u'0'));
    e.setTexte(cli_nom, n == 1 ? QStringLiteral("Clients Divers") : QString());
    for (ChampTexte c : {cli_adr1, cli_adr2, cli_ville, cli_texte1, cli_tel, cli_texte2, cli_texte3, cli_texte6,
                         cli_divers1, cli_texte7, cli_divers2, cli_texte8})
        e.setTexte(c, {});
    for (ChampEntier c : {cli_long1, cli_long2, cli_long3, cli_long4, cli_long5, cli_categ})
        e.setEntier(c, 0);
    e.setEntier(cli_entier1, 9);
}

Resultat<qint32> compte(FichierEnreg &f)
{
    const Resultat<Enreg> tete = f.lit(1);
    if (!tete)
        return tete.echec();
    return tete->entier(cli_nombre);
}

} // namespace

Resultat<Enreg> lit_client(FichierEnreg &f, int n)
{
    return f.lit(qint64(n) + 1);
}

Statut ecrit_client(FichierEnreg &f, int n, const Enreg &e)
{
    const Resultat<qint32> nb = compte(f);
    if (!nb)
        return nb.statut();
    if (n < 1 || n > *nb)
        return Echec{Echec::Quoi::ecriture, f.nom(),
                     QStringLiteral("le client %1 n'existe pas (le fichier compte %2 clients)").arg(n).arg(*nb)};
    return f.reecrit(qint64(n) + 1, e);
}

Resultat<qint32> ouvre_client(FichierEnreg &f)
{
    if (Statut s = f.ouvre(k_fichier, longueur); !s)
        return s.echec();
    Resultat<Enreg> tete = f.lit(1);
    if (!tete)
        return tete.echec();
    const qint32 nb = tete->entier(cli_nombre);
    if (nb > 0 || f.lecture_seule())
        return nb;
    // A count of 0 or less while client 1 has a name is a damaged header: the
    // count is taken back from the records present rather than writing
    // "Clients Divers" over that client.
    const qint64 presents = f.nbPresents() - 1;
    if (presents >= 1) {
        const Resultat<Enreg> premier = f.lit(2);
        if (!premier)
            return premier.echec();
        if (!texte::trim_blancs(premier->texte(cli_nom)).isEmpty()) {
            const qint32 repare = qint32(std::min<qint64>(presents, std::numeric_limits<qint32>::max()));
            tete->setEntier(cli_nombre, repare);
            if (Statut s = f.ecrit(1, *tete); !s)
                return s.echec();
            return repare;
        }
    }
    // An empty file: client 1 "Clients Divers", then the count that names it.
    Resultat<Enreg> client = f.lit(2);
    if (!client)
        return client.echec();
    valeurs_creation(*client, 1);
    if (Statut s = f.ecrit(2, *client); !s)
        return s.echec();
    tete->setEntier(cli_nombre, 1);
    if (Statut s = f.ecrit(1, *tete); !s)
        return s.echec();
    return qint32(1);
}

Resultat<qint32> cree_client(FichierEnreg &f)
{
    if (!f.ouvert()) {
        if (Resultat<qint32> r = ouvre_client(f); !r)
            return r;
    }
    const Resultat<qint32> nb = compte(f);
    if (!nb)
        return nb;
    if (*nb < 1) {
        if (Resultat<qint32> r = ouvre_client(f); !r)
            return r;
    }
    Resultat<Ajout> a = f.reserve(cli_nombre); // the count is on disk first
    if (!a)
        return a.echec();
    const qint64 n = a->numero();
    Resultat<Enreg> client = f.lit(n + 1);
    if (!client) {
        a->annule();
        return client.echec();
    }
    valeurs_creation(*client, int(n));
    if (Statut s = a->ecrit(*client); !s)
        return s.echec();
    return qint32(a->numero()); // its place in the file now in the folder
}

int numero_reponse_client(const QString &reponse)
{
    return texte::valeur_entier(texte::car_depuis(reponse, 82));
}

} // namespace ges_cli
