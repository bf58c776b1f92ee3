#include "magasins.h"

#include "evenements.h"
#include "fichiers.h"
#include "texte.h"

#include <algorithm>

namespace {
const QString k_fichier_param = QStringLiteral("WPEMR_IA.WDO");
const QString k_fichier_intlog = QStringLiteral("W_intlog.wdo");

// Every access opens its own file object, so that an access made by an event
// handler while another one lets events run cannot close the outer one's file.
void ouvre_parametres(FichierEnreg &f)
{
    laisse_evenements();
    f.ouvre(k_fichier_param, fiche_param::longueur);
    laisse_evenements();
}

QString cle_param(const QString &cle)
{
    return texte::cadre_texte(cle, fiche_param::par_cle.largeur);
}

// Number of the entry of `cle`, 0 when absent; the scan is bounded by the
// records present.
qint64 cherche_param(FichierEnreg &f, const QString &cle, Enreg *trouve)
{
    const qint64 n = f.lit(1).entier(fiche_param::par_nombre);
    Parcours p(f, 2, n + 1);
    while (p.suivant()) {
        if (p.texte(fiche_param::par_cle) == cle) {
            if (trouve)
                *trouve = p.enreg();
            return p.numero() - 1;
        }
    }
    return 0;
}

QString cle_intlog(const QString &cle)
{
    return texte::cadre_texte(cle.trimmed(), fiche_intlog::il_cle.largeur).toUpper();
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

// Appends a blank entry; returns its number.
qint64 ajoute_intlog(FichierEnreg &f)
{
    const qint64 idx = reserve_entree(f, fiche_intlog::il_nombre);
    f.ecrit(idx + 1, intlog_vierge());
    return idx;
}

// Opens the exchange file; a file without its "#INIT#" header (new, empty or
// damaged) is given a fresh header with a count of 0 and a blank record 2.
// Returns the count.
qint64 ouvre_intlog(FichierEnreg &f)
{
    using namespace fiche_intlog;
    f.ouvre(k_fichier_intlog, longueur);
    Enreg tete = f.lit(1);
    if (!tete.texte(il_cle).startsWith(QLatin1String("#INIT#"))) {
        f.ecrit(2, intlog_vierge());
        tete = intlog_vierge();
        tete.setTexte(il_cle, QStringLiteral("#INIT#"));
        tete.setEntier(il_nombre, 0);
        f.ecrit(1, tete);
    }
    return std::max<qint32>(0, tete.entier(il_nombre));
}

qint64 cherche_intlog(FichierEnreg &f, qint64 nb, const QString &cle)
{
    Parcours p(f, 2, nb + 1);
    while (p.suivant()) {
        if (p.texte(fiche_intlog::il_cle) == cle)
            return p.numero() - 1;
    }
    return -1;
}
} // namespace

QString lit_parametre(const QString &cle)
{
    FichierEnreg f;
    ouvre_parametres(f);
    Enreg e(fiche_param::longueur);
    QString resultat;
    if (cherche_param(f, cle_param(cle), &e) > 0)
        resultat = texte::trim_blancs(e.texte(fiche_param::par_valeur));
    f.ferme();
    laisse_evenements();
    return resultat;
}

void ecrit_parametre(const QString &cle, const QString &valeur)
{
    using namespace fiche_param;
    FichierEnreg f;
    ouvre_parametres(f);
    const QString k = cle_param(cle);
    Enreg e(longueur);
    if (const qint64 idx = cherche_param(f, k, &e); idx > 0) {
        e.setTexte(par_valeur, valeur);
        f.ecrit(idx + 1, e);
    } else {
        const qint64 n = reserve_entree(f, par_nombre);
        laisse_evenements();
        Enreg neuf(longueur);
        neuf.setTexte(par_valeur, valeur);
        neuf.setTexte(par_cle, k);
        f.ecrit(n + 1, neuf);
        laisse_evenements();
    }
    f.ferme();
    laisse_evenements();
}

QString lit_intlog(const QString &cle)
{
    FichierEnreg f;
    const qint64 nb = ouvre_intlog(f);
    const qint64 idx = cherche_intlog(f, nb, cle_intlog(cle));
    QString resultat;
    if (idx > 0)
        resultat = f.lit(idx + 1).texte(fiche_intlog::il_valeur);
    f.ferme();
    return resultat;
}

void ecrit_intlog(const QString &cle, const QString &valeur)
{
    using namespace fiche_intlog;
    FichierEnreg f;
    const qint64 nb = ouvre_intlog(f);
    const QString k = cle_intlog(cle);
    qint64 idx = cherche_intlog(f, nb, k);
    if (idx < 0)
        idx = ajoute_intlog(f);
    Enreg e = f.lit(idx + 1);
    e.setTexte(il_cle, k);
    e.setTexte(il_valeur, valeur);
    f.ecrit(idx + 1, e);
    f.ferme();
}
