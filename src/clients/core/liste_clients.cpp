#include "clients/core/liste_clients.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "shared/core/enreg.h"
#include "shared/core/parcours.h"
#include "shared/core/texte.h"

using namespace fiche_client;

namespace liste_clients {

Resultat<QList<EntreeClient>> charge(FichierEnreg &f)
{
    QList<EntreeClient> liste;
    const Resultat<Enreg> tete = f.lit(1);
    if (!tete)
        return tete.echec();
    Parcours p(f, 2, qint64(std::max<qint32>(0, tete->entier(cli_nombre))) + 1);
    while (p.suivant()) {
        const QString nom = p.texte(cli_nom);
        const QString nom_net = texte::trim_blancs(nom);
        if (nom.left(5) == QLatin1String("(NUL)") || nom_net.isEmpty())
            continue;
        liste.append({nom_net + u' ' + texte::trim_blancs(p.texte(cli_ville)), int(p.numero() - 1)});
    }
    if (!p.statut())
        return p.statut().echec();
    QCollator ordre(QLocale(QLocale::French, QLocale::France));
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(liste.begin(), liste.end(),
                     [&ordre](const EntreeClient &a, const EntreeClient &b) { return ordre.compare(a.texte, b.texte) < 0; });
    return liste;
}

QList<EntreeClient> filtre(const QList<EntreeClient> &tous, const QString &recherche)
{
    const QString t = recherche.toUpper();
    if (t.size() < 2)
        return tous;
    QList<EntreeClient> r;
    for (const EntreeClient &e : tous)
        if (e.texte.toUpper().contains(t))
            r.append(e);
    return r;
}

QList<QString> page(const QList<EntreeClient> &liste, int page)
{
    QList<QString> lignes;
    for (int i = 1; i <= nb_lignes; ++i) {
        const qint64 k = indice(page, i);
        lignes.append(k >= 0 && k < liste.size() ? liste.at(k).texte : QString());
    }
    return lignes;
}

QString reponse(const QString &texte, int numero)
{
    return texte::cadre_texte(texte, largeur_reponse) + u':' + QString::number(numero);
}

} // namespace liste_clients
