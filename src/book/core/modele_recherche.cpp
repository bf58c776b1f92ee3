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
}

void ModeleRecherche::montre(Trouves trouves)
{
    beginResetModel();
    m_trouves = std::move(trouves);
    m_lignes.clear();
    m_lecteur.ferme();
    endResetModel();
}

void ModeleRecherche::vide()
{
    montre({});
}

const Trouve *ModeleRecherche::trouve(int r) const
{
    return r >= 0 && size_t(r) < m_trouves.size() ? &m_trouves[size_t(r)] : nullptr;
}

QString ModeleRecherche::ligne(int r) const
{
    const Trouve *t = trouve(r);
    if (!t)
        return {};
    if (const QString *l = m_lignes.object(r))
        return *l;
    Resultat<QString> texte = m_lecteur.texte(t->collab, t->numero);
    if (!texte && sur_echec)
        sur_echec(texte.echec());
    auto *l = new QString(recherche::ligne_rech(*t, texte ? *texte : texte_illisible()));
    const QString copie = *l;
    m_lignes.insert(r, l);
    return copie;
}

int ModeleRecherche::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(std::min<size_t>(std::max<size_t>(nb_lignes, m_trouves.size()), size_t(INT_MAX)));
}

int ModeleRecherche::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : nb_colonnes;
}

QVariant ModeleRecherche::data(const QModelIndex &index, int role) const
{
    const int c = index.column();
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
        return recherche::col_texte(ligne(index.row()));
    case 3:
        return recherche::nom_collab(m_ctx, trouve(index.row())->collab);
    case col_cle:
        return recherche::cle(ligne(index.row()));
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
