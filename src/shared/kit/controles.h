#pragma once
// Small controls of the windows: coloured roles, the label factory, drawn
// shapes (frames, rounded boxes) and thick lines, all placed in twips.
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <optional>

#include "shared/kit/ecran.h"

class QLineEdit;

namespace controles {

// Sets one colour role of a widget's palette to a stored colour.
void pose_fond(QWidget *w, QPalette::ColorRole role, qint32 couleur);
// An opaque background in a stored colour.
void fond_opaque(QWidget *w, qint32 couleur);
// A line one pixel thick (`r` in pixels): a frame filled with a stored colour.
QFrame *filet(QWidget *parent, const QString &nom, QRect r, qint32 couleur);

// A one-line box that shows its whole text: while the text is wider than the
// box, its font is made smaller, down to `minimum` pixels; else it keeps the
// font it had when this was set.
void texte_entier(QLineEdit *champ, int minimum);

// What etiquette() sets on a label it has made.
void pose_etiquette(QLabel *l, const QString &nom, QRect r, const QString &texte, const QFont &police, Qt::Alignment a,
                    std::optional<qint32> couleur, bool a_la_ligne);

// The label factory of the book: a plain-text label at a pixel rectangle, with
// its font, its alignment and, when given, its text colour (a stored colour) and
// word wrap. `Etiquette` is QLabel or a label of its own kind (cliquable).
template <class Etiquette = QLabel>
Etiquette *etiquette(QWidget *parent, const QString &nom, QRect r, const QString &texte, const QFont &police,
                     Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop, std::optional<qint32> couleur = std::nullopt,
                     bool a_la_ligne = false)
{
    auto *l = new Etiquette(parent);
    pose_etiquette(l, nom, r, texte, police, a, couleur, a_la_ligne);
    return l;
}
// The same placed in twips.
template <class Etiquette = QLabel>
Etiquette *etiquette(QWidget *parent, const QString &nom, int left, int top, int width, int height,
                     const QString &texte, const QFont &police, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop,
                     std::optional<qint32> couleur = std::nullopt, bool a_la_ligne = false)
{
    return etiquette<Etiquette>(parent, nom, ecran::geo(left, top, width, height), texte, police, a, couleur,
                                a_la_ligne);
}

} // namespace controles

// A drawn shape: a rectangle or rounded rectangle, its 1-pixel border solid or
// dotted, filled or not. Clicks pass through it to what lies beneath.
class forme : public QWidget
{
public:
    forme(QWidget *parent, const QString &nom, int left, int top, int width, int height, qint32 bord);
    void arrondi(bool a)
    {
        m_arrondi = a;
        update();
    }
    void pointille(bool p)
    {
        m_pointille = p;
        update();
    }
    void remplit(qint32 couleur)
    {
        m_fond = couleur;
        m_rempli = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    qint32 m_bord;
    qint32 m_fond = 0;
    bool m_rempli = false;
    bool m_arrondi = false;
    bool m_pointille = false;
};

// A straight line of a given width in pixels between two points (twips, in the
// parent), with round ends. Clicks pass through it.
class trait : public QWidget
{
public:
    trait(QWidget *parent, const QString &nom, int x1, int y1, int x2, int y2, int largeur, qint32 couleur);
    void pose_couleur(qint32 c)
    {
        m_couleur = c;
        update();
    }
    qint32 couleur() const { return m_couleur; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPointF m_a, m_b; // inside the widget, pixels
    int m_largeur;
    qint32 m_couleur;
};
