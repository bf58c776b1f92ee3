#pragma once
// The day list: the appointments of one staff member on one day, in file order,
// read from the staff member's appointment file; and the repair of that file's
// record count on the way.
#include <QDate>
#include <QList>
#include <array>

#include "shared/core/rendez_vous.h"
#include "shared/core/resultat.h"

class ContexteLivre;
class FichierEnreg;

struct Journee {
    QList<RendezVous> rv; // the day's appointments in file order
    qint64 nb_rv = 0;     // the record count after the repair
    // The repair's write of record 1, when it was needed and failed; the list is
    // complete all the same.
    Statut reparation;
};

// The count of record 1 raised to the records after the header (the file's
// length / 512 - 1, rounded half to even; never lowered). A file opened for
// reading only is repaired in memory alone.
Resultat<qint64> repare_compte(FichierEnreg &f, Statut *ecriture = nullptr);

// The appointments of `jour` among entries 1..nb, in file order (no repair).
Resultat<QList<RendezVous>> rv_du_jour(FichierEnreg &f, qint64 nb, const QDate &jour);

// The appointments of `jour`, after the count repair.
Resultat<Journee> charge_jour(FichierEnreg &f, const QDate &jour);

// The appointments of the seven days from `lundi`, in one pass over the file.
struct Semaine {
    std::array<QList<RendezVous>, 7> jours;
    qint64 nb_rv = 0;
    Statut reparation;
};
Resultat<Semaine> charge_semaine(FichierEnreg &f, const QDate &lundi);

// Fills tab_rv_jour and nb_rv from the book's appointment file for date_courante.
// On a failed read, the list is empty and the failure returned.
Statut charge_journee(ContexteLivre &ctx);
