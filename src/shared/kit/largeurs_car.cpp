/*
 * Measures text in one font by summing per-character widths, caching those of codes below 256 on
 * first use, and shortens text with a trailing ellipsis.
 */
#include "shared/kit/largeurs_car.h"

namespace {
const QChar k_points(0x2026); // …
} // namespace

LargeursCar::LargeursCar(const QFont &police) : m_mesure(police)
{
    m_connues.fill(-1);
}

qreal LargeursCar::car(QChar c) const
{
    // Codes past the cache are measured again on every call.
    if (c.unicode() >= m_connues.size())
        return m_mesure.horizontalAdvance(c);
    qreal &l = m_connues[c.unicode()];
    if (l < 0)
        l = m_mesure.horizontalAdvance(c);
    return l;
}

qreal LargeursCar::texte(QStringView s) const
{
    qreal l = 0;
    for (QChar c : s)
        l += car(c);
    return l;
}

QString LargeursCar::coupe(const QString &s, qreal largeur) const
{
    if (texte(s) <= largeur)
        return s;
    qreal l = car(k_points);
    qsizetype n = 0;
    while (n < s.size() && l + car(s.at(n)) <= largeur)
        l += car(s.at(n++));
    if (l > largeur)
        return {};
    // Trailing spaces are dropped so the ellipsis follows a visible character.
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n) + k_points;
}
