/*
 * Keeps one read-only record file per staff member in an array indexed by staff number, each path
 * watched by a QFileSystemWatcher. ouvre(collabs) closes every file and then opens the selected
 * ones. Each kept entry holds its open failure or the path it watches. enreg opens a staff
 * member's file on first use when ouvre left it closed, returns its kept failure, and otherwise
 * reads entry numero. change, on a watcher signal for a path, has the file follow that path again
 * and restores the watch if needed, then calls sur_changement.
 */
#include "book/core/lecteur_textes.h"

#include "shared/core/chemins.h"

LecteurTextes::LecteurTextes(Fabrique fabrique) : m_fabrique(std::move(fabrique))
{
    // The watcher is a member, so the connection and the captured `this` end with the object.
    QObject::connect(&m_veille, &QFileSystemWatcher::fileChanged, [this](const QString &c) { change(c); });
}

void LecteurTextes::ouvre(const Collabs &collabs)
{
    ferme();
    for (int u = recherche::premier_collab; u <= recherche::dernier_collab; ++u)
        if (collabs.test(size_t(u)))
            ouvre(u);
}

LecteurTextes::Fichier &LecteurTextes::ouvre(int collab)
{
    Fichier &l = m_fichiers[size_t(collab)];
    l.f = std::make_unique<FichierEnreg>(m_fabrique);
    // On failure the path is not watched, and each later read returns the kept failure.
    if (Statut s = l.f->ouvre_lecture(nom_fichier_collab(QStringLiteral("qo_r"), collab), fiche_rv::longueur); !s) {
        l.echec = s.echec();
        return l;
    }
    l.echec.reset();
    // chemin is set only when the watch is accepted; an empty chemin is what veille reports as
    // false.
    if (m_veille.addPath(l.f->chemin()))
        l.chemin = l.f->chemin();
    return l;
}

Resultat<std::optional<Enreg>> LecteurTextes::enreg(int collab, qint64 numero)
{
    if (collab < recherche::premier_collab || collab > recherche::dernier_collab)
        return Echec{Echec::Quoi::ouverture, nom_fichier_collab(QStringLiteral("qo_r"), collab),
                     QStringLiteral("numéro de collaborateur %1").arg(collab)};
    // A file not yet opened, such as one left out of ouvre(), is opened here on first read.
    Fichier &l = m_fichiers[size_t(collab)].f ? m_fichiers[size_t(collab)] : ouvre(collab);
    if (l.echec)
        return *l.echec;
    // Entry numbers start at 1; anything lower gives nothing rather than reading the header.
    if (numero < 1)
        return std::optional<Enreg>();
    return l.f->lit_present(numero + 1);
}

bool LecteurTextes::veille(int collab) const
{
    return collab >= 0 && size_t(collab) < m_fichiers.size() && !m_fichiers[size_t(collab)].chemin.isEmpty();
}

void LecteurTextes::change(const QString &chemin)
{
    for (size_t u = 0; u < m_fichiers.size(); ++u) {
        Fichier &l = m_fichiers[u];
        if (l.chemin != chemin)
            continue;
        // A new file renamed over the name: opened now rather than at the next
        // read, and watched in place of the one that left the folder.
        const quint64 avant = l.f->generation();
        // A generation that changes here marks a different file now under the path, as when one is
        // renamed over the name.
        const Statut s = l.f->suit_chemin();
        l.echec = s ? std::nullopt : std::optional<Echec>(s.echec());
        const bool veillee = m_veille.files().contains(chemin);
        // The watch is set again when the file was replaced or the watcher no longer lists the
        // path; if it cannot be set, chemin empties and veille turns false.
        if (l.f->generation() != avant || !veillee) {
            if (veillee)
                m_veille.removePath(chemin);
            if (!m_veille.addPath(chemin))
                l.chemin.clear();
        }
        if (sur_changement)
            sur_changement(int(u));
    }
}

void LecteurTextes::ferme()
{
    // Guarded because Qt warns when removePaths is given an empty list.
    if (!m_veille.files().isEmpty())
        m_veille.removePaths(m_veille.files());
    // Resetting each entry destroys its file object and clears its failure and path.
    for (Fichier &l : m_fichiers)
        l = Fichier{};
}
