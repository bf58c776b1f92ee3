/*
 * Builds the book's eight shared record files on one factory and one set of seen files, closes
 * them together, and reads a whole text file of the working folder.
 */
#include "shared/core/magasin.h"

#include <QDir>
#include <QIODevice>

#include "shared/core/chemins.h"

// Each file makes its devices with the factory (a plain file when none is given).
Magasin::Magasin(const Fabrique &fabrique)
    : rv(fabrique, m_vus), rv_tableau(fabrique, m_vus), notes(fabrique, m_vus), clients(fabrique, m_vus),
      arr(fabrique, m_vus), carte(fabrique, m_vus), sms_init(fabrique, m_vus), sms_file(fabrique, m_vus),
      m_fabrique(fabrique ? fabrique : Fabrique(fichier_simple))
{
}

void Magasin::ferme_tout()
{
    for (FichierEnreg *f : {&rv, &rv_tableau, &notes, &clients, &arr, &carte, &sms_init, &sms_file})
        f->ferme();
}

Resultat<QByteArray> Magasin::lit_texte(const QString &nom) const
{
    // The stored factory already falls back to a plain file, so a Magasin built without one still
    // reads here.
    const std::unique_ptr<QIODevice> f = m_fabrique(chemin_existant(QDir::currentPath(), nom));
    if (!f->open(QIODevice::ReadOnly))
        return Echec{Echec::Quoi::lecture, nom, f->errorString()};
    QByteArray tout;
    char bloc[4096];
    // Reads 4096-byte blocks until read gives 0; a negative count is a failure, reported with the
    // file's name and error.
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
