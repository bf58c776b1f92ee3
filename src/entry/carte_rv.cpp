/*
 * Sets up the next-appointment card on its shared handle and writes an appointment's date and time
 * into it. ouvre_rvv_181 closes and reopens the handle, and writes the header and ten default
 * lines only when record 1 lacks the marker, so later calls leave the lines in place.
 * ecrit_rendez_vous calls it first, then overwrites records 8 and 9.
 */
#include "carte_rv.h"

#include "shared/enreg.h"
#include "shared/fichiers.h"
#include "shared/texte.h"

namespace carte_rv {

namespace {
using namespace fiche_intlog;

FichierEnreg &carte()
{
    return canaux::canal(canaux::carte);
}
} // namespace

Enreg ouvre_rvv_181(const QDate &aujourdhui)
{
    canaux::ferme(canaux::carte);
    carte().ouvre(k_nom, longueur);
    Enreg tete = carte().lit(1);
    if (tete.texte(il_cle).left(6) == QLatin1String("#INIT#"))
        return tete;

    // Marker and date make 16 characters, so left(15) keeps the marker and the first nine
    // characters of the MM-dd-yyyy date.
    tete.setTexte(il_cle, (QStringLiteral("#INIT#") + aujourdhui.toString(QStringLiteral("MM-dd-yyyy"))).left(15));
    tete.setTexte(il_libre3, {});
    tete.setTexte(il_libre1, {});
    tete.setTexte(il_valeur, {});
    tete.setTexte(il_libre2, {});
    carte().ecrit(1, tete);

    static const QString lignes[10] = {QStringLiteral("Merci de noter"),
                                       QStringLiteral("votre prochain"),
                                       QStringLiteral("rendez-vous"),
                                       QStringLiteral("merci de prévenir"),
                                       QStringLiteral("en cas d'impossibilité"),
                                       QStringLiteral("de votre part"),
                                       {},
                                       {},
                                       {},
                                       {}};
    // Each line is a copy of the header with only il_valeur replaced; the last four lines start
    // empty, and ecrit_rendez_vous fills the first two of those (records 8 and 9).
    Enreg e = tete;
    for (int i = 0; i < 10; ++i) {
        e.setTexte(il_valeur, lignes[i]);
        carte().ecrit(i + 2, e);
    }
    return tete;
}

void ecrit_rendez_vous(const QString &date_longue, const QString &heure, const QString &minute)
{
    Enreg e = ouvre_rvv_181();
    e.setTexte(il_valeur, texte::trim_blancs(date_longue));
    carte().ecrit(8, e);
    e.setTexte(il_valeur, QStringLiteral("à : ") + heure + QStringLiteral(" H ") + minute);
    carte().ecrit(9, e);
}

} // namespace carte_rv
