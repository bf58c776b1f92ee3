#pragma once
// The appointment files of the staff members, 1 to 20, read one after the
// other through one file object, whose block buffer serves them all: the
// search and the look for an SMS key held elsewhere scan them so. Reading
// makes no file: a missing one reads as empty.
#include <QList>
#include <functional>

#include "shared/core/parcours.h"
#include "shared/core/resultat.h"

namespace agendas {

inline constexpr int premier_collab = 1;
inline constexpr int dernier_collab = 20;

// Staff members 1 to 20.
QList<int> tous();

// Whether the scan goes on past a file that cannot be opened or read.
enum class Echecs { tous, premier };

// Scans the entries of the open appointment file `f`, records 2 to its count
// + 1 (a negative count read as 0): `lit` moves the scan on as far as it needs.
// Answers the count as record 1 holds it, or the failure of a read.
Resultat<qint64> parcourt(FichierEnreg &f, const std::function<void(Parcours &)> &lit);

// Opens the appointment file of each staff member of `collabs` in turn on `f`,
// for reading only, and hands it to `lit(collab, fin)`, which scans it and
// answers its failure, and sets `fin` to end the whole scan there. Answers the
// files that could not be opened or read, the scan going on past them or not
// as `echecs` says.
QList<Echec> parcourt_tous(FichierEnreg &f, const QList<int> &collabs, Echecs echecs,
                           const std::function<Statut(int collab, bool &fin)> &lit);

// Tells the system that staff member `collab`'s appointment file of the
// working folder is about to be read whole, so that it brings what it does not
// hold of it in its cache into it meanwhile; the call waits for no read. A
// hint only: a file missing or that cannot be opened is passed over and left to
// the scan, which creates or tells it; nothing is written.
void annonce_lecture(int collab);

} // namespace agendas
