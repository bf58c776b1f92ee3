/*
 * Pumps window events for two seconds under the hourglass, and keeps a per-control record of when
 * each last click was accepted.
 */
#include "shared/kit/attente.h"

#include <QThread>

#include "shared/kit/evenements.h"

void attente_sablier()
{
    set_pointeur(Qt::WaitCursor);
    QElapsedTimer debut;
    debut.start();
    while (debut.elapsed() < 2000) {
        laisse_evenements();
        QThread::msleep(10); // no busy loop between two rounds of events
    }
    set_pointeur(Qt::ArrowCursor);
}

bool garde_clic::accepte(const void *controle)
{
    auto it = m_derniers.find(controle);
    // A refused click does not restart the timer, so the half second always counts from the last
    // accepted click.
    if (it != m_derniers.end() && it->isValid() && it->elapsed() < 500) {
        attente_sablier();
        return false;
    }
    QElapsedTimer t;
    t.start();
    m_derniers.insert(controle, t);
    return true;
}
