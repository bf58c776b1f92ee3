/*
 * Converts clock times to hundredths of an hour and runs the two-second hourglass wait, which
 * garde_clic uses when a control is clicked again within half a second of its last accepted click.
 */
#include "temps.h"

#include <QThread>

#include "evenements.h"
#include "texte.h"

float heure_en_centiemes(const QString &t)
{
    const QString heures = texte::car(t, 1, 2);
    const double minutes = texte::valeur(texte::car(t, 4, 5));
    const QString centiemes = texte::deux_chiffres(int(texte::arrondi(minutes * 1.666666)));
    return float(texte::valeur(heures + centiemes));
}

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
    if (it != m_derniers.end() && it->isValid() && it->elapsed() < 500) {
        attente_sablier();
        return false;
    }
    // A refused click returns before this point and leaves the stored timer alone, so the half
    // second counts from the last accepted click.
    QElapsedTimer t;
    t.start();
    m_derniers.insert(controle, t);
    return true;
}
