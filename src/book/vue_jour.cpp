/*
 * Drives the day view. A date heading sits on the left page, an hour grid is painted on each page
 * from the page table m_geo, and the appointments of ctx.tab_rv_jour appear as boxes: the morning
 * set on the left page and the afternoon set on the right. Grids paint only after lit_param_jour
 * has filled m_geo. affiche_rv reloads the day, then rebuilds both box sets and the index from box
 * number to appointment number. A press on a page opens the appointment under it or books the hour
 * pressed, after which the heading and boxes are rebuilt. The page corners move the date by one
 * day and ask for tab 0.
 */
#include "book/vue_jour.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "book/core/journee.h"
#include "book/labels_rv.h"
#include "entry/detarv.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

namespace {

const QColor k_gris_heure(0xC0, 0xC0, 0xC0);
const QColor k_gris_demi(0xE0, 0xE0, 0xE0);
const QString k_arial = QStringLiteral("Arial");

} // namespace

vue_jour::vue_jour(ContexteLivre &contexte, const PagesVue &pages)
    : QObject(pages.fenetre), ctx(contexte), m_fenetre(pages.fenetre), m_pageg(pages.gauche), m_paged(pages.droite)
{
    setObjectName(QStringLiteral("vue_jour"));
    // The date heading: weekday, day of the month, month and year.
    const QFont grand = ecran::police(k_arial, 24, true);
    Label2 = controles::etiquette(m_pageg, QStringLiteral("Label2"), 180, 150, 3225, 615, QString(), grand);
    Label3 = controles::etiquette(m_pageg, QStringLiteral("Label3"), 180, 630, 1665, 795, QString(),
                                  ecran::police(k_arial, 36, true));
    Label4 = controles::etiquette(m_pageg, QStringLiteral("Label4"), 210, 1380, 3255, 615, QString(), grand);
    Label1 = controles::etiquette(m_pageg, QStringLiteral("Label1"), 210, 1920, 2085, 615, QString(), grand);
    for (QLabel *l : {Label2, Label4, Label1})
        controles::pose_fond(l, QPalette::WindowText, 0x800000);
    controles::pose_fond(Label3, QPalette::WindowText, 0x0000C0);

    Line3 =
        controles::filet(m_pageg, QStringLiteral("Line3"),
                         QRect(ecran::px(240), ecran::px(2670), ecran::px(6420 - 240), 1), ecran::coul_texte_fenetre);

    Picture2 = coin_page(m_pageg, "Picture2", ecran::geo(-30, 10710, 285, 345), icc::lib().coin_g(),
                         QStringLiteral("Journée Précédente"));
    Picture3 = coin_page(m_paged, "Picture3", ecran::geo(6360, 10710, 315, 285), icc::lib().coin_d(),
                         QStringLiteral("Journée suivante"));
    connect(Picture2, &cliquable::clique, this, [this] { tourne(-1); });
    connect(Picture3, &cliquable::clique, this, [this] { tourne(1); });

    // The hidden templates stand at index 0 of each page's labels.
    m_modele_g = labels_rv::modele(m_pageg, QStringLiteral("lrv(0)"), true);
    m_modele_d = labels_rv::modele(m_paged, QStringLiteral("lrvd(0)"), true);

    // Both box sets report a click as a box index, which clic_label turns into an appointment.
    for (BoitesRv *b : {&m_matin, &m_apres_midi})
        b->sur_clic([this](int i) { clic_label(i); });

    // The filter paints each page's grid and boxes and takes its presses.
    m_pageg->installEventFilter(this);
    m_paged->installEventFilter(this);
}

void vue_jour::lit_param_jour()
{
    geo_jour::pose_jour(m_geo, ctx.heure_debut, ctx.heure_pause, ctx.heure_fin);
    // Each block gets its own scale, the twips per hundredth of an hour.
    m_echelle_matin = geo_jour::calcule(m_geo, geo_jour::matin);
    m_echelle_apres_midi = geo_jour::calcule(m_geo, geo_jour::apres_midi);
    // From now on, page repaints draw the grids.
    m_grilles = true;
    m_pageg->update();
    m_paged->update();
}

void vue_jour::dessine_pladox(QPainter &p, int b) const
{
    const int gauche = m_geo[size_t(b + 6)];
    // Entry b + 6 of the table is the block grid's left edge and entry b + 7 its width, both in
    // twips.
    const double x1 = gauche / 15.0, x2 = (gauche + m_geo[size_t(b + 7)]) / 15.0;
    const QFont grande = ecran::police(k_arial, 16), petite = ecran::police(k_arial, 8);
    // Texts right-aligned 100 twips left of the grid, their top `dessus` twips above y.
    auto ecrit = [&](const QFont &f, const QString &s, double y, int dessus) {
        p.setFont(f);
        const QFontMetrics fm(f);
        // Texts end 100 twips left of the grid. With the grid at 600 twips and a text 30 pixels
        // wide, x = 500 / 15 - 30, about 3.3 pixels.
        const double x = (gauche - 100) / 15.0 - fm.horizontalAdvance(s);
        p.setPen(k_gris_heure);
        // The baseline is the text's top plus the font's ascent.
        p.drawText(QPointF(x, (y - dessus) / 15.0 + fm.ascent()), s);
    };
    for (const geo_jour::trait &t : geo_jour::traits(m_geo, b)) {
        const double y = t.y / 15.0;
        switch (t.sorte) {
        case geo_jour::trait::heure:
            p.setPen(QPen(k_gris_heure, 1));
            p.drawLine(QPointF(x1, y), QPointF(x2, y));
            ecrit(grande, QString::number(t.heure_affichee), t.y, 200);
            break;
        case geo_jour::trait::demi:
            p.setPen(QPen(k_gris_demi, 1));
            p.drawLine(QPointF(x1, y), QPointF(x2, y));
            ecrit(petite, QStringLiteral("30"), t.y, 120);
            break;
        case geo_jour::trait::quart:
            p.setPen(QPen(k_gris_demi, 1, Qt::DotLine));
            p.drawLine(QPointF(x1, y), QPointF(x2, y));
            break;
        }
    }
}

void vue_jour::decod_date()
{
    const QDate d = ctx.date_courante.date();
    Label1->setText(QString::number(d.year()).rightJustified(4, u'0'));
    // Sunday (7) becomes 0, and Monday to Saturday keep 1 to 6.
    Label2->setText(ecran::nom_jour(d.dayOfWeek() % 7));
    Label3->setText(texte::deux_chiffres(d.day()));
    Label4->setText(ecran::nom_mois(d.month()));
}

QLabel *vue_jour::lrv(int i) const
{
    // Index 0 returns the morning page's template.
    return i == 0 ? m_modele_g : m_matin.label(i);
}

QLabel *vue_jour::lrvd(int i) const
{
    return i == 0 ? m_modele_d : m_apres_midi.label(i);
}

void vue_jour::pose_boites(int b)
{
    const float echelle = b == geo_jour::matin ? m_echelle_matin : m_echelle_apres_midi;
    QVector<Couloirs::Etendue> etendues;
    for (const RendezVous &rv : std::as_const(ctx.tab_rv_jour))
        etendues.append(geo_jour::etendue(m_geo, b, echelle, rv.debut, rv.fin));
    const bool matin = b == geo_jour::matin;
    BoitesRv &boites = boites_page(b);
    boites.pose(matin ? m_modele_g : m_modele_d, matin ? QStringLiteral("lrv(%1)") : QStringLiteral("lrvd(%1)"),
                ctx.tab_rv_jour, etendues, geo_jour::plage(m_geo, b), geo_jour::gauche_label(m_geo, b),
                geo_jour::largeur_label(m_geo, b));
}

void vue_jour::affiche_rv()
{
    m_matin.retire();
    m_apres_midi.retire();
    // Index 0 pads for the templates, so entry i is the appointment of box i.
    m_rv_label = {0};

    // A failed load is reported, and the boxes are then laid from whatever tab_rv_jour holds.
    if (Statut lu = charge_journee(ctx); !lu)
        mini_97::echec(ctx, m_fenetre, lu.echec());

    for (const RendezVous &rv : std::as_const(ctx.tab_rv_jour))
        m_rv_label.append(int(rv.numero));
    // An appointment shows on each page whose hours it covers.
    pose_boites(geo_jour::matin);
    pose_boites(geo_jour::apres_midi);
    m_pageg->update();
    m_paged->update();
    // The page corners stay within reach over a label that runs to the page bottom.
    Picture2->raise();
    Picture3->raise();
    laisse_evenements();
}

void vue_jour::ouvre_rendez_vous()
{
    // The heading and boxes are rebuilt from ctx once the window has closed.
    fenetres::ouvre<detarv>(ctx, m_fenetre);
    decod_date();
    affiche_rv();
}

void vue_jour::presse(int b, const QPoint &pos)
{
    // num_rv is cleared first, so a booking by hour never carries the number of an earlier
    // appointment.
    ctx.num_rv = 0;
    const std::optional<int> h = geo_jour::heure_pressee(m_geo, b, ecran::twips(pos.x()), ecran::twips(pos.y()));
    // A press where heure_pressee finds no hour opens nothing.
    if (!h)
        return;
    ctx.heure_clic = *h;
    ouvre_rendez_vous();
}

void vue_jour::clic_label(int i)
{
    // Index 0 belongs to the templates, and indexes past the list are ignored.
    if (i < 1 || i >= m_rv_label.size())
        return;
    ctx.num_rv = m_rv_label.at(i);
    ouvre_rendez_vous();
}

void vue_jour::tourne(int jours)
{
    ctx.date_courante = ctx.date_courante.addDays(jours);
    emit onglet(0);
}

bool vue_jour::eventFilter(QObject *o, QEvent *e)
{
    if (o != m_pageg && o != m_paged)
        return QObject::eventFilter(o, e);
    // The left page is the morning block and the right page the afternoon.
    const int b = o == m_pageg ? geo_jour::matin : geo_jour::apres_midi;
    // Nothing is drawn until lit_param_jour has set m_grilles.
    if (e->type() == QEvent::Paint && m_grilles) {
        // The grid and the boxes without a label are drawn from the page table
        // at every repaint of the page.
        QPainter p(static_cast<QWidget *>(o));
        dessine_pladox(p, b);
        boites_page(b).peint(p);
    } else if (e->type() == QEvent::MouseButtonPress) {
        const QPoint pos = static_cast<QMouseEvent *>(e)->position().toPoint();
        // A box the page draws, picked in the chooser where several share the
        // point; a free place books its hour.
        if (const std::optional<int> i = boites_page(b).presse(ctx, static_cast<QWidget *>(o), pos)) {
            // An empty result means no box was at the point, so the hour is booked. A result of 0
            // or less opens nothing.
            if (*i > 0)
                clic_label(*i);
        } else {
            presse(b, pos);
        }
        // Every press on a page ends here and goes no further.
        return true;
    }
    return QObject::eventFilter(o, e);
}
