#include "shared/core/parametres.h"

#include "shared/core/magasin.h"
#include "shared/core/parcours.h"
#include "shared/core/texte.h"

namespace {
const QString k_fichier_param = QStringLiteral("WPEMR_IA.WDO");
const QString k_fichier_intlog = QStringLiteral("W_intlog.wdo");

QString cle_param(const QString &cle)
{
    return texte::cadre_texte(cle, fiche_param::par_cle.largeur);
}

QString cle_intlog(const QString &cle)
{
    return texte::cadre_texte(cle.trimmed(), fiche_intlog::il_cle.largeur).toUpper();
}

// Number of the entry of `cle` among entries 1..count, 0 when absent.
Resultat<qint64> cherche(FichierEnreg &f, ChampEntier compte, ChampTexte champ_cle, const QString &cle,
                         Enreg *trouve = nullptr)
{
    const Resultat<qint64> n = nombre_entrees(f, compte);
    if (!n)
        return n.echec();
    Parcours p(f, 2, *n + 1);
    while (p.suivant()) {
        if (p.texte(champ_cle) == cle) {
            if (trouve)
                *trouve = p.enreg();
            return p.numero() - 1;
        }
    }
    if (!p.statut())
        return p.statut().echec();
    return qint64(0);
}

Enreg intlog_vierge()
{
    using namespace fiche_intlog;
    Enreg e(longueur);
    e.setTexte(il_cle, {});
    e.setTexte(il_libre1, {});
    e.setTexte(il_valeur, {});
    e.setTexte(il_libre2, {});
    e.setTexte(il_libre3, {});
    return e;
}

// Opens the exchange file; a file without its "#INIT#" header (new, empty or
// damaged) is given a fresh header with a count of 0 and a blank record 2,
// unless it can only be read: it then reads as holding no key. Answers whether
// the file now has its header.
Resultat<bool> ouvre_intlog(FichierEnreg &f)
{
    using namespace fiche_intlog;
    if (Statut s = f.ouvre(k_fichier_intlog, longueur); !s)
        return s.echec();
    const Resultat<Enreg> tete = f.lit(1);
    if (!tete)
        return tete.echec();
    if (tete->texte(il_cle).startsWith(QLatin1String("#INIT#")))
        return true;
    if (f.lecture_seule())
        return false;
    if (Statut s = f.ecrit(2, intlog_vierge()); !s)
        return s.echec();
    Enreg neuf = intlog_vierge();
    neuf.setTexte(il_cle, QStringLiteral("#INIT#"));
    neuf.setEntier(il_nombre, 0);
    if (Statut s = f.ecrit(1, neuf); !s)
        return s.echec();
    return true;
}

} // namespace

Resultat<QString> Parametres::lit(const QString &cle) const
{
    using namespace fiche_param;
    FichierEnreg f = m_magasin.nouveau();
    pause();
    const Statut ouvert = f.ouvre(k_fichier_param, longueur);
    pause();
    if (!ouvert)
        return ouvert.echec();
    Enreg e(longueur);
    const Resultat<qint64> idx = cherche(f, par_nombre, par_cle, cle_param(cle), &e);
    f.ferme();
    pause();
    if (!idx)
        return idx.echec();
    return *idx > 0 ? texte::trim_blancs(e.texte(par_valeur)) : QString();
}

Statut Parametres::ecrit(const QString &cle, const QString &valeur) const
{
    using namespace fiche_param;
    FichierEnreg f = m_magasin.nouveau();
    pause();
    Statut s = f.ouvre(k_fichier_param, longueur);
    pause();
    if (s) {
        const QString k = cle_param(cle);
        Enreg e(longueur);
        const Resultat<qint64> idx = cherche(f, par_nombre, par_cle, k, &e);
        if (!idx) {
            s = idx.statut();
        } else if (*idx > 0) {
            e.setTexte(par_valeur, valeur);
            s = f.ecrit(*idx + 1, e);
        } else if (Resultat<Ajout> a = f.reserve(par_nombre); !a) {
            s = a.statut();
        } else {
            pause();
            Enreg neuf(longueur);
            neuf.setTexte(par_valeur, valeur);
            neuf.setTexte(par_cle, k);
            s = a->ecrit(neuf);
            pause();
        }
    }
    f.ferme();
    pause();
    return s;
}

Resultat<QString> Echange::lit(const QString &cle) const
{
    using namespace fiche_intlog;
    FichierEnreg f = m_magasin.nouveau();
    const Resultat<bool> init = ouvre_intlog(f);
    if (!init)
        return init.echec();
    if (!*init)
        return QString(); // read-only and never initialised: no key yet
    Enreg e(longueur);
    const Resultat<qint64> idx = cherche(f, il_nombre, il_cle, cle_intlog(cle), &e);
    if (!idx)
        return idx.echec();
    return *idx > 0 ? e.texte(il_valeur) : QString();
}

Statut Echange::ecrit(const QString &cle, const QString &valeur) const
{
    using namespace fiche_intlog;
    FichierEnreg f = m_magasin.nouveau();
    if (const Resultat<bool> init = ouvre_intlog(f); !init)
        return init.statut();
    const QString k = cle_intlog(cle);
    Enreg e(longueur);
    const Resultat<qint64> idx = cherche(f, il_nombre, il_cle, k, &e);
    if (!idx)
        return idx.statut();
    if (*idx > 0) {
        e.setTexte(il_cle, k);
        e.setTexte(il_valeur, valeur);
        return f.ecrit(*idx + 1, e);
    }
    // The blank record the header's initialisation leaves after the entries
    // is room for the next key, not an entry.
    const Resultat<Enreg> dernier = f.lit(f.nbPresents());
    if (!dernier)
        return dernier.statut();
    const bool libre = f.nbPresents() > 1 && dernier->octets() == intlog_vierge().octets();
    Resultat<Ajout> a = f.reserve(il_nombre, libre ? 1 : 0);
    if (!a)
        return a.statut();
    if (Statut s = a->ecrit(intlog_vierge()); !s)
        return s;
    // The key and its value go into the new entry through the append, which
    // puts the count back when this write fails.
    e = intlog_vierge();
    e.setTexte(il_cle, k);
    e.setTexte(il_valeur, valeur);
    return a->ecrit(e);
}
