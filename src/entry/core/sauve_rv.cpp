#include "entry/core/sauve_rv.h"

#include "entry/core/temps_rv.h"
#include "shared/core/enreg.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"

namespace rv_fichier {

using namespace fiche_rv;

QString texte_stocke(const QString &saisie)
{
    QString t = saisie;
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

TexteLu lit_texte(const Enreg &e)
{
    return {e.octets(rv_texte), texte_affiche(e.texte(rv_texte))};
}

QByteArray octets_texte(const QString &saisie, const TexteLu &lu)
{
    if (!lu.octets.isEmpty() && saisie == lu.montre)
        return lu.octets;
    return texte::encode(texte_stocke(saisie));
}

QString cle_sms(const QString &mobile, const QDate &jour, const QString &heure, const QString &minute)
{
    return texte::cadre_texte(texte::trim_blancs(mobile), 10) + cle_jour(jour) + temps_rv::texte_cle(heure)
           + temps_rv::texte_cle(minute);
}

QString cle_saisie(const Saisie &s)
{
    if (texte::trim_blancs(s.mobile).isEmpty())
        return {};
    return cle_sms(s.mobile, s.jour, s.heure_debut, s.minute_debut);
}

Resultat<QString> ecrit(FichierEnreg &f, int num, const Saisie &s, int duree_rv)
{
    const Resultat<Enreg> lu = f.lit(num + 1);
    if (!lu)
        return lu.echec();
    Enreg e = *lu;
    e.setTexte(rv_cle, temps_rv::cle_rv(s.jour, s.heure_debut, s.minute_debut, s.heure_fin, s.minute_fin));
    e.setOctets(rv_texte, octets_texte(s.texte, s.texte_lu));
    e.setEntier(rv_couleur, s.couleur);
    e.setEntier(rv_cadre, s.cadre ? 1 : 0);
    e.setEntier(rv_jour_an, temps_rv::jour_an(s.jour));
    e.setEntier(rv_duree, temps_rv::duree_a_sauver(s.duree, duree_rv));
    e.setTexte(rv_cle_sms, {});
    e.setEntier(rv_client, s.client);

    const QString cle = cle_saisie(s);
    if (!cle.isEmpty())
        e.setTexte(rv_cle_sms, cle);
    if (Statut st = f.reecrit(num + 1, e); !st)
        return st.echec();
    return cle;
}

Resultat<Sauvegarde> sauve(FichierEnreg &f, int num, const Saisie &s, int duree_rv, const std::function<void()> &pause)
{
    if (num != 0) {
        Resultat<QString> cle = ecrit(f, num, s, duree_rv);
        if (!cle)
            return cle.echec();
        return Sauvegarde{num, *cle};
    }
    // The new entry's number stays here: whatever runs while the events are let
    // through cannot change which record is written.
    Resultat<Ajout> a = f.reserve(rv_nombre);
    if (!a)
        return a.echec();
    if (pause)
        pause();
    if (Statut st = a->ecrit(vierge()); !st)
        return st.echec();
    const int n = int(a->numero());
    Resultat<QString> cle = ecrit(f, n, s, duree_rv);
    if (!cle) {
        a->annule();
        return cle.echec();
    }
    return Sauvegarde{n, *cle};
}

Statut efface(FichierEnreg &f, int num)
{
    const Resultat<Enreg> lu = f.lit(num + 1);
    if (!lu)
        return lu.statut();
    Enreg e = *lu;
    e.setTexte(rv_cle, QStringLiteral("----------"));
    return f.reecrit(num + 1, e);
}

} // namespace rv_fichier
