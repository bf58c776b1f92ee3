#include "saisiuti.h"

#include "shared/globales.h"

void ouvre_saisiuti(QWidget *)
{
    g::chaine_retour.clear();
}
