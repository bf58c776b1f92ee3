/*
 * Glues the hour digits to the minutes rescaled to hundredths, so "08:45" gives 45 x 1.666666
 * rounded to 75, then "0875", then 875.
 */
#include "shared/core/temps.h"

#include "shared/core/texte.h"

float heure_en_centiemes(const QString &t)
{
    const QString heures = texte::car(t, 1, 2);
    const double minutes = texte::valeur(texte::car(t, 4, 5));
    const QString centiemes = texte::deux_chiffres(int(texte::arrondi(minutes * 1.666666)));
    return float(texte::valeur(heures + centiemes));
}
