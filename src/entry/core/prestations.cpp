/*
 * Helpers for the service and duration picker. lit reads service names and their minutes from a
 * file, and the text functions build durations, descriptions and a client block from what the form
 * holds. The sixteen duration buttons are indexed 0..15: texte_duree gives their label,
 * couleur_duree their colour and duree_cliquee the duration after a click.
 */
#include "entry/core/prestations.h"

#include <QStringList>

#include "shared/core/enreg.h"
#include "shared/core/parcours.h"
#include "shared/core/texte.h"

namespace prestations {

Resultat<QList<Prestation>> lit(FichierEnreg &f, int nb)
{
    QList<Prestation> liste;
    // nb is held to 0..k_lignes, and services are read from record 2 on. An nb of 0 or less gives
    // an empty list.
    Parcours p(f, 2, qint64(std::clamp(nb, 0, k_lignes)) + 1);
    while (p.suivant())
        liste.append({texte::trim_blancs(p.texte(fiche_arr::arr_nom)), minutes_detail(p.texte(fiche_arr::arr_detail))});
    if (!p.statut())
        return p.statut().echec();
    return liste;
}

int minutes_detail(const QString &detail)
{
    // The minutes are the number in the detail's first three characters.
    return texte::valeur_entier(texte::car(detail, 1, 3));
}

QString texte_minutes(int minutes)
{
    // 45 gives "45 mn  ", with two trailing blanks.
    return QString::number(minutes) + QStringLiteral(" mn  ");
}

QString ajoute_texte(const QString &texte, const QString &nom)
{
    return texte::trim_blancs(texte) + QLatin1Char('\n') + nom;
}

QString ajoute_minutes(const QString &duree, const QString &colonne_minutes)
{
    // The two texts are summed as numbers: "45" and "15" give "60".
    return QString::number(texte::valeur(duree) + texte::valeur(colonne_minutes));
}

namespace {
const QStringList &textes()
{
    static const QStringList t{
        QStringLiteral("-10"),  QStringLiteral("-5"),   QStringLiteral("+5"),   QStringLiteral("+10"),
        QStringLiteral("15"),   QStringLiteral("20"),   QStringLiteral("25"),   QStringLiteral("30"),
        QStringLiteral("35"),   QStringLiteral("40"),   QStringLiteral("45"),   QStringLiteral("50"),
        QStringLiteral("1h00"), QStringLiteral("1h15"), QStringLiteral("1h30"), QStringLiteral("2h00")};
    return t;
}
} // namespace

QString texte_duree(int k)
{
    // An index outside 0..15 gives an empty text.
    return textes().value(k);
}

qint32 couleur_duree(int k)
{
    // Buttons 0 and 1 ("-10", "-5") share one colour, buttons 2 and 3 ("+5", "+10") another, and
    // all others get 0.
    if (k == 0 || k == 1)
        return 0x0000C0;
    if (k == 2 || k == 3)
        return 0x00C000;
    return 0;
}

QString duree_cliquee(const QString &duree, const QString &s)
{
    if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-')))
        return QString::number(texte::arrondi(texte::valeur(duree) + texte::valeur(s)));
    if (s.contains(QLatin1Char('h')))
        return QString::number(texte::arrondi(texte::valeur(s.left(1)) * 60 + texte::valeur(texte::car_depuis(s, 3))));
    // Any other label is already minutes and is returned as it is, "25" giving "25".
    return s;
}

QString bloc_client(const QString &nom, const QString &adr1, const QString &ville)
{
    // Three trimmed lines (name, address, town), then a telephone line of dashes.
    return texte::trim_blancs(nom) + QLatin1Char('\n') + texte::trim_blancs(adr1) + QLatin1Char('\n')
           + texte::trim_blancs(ville) + QLatin1Char('\n')
           + QStringLiteral("Téléphone : --------------------------------------");
}

} // namespace prestations
