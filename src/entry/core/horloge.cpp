/*
 * Computes the clock picker's hand ends, the hour and minute a click gives, and the hand colours
 * parsed from the style text. All values are read from texts through texte's conversions.
 */
#include "entry/core/horloge.h"

#include <cmath>

#include "shared/core/texte.h"

namespace horloge {

std::optional<Aiguilles> ajuste_heure(const QString &heure, const QString &minute)
{
    const double vh = texte::valeur(heure);
    // Values whose magnitude cannot round into a 32-bit int give nothing. A NaN also fails, since
    // the comparison is false.
    if (!(std::fabs(vh) < 2147483647.5))
        return std::nullopt;
    const long long h = texte::arrondi(vh);
    const double m = texte::valeur(minute);
    // The hour is taken modulo 12, and m × 0.016666 is about m/60: 14 h 30 gives 2 + 0.49998 ≈
    // 2.5.
    const float heure_decimale = float(double(h % 12) + m * 0.016666);

    // At 0 h, a = −π, so sin a = 0 and cos a = −1, putting the end at (x_centre, y_centre − 1300).
    // At 15 minutes, b = −1.5π, giving (x_centre + 1800, y_centre).
    const double a = -val_pi * (1 + double(heure_decimale) / 6);
    const double b = -val_pi * (1 + m / 30);
    Aiguilles r;
    r.heures = QPointF(float(k_x_centre + long_heures * std::sin(a)), float(k_y_centre + long_heures * std::cos(a)));
    r.minutes = QPointF(float(k_x_centre + long_minutes * std::sin(b)), float(k_y_centre + long_minutes * std::cos(b)));
    return r;
}

int heure_cliquee(int i, int apres_midi, int heure_debut, int heure_fin)
{
    // Figure 3 in the afternoon gives 15, then held to the opening hours. The closing bound is
    // applied last, so it wins when the bounds cross.
    int h = 12 * apres_midi + i;
    if (h < heure_debut)
        h = heure_debut;
    if (h > heure_fin)
        h = heure_fin;
    return h;
}

QString minute_cliquee(int i)
{
    return texte::deux_chiffres(5 * i);
}

std::optional<qint32> couleur_aiguille(const QString &t)
{
    const long long c = texte::arrondi(texte::valeur(t));
    if (c < 0 || c > 0xFFFFFF)
        return std::nullopt;
    return qint32(c);
}

namespace {
std::optional<qint32> couleur_apres(const QString &v, const QString &marque)
{
    const int p = v.indexOf(marque);
    if (p < 0)
        return std::nullopt;
    // The colour text starts after the three-character marker's first occurrence and is at most
    // ten characters long.
    return couleur_aiguille(v.mid(p + 3, 10));
}
} // namespace

Style lit_style(const QString &valeur)
{
    Style s;
    s.style = texte::valeur_entier(valeur);
    s.coul_heures = couleur_apres(valeur, QStringLiteral("|H|"));
    s.coul_minutes = couleur_apres(valeur, QStringLiteral("|M|"));
    return s;
}

} // namespace horloge
