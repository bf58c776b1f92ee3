/*
 * Builds the year page, a white page with decorative shapes painted through an event filter. On it
 * are twelve month tables in three rows of four, each with a caption, the year between its
 * neighbours, a holiday legend and two page corners. decod_annee redraws all of it for the year of
 * ctx.date_courante. Table 0 and its caption live as long as the view, while tables 1 to 11 are
 * deleted and made again at every drawing. Clicking a day sets date_courante and asks for tab 0.
 * The year labels and the corners move by one year and redraw, and the legend opens a colour
 * chooser whose choice is stored in the parameters.
 */
#include "book/vue_annee.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <cmath>
#include <limits>

#include "shared/core/contexte.h"
#include "shared/core/feries.h"
#include "shared/core/texte.h"
#include "shared/kit/ch_coul.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

namespace annee {

case_jour case_du_jour(const QDate &d)
{
    // decalage is the number of weekdays in the first column before the 1st.
    const int decalage = QDate(d.year(), d.month(), 1).dayOfWeek() - 1; // Monday 0 .. Sunday 6
    // For 15 March 2024, the 1st is a Friday, so decalage is 4. The result is row 4 (Friday) and
    // column 1 + (14 + 4) / 7 = 3. Day 31 with decalage 6 reaches column 1 + 36 / 7 = 6, the last
    // column.
    return {d.dayOfWeek() - 1, 1 + (d.day() - 1 + decalage) / 7};
}

std::optional<qint32> couleur_stockee(const QString &valeur)
{
    if (texte::trim_blancs(valeur).isEmpty())
        return std::nullopt;
    // Both a signed and an unsigned reading of the same 32 bits fit in the accepted range.
    const double v = texte::valeur(valeur);
    // A colour is 32 bits: a system colour reference may be stored signed or not.
    if (!std::isfinite(v) || v < double(std::numeric_limits<qint32>::min())
        || v > double(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    // The rounded value is cut to its low 32 bits, so "2147483648" and "-2147483648" give the same
    // colour.
    return qint32(quint32(qint64(texte::arrondi(v))));
}

} // namespace annee

namespace {
const QString k_arial = QStringLiteral("Arial");
constexpr int k_nb_lignes = 7;
constexpr int k_nb_colonnes = 7;
constexpr qint32 k_coul_bouton = qint32(0x8000000Fu);
constexpr qint32 k_coul_texte_bouton = qint32(0x80000012u);

QRect geo_table_mois(int i)
{
    // There are four tables per row: i = 5 is column 1 of row 1, with its left edge at 3800 and
    // its top at 4800 twips.
    return ecran::geo(400 + 3400 * (i % 4), 1800 + 3000 * (i / 4), 3075, 2025);
}

// The decorative shapes behind the month tables, from back to front.
struct Forme {
    enum Contour { ovale, cercle, rectangle, carre_arrondi };
    int left, top, width, height;
    Contour contour;
    qint32 bord, fond;
};
constexpr Forme k_formes[] = {
    {9030, 630, 4605, 675, Forme::ovale, 0x0080FF, 0xC0E0FF},           // Shape4, behind the year numbers
    {4560, 480, 4785, 3765, Forme::cercle, 0xFF80FF, 0xFF80FF},         // Shape3
    {5970, 5850, 7785, 4605, Forme::rectangle, 0xC0C0FF, 0xC0C0FF},     // Shape2
    {6180, 1440, 7035, 6105, Forme::carre_arrondi, 0xFFFFC0, 0xFFFFC0}, // Shape1(2)
    {870, 3720, 8985, 4935, Forme::ovale, 0xC0FFFF, 0xC0E0FF},          // Shape1(1)
    {900, 1560, 5595, 2415, Forme::rectangle, 0xC0FFFF, 0xC0FFFF},      // Shape1(0)
};

void dessine_formes(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    for (const Forme &f : k_formes) {
        // Twips become pixels at 15 per pixel.
        QRectF r(f.left / 15.0, f.top / 15.0, f.width / 15.0, f.height / 15.0);
        if (f.contour == Forme::cercle || f.contour == Forme::carre_arrondi) {
            // A circle or square as large as the smaller side, centred in its box.
            const double cote = qMin(r.width(), r.height());
            // The circle shape is 4785 by 3765 twips, which is 319 by 251 pixels, so it is drawn
            // as a 251-pixel circle centred in that box.
            r = QRectF(r.center().x() - cote / 2, r.center().y() - cote / 2, cote, cote);
        }
        r.adjust(0.5, 0.5, -0.5, -0.5); // the 1-pixel border inside the box
        p.setPen(QPen(ecran::couleur(f.bord), 1));
        p.setBrush(ecran::couleur(f.fond));
        switch (f.contour) {
        case Forme::ovale:
        case Forme::cercle:
            p.drawEllipse(r);
            break;
        case Forme::rectangle:
            p.drawRect(r);
            break;
        case Forme::carre_arrondi:
            // The corner radius is a tenth of the width.
            p.drawRoundedRect(r, r.width() / 10, r.width() / 10);
            break;
        }
    }
}

// Returns the label it was given, so callers can cast a cliquable back after styling it.
QLabel *annee_label(QLabel *lab, const char *nom, int l, int t, int w, int h, double points, qint32 couleur)
{
    lab->setObjectName(QLatin1String(nom));
    lab->setGeometry(ecran::geo(l, t, w, h));
    lab->setTextFormat(Qt::PlainText);
    lab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lab->setFont(ecran::police(k_arial, points, true));
    QPalette p = lab->palette();
    p.setColor(QPalette::WindowText, ecran::couleur(couleur));
    lab->setPalette(p);
    return lab;
}

// MS Sans Serif, or a sans-serif face of the same width where it is missing.
QFont sans_serif(double points, bool gras = false)
{
    QFont f = ecran::police(QStringLiteral("MS Sans Serif"), points, gras);
    // The families are tried in order, so the first one installed is used.
    f.setFamilies({QStringLiteral("MS Sans Serif"), k_arial, QStringLiteral("Liberation Sans")});
    return f;
}

QString quatre_chiffres(int annee)
{
    // Years outside 1 to 9999 show as empty text: 987 shows as "0987", and year 0, the neighbour
    // of year 1, shows as nothing.
    return annee >= 1 && annee <= 9999 ? QString::number(annee).rightJustified(4, u'0') : QString();
}
} // namespace

vue_annee::vue_annee(ContexteLivre &contexte, QWidget *fenetre) : QObject(fenetre), ctx(contexte), m_fenetre(fenetre)
{
    setObjectName(QStringLiteral("vue_annee"));
    page_annee = new QWidget(fenetre);
    page_annee->setObjectName(QStringLiteral("Picture6"));
    page_annee->setGeometry(ecran::geo(600, 0, 14115, 10995));
    page_annee->setAutoFillBackground(true);
    QPalette p = page_annee->palette();
    p.setColor(QPalette::Window, Qt::white);
    page_annee->setPalette(p);
    // The filter paints the decorative shapes on the page, beneath its child widgets.
    page_annee->installEventFilter(this);
    // The page stays hidden until decod_annee shows it.
    page_annee->hide();

    Label222 = annee_label(new QLabel(page_annee), "Label222", 10350, 240, 2025, 945, 39.75, 0x0000FF);
    // The cast is valid because the object was made as a cliquable.
    Label9 = static_cast<cliquable *>(
        annee_label(new cliquable(page_annee), "Label9", 9390, 780, 945, 585, 15.75, 0x0080FF));
    Label8 = static_cast<cliquable *>(
        annee_label(new cliquable(page_annee), "Label8", 12390, 780, 945, 585, 15.75, 0x0080FF));
    connect(Label9, &cliquable::clique, this, [this] { tourne(-1); });
    connect(Label8, &cliquable::clique, this, [this] { tourne(1); });

    Label5 = new cliquable(QStringLiteral("Jours fériés"), page_annee);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(ecran::geo(420, 540, 2055, 315));
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label5->setFont(sans_serif(12));
    Label5->setAutoFillBackground(true);
    // The legend takes the default colour until decod_annee reads a stored one.
    pose_couleur_ferie(m_couleur_ferie);
    connect(Label5, &cliquable::clique, this, &vue_annee::choisit_couleur);

    Picture7 = coin_page(page_annee, "Picture7", ecran::geo(-30, 10710, 285, 345), icc::lib().coin_g(),
                         QStringLiteral("Année Précédente"));
    Picture8 = coin_page(page_annee, "Picture8", ecran::geo(13860, 10710, 285, 315), icc::lib().coin_d(),
                         QStringLiteral("Année Suivante"));
    connect(Picture7, &cliquable::clique, this, [this] { tourne(-1); });
    connect(Picture8, &cliquable::clique, this, [this] { tourne(1); });

    // Table 0 and its caption belong to the page; 1 to 11 are made at each drawing.
    m_tables_mois = {nouvelle_table_mois(0)};
    m_mois = {nouvelle_legende_mois(0)};
}

QTableWidget *vue_annee::g1(int i) const
{
    // m_tables_mois holds QPointers, so a deleted table reads as null, as does an index out of
    // range.
    return i >= 0 && i < m_tables_mois.size() ? m_tables_mois.at(i).data() : nullptr;
}

QLabel *vue_annee::Label111(int i) const
{
    return i >= 0 && i < m_mois.size() ? m_mois.at(i).data() : nullptr;
}

QTableWidget *vue_annee::nouvelle_table_mois(int i)
{
    // Seven rows hold the weekdays. Column 0 holds their names and columns 1 to 6 hold up to six
    // weeks.
    auto *g = new QTableWidget(k_nb_lignes, k_nb_colonnes, page_annee);
    g->setObjectName(QStringLiteral("g1(%1)").arg(i));
    g->setGeometry(geo_table_mois(i));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // A minimum section size of 1 lets the small twip sizes below be honoured.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(ecran::px(285));
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setWordWrap(false);
    g->setTextElideMode(Qt::ElideNone);
    g->setFrameStyle(QFrame::Box | QFrame::Plain);
    g->setLineWidth(1);
    g->setFont(sans_serif(9.75));
    g->setToolTip(QStringLiteral("Cliquez pour appeler le jour"));
    // Grid lines light grey; the area outside the cells dark grey (every cell
    // has its own background).
    QPalette p = g->palette();
    p.setColor(QPalette::Base, ecran::couleur(0x808080));
    p.setColor(QPalette::Mid, ecran::couleur(0xC0C0C0));
    g->setPalette(p);
    g->setStyleSheet(QStringLiteral("QTableView { gridline-color: #C0C0C0; }"));
    connect(g, &QTableWidget::cellClicked, this,
            [this, i](int ligne, int colonne) { clic_table_mois(i, ligne, colonne); });
    return g;
}

QLabel *vue_annee::nouvelle_legende_mois(int i)
{
    static const char *const noms[12] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                         "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Décembre"};
    const QRect g = geo_table_mois(i);
    // The caption sits just above the table and overlaps its top edge by about 15 twips.
    QLabel *l = controles::etiquette(page_annee, QStringLiteral("Label111(%1)").arg(i),
                                     QRect(g.x(), g.y() - ecran::px(300), g.width(), ecran::px(315)),
                                     QString::fromUtf8(noms[i]), sans_serif(12, true), Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, ecran::couleur(0x800000));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

// Empty cells, the column widths and alignments, the weekday names.
void vue_annee::prepare_table_mois(QTableWidget *g) const
{
    static const char *const jours[k_nb_lignes] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                                   "Vendredi", "samedi", "Dimanche"};
    // clearContents deletes the old items. Every cell then gets a new item, so decod_annee can
    // always fetch a cell's item.
    g->clearContents();
    // The wide first column holds the weekday names, and the six day columns are 330 twips each.
    g->setColumnWidth(0, ecran::px(1075));
    for (int c = 1; c < k_nb_colonnes; ++c)
        g->setColumnWidth(c, ecran::px(330));
    const QColor fond = ecran::couleur(ecran::coul_fond_fenetre);
    const QColor encre = ecran::couleur(ecran::coul_texte_fenetre);
    for (int r = 0; r < k_nb_lignes; ++r) {
        auto *nom = new QTableWidgetItem(QString::fromLatin1(jours[r]));
        nom->setFlags(Qt::ItemIsEnabled);
        nom->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        nom->setBackground(ecran::couleur(k_coul_bouton));
        nom->setForeground(ecran::couleur(k_coul_texte_bouton));
        g->setItem(r, 0, nom);
        for (int c = 1; c < k_nb_colonnes; ++c) {
            auto *cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            cell->setBackground(fond);
            cell->setForeground(encre);
            g->setItem(r, c, cell);
        }
    }
}

void vue_annee::pose_couleur_ferie(qint32 c)
{
    m_couleur_ferie = c;
    QPalette p = Label5->palette();
    p.setColor(QPalette::Window, ecran::couleur(c));
    Label5->setPalette(p);
}

void vue_annee::decod_annee()
{
    // 1. The legend's colour, once a colour has been chosen.
    const Resultat<QString> stockee = ctx.parametres().lit(k_coul_ferie);
    // If the read fails, the failure is reported and the legend keeps its current colour. The same
    // happens with a blank or out-of-range value.
    if (!stockee)
        mini_97::echec(ctx, m_fenetre, stockee.echec());
    else if (const std::optional<qint32> c = annee::couleur_stockee(*stockee))
        pose_couleur_ferie(*c);

    // 2. The holidays of the year.
    const QString feries = calcule_feries(ctx.date_courante.date());

    // 3. The page over both pages of the book, above the binder.
    page_annee->move(ecran::px(600), 0);
    // Raising the page puts it above the book's two pages.
    page_annee->raise();
    page_annee->show();

    // 4. The tables and captions of the previous drawing go. A table whose click is
    // being handled is still on the call stack: it goes once that has returned.
    for (int i = 1; i < m_tables_mois.size(); ++i) {
        for (QWidget *w :
             {static_cast<QWidget *>(m_tables_mois.at(i).data()), static_cast<QWidget *>(m_mois.at(i).data())}) {
            if (w) {
                w->hide();
                // Clearing the name means a lookup by name finds only the new widget before the
                // old one is deleted.
                w->setObjectName(QString());
                w->deleteLater();
            }
        }
    }
    m_tables_mois.resize(1);
    m_mois.resize(1);

    // 5. Table 0.
    prepare_table_mois(m_tables_mois.at(0));

    // 6. Tables 1 to 11, their drawing suspended while they are filled.
    for (int i = 1; i < 12; ++i) {
        QTableWidget *g = nouvelle_table_mois(i);
        QLabel *l = nouvelle_legende_mois(i);
        // Painting is held off until every day is written, then turned on again for all tables at
        // once.
        g->setUpdatesEnabled(false);
        prepare_table_mois(g);
        g->show();
        l->show();
        l->raise();
        m_tables_mois.append(g);
        m_mois.append(l);
    }
    m_tables_mois.at(0)->setUpdatesEnabled(false);

    // 7. The year and its neighbours.
    const QDate debut(ctx.date_courante.date().year(), 1, 1);
    const int an = debut.year();
    annee_affichee = an;
    Label222->setText(quatre_chiffres(an));
    Label8->setText(quatre_chiffres(an + 1));
    Label9->setText(quatre_chiffres(an - 1));

    // 8. The days, the holidays in the legend's colour.
    const QColor couleur_ferie = ecran::couleur(m_couleur_ferie);
    // Every day of the year is placed: the month picks the table, and case_du_jour picks the cell.
    for (QDate d = debut; d.isValid() && d.year() == an; d = d.addDays(1)) {
        const annee::case_jour c = annee::case_du_jour(d);
        QTableWidgetItem *cell = m_tables_mois.at(d.month() - 1)->item(c.ligne, c.colonne);
        cell->setText(QString::number(d.day()));
        if (est_ferie(d, feries))
            cell->setBackground(couleur_ferie);
    }

    // 9, 10.
    for (const QPointer<QTableWidget> &g : std::as_const(m_tables_mois))
        g->setUpdatesEnabled(true);
    annee_affichee = an;
}

void vue_annee::clic_table_mois(int mois, int ligne, int colonne)
{
    // A click that m_garde does not accept is dropped.
    if (!m_garde.accepte(this))
        return;
    const QTableWidget *g = g1(mois);
    const QTableWidgetItem *cell = g ? g->item(ligne, colonne) : nullptr;
    // A cell whose text reads as 0 is ignored.
    const int jour = cell ? texte::valeur_entier(cell->text()) : 0;
    if (jour == 0)
        return;
    // mois is 0-based, so table 1 with jour 29 in a leap year gives 29 February.
    const QDate d(annee_affichee, mois + 1, jour);
    if (!d.isValid())
        return;
    ctx.date_courante = QDateTime(d, QTime(0, 0));
    // Tab 0 is requested after the chosen day becomes date_courante.
    emit onglet(0);
}

void vue_annee::tourne(int pas)
{
    const int an = annee_affichee + pas;
    if (an < 1 || an > 9999)
        return; // the calendar of the diary runs from year 1 to 9999
    annee_affichee = an;
    // The date moves to 1 January of the new year, so decod_annee draws that year.
    ctx.date_courante = QDateTime(QDate(an, 1, 1), QTime(0, 0));
    decod_annee();
}

void vue_annee::choisit_couleur()
{
    // The main window stays disabled while the chooser is open.
    m_fenetre->setEnabled(false);
    laisse_evenements();
    const qint32 c = fenetres::ouvre<ch_coul>(ctx, m_fenetre);
    m_fenetre->setEnabled(true);
    // The colour is stored as decimal text, the form couleur_stockee reads back.
    if (Statut s = ctx.parametres().ecrit(k_coul_ferie, QString::number(c)); !s)
        mini_97::echec(ctx, m_fenetre, s.echec()); // the legend keeps the colour it had
    else
        pose_couleur_ferie(c);
    // The year is redrawn so the holidays take the colour now in force.
    decod_annee();
}

bool vue_annee::eventFilter(QObject *o, QEvent *e)
{
    if (o == page_annee && e->type() == QEvent::Paint) {
        // Only the page's paint events are handled here. The shapes are drawn, and true ends the
        // event.
        QPainter p(page_annee);
        dessine_formes(p);
        return true;
    }
    return QObject::eventFilter(o, e);
}
