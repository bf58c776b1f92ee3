/*
 * Converts appointment text between its stored CRLF form and its displayed LF form, builds the SMS
 * key of a reminder, and writes or blanks appointment records. ecrit overwrites one record from
 * the entry and returns the SMS key it stored, which is empty when no mobile is given. efface
 * leaves the record's other fields as they are.
 */
#include "sauve_rv.h"

#include "shared/enreg.h"
#include "shared/fichiers.h"
#include "shared/texte.h"
#include "temps_rv.h"

namespace rv_fichier {

using namespace fiche_rv;

QString texte_stocke(const QString &saisie)
{
    QString t = saisie;
    // CRLF pairs are first turned to LF so the next replace does not make CR CR LF: "a\r\nb"
    // becomes "a\nb", then "a\r\nb".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return texte::trim_blancs(t);
}

QString texte_affiche(const QString &stocke)
{
    QString t = texte::trim_blancs(stocke);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QString cle_sms(const QString &mobile, const QDate &jour, const QString &heure, const QString &minute)
{
    // The key is the trimmed mobile passed through texte::cadre_texte at width 10, then the day
    // key, the hour and the minute.
    return texte::cadre_texte(texte::trim_blancs(mobile), 10) + temps_rv::cle_jour(jour) + temps_rv::texte_cle(heure)
           + temps_rv::texte_cle(minute);
}

QString ecrit(FichierEnreg &f, int num, const Saisie &s, int duree_rv)
{
    // Entry num is record num + 1. It is read first so that fields not set below keep their
    // values.
    Enreg e = f.lit(num + 1);
    e.setTexte(rv_cle, temps_rv::cle_rv(s.jour, s.heure_debut, s.minute_debut, s.heure_fin, s.minute_fin));
    e.setTexte(rv_texte, texte_stocke(s.texte));
    e.setEntier(rv_couleur, s.couleur);
    e.setEntier(rv_cadre, s.cadre ? 1 : 0);
    e.setEntier(rv_jour_an, temps_rv::jour_an(s.jour));
    e.setEntier(rv_duree, temps_rv::duree_a_sauver(s.duree, duree_rv));
    // The old key is cleared, so an appointment whose mobile was removed no longer carries one.
    e.setTexte(rv_cle_sms, {});
    e.setEntier(rv_client, texte::valeur_entier(s.client));

    QString cle;
    if (!texte::trim_blancs(s.mobile).isEmpty()) {
        cle = cle_sms(s.mobile, s.jour, s.heure_debut, s.minute_debut);
        e.setTexte(rv_cle_sms, cle);
    }
    f.ecrit(num + 1, e);
    return cle;
}

void efface(FichierEnreg &f, int num)
{
    Enreg e = f.lit(num + 1);
    e.setTexte(rv_cle, QStringLiteral("----------"));
    f.ecrit(num + 1, e);
}

} // namespace rv_fichier
