#include "shared/core/magasin.h"

#include <QDir>
#include <QIODevice>

#include "shared/core/chemins.h"

namespace {
Fabrique ou_simple(Fabrique f)
{
    return f ? std::move(f) : Fabrique(fichier_simple);
}
} // namespace

Magasin::Magasin(Fabrique fabrique) : Magasin(ou_simple(std::move(fabrique)), 0) {}

Magasin::Magasin(const Fabrique &f, int)
    : rv(f), rv_tableau(f), notes(f), clients(f), arr(f), carte(f), sms_init(f), sms_file(f), m_fabrique(f)
{
}

void Magasin::ferme_tout()
{
    for (FichierEnreg *f : {&rv, &rv_tableau, &notes, &clients, &arr, &carte, &sms_init, &sms_file})
        f->ferme();
}

Resultat<QByteArray> Magasin::lit_texte(const QString &nom) const
{
    const std::unique_ptr<QIODevice> f = m_fabrique(chemin_existant(QDir::currentPath(), nom));
    if (!f->open(QIODevice::ReadOnly))
        return Echec{Echec::Quoi::lecture, nom, f->errorString()};
    QByteArray tout;
    char bloc[4096];
    for (;;) {
        const qint64 n = f->read(bloc, sizeof bloc);
        if (n < 0)
            return Echec{Echec::Quoi::lecture, nom, f->errorString()};
        if (n == 0)
            break;
        tout.append(bloc, n);
    }
    return tout;
}
