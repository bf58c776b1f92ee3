// The week and year views of the main window.
#include "book/pemro1.h"

#include "book/vue_annee.h"
#include "book/vue_semaine.h"

// The week view of the week of date_courante on page pair 1.
void pemro1::decod_semaine() { semaine()->decod_semaine(); }

// The year view of the year of date_courante on page pair 2.
void pemro1::decod_annee() { annee()->decod_annee(); }

// The week and year views are built at their first use, on their pages while
// those are hidden: their widgets show with the pages.
vue_semaine *pemro1::semaine() const
{
    if (!m_semaine) {
        auto *moi = const_cast<pemro1 *>(this);
        m_semaine = new vue_semaine(moi->ctx, {moi, pageg(1), paged(1)});
        connect(m_semaine, &vue_semaine::onglet, moi, &pemro1::sel_onglet);
    }
    return m_semaine;
}

vue_annee *pemro1::annee() const
{
    if (!m_annee) {
        auto *moi = const_cast<pemro1 *>(this);
        m_annee = new vue_annee(moi->ctx, moi);
        connect(m_annee, &vue_annee::onglet, moi, &pemro1::sel_onglet);
        Picture1->raise(); // the ring binder stays above the pages
    }
    return m_annee;
}
