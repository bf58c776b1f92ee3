#pragma once
// The day list: the appointments of one staff member on one day, one text line each.
#include <QDate>
#include <QString>
#include <QStringList>

class FichierEnreg;
class Enreg;

// The line of appointment k: key characters 1-19, k in six digits, ":", the boxed
// flag, "xxxxxxxxx", ":", the colour in decimal.
QString ligne_jour(const Enreg &rv, qint64 k);

// Raises the count of record 1 to the records present (rounded half to even,
// never lowered) and returns the count after the repair.
qint64 repare_compte(FichierEnreg &f);

// Lines of the appointments of `jour` in file order, after the count repair.
QStringList lignes_du_jour(FichierEnreg &f, const QDate &jour, qint64 *nb = nullptr);

// Fills tab_rv_jour, nb_rv_jour and nb_rv from the shared appointment handle for
// date_courante.
void charge_journee();

// "yymmdd"
QString cle_jour(const QDate &d);
