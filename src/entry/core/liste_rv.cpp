#include "entry/core/liste_rv.h"

#include <algorithm>

#include "shared/core/enreg.h"
#include "shared/core/parcours.h"
#include "shared/core/rendez_vous.h"

static_assert(ModeleListeRv::largeur == fiche_rv::rv_cle.largeur + fiche_rv::rv_texte.largeur);
static_assert(fiche_rv::rv_texte.offset == fiche_rv::rv_cle.offset + fiche_rv::rv_cle.largeur);

Statut ModeleListeRv::charge(FichierEnreg &f)
{
    Lignes l;
    m_lus = 0;
    Statut s = lit(f, 1, l);
    beginResetModel();
    m_k = std::move(l.k);
    m_octets = std::move(l.octets);
    endResetModel();
    return s;
}

Statut ModeleListeRv::annule(FichierEnreg &f, int k)
{
    const auto i = std::lower_bound(m_k.cbegin(), m_k.cend(), k);
    if (i != m_k.cend() && *i == k) {
        const int r = int(i - m_k.cbegin());
        beginRemoveRows({}, r, r);
        m_k.removeAt(r);
        m_octets.remove(qsizetype(r) * largeur, largeur);
        endRemoveRows();
    }
    Lignes l;
    Statut s = lit(f, m_lus + 1, l);
    if (!l.k.isEmpty()) {
        const int n = int(m_k.size());
        beginInsertRows({}, n, n + int(l.k.size()) - 1);
        m_k.append(l.k);
        m_octets.append(l.octets);
        endInsertRows();
    }
    return s;
}

Statut ModeleListeRv::lit(FichierEnreg &f, qint64 premier, Lignes &l)
{
    const Resultat<qint64> n = nombre_entrees(f, fiche_rv::rv_nombre);
    if (!n)
        return n.statut();
    Parcours p(f, premier + 1, *n + 1);
    while (p.suivant()) {
        m_lus = p.numero() - 1;
        if (cle_effacee(p.octets() + fiche_rv::rv_cle.offset))
            continue;
        l.k.append(qint32(m_lus));
        l.octets.append(p.octets() + fiche_rv::rv_cle.offset, largeur);
    }
    return p.statut();
}

QString ModeleListeRv::ligne(int r) const
{
    if (r < 0 || r >= m_k.size())
        return {};
    QString s = enreg_texte(QByteArrayView(m_octets.constData() + qsizetype(r) * largeur, largeur));
    return s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

int ModeleListeRv::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_k.size());
}

int ModeleListeRv::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant ModeleListeRv::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return ligne(index.row());
}
