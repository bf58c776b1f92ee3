#include "detarv.h"

#include "shared/globales.h"

void ouvre_detarv(QWidget *)
{
    g::num_rv = 0;
}
