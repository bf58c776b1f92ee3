#pragma once
// The two-second hourglass wait and the guard against quickly repeated clicks.
#include <QElapsedTimer>
#include <QHash>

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
