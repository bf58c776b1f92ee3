/*
 * ModeleListeRv shows the listed entries of an appointment file as one-column rows. charge scans
 * the file once through lit and keeps only entry numbers in m_k; data reads each row's record on
 * demand through enreg, caching it in m_montres. annule drops one row and scans only the entries
 * past m_lus, so the rows stay in file order and m_k stays ascending, which the binary search in
 * annule relies on.
 */
#include "entry/core/liste_rv.h"

#include <algorithm>

#include "shared/core/enreg.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/parcours.h"
#include "shared/core/rendez_vous.h"

// A row's text is read as one contiguous span starting at rv_cle, so the key and text widths must
// add up and the text must follow the key directly.
static_assert(ModeleListeRv::largeur == fiche_rv::rv_cle.largeur + fiche_rv::rv_texte.largeur);
static_assert(fiche_rv::rv_texte.offset == fiche_rv::rv_cle.offset + fiche_rv::rv_cle.largeur);

Statut ModeleListeRv::charge(FichierEnreg &f)
{
    QList<qint32> k;
    m_f = &f;
    m_lus = 0;
    // The scan runs before beginResetModel, so the view keeps its old rows meanwhile. After a
    // failure, `k` still holds the entries read before it, and those are shown.
    Statut s = lit(f, 1, k);
    beginResetModel();
    m_k = std::move(k);
    // Cached records are dropped because the reloaded entries may differ from those shown.
    m_montres.clear();
    endResetModel();
    return s;
}

Statut ModeleListeRv::annule(FichierEnreg &f, int k)
{
    m_f = &f;
    // The cached record is dropped even when k has no row.
    m_montres.remove(k);
    const auto i = std::lower_bound(m_k.cbegin(), m_k.cend(), k);
    if (i != m_k.cend() && *i == k) {
        const int r = int(i - m_k.cbegin());
        beginRemoveRows({}, r, r);
        m_k.removeAt(r);
        endRemoveRows();
    }
    QList<qint32> neuves;
    // Scanning resumes at m_lus + 1, so no entry already scanned is listed twice; only entries
    // added to the file since are appended.
    Statut s = lit(f, m_lus + 1, neuves);
    if (!neuves.isEmpty()) {
        const int n = int(m_k.size());
        beginInsertRows({}, n, n + int(neuves.size()) - 1);
        m_k.append(neuves);
        endInsertRows();
    }
    return s;
}

Statut ModeleListeRv::lit(FichierEnreg &f, qint64 premier, QList<qint32> &k)
{
    const Resultat<qint64> n = nombre_entrees(f, fiche_rv::rv_nombre);
    if (!n)
        return n.statut();
    // Record 1 holds the count; entry e is record e + 1.
    Parcours p(f, premier + 1, *n + 1);
    while (p.suivant()) {
        // m_lus advances over deleted entries too, so annule never rescans them.
        m_lus = p.numero() - 1;
        if (etat_cle(p.octets() + fiche_rv::rv_cle.offset) != EtatCle::efface)
            k.append(qint32(m_lus));
    }
    return p.statut();
}

Resultat<Enreg> ModeleListeRv::enreg(int r) const
{
    const int k = entree(r);
    if (k == 0 || !m_f)
        return Echec{Echec::Quoi::lecture, m_f ? m_f->nom() : QString(), QStringLiteral("ligne %1 absente").arg(r)};
    if (const Enreg *e = m_montres.object(k))
        return *e;
    // Only successful reads are cached; a failed row is read again the next time it is asked for.
    const Resultat<Enreg> e = m_f->lit(qint64(k) + 1);
    if (e)
        m_montres.insert(k, new Enreg(*e));
    return e;
}

QString ModeleListeRv::ligne(int r) const
{
    if (entree(r) == 0 || !m_f)
        return {};
    const Resultat<Enreg> e = enreg(r);
    if (!e) {
        if (sur_echec)
            sur_echec(e.echec());
        return texte_illisible();
    }
    QString s = enreg_texte(QByteArrayView(e->octets().constData() + fiche_rv::rv_cle.offset, largeur));
    // Line breaks become blanks so each row paints as one line.
    s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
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
