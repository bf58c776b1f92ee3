// The week and year views of the main window.
#include "book/pemro1.h"

#include "book/vue_annee.h"
#include "book/vue_semaine.h"

// The week view of the week of date_courante on page pair 1.
void pemro1::decod_semaine() { m_semaine->decod_semaine(); }

// The year view of the year of date_courante on page pair 2.
void pemro1::decod_annee() { m_annee->decod_annee(); }
