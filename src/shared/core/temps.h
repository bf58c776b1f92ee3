#pragma once
// Times of day in hundredths of an hour.
#include <QString>

// "hh?mm" (characters 1-2 the hour, 4-5 the minutes; the third is not looked at)
// as hh x 100 + the minutes in hundredths: "09:30" -> 950, "12:10" -> 1217.
float heure_en_centiemes(const QString &t);
