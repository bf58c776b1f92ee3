/*
 * Table model over a list of search matches that builds its cells when a view asks for them.
 * montre resets the model, stores the matches and filters, empties the line cache and opens the
 * files of the staff members found. The text and key cells go through ligne_gardee. It returns a
 * cached line, or calls relit_rangee to read the record and compare it with its match before
 * building the line. relit_rangee caches the line only when the read succeeded and the file is
 * watched. When the reader reports a changed file, change drops that staff member's cached lines
 * and signals the whole table again.
 */
#include "book/core/modele_recherche.h"

#include <algorithm>
#include <climits>

#include "shared/core/contexte.h"

namespace {
// The lines kept: a few screens of rows.
constexpr int k_lignes_gardees = 512;

// The shown columns' titles and the alignment of their cells.
const struct {
    const char *titre;
    Qt::Alignment cellule;
} k_colonnes[ModeleRecherche::nb_colonnes_vues] = {{"Date", Qt::AlignCenter},
                                                   {"Heure", Qt::AlignCenter},
                                                   {"Rendez-vous", Qt::AlignLeft | Qt::AlignVCenter},
                                                   {"Coll", Qt::AlignLeft | Qt::AlignVCenter}};
} // namespace

ModeleRecherche::ModeleRecherche(const ContexteLivre &ctx, QObject *parent)
    : QAbstractTableModel(parent), m_ctx(ctx), m_lecteur(ctx.fichiers.fabrique()), m_lignes(k_lignes_gardees)
{
    m_lecteur.sur_changement = [this](int collab) { change(collab); };
}

void ModeleRecherche::montre(Trouves trouves, const QString &texte, int client)
{
    beginResetModel();
    m_trouves = std::move(trouves);
    m_motif = MotifTexte(texte);
    m_client = client;
    m_lignes.clear();
    // The staff members found, every one of them seen soon in a large result.
    LecteurTextes::Collabs collabs;
    constexpr size_t tous = recherche::dernier_collab - recherche::premier_collab + 1;
    // Stops as soon as every possible staff member is set, so a long result is not scanned to its
    // end; numbers outside the range are skipped.
    for (auto t = m_trouves.cbegin(); t != m_trouves.cend() && collabs.count() < tous; ++t)
        if (t->collab >= recherche::premier_collab && t->collab <= recherche::dernier_collab)
            collabs.set(t->collab);
    // Opened before endResetModel, so that views repainting after the reset find the files already
    // open.
    m_lecteur.ouvre(collabs);
    endResetModel();
}

void ModeleRecherche::change(int collab)
{
    // Keys are copied before removing; each kept key is a row with a match, because relit_rangee
    // returns before caching for an empty row and montre clears the cache.
    const QList<int> rangs = m_lignes.keys();
    for (int r : rangs)
        if (trouve(r)->collab == collab)
            m_lignes.remove(r);
    // The whole table is signalled, not only that staff member's rows.
    if (!m_trouves.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, nb_colonnes - 1), {Qt::DisplayRole});
}

void ModeleRecherche::vide()
{
    // An empty selection makes the reader close every file; the filters go back to every text and
    // every client.
    montre({});
}

const Trouve *ModeleRecherche::trouve(int r) const
{
    return r >= 0 && size_t(r) < m_trouves.size() ? &m_trouves[size_t(r)] : nullptr;
}

ModeleRecherche::Rangee ModeleRecherche::relit_rangee(int r) const
{
    Rangee rg;
    const Trouve *t = trouve(r);
    if (!t)
        return rg;
    const Resultat<std::optional<Enreg>> e = m_lecteur.enreg(t->collab, t->numero);
    // A file ending before the entry is compared as a null record.
    if (e)
        rg.etat = recherche::etat(*t, e->has_value() ? &**e : nullptr, m_motif, m_client);
    else
        rg.echec = e.echec();
    // The unreadable marker stays only when the read itself failed.
    QString texte = texte_illisible();
    if (e && rg.etat == recherche::Etat::intact)
        texte = (*e)->texte(fiche_rv::rv_texte);
    else if (e)
        texte = rg.etat == recherche::Etat::modifie ? texte_modifie() : texte_supprime();
    rg.ligne = recherche::ligne_rech(*t, texte);
    // A line of an unwatched file is not kept, since no change would ever drop it; remove also
    // drops any line kept earlier.
    if (!rg.echec && m_lecteur.veille(t->collab))
        m_lignes.insert(r, new QString(rg.ligne));
    else
        m_lignes.remove(r);
    return rg;
}

QString ModeleRecherche::ligne_gardee(int r) const
{
    if (const QString *l = m_lignes.object(r))
        return *l;
    Rangee rg = relit_rangee(r);
    // Failed rows are never kept, so sur_echec is called again each time such a row is asked for.
    if (rg.echec && sur_echec)
        sur_echec(*rg.echec);
    return rg.ligne;
}

int ModeleRecherche::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // At least nb_lignes rows (200), even with fewer matches, and capped at INT_MAX because Qt
    // counts rows in int; rows past the matches have no match.
    return int(std::min<size_t>(std::max<size_t>(nb_lignes, m_trouves.size()), size_t(INT_MAX)));
}

int ModeleRecherche::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : nb_colonnes;
}

QVariant ModeleRecherche::data(const QModelIndex &index, int role) const
{
    const int c = index.column();
    // Alignment is given for the four shown columns even on empty rows.
    if (role == Qt::TextAlignmentRole && c < nb_colonnes_vues)
        return int(k_colonnes[c].cellule);
    if (role != Qt::DisplayRole || !trouve(index.row()))
        return {};
    switch (c) {
    case 0:
        return recherche::col_date(recherche::debut_cle(*trouve(index.row())));
    case 1:
        return recherche::col_heure(recherche::debut_cle(*trouve(index.row())));
    case 2:
        return recherche::col_texte(ligne_gardee(index.row()));
    case 3:
        return recherche::nom_collab(m_ctx, trouve(index.row())->collab);
    // Column 8 is not among the four with a title; it carries the start of the result line.
    case col_cle:
        return recherche::cle(ligne_gardee(index.row()));
    default:
        return {};
    }
}

QVariant ModeleRecherche::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= nb_colonnes_vues)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(k_colonnes[section].titre);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}
