#pragma once
// The appointment labels that the diary's day and week pages share: the hidden
// template of a label array, the labels made from it, and the boxes of one hour
// grid of a page.
#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QVector>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "book/core/grille_rv.h"
#include "shared/core/rendez_vous.h"
#include "shared/kit/cliquable.h"

class ContexteLivre;
class QPainter;
class QWidget;

// An appointment label. Lines that do not wrap are drawn from their layout,
// kept from one paint to the next until the text or the font changes: a page
// shown again with the same appointments lays no text out again.
class etiquette_rv : public cliquable
{
public:
    using cliquable::cliquable;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_texte; // what the lines were laid out from, in which font
    QFont m_police;
    QVector<QStaticText> m_lignes;
    int m_interligne = 0;
    int m_hauteur = 0; // of the lines one under the other
};

namespace labels_rv {

// Element 0 of a label array: hidden, 615 x 285 twips at the page's top-left,
// background 0xC0C0FF, window-text colour, "MS Sans Serif" 8.25 pt, left-aligned.
QLabel *modele(QWidget *page, const QString &nom, bool retour_ligne);

// A label with the template's looks, on the template's page, hidden and
// without a name: the shape of every appointment label.
cliquable *vierge(const QLabel *modele);
// Makes `l` the label of the appointment `rv`, named `nom`: opaque in the
// appointment's colour, in the template's font, a single border when `cadre`.
// Its text, its alignment and its geometry are left to the caller.
void habille(cliquable *l, const QLabel *modele, const QString &nom, const RendezVous &rv, bool cadre);
// The text of `rv` as its label shows it: trimmed, with its line breaks, after
// its start time when `avec_debut`.
QString texte(const RendezVous &rv, bool avec_debut);

// Fits texts of lines that do not wrap inside placed labels made in one font:
// the whole lines a label's height holds, each cut at its right edge with "…";
// in a label lower than one line, the first line alone, in the largest smaller
// font whose line it holds, and nothing when even the smallest is too high.
// Each size of the font is measured once, for every label.
class Logeur
{
public:
    explicit Logeur(const QFont &police);
    ~Logeur();
    void loge(cliquable *l, const QString &texte);
    const QFont &police() const { return m_police; }

private:
    struct Taille;
    const Taille &taille(int pixels);

    QFont m_police;
    int m_pixels;                                     // its size
    std::map<int, std::unique_ptr<Taille>> m_tailles; // by pixel size
};

} // namespace labels_rv

// The appointment boxes of one hour grid of a page: cut to the grid, held at its
// edges, side by side where they overlap. A box wide enough to show a character
// is a label; a narrower one, as a crowded day gives hundreds of, is drawn by
// the page (`peint`, in its paint event) and found under the pointer by
// `presse`, so that the page stays quick to build, paint and leave. The labels are kept
// from one drawing to the next and given to the boxes of the next, so that
// turning the pages makes and deletes none.
class BoitesRv
{
public:
    BoitesRv() = default;
    ~BoitesRv();
    BoitesRv(const BoitesRv &) = delete;
    BoitesRv &operator=(const BoitesRv &) = delete;

    // What a click on the label of box i (from 1) does.
    void sur_clic(std::function<void(int)> f) { m_clic = std::move(f); }
    // Labels whose text does not wrap keep it within their edges (labels_rv::Logeur).
    void loge_textes(bool l) { m_loge = l; }

    // Box i (from 1, its label named `nom` with %1 for i) belongs to rv[i - 1],
    // given each appointment's extent on the page; the boxes of a drawing before
    // go first. True when the boxes the page draws changed: the page is to be
    // painted again (a label repaints itself).
    bool pose(const QLabel *modele, const QString &nom, const QList<RendezVous> &rv,
              const QVector<Couloirs::Etendue> &etendues, const grille_rv::Grille &g, int gauche, int largeur);
    // Removes every box; the labels are hidden and kept for the next drawing.
    void retire();

    // The label of box i, null when the grid shows no box of rv[i - 1] or draws
    // it on the page.
    cliquable *label(int i) const { return i > 0 && i < m_labels.size() ? m_labels.at(i).data() : nullptr; }
    // The number of appointments given to the last drawing.
    int nb_boites() const { return int(m_rv.size()); }

    // A box drawn by the page: box i (from 1), its place in pixels, its colour,
    // its border, and where its lane begins in twips (boxes of two lanes may
    // share a pixel column).
    struct Peinte {
        int i = 0;
        QRect r;
        QColor fond;
        bool cadre = false;
        int couloir = 0;
        bool operator==(const Peinte &) const = default;
    };
    const QVector<Peinte> &peintes() const { return m_peintes; }
    void peint(QPainter &p) const;
    // The boxes drawn by the page under a point (pixels), in drawing order.
    QVector<int> sous(const QPoint &pos) const;
    // What a press at `pos` on the page meets among the boxes it draws: none
    // (nullopt), or the box it opens: the one drawn last there or, where boxes
    // of several lanes share the point, the one the salon picks in the chooser
    // that the press shows (0 when it picks none).
    std::optional<int> presse(ContexteLivre &ctx, QWidget *page, const QPoint &pos) const;

private:
    // What a label of the reserve shows: box i (0: none, the label hidden) of
    // the appointment as read, where. A label given the same again is left as
    // it stands.
    struct Habit {
        int i = 0;
        QRect place;
        QString cle;
        QString texte;
        qint32 couleur = 0;
        bool cadre = false;
        bool debut_cache = false;
        bool operator==(const Habit &) const = default;
    };
    // The next label of the reserve, made when the reserve has no more.
    qsizetype prend_label(const QLabel *modele);
    // Hides label k of the reserve, which shows nothing until given a box.
    void cache(qsizetype k);

    std::function<void(int)> m_clic;
    bool m_loge = false;
    std::unique_ptr<labels_rv::Logeur> m_logeur;
    QList<RendezVous> m_rv;
    QVector<QPointer<cliquable>> m_labels{nullptr}; // box i's label, index 0 unused
    // Every label made so far, and what each shows.
    QVector<QPointer<cliquable>> m_reserve;
    QVector<Habit> m_habits;
    qsizetype m_pris = 0; // labels of the reserve given to the current drawing
    QVector<Peinte> m_peintes;
    QColor m_bord; // the template's text colour, that of a label's border
};
