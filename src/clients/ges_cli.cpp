#include "ges_cli.h"

#include <algorithm>
#include <limits>

#include "shared/fichiers.h"
#include "shared/texte.h"

using namespace fiche_client;

namespace {

FichierEnreg &fichier()
{
    return canaux::canal(canaux::clients);
}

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

} // namespace

Enreg lit_client(int n)
{
    return fichier().lit(qint64(n) + 1);
}

bool ecrit_client(int n, const Enreg &e)
{
    return n >= 1 && fichier().ecrit(qint64(n) + 1, e);
}

void ouvre_client()
{
    using namespace ges_cli;
    FichierEnreg &f = fichier();
    f.ouvre(QStringLiteral("W_CAI038.WDO"), longueur);
    enreg_client = f.lit(1);
    nb_clients = enreg_client.entier(cli_nombre);
    if (nb_clients > 0)
        return;
    // A count of 0 or less while client 1 has a name is a damaged header: the
    // count is taken back from the records present rather than writing
    // "Clients Divers" over that client.
    const qint64 presents = f.nbPresents() - 1;
    if (presents >= 1 && !texte::trim_blancs(f.lit(2).texte(cli_nom)).isEmpty()) {
        nb_clients = qint32(std::min<qint64>(presents, std::numeric_limits<qint32>::max()));
        enreg_client.setEntier(cli_nombre, nb_clients);
        f.ecrit(1, enreg_client);
        return;
    }
    enreg_client.setEntier(cli_nombre, 1);
    nb_clients = 1;
    num_cli_cree = 1;
    f.ecrit(1, enreg_client);
    enreg_client = f.lit(2);
    valeurs_creation(enreg_client, 1);
    f.ecrit(2, enreg_client);
}

void cree_client()
{
    using namespace ges_cli;
    FichierEnreg &f = fichier();
    if (!f.ouvert() || f.lit(1).entier(cli_nombre) < 1)
        ouvre_client();
    const qint64 n = reserve_entree(f, cli_nombre); // kept local: the count is on disk first
    num_cli_cree = qint32(n);
    nb_clients = qint32(n);
    enreg_client = f.lit(n + 1);
    valeurs_creation(enreg_client, int(n));
    f.ecrit(n + 1, enreg_client);
}

int numero_reponse_client(const QString &reponse)
{
    return texte::valeur_entier(texte::car_depuis(reponse, 82));
}
