#include "shared/core/parcours.h"

#include <algorithm>

namespace {
constexpr qint64 k_bloc = 256 * 1024; // bytes read at once by a scan
}

Parcours::Parcours(FichierEnreg &f, qint64 premier, qint64 dernier)
    : m_f(f), m_k(std::max<qint64>(1, premier) - 1), m_statut(f.suit_chemin())
{
    // One look at the path for the whole scan: its blocks all come from one file.
    m_dernier = m_statut ? std::min(dernier, f.nbPresents()) : 0;
}

bool Parcours::suivant()
{
    ++m_k;
    if (m_k > m_dernier || !m_statut)
        return false;
    const int l = m_f.longueurEnreg();
    if (m_k >= m_fin_bloc) {
        const qint64 n = std::max<qint64>(1, std::min(k_bloc / l, m_dernier - m_k + 1));
        QByteArray &b = m_f.tampon();
        m_statut = m_f.lit_bloc_tenu(m_k, n, b);
        if (!m_statut)
            return false;
        m_fin_bloc = m_k + n;
        m_courant = b.constData();
        return true;
    }
    m_courant += l;
    return true;
}

Enreg Parcours::enreg() const
{
    return Enreg(m_f.longueurEnreg(), QByteArray(m_courant, m_f.longueurEnreg()));
}

Resultat<qint64> nombre_entrees(FichierEnreg &f, ChampEntier compte)
{
    const Resultat<Enreg> tete = f.lit(1);
    if (!tete)
        return tete.echec();
    return qint64(std::max<qint32>(0, tete->entier(compte)));
}
