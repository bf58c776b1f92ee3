#include "entry/core/transfert_rv.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "entry/core/mobile.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/temps_rv.h"
#include "shared/core/contexte.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"

namespace {

constexpr int k_fin_max = 99 * 60 + 59; // the latest end "hhHmm" holds

// The minutes from the start to the end of a key, none when either holds
// other than digits.
std::optional<int> longueur_cle(const RendezVous &rv)
{
    for (const QString &t : {rv.heure_debut(), rv.minute_debut(), rv.heure_fin(), rv.minute_fin()})
        if (t.size() != 2 || !t.at(0).isDigit() || !t.at(1).isDigit())
            return std::nullopt;
    return rv.heure_fin().toInt() * 60 + rv.minute_fin().toInt()
           - (rv.heure_debut().toInt() * 60 + rv.minute_debut().toInt());
}

// The whole number the messages of `cle` go to: the queue's, else the key's
// first 10 characters.
std::pair<QString, QString> numeros(ContexteLivre &ctx, const QString &cle)
{
    QString en_file;
    if (ctx.sms_ok)
        en_file = sms::mobile_en_file(ctx.fichiers, cle).valeur_ou({});
    return {en_file, en_file.isEmpty() ? mobile::normalise(cle.left(10)) : en_file};
}

struct Arrivee {
    Enreg copie;
    sms::Rappel rappel;
    QString numero_lu; // the number of the old messages as the queue holds it, empty when none is queued
};

Arrivee arrivee(ContexteLivre &ctx, const Enreg &maintenant, const QDate &jour, int heure)
{
    const RendezVous rv = RendezVous::depuis(maintenant, 0);
    const QString hh = texte::deux_chiffres(heure);
    const QString mm = temps_rv::texte_cle(rv.minute_debut());
    const int debut = heure * 60 + mm.toInt();
    int fin = debut + ctx.duree_rv;
    for (const std::optional<int> d : {std::optional<int>(rv.duree), longueur_cle(rv)}) {
        if (d && *d > 0 && debut + *d <= k_fin_max) {
            fin = debut + *d;
            break;
        }
    }
    fin = std::min(fin, k_fin_max);
    Arrivee a;
    a.copie = maintenant;
    a.copie.setTexte(fiche_rv::rv_cle,
                     temps_rv::cle_rv(jour, hh, mm, texte::deux_chiffres(fin / 60), texte::deux_chiffres(fin % 60)));
    a.copie.setEntier(fiche_rv::rv_jour_an, temps_rv::jour_an(jour));
    // A reminder key names the number, the day and the start: made again for
    // the new ones; none stays none.
    const QString lue = maintenant.texte(fiche_rv::rv_cle_sms);
    if (!texte::trim_blancs(lue).isEmpty()) {
        const auto [en_file, numero] = numeros(ctx, lue);
        a.numero_lu = en_file;
        const QString cle = numero.isEmpty() ? QString() : rv_fichier::cle_sms(numero, jour, hh, mm);
        a.copie.setTexte(fiche_rv::rv_cle_sms, cle);
        a.rappel = {jour, hh, mm, numero, cle};
    }
    return a;
}

} // namespace

TransfertRv::TransfertRv(ContexteLivre &ctx, const Enreg &maintenant, const QDate &jour, int heure)
    : m_ancien({}, {}, {}, {})
{
    Arrivee a = arrivee(ctx, maintenant, jour, heure);
    m_copie = std::move(a.copie);
    m_cle_lue = maintenant.texte(fiche_rv::rv_cle_sms);
    m_rappel = a.rappel;
    m_ancien = AncienRappel(m_cle_lue, a.numero_lu, m_rappel.cle, m_rappel.mobile);
}

Statut TransfertRv::annule_ancien(ContexteLivre &ctx, const QString &chemin, qint64 num)
{
    m_ancien.exclut(chemin, num);
    return m_ancien.annule(ctx, false);
}

Resultat<bool> TransfertRv::met_en_file(ContexteLivre &ctx) const
{
    if (!ctx.sms_ok || m_rappel.cle.isEmpty() || m_rappel.cle == m_cle_lue)
        return false;
    return sms::met_en_file(ctx, m_rappel);
}

QString TransfertRv::non_mis_en_file(const Echec &e)
{
    return e.message() + QStringLiteral("\n\nLe rendez-vous est transféré, mais son rappel SMS ne partira pas.");
}
