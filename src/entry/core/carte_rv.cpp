/*
 * Keeps the next-appointment card file. ouvre_rvv_181 opens it and, unless record 1 already
 * carries the "#INIT#" marker, writes a dated header and ten card lines, each a copy of that
 * header differing only in il_valeur. ecrit_rendez_vous calls it first and then overwrites records
 * 8 and 9 with the appointment's date and time, both built from the returned header.
 */
#include "entry/core/carte_rv.h"

#include "shared/core/fichier_enreg.h"
#include "shared/core/texte.h"

namespace carte_rv {

using namespace fiche_intlog;

Resultat<Enreg> ouvre_rvv_181(FichierEnreg &carte, const QDate &aujourdhui)
{
    carte.ferme();
    if (Statut s = carte.ouvre(k_nom, longueur); !s)
        return s.echec();
    Resultat<Enreg> lu = carte.lit(1);
    // A failed read is returned as it is. A key already starting with "#INIT#" means the card was
    // written before, and nothing is written again.
    if (!lu || lu->texte(il_cle).left(6) == QLatin1String("#INIT#"))
        return lu;

    Enreg tete = *lu;
    // "#INIT#" and a date in MM-dd-yyyy make 6 + 10 = 16 characters, cut to 15, so the key keeps
    // only the year's first three digits.
    tete.setTexte(il_cle, (QStringLiteral("#INIT#") + aujourdhui.toString(QStringLiteral("MM-dd-yyyy"))).left(15));
    // These four fields are blanked because every card line copies the header, so each line
    // carries only its own il_valeur.
    tete.setTexte(il_libre3, {});
    tete.setTexte(il_libre1, {});
    tete.setTexte(il_valeur, {});
    tete.setTexte(il_libre2, {});
    // The lines first and the header last, so that a card cut short is written
    // again next time.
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
    // Line i goes to record i + 2, so the ten lines fill records 2 to 11. Lines with an empty text
    // still write their record.
    Enreg e = tete;
    for (int i = 0; i < 10; ++i) {
        e.setTexte(il_valeur, lignes[i]);
        if (Statut s = carte.ecrit(i + 2, e); !s)
            return s.echec();
    }
    if (Statut s = carte.ecrit(1, tete); !s)
        return s.echec();
    return tete;
}

Statut ecrit_rendez_vous(FichierEnreg &carte, const QString &date_longue, const QString &heure, const QString &minute)
{
    // The card is written first if needed, dated today. Its header then serves as the template for
    // both records.
    Resultat<Enreg> e = ouvre_rvv_181(carte);
    if (!e)
        return e.statut();
    e->setTexte(il_valeur, texte::trim_blancs(date_longue));
    if (Statut s = carte.ecrit(8, *e); !s)
        return s;
    // "10" and "30" give "à : 10 H 30". The texts go in as given, not padded.
    e->setTexte(il_valeur, QStringLiteral("à : ") + heure + QStringLiteral(" H ") + minute);
    return carte.ecrit(9, *e);
}

} // namespace carte_rv
