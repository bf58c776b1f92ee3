/*
 * Shows a day's appointments as boxes on a page. `pose` takes the places from grille_rv::dispose.
 * A box too narrow to show text is kept as a rectangle that `peint` fills and `presse` hit-tests.
 * Every other box gets a label from a reserve that is reused from one drawing to the next, and a
 * label is dressed again only when its Habit changes. `Logeur` fits a text into a label, shrinking
 * the font when not even one line fits, and keeps one set of measures per pixel size.
 * `etiquette_rv` draws plain left-aligned text from static texts prepared once.
 */
#include "book/labels_rv.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "book/core/ligne_choix.h"
#include "shared/core/texte.h"
#include "shared/kit/choix_rv.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/largeurs_car.h"
#include "shared/kit/ouvertures.h"

namespace {
// The space left of a label's text.
constexpr int k_retrait = 3;
// The smallest font a label lower than one line shows its text in, in pixels.
constexpr int k_plus_petite = 5;

// A stored text as shown on a label: blanks trimmed, each line break one line.
QString texte_label(const QString &t)
{
    QString s = texte::trim_blancs(t);
    // The pairs are replaced first, so that "\r\n" becomes one break and not two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

int taille_pixels(const QFont &f)
{
    // pixelSize() is not positive for a font given in points, so the pixel size is then read from
    // the resolved font.
    return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}
} // namespace

void etiquette_rv::paintEvent(QPaintEvent *e)
{
    // The fast path handles only plain, unwrapped, left-aligned text; anything else is painted as
    // QLabel paints it.
    if (wordWrap() || textFormat() != Qt::PlainText || !(alignment() & Qt::AlignLeft)) {
        cliquable::paintEvent(e);
        return;
    }
    // The lines are prepared again only when the text or font changes; other paint events reuse
    // them.
    if (text() != m_texte || font() != m_police) {
        m_texte = text();
        m_police = font();
        m_lignes.clear();
        const QFontMetrics fm(m_police);
        for (const QString &s : m_texte.split(u'\n')) {
            QStaticText l(s);
            l.setTextFormat(Qt::PlainText);
            l.prepare(QTransform(), m_police);
            m_lignes.append(l);
        }
        m_interligne = fm.lineSpacing();
        // The last line has no leading below it. For example, 3 lines with spacing 15 and leading
        // 2 give 43 pixels.
        m_hauteur = int(m_lignes.size()) * m_interligne - fm.leading();
    }
    // As the label would: its frame, then its lines from the left of its
    // contents past the indent, from the top or around the middle.
    QPainter p(this);
    drawFrame(&p);
    if (m_texte.isEmpty())
        return;
    const QRect zone = contentsRect();
    // Text taller than the zone starts above it, and the clip cuts it at both ends.
    int y = alignment() & Qt::AlignVCenter ? zone.top() + (zone.height() - m_hauteur) / 2 : zone.top();
    p.setFont(m_police);
    p.setPen(palette().color(foregroundRole()));
    p.setClipRect(zone);
    for (const QStaticText &l : std::as_const(m_lignes)) {
        // A negative indent (QLabel's default is -1) counts as 0.
        p.drawStaticText(zone.left() + std::max(indent(), 0), y, l);
        y += m_interligne;
    }
}

namespace labels_rv {

QLabel *modele(QWidget *page, const QString &nom, bool retour_ligne)
{
    // The model stays hidden; its font, palette, alignment and wrapping serve as the template for
    // the labels.
    QLabel *lab = controles::etiquette(page, nom, 0, 0, 615, 285, QString(),
                                       ecran::police(QStringLiteral("MS Sans Serif"), 8.25));
    lab->setWordWrap(retour_ligne);
    lab->setAutoFillBackground(true);
    QPalette p = lab->palette();
    p.setColor(QPalette::Window, ecran::couleur(0xC0C0FF));
    p.setColor(QPalette::WindowText, ecran::couleur(ecran::coul_texte_fenetre));
    lab->setPalette(p);
    lab->hide();
    return lab;
}

cliquable *vierge(const QLabel *modele)
{
    // The label is parented to the model's page, so the page owns and deletes it.
    auto *l = new etiquette_rv(modele->parentWidget());
    l->hide();
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(modele->alignment());
    l->setWordWrap(modele->wordWrap());
    l->setFont(modele->font());
    l->setAutoFillBackground(true);
    l->setIndent(k_retrait);
    l->setLineWidth(1);
    l->setPalette(modele->palette());
    return l;
}

QString texte(const RendezVous &rv, bool avec_debut)
{
    return avec_debut ? rv.debut + u' ' + texte_label(rv.texte) : texte_label(rv.texte);
}

void habille(cliquable *l, const QLabel *modele, const QString &nom, const RendezVous &rv, bool cadre)
{
    l->setObjectName(nom);
    // A label given to another appointment changes only what differs.
    const QFrame::Shape bord = cadre ? QFrame::Box : QFrame::NoFrame;
    // Each property is set only when it differs, so a reused label is not laid out or repainted
    // for nothing.
    if (l->frameShape() != bord)
        l->setFrameShape(bord);
    const QColor fond = ecran::couleur(rv.couleur);
    if (l->palette().color(QPalette::Window) != fond) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, fond);
        l->setPalette(p);
    }
    if (l->font() != modele->font())
        l->setFont(modele->font());
}

struct Logeur::Taille {
    explicit Taille(const QFont &f) : police(f), mesure(f), largeurs(f) {}
    QFont police;
    QFontMetrics mesure;
    LargeursCar largeurs;
};

Logeur::Logeur(const QFont &police) : m_police(police), m_pixels(taille_pixels(police)) {}

Logeur::~Logeur() = default;

const Logeur::Taille &Logeur::taille(int pixels)
{
    // operator[] makes an empty slot on the first request for a size. Each size's font and
    // measures are built once, and the base size keeps the font exactly as given.
    std::unique_ptr<Taille> &t = m_tailles[pixels];
    if (!t) {
        QFont f = m_police;
        if (pixels != m_pixels)
            f.setPixelSize(pixels);
        t = std::make_unique<Taille>(f);
    }
    return *t;
}

void Logeur::loge(cliquable *l, const QString &texte)
{
    const QRect zone = l->contentsRect();
    const Taille *t = &taille(m_pixels);
    // The number of whole lines that fit. For example, height 30, leading 2 and spacing 16 give
    // (30+2)/16 = 2.
    int n = (zone.height() + t->mesure.leading()) / t->mesure.lineSpacing();
    // When no line fits, smaller sizes are tried down to k_plus_petite until one line's height
    // fits. If none fits, n stays 0 and the label shows no text.
    for (int pixels = m_pixels - 1; n == 0 && pixels >= k_plus_petite; --pixels) {
        t = &taille(pixels);
        n = t->mesure.height() <= zone.height() ? 1 : 0;
    }
    QStringList lignes = texte.split(u'\n').mid(0, n);
    for (QString &s : lignes)
        s = t->largeurs.coupe(s, zone.width() - l->indent());
    if (l->font() != t->police)
        l->setFont(t->police);
    // A label that holds one line shows it in its middle.
    l->setAlignment(n == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignTop);
    l->setText(lignes.join(u'\n'));
}

} // namespace labels_rv

BoitesRv::~BoitesRv()
{
    // The labels belong to their page, which may outlive the boxes.
    for (const QPointer<cliquable> &l : std::as_const(m_reserve))
        if (l)
            QObject::disconnect(l, &cliquable::clique, nullptr, nullptr);
}

qsizetype BoitesRv::prend_label(const QLabel *modele)
{
    // m_pris counts the slots taken in this drawing. A slot whose label still exists is reused;
    // the QPointer turns null once the page has deleted it.
    const qsizetype k = m_pris++;
    if (k < m_reserve.size() && m_reserve.at(k))
        return k;
    cliquable *l = labels_rv::vierge(modele);
    // The click reads the slot's current habit rather than an index captured when the label was
    // made. A slot that has been hidden has i = 0 and reports nothing.
    QObject::connect(l, &cliquable::clique, l, [this, k] {
        if (const int n = m_habits.value(k).i; n > 0 && m_clic)
            m_clic(n);
    });
    // k is either one past the end, so a slot is appended, or a slot whose label was deleted. In
    // that case the habit is reset, so the new label is dressed.
    if (k == m_reserve.size()) {
        m_reserve.append(l);
        m_habits.append(Habit());
    } else {
        m_reserve[k] = l;
        m_habits[k] = {};
    }
    return k;
}

bool BoitesRv::pose(const QLabel *modele, const QString &nom, const QList<RendezVous> &rv,
                    const QVector<Couloirs::Etendue> &etendues, const grille_rv::Grille &g, int gauche, int largeur)
{
    const qsizetype avant = m_pris;
    m_pris = 0;
    m_rv = rv;
    // Indexed by appointment number from 1 (c.index + 1); entry 0 stays null.
    m_labels = QVector<QPointer<cliquable>>(rv.size() + 1);
    const QVector<Peinte> avant_peintes = std::exchange(m_peintes, {});
    m_bord = modele->palette().color(QPalette::WindowText);
    // A new Logeur is made only when there is none or the font changed, so its cached sizes
    // survive redrawing.
    if (m_loge && (!m_logeur || m_logeur->police() != modele->font()))
        m_logeur = std::make_unique<labels_rv::Logeur>(modele->font());
    // Narrower than its indent and one character, a label would show nothing.
    const int montre = k_retrait + QFontMetrics(modele->font()).averageCharWidth();
    for (const grille_rv::Case &c : grille_rv::dispose(g, etendues, gauche, largeur)) {
        const RendezVous &r = rv.at(c.index);
        const int i = c.index + 1;
        const QRect place = ecran::geo(c.gauche, c.haut, c.largeur, c.bas - c.haut);
        if (place.width() < montre) {
            m_peintes.append({i, place, ecran::couleur(r.couleur), r.encadre(), c.gauche});
            continue;
        }
        const qsizetype k = prend_label(modele);
        cliquable *l = m_reserve.at(k);
        const Habit h{i, place, r.cle, r.texte, r.couleur, r.encadre(), c.debut_cache};
        // An unchanged habit leaves the label's geometry and text alone; it is only shown again.
        if (m_habits.at(k) != h) {
            m_habits[k] = h;
            labels_rv::habille(l, modele, nom.arg(i), r, h.cadre);
            l->setGeometry(place);
            const QString t = labels_rv::texte(r, c.debut_cache);
            if (m_loge) {
                m_logeur->loge(l, t);
            } else {
                l->setAlignment(modele->alignment());
                l->setText(t);
            }
        }
        l->show();
        m_labels[i] = l;
    }
    // The labels this drawing did not need.
    for (qsizetype k = m_pris; k < avant; ++k)
        cache(k);
    // True when the painted rectangles differ from the previous drawing's.
    return m_peintes != avant_peintes;
}

void BoitesRv::cache(qsizetype k)
{
    // Clearing the habit makes a later pose dress the label again and makes its click report
    // nothing.
    m_habits[k] = {};
    if (cliquable *l = m_reserve.at(k)) {
        l->hide();
        l->setObjectName(QString());
    }
}

void BoitesRv::retire()
{
    for (qsizetype k = 0; k < m_pris; ++k)
        cache(k);
    m_pris = 0;
    m_rv = {};
    // One null entry, for the unused index 0.
    m_labels = {nullptr};
    m_peintes = {};
}

void BoitesRv::peint(QPainter &p) const
{
    // As a label draws itself: its colour, and a single border inside its edges.
    p.save();
    p.setPen(m_bord);
    for (const Peinte &b : m_peintes) {
        p.fillRect(b.r, b.fond);
        if (b.cadre)
            p.drawRect(b.r.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

std::optional<int> BoitesRv::presse(ContexteLivre &ctx, QWidget *page, const QPoint &pos) const
{
    QVector<const Peinte *> sous;
    for (const Peinte &b : m_peintes)
        if (b.r.contains(pos))
            sous.append(&b);
    if (sous.isEmpty())
        return std::nullopt;
    // When every box under the point is in one lane, the last in the list wins, being painted last
    // and so on top.
    const int couloir = sous.first()->couloir;
    if (std::all_of(sous.cbegin(), sous.cend(), [couloir](const Peinte *b) { return b->couloir == couloir; }))
        return sous.last()->i;

    // Boxes of several lanes share the point: the salon picks one, listed as
    // the day runs. What the list needs is taken before it shows, as the page
    // may be drawn again while it waits.
    QVector<int> boites;
    for (const Peinte *b : std::as_const(sous))
        boites.append(b->i);
    std::stable_sort(boites.begin(), boites.end(),
                     [this](int a, int b) { return m_rv.at(a - 1).debut_centiemes < m_rv.at(b - 1).debut_centiemes; });
    QStringList lignes;
    for (int i : std::as_const(boites))
        lignes.append(choix::ligne(m_rv.at(i - 1)));
    const std::optional<int> k = fenetres::ouvre<choix_rv>(ctx, page, page->mapToGlobal(pos), lignes);
    // A cancelled or out-of-range choice gives 0, which differs from nullopt (no box under the
    // point).
    return k && *k >= 0 && *k < boites.size() ? boites.at(*k) : 0;
}
