#include "shared/core/agendas.h"

#include <QDir>
#include <QFile>

#include "shared/core/chemins.h"
#include "shared/core/enreg.h"

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace agendas {

Resultat<qint64> parcourt(FichierEnreg &f, const std::function<void(Parcours &)> &lit)
{
    const Resultat<Enreg> tete = f.lit(1);
    if (!tete)
        return tete.echec();
    const qint32 nombre = tete->entier(fiche_rv::rv_nombre);
    Parcours p(f, 2, qint64(std::max(0, nombre)) + 1);
    lit(p);
    if (!p.statut())
        return p.statut().echec();
    return qint64(nombre);
}

QList<int> tous()
{
    QList<int> l;
    for (int u = premier_collab; u <= dernier_collab; ++u)
        l.append(u);
    return l;
}

QList<Echec> parcourt_tous(FichierEnreg &f, const QList<int> &collabs, Echecs echecs,
                           const std::function<Statut(int collab, bool &fin)> &lit)
{
    QList<Echec> l;
    bool fin = false;
    for (int u : collabs) {
        if (fin)
            break;
        Statut s = f.ouvre_lecture(nom_fichier_collab(QStringLiteral("qo_r"), u), fiche_rv::longueur);
        if (s)
            s = lit(u, fin);
        if (!s) {
            l.append(s.echec());
            fin = fin || echecs == Echecs::premier;
        }
    }
    f.ferme();
    return l;
}

void annonce_lecture(int collab)
{
#ifdef Q_OS_LINUX
    // One call reads ahead no more than the disk's read-ahead window, as small
    // as 128 KB on some systems: the file is asked for in pieces of that size.
    constexpr qint64 k_morceau = 128 * 1024;
    QFile f(chemin_existant(QDir::currentPath(), nom_fichier_collab(QStringLiteral("qo_r"), collab)));
    if (!f.exists() || !f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    const qint64 taille = f.size();
    for (qint64 debut = 0; debut < taille; debut += k_morceau)
        if (posix_fadvise(f.handle(), debut, k_morceau, POSIX_FADV_WILLNEED) != 0)
            return; // a hint refused: the scan reads the file all the same
#else
    Q_UNUSED(collab);
#endif
}

} // namespace agendas
