#pragma once
// A generated salon in a working folder: the staff list, one appointment file per
// staff member, the client file, the exchange file naming staff member 1 and the
// parameter file as the book's first start leaves it.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct Salon {
    int collab = 20;           // staff members, 1 to 20
    int rv_par_collab = 50000; // appointments in each staff member's file
    int clients = 20000;
    bool effaces = true; // a few appointments deleted, as a real book has
    QDate aujourdhui = QDate::currentDate();
};

// A day of staff member 1 crowded with appointments over one another, as a host
// import or a double-booked chair leaves them: so many days after today, so
// many appointments, at the end of the file.
struct JourCharge {
    int jours = 0;
    int rv = 0;
};

// What the generation wrote, for the checks of the benchmark.
struct BilanSalon {
    qint64 rv_avec_mot_rare = 0;    // appointments (not deleted) holding the rare word
    qint64 rv_avec_mot_courant = 0; // the same for the common word, in any letter case
    qint64 rv_vivants = 0;          // appointments that are not deleted
    qint64 rv_deplaces = 0;         // entries moved away on the staff board (a blank key)
    qint64 octets = 0;              // bytes written in all
};

namespace salon {

// Appointments a day brings to each staff member, as long as the spread of the
// dates stays within a dozen years on each side of today.
inline constexpr int rv_par_jour = 8;

// Writes the salon into `dossier`. On a failed write returns false and says why
// in `erreur`.
bool genere(const QString &dossier, const Salon &s, BilanSalon &bilan, QString &erreur,
            const QList<JourCharge> &charges = {});

// "qo_r0001.wdo" ... of the salon's staff members, as full paths.
QStringList fichiers_rv(const QString &dossier, int collab);
QString fichier_clients(const QString &dossier);

} // namespace salon
