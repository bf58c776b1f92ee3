/*
 * Builds the week pages and fills them for the week of the current date. The constructor lays out
 * seven day boxes over the two pages, each with a heading, a hidden template label and a click
 * callback, plus the separator lines, the read-only week note and the two corner buttons.
 * decod_semaine then drives the filling in a set order: it moves ctx.date_courante to the Monday,
 * sets the page table m_geo, loads the week, and for each day sets its date, heading, grid and
 * labels before reading the note. The boxes draw nothing of their own until dessine_semaine has
 * run; after that eventFilter paints each box from m_geo and sends clicks to choisit_jour or
 * clic_note, and both of those, like tourne, answer by changing ctx.date_courante and emitting
 * onglet.
 */
#include "book/vue_semaine.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "book/core/geo_semaine.h"
#include "book/core/journee.h"
#include "entry/core/note_semaine.h"
#include "entry/core/sauve_rv.h"
#include "entry/saisnote.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

namespace {

// Pen colour of the hour lines and hour numbers drawn by dessine_grille.
const QColor k_gris(0xC0, 0xC0, 0xC0);
const QString k_sans_serif = QStringLiteral("MS Sans Serif");

// A thin horizontal line of the page, in the window-text colour.
void filet(QWidget *page, int x1, int x2, int y)
{
    // Both ends go through ecran::px and the line is one pixel high, so x2 must be above x1;
    // filet(gauche, 210, 6330, y) spans px(6120).
    controles::filet(page, QStringLiteral("Line4"), QRect(ecran::px(x1), ecran::px(y), ecran::px(x2 - x1), 1),
                     ecran::coul_texte_fenetre);
}
} // namespace

// The object is parented to the window, so it is deleted with it; each day k lands on the left or
// right page as geo_semaine::a_droite(k) decides.
vue_semaine::vue_semaine(ContexteLivre &contexte, const PagesVue &pages)
    : QObject(pages.fenetre), ctx(contexte), m_fenetre(pages.fenetre)
{
    setObjectName(QStringLiteral("vue_semaine"));
    QWidget *gauche = pages.gauche;
    QWidget *droite = pages.droite;

    for (int k = 0; k < 7; ++k) {
        QWidget *page = geo_semaine::a_droite(k) ? droite : gauche;
        const QRect e = geo_semaine::entete(k);
        QLabel *titre =
            controles::etiquette(page, QStringLiteral("njours(%1)").arg(k), e.x(), e.y(), e.width(), e.height(),
                                 QString(), ecran::police(k_sans_serif, 9.75), Qt::AlignHCenter | Qt::AlignTop);
        controles::fond_opaque(titre, 0xFFFFFF);
        // The heading starts empty; affiche_nom_jour fills it once decod_semaine has set m_dates.
        m_njours[size_t(k)] = titre;

        // The day box: the window background inside a thin grey edge.
        const QRect b = geo_semaine::boite(k);
        auto *boite = new QFrame(page);
        boite->setObjectName(QStringLiteral("pages(%1)").arg(k));
        boite->setGeometry(ecran::geo(b.x(), b.y(), b.width(), b.height()));
        boite->setFrameShape(QFrame::Box);
        boite->setLineWidth(1);
        controles::fond_opaque(boite, ecran::coul_fond_fenetre);
        controles::pose_fond(boite, QPalette::WindowText, 0xD8D8D8);
        // Paint and click events of the box come to eventFilter, which finds the day by matching
        // the address against m_pages.
        boite->installEventFilter(this);
        m_pages[size_t(k)] = boite;

        // Index 0 of lrv; jour_s hands this template to BoitesRv::pose, which builds the
        // appointment labels from it.
        m_modeles[size_t(k)] = labels_rv::modele(boite, QStringLiteral("lrv%1(0)").arg(k), false);
        // A day box is small: its labels keep their text within their edges.
        m_boites[size_t(k)].loge_textes(true);
        // The label index passed to the callback is ignored: any click on the day's labels opens
        // day k, captured by value so each box keeps its own day.
        m_boites[size_t(k)].sur_clic([this, k](int) { choisit_jour(k); });
    }
    for (int y : {360, 3030, 5700, 8370})
        filet(gauche, 210, 6330, y);
    for (int y : {3030, 5700})
        filet(droite, 240, 6360, y);
    filet(droite, 330, 6450, 8310);

    Text3 = new QPlainTextEdit(droite);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(ecran::geo(420, 8550, 5805, 2115));
    Text3->setFont(ecran::police(k_sans_serif, 12));
    // The note is written in the note editor that a click opens, never here.
    Text3->setReadOnly(true);
    Text3->setFocusPolicy(Qt::NoFocus);
    Text3->setTextInteractionFlags(Qt::NoTextInteraction);
    Text3->viewport()->setCursor(Qt::PointingHandCursor);
    controles::pose_fond(Text3, QPalette::Base, 0xC0FFFF);
    controles::pose_fond(Text3, QPalette::Text, ecran::coul_texte_fenetre);
    // Clicks are watched on the viewport rather than on Text3, because a plain text edit's mouse
    // events reach its viewport.
    m_zone_note = Text3->viewport();
    m_zone_note->installEventFilter(this);

    // Each corner button moves the current date by seven days and asks for tab 1.
    picture4 = coin_page(gauche, "picture4", ecran::geo(0, 10710, 285, 345), icc::lib().coin_g(),
                         QStringLiteral("Journée Précédente"));
    Picture5 = coin_page(droite, "Picture5", ecran::geo(6360, 10680, 315, 285), icc::lib().coin_d(),
                         QStringLiteral("Journée suivante"));
    connect(picture4, &cliquable::clique, this, [this] { tourne(-7); });
    connect(Picture5, &cliquable::clique, this, [this] { tourne(7); });
}

// A k outside 0..6 gives null; i 0 is the template and any other i is answered by the day's
// BoitesRv.
QLabel *vue_semaine::lrv(int k, int i) const
{
    if (k < 0 || k > 6)
        return nullptr;
    return i == 0 ? m_modeles[size_t(k)] : m_boites[size_t(k)].label(i);
}

void vue_semaine::decod_semaine()
{
    // A date not yet set falls back to now before the Monday is taken.
    if (!ctx.date_courante.isValid())
        ctx.date_courante = QDateTime::currentDateTime();
    // The Monday of the week, with the time of day the current date carried.
    const QDateTime lundi(note_semaine::lundi(ctx.date_courante.date()), ctx.date_courante.time());
    ctx.date_courante = lundi;
    // m_geo is set from the opening hours before any grid or label is computed, because
    // dessine_semaine and jour_s both read it.
    geo_semaine::pose_semaine(m_geo, ctx.heure_debut, ctx.heure_fin);
    Resultat<Semaine> semaine = charge_semaine(ctx.fichiers.rv, lundi.date());
    // A week that fails to load is reported, but the days still draw, empty; a failed repair is
    // reported while the loaded days still show.
    if (!semaine)
        mini_97::echec(ctx, m_fenetre, semaine.echec());
    else if (!semaine->reparation)
        mini_97::echec(ctx, m_fenetre, semaine->reparation.echec());
    for (int k = 0; k < 7; ++k) {
        m_dates[size_t(k)] = lundi.date().addDays(k);
        affiche_nom_jour(k);
        dessine_semaine(k);
        jour_s(k, semaine ? semaine->jours[size_t(k)] : QList<RendezVous>());
    }
    // The following Monday, reachable through dates_semaine(7), so dates run from index 0 to 7.
    m_dates[7] = lundi.date().addDays(7);
    // The note is read last, once date_courante is the Monday, so its key is the Monday's.
    lit_note();
}

void vue_semaine::lit_note()
{
    // Cleared first, so a missing note or a failure leaves the box empty.
    Text3->clear();
    Statut s = ctx.ouvre_notes(); // stays open
    if (s) {
        const Resultat<note_semaine::trouvee> t =
            note_semaine::cherche(ctx.fichiers.notes, note_semaine::cle(ctx.date_courante.date()));
        // Only a found record with an index above 0 fills the box.
        if (t && t->index > 0)
            Text3->setPlainText(rv_fichier::texte_affiche(t->enreg.texte(fiche_rv::rv_texte)));
        // The search status replaces the open status, so a failure to open and a failure to search
        // are both reported by the single check below.
        s = t.statut();
    }
    if (!s)
        mini_97::echec(ctx, m_fenetre, s.echec());
}

void vue_semaine::affiche_nom_jour(int k)
{
    // A k out of range is ignored.
    if (k >= 0 && k < 7)
        m_njours[size_t(k)]->setText(ecran::date_longue(m_dates[size_t(k)]));
}

void vue_semaine::dessine_semaine(int k)
{
    // The scale is recomputed from m_geo on every call; jour_s reads it to place the labels.
    m_echelle = geo_jour::calcule(m_geo, geo_jour::matin);
    // From here on, eventFilter paints the boxes.
    m_grilles = true;
    // A grid drawn from the same table stands as it is.
    if (k >= 0 && k < 7 && m_geo_dessinee[size_t(k)] != m_geo) {
        m_geo_dessinee[size_t(k)] = m_geo;
        m_pages[size_t(k)]->update();
    }
}

void vue_semaine::dessine_grille(QPainter &p) const
{
    const QFont f = ecran::police(QStringLiteral("Arial"), 9);
    const QFontMetrics fm(f);
    p.setFont(f);
    p.setPen(QPen(k_gris, 1));
    // Table values are divided by 15 for the painter: with m_geo[6] at 300 and m_geo[7] at 1500,
    // the line runs from x 20 to x 120.
    const double x1 = m_geo[6] / 15.0, x2 = (m_geo[6] + m_geo[7]) / 15.0;
    const double droite = geo_semaine::droite_numero(m_geo) / 15.0;
    for (const geo_semaine::ligne_heure &l : geo_semaine::lignes(m_geo)) {
        const double y = l.y / 15.0;
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
        const QString n = QString::number(l.heure);
        // Numbers are right-aligned on droite, and their baseline is placed at haut_numero plus
        // the ascent, so haut_numero gives the top of the text.
        p.drawText(QPointF(droite - fm.horizontalAdvance(n), geo_semaine::haut_numero(l.y) / 15.0 + fm.ascent()), n);
    }
}

void vue_semaine::jour_s(int k, const QList<RendezVous> &rv)
{
    if (k < 0 || k > 6)
        return;
    QVector<Couloirs::Etendue> etendues;
    // One extent per appointment, in the same order as rv.
    for (const RendezVous &r : rv)
        etendues.append(geo_jour::etendue(m_geo, geo_jour::matin, m_echelle, r.debut, r.fin));
    BoitesRv &boites = m_boites[size_t(k)];
    // The name keeps a literal %1 for pose to number each label, for example "lrv3(%1)" for day 3;
    // the box is repainted only when pose reports a change.
    if (boites.pose(m_modeles[size_t(k)], QStringLiteral("lrv%1(%2)").arg(k).arg(QLatin1String("%1")), rv, etendues,
                    geo_jour::plage(m_geo, geo_jour::matin), geo_jour::gauche_label(m_geo, geo_jour::matin),
                    geo_jour::largeur_label(m_geo, geo_jour::matin)))
        m_pages[size_t(k)]->update();
}

void vue_semaine::choisit_jour(int k)
{
    // dates_semaine gives an invalid date outside 0..7, and such a click does nothing.
    const QDate d = dates_semaine(k);
    if (!d.isValid())
        return;
    // The day changes but the time of day is kept.
    ctx.date_courante = QDateTime(d, ctx.date_courante.time());
    emit onglet(0);
}

void vue_semaine::tourne(int jours)
{
    // The result may fall mid-week; decod_semaine moves it back to the Monday when it runs again.
    ctx.date_courante = ctx.date_courante.addDays(jours);
    emit onglet(1);
}

void vue_semaine::clic_note()
{
    // When m_garde refuses the click, the editor does not open.
    if (!m_garde.accepte(Text3))
        return;
    // The editor's position is Text3's pixel position scaled by 15 and offset.
    const QPoint position(Text3->x() * 15 + 7910, Text3->y() * 15 - 1370);
    // The window stays disabled while the editor is open and is re-enabled before pending events
    // are let through.
    m_fenetre->setEnabled(false);
    const std::optional<QString> note =
        fenetres::ouvre<saisnote>(ctx, m_fenetre, note_semaine::cle(ctx.date_courante.date()), position);
    m_fenetre->setEnabled(true);
    laisse_evenements();
    if (note) // a note that could not be read stays as shown
        Text3->setPlainText(note->isEmpty() ? QString() : rv_fichier::texte_affiche(*note));
}

bool vue_semaine::eventFilter(QObject *o, QEvent *e)
{
    // The note's inner area is known by its address alone: it also sees events
    // while the note box around it is being destroyed, when the box is no
    // longer a text editor to ask for its viewport.
    if (o == m_zone_note) {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() == Qt::LeftButton && m_zone_note->rect().contains(m->position().toPoint()))
                clic_note();
            // Every release on the note area is consumed, but only a left-button release inside
            // the area opens the editor.
            return true;
        }
        return QObject::eventFilter(o, e);
    }
    for (int k = 0; k < 7; ++k) {
        if (o != m_pages[size_t(k)])
            continue;
        // After the grid and the unlabelled boxes are drawn, the event still reaches the frame,
        // which draws its own edge.
        if (e->type() == QEvent::Paint && m_grilles) {
            // The grid and the boxes without a label are drawn from the page
            // table at every repaint of the box.
            QPainter p(static_cast<QWidget *>(o));
            dessine_grille(p);
            m_boites[size_t(k)].peint(p);
            break;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(e);
            const QPoint pos = m->position().toPoint();
            if (m->button() == Qt::LeftButton && m_pages[size_t(k)]->rect().contains(pos)) {
                // Where boxes the day box draws lie side by side closer than a
                // pixel, the day opens once the salon has picked one of them.
                const std::optional<int> i = m_boites[size_t(k)].presse(ctx, m_pages[size_t(k)], pos);
                // An empty result or a positive index opens the day; 0 leaves it closed.
                if (!i || *i > 0)
                    choisit_jour(k);
            }
            // Releases on a day box are consumed whether or not a day opens.
            return true;
        }
        // All other events of the box go to the base filter.
        break;
    }
    return QObject::eventFilter(o, e);
}
