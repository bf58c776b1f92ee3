/*
 * Turns what the appointment window holds into the stored appointment record and writes it into
 * the open file, where entry num is record num + 1. Line breaks are "\r\n" on disk and "\n" in the
 * window, and octets_texte keeps the bytes read when the text was left alone. remplit fills a
 * record from a Saisie, and sauve uses it either to rewrite an existing entry or to reserve and
 * fill a new one. accorde settles a record another program changed before it is written back, and
 * efface writes the deletion marker.
 */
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
    // Bare line feeds come first, so a stored "\r\n" does not become "\r\r\n" in the next step:
    // "a\r\nb\nc" gives "a\nb\nc", then "a\r\nb\r\nc".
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
    // Empty bytes mean nothing was read, so the text is encoded. Comparing with the text shown,
    // rather than the bytes, keeps the host's bytes whenever the salon did not touch the box.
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

Enreg remplit(Enreg e, const Saisie &s, int duree_rv)
{
    if (!s.temps_lus) {
        e.setTexte(rv_cle, temps_rv::cle_rv(s.jour, s.heure_debut, s.minute_debut, s.heure_fin, s.minute_fin));
    } else if (const QByteArray jour = cle_jour(s.jour).toLatin1(); e.octets(rv_cle).left(jour.size()) != jour) {
        e.setOctets(rv_cle.offset, jour); // another day, the same times
    }
    e.setOctets(rv_texte, octets_texte(s.texte, s.texte_lu));
    e.setEntier(rv_couleur, s.couleur);
    if (!s.cadre_lu)
        e.setEntier(rv_cadre, s.cadre ? 1 : 0);
    e.setEntier(rv_jour_an, temps_rv::jour_an(s.jour));
    if (!s.temps_lus)
        e.setEntier(rv_duree, temps_rv::duree_a_sauver(s.duree, duree_rv, s.plafond_duree));
    e.setEntier(rv_client, s.client);
    e.setTexte(rv_cle_sms, cle_saisie(s));
    return e;
}

Resultat<Sauvegarde> sauve(FichierEnreg &f, int num, const Saisie &s, int duree_rv, const std::function<void()> &pause)
{
    if (num != 0) {
        const Resultat<Enreg> lu = f.lit(qint64(num) + 1);
        if (!lu)
            return lu.echec();
        if (Statut st = f.reecrit(qint64(num) + 1, remplit(*lu, s, duree_rv)); !st)
            return st.echec();
        return Sauvegarde{num, cle_saisie(s)};
    }
    // A new entry takes every field from the window: nothing of it is stored yet.
    Saisie neuve = s;
    neuve.temps_lus = neuve.cadre_lu = false;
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
    // After the blank entry is written, a failure to fill it undoes the reservation through annule
    // before the failure is answered.
    if (Statut st = f.reecrit(a->numero() + 1, remplit(vierge(), neuve, duree_rv)); !st) {
        a->annule();
        return st.echec();
    }
    return Sauvegarde{n, cle_saisie(s)};
}

QString accorde(Enreg &e, Saisie &s, const Enreg &voulu)
{
    const RendezVous ecrit = RendezVous::depuis(e, 0);
    // The window takes the file's day and times only when the record's key differs from the one
    // wanted and names a valid date.
    if (ecrit.cle != RendezVous::depuis(voulu, 0).cle && ecrit.date().isValid()) {
        s.jour = ecrit.date();
        s.heure_debut = ecrit.heure_debut();
        s.minute_debut = ecrit.minute_debut();
        s.heure_fin = ecrit.heure_fin();
        s.minute_fin = ecrit.minute_fin();
    }
    QString cle = cle_saisie(s);
    // The key is rebuilt only while the record's SMS key is still the one the window wanted.
    if (e.texte(rv_cle_sms) == voulu.texte(rv_cle_sms))
        e.setTexte(rv_cle_sms, cle);
    else
        cle.clear(); // the other program's reminder key stands
    return cle;
}

Statut efface(FichierEnreg &f, int num, Enreg e)
{
    e.setTexte(rv_cle, k_efface);
    return f.reecrit(qint64(num) + 1, e);
}

} // namespace rv_fichier
