#pragma once
// Times of day in hundredths of an hour, the two-second hourglass wait and the
// guard against quickly repeated clicks.
#include <QElapsedTimer>
#include <QHash>
#include <QString>

// "hh?mm" (characters 1-2 the hour, 4-5 the minutes; the third is not looked at)
// as hh x 100 + the minutes in hundredths: "09:30" -> 950, "12:10" -> 1217.
float heure_en_centiemes(const QString &t);

// Hourglass pointer, two seconds of pending window events (on a clock that never
// goes back), then the arrow pointer.
void attente_sablier();

// Ignores a click that comes less than half a second after the last accepted
// click on the same control, showing the hourglass for two seconds instead.
class garde_clic
{
public:
    // True when the click on `controle` may act.
    bool accepte(const void *controle = nullptr);

private:
    QHash<const void *, QElapsedTimer> m_derniers;
};
