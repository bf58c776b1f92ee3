/*
 * Provides the helpers that set palette colours from stored colours via ecran::couleur, the body
 * of the label factory, and the font shrinking of one-line boxes. It also defines two
 * mouse-transparent painted widgets, forme and trait. These paint in paintEvent from fields whose
 * setters call update.
 */
#include "shared/kit/controles.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "shared/kit/ecran.h"

namespace controles {

void pose_fond(QWidget *w, QPalette::ColorRole role, qint32 couleur)
{
    QPalette p = w->palette();
    p.setColor(role, ecran::couleur(couleur));
    w->setPalette(p);
}

void fond_opaque(QWidget *w, qint32 couleur)
{
    // Without auto-fill, the Window colour would not be painted behind the widget.
    w->setAutoFillBackground(true);
    pose_fond(w, QPalette::Window, couleur);
}

QFrame *filet(QWidget *parent, const QString &nom, QRect r, qint32 couleur)
{
    auto *l = new QFrame(parent);
    l->setObjectName(nom);
    l->setGeometry(r);
    fond_opaque(l, couleur);
    return l;
}

void pose_etiquette(QLabel *l, const QString &nom, QRect r, const QString &texte, const QFont &police, Qt::Alignment a,
                    std::optional<qint32> couleur, bool a_la_ligne)
{
    l->setObjectName(nom);
    l->setGeometry(r);
    l->setTextFormat(Qt::PlainText);
    l->setText(texte);
    l->setFont(police);
    l->setAlignment(a);
    l->setWordWrap(a_la_ligne);
    // With no colour given, the label keeps its palette's text colour.
    if (couleur)
        pose_fond(l, QPalette::WindowText, *couleur);
}

void texte_entier(QLineEdit *champ, int minimum)
{
    const QFont police = champ->font();
    // The font is captured by value when this is set up, so each text change starts again from the
    // original size. The text can therefore grow back when it gets shorter.
    const auto ajuste = [champ, police, minimum](const QString &t) {
        // The room the text has: the box less its frame, its text margins and
        // the two pixels the box keeps on each side, and the caret.
        const int cadre =
            champ->hasFrame() ? champ->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, champ) : 0;
        const QMargins m = champ->textMargins();
        // Example: a 200-pixel box with a 2-pixel frame and no margins leaves 200-4-0-4-1 = 191
        // pixels.
        const int place = champ->width() - 2 * cadre - m.left() - m.right() - 2 * 2 - 1;
        QFont f = police;
        // Tries sizes from the original downward until the text fits. If the original is 12 and
        // the minimum 8, a text that never fits ends at 8. If the original is already at or below
        // the minimum, the font is left as it is.
        for (int taille = police.pixelSize(); taille > minimum; --taille) {
            f.setPixelSize(taille);
            if (QFontMetrics(f).horizontalAdvance(t) <= place)
                break;
            f.setPixelSize(taille - 1);
        }
        // The font is set only when it changed, so unchanged text does not reapply it.
        if (f != champ->font())
            champ->setFont(f);
    };
    QObject::connect(champ, &QLineEdit::textChanged, champ, ajuste);
    ajuste(champ->text());
}

} // namespace controles

forme::forme(QWidget *parent, const QString &nom, int left, int top, int width, int height, qint32 bord)
    : QWidget(parent), m_bord(bord)
{
    setObjectName(nom);
    setGeometry(ecran::geo(left, top, width, height));
    // Clicks pass through to the controls beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void forme::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_arrondi);
    p.setPen(QPen(ecran::couleur(m_bord), 1, m_pointille ? Qt::DotLine : Qt::SolidLine));
    p.setBrush(m_rempli ? QBrush(ecran::couleur(m_fond)) : Qt::NoBrush);
    // The half-pixel inset centres the 1-pixel pen on the outer pixels, so the border is not
    // clipped.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_arrondi) {
        // The radius is a sixth of the shorter side: a 60 x 30 shape gives 29/6, about 4.8 pixels.
        const qreal rayon = std::min(r.width(), r.height()) / 6;
        p.drawRoundedRect(r, rayon, rayon);
    } else {
        p.drawRect(r);
    }
}

trait::trait(QWidget *parent, const QString &nom, int x1, int y1, int x2, int y2, int largeur, qint32 couleur)
    : QWidget(parent), m_largeur(largeur), m_couleur(couleur)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a(ecran::px(x1), ecran::px(y1));
    const QPoint b(ecran::px(x2), ecran::px(y2));
    const int marge = largeur + 1; // room for the round ends and their antialiasing
    // Example with largeur 3 and points (10,20) and (40,5): the box becomes (6,1)-(44,24). The
    // points are stored relative to it as (4,19) and (34,4).
    const QRect boite = QRect(a, b).normalized().adjusted(-marge, -marge, marge, marge);
    setGeometry(boite);
    m_a = QPointF(a - boite.topLeft());
    m_b = QPointF(b - boite.topLeft());
}

void trait::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Round caps extend past each end by half the width, which the margin set in the constructor
    // leaves room for.
    p.setPen(QPen(ecran::couleur(m_couleur), m_largeur, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m_a, m_b);
}
