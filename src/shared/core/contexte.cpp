/*
 * Builds the book context and opens the current staff member's appointment and notes files, and
 * the services file, through its file store.
 */
#include "shared/core/contexte.h"

#include <QCoreApplication>

#include "shared/core/chemins.h"

ContexteLivre::ContexteLivre(Fabrique fabrique)
    : fichiers(std::move(fabrique)), pause([] {
          // Without an application object, as in a test, there are no events to run.
          if (QCoreApplication::instance())
              QCoreApplication::processEvents();
      })
{
}

QList<int> ContexteLivre::collabs() const
{
    QList<int> l;
    // Starts at 1: entry 0 is never returned as a staff number.
    for (int u = 1; u < int(tab_collab_num.size()); ++u)
        if (!tab_collab_num[size_t(u)].isEmpty())
            l.append(u);
    return l;
}

Statut ContexteLivre::ouvre_rv()
{
    return fichiers.rv.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), num_collab), fiche_rv::longueur);
}

Statut ContexteLivre::ouvre_notes()
{
    // The notes file is closed first, and pending events run both before and after the opening.
    fichiers.notes.ferme();
    laisse_evenements();
    Statut s = fichiers.notes.ouvre(nom_fichier_collab(QStringLiteral("qo_a"), num_collab), fiche_rv::longueur);
    laisse_evenements();
    return s;
}

Statut ContexteLivre::ouvre_arr()
{
    return fichiers.arr.ouvre(QStringLiteral("w_arr104.wdo"), fiche_arr::longueur);
}
