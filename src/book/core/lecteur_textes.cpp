#include "book/core/lecteur_textes.h"

#include "shared/core/chemins.h"

LecteurTextes::LecteurTextes(Fabrique fabrique) : m_fabrique(std::move(fabrique)) {}

Resultat<std::optional<Enreg>> LecteurTextes::enreg(int collab, qint64 numero)
{
    const QString nom = nom_fichier_collab(QStringLiteral("qo_r"), collab);
    if (collab < recherche::premier_collab || collab > recherche::dernier_collab)
        return Echec{Echec::Quoi::ouverture, nom, QStringLiteral("numéro de collaborateur %1").arg(collab)};
    std::unique_ptr<FichierEnreg> &f = m_fichiers[size_t(collab)];
    if (!f)
        f = std::make_unique<FichierEnreg>(m_fabrique);
    if (!f->ouvert()) {
        if (Statut s = f->ouvre_lecture(nom, fiche_rv::longueur); !s)
            return s.echec();
    }
    if (numero < 1 || numero + 1 > f->nbPresents())
        return std::optional<Enreg>();
    Resultat<Enreg> e = f->lit(numero + 1);
    if (!e)
        return e.echec();
    return std::optional<Enreg>(std::move(*e));
}

void LecteurTextes::ferme()
{
    for (std::unique_ptr<FichierEnreg> &f : m_fichiers)
        f.reset();
}
