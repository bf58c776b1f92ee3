#pragma once
// French public holidays: Easter Sunday and the holiday text of a year.
#include <QDate>
#include <QString>

// Easter Sunday of `annee` (Gregorian, valid for the years 1 to 9999).
QDate date_paques(qint16 annee);

// The 55-character holiday text of a year: the eight fixed holidays
// "ddmm/" then Easter Monday, Ascension and Whit Monday "ddmm:".
QString feries_annee(int annee);

// The holidays of the year of `d` (of this year when `d` is not a date).
QString calcule_feries(const QDate &d);

// True when the day and month of `jour` ("ddmm") occur in `liste`.
bool est_ferie(const QDate &jour, const QString &liste);
