/*
 * Keeps a picture that persists between repaints: a board draws into it, every repaint copies it
 * onto the widget, and couleur_en reads colours back from it. The picture has no size until efface
 * is called, so efface must run before anything is drawn or read. Pointer moves and presses are
 * reported in twips, at 15 twips per logical pixel. forme_arrondie widgets laid over the surface
 * let the mouse through, so the surface shows their tool tips itself.
 */
#include "book/surface_planning.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "shared/kit/ecran.h"

surface_planning::surface_planning(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    // paintEvent fills the whole rectangle itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void surface_planning::efface()
{
    const qreal dpr = devicePixelRatioF();
    // The picture is sized in device pixels and tagged with the ratio, so it draws sharp on
    // high-density screens yet covers the widget's logical size.
    m_image = QImage(size() * dpr, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(dpr);
    m_image.fill(Qt::white);
    update();
}

QColor surface_planning::couleur_en(int x, int y) const
{
    const qreal dpr = m_image.devicePixelRatio();
    // Twips go to logical pixels, then to device pixels: x = 300 at ratio 2 gives 300 / 15 * 2 =
    // pixel 40.
    const QPoint p(int(x / 15.0 * dpr), int(y / 15.0 * dpr));
    // A point outside the picture, or a null picture, reads as white, the same as a cleared
    // picture.
    return m_image.valid(p) ? QColor(m_image.pixel(p)) : QColor(Qt::white);
}

bool surface_planning::event(QEvent *e)
{
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    const auto *h = static_cast<QHelpEvent *>(e);
    const QList<QWidget *> formes = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (auto it = formes.rbegin(); it != formes.rend(); ++it) { // the front one first
        const QWidget *f = *it;
        // The shapes receive no mouse events, so the surface finds the shape under the pointer and
        // shows that shape's tool tip.
        if (f->isVisible() && !f->toolTip().isEmpty() && f->geometry().contains(h->pos())) {
            // Passing the shape's geometry hides the tip once the pointer leaves that shape.
            QToolTip::showText(h->globalPos(), f->toolTip(), this, f->geometry());
            return true;
        }
    }
    // With no shape under the pointer, any tip is hidden and true is returned, so the surface
    // shows no tool tip of its own.
    QToolTip::hideText();
    e->ignore();
    return true;
}

void surface_planning::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!m_image.isNull())
        p.drawImage(0, 0, m_image);
}

void surface_planning::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    emit survol(ecran::twips(pos.x()), ecran::twips(pos.y()));
}

void surface_planning::mousePressEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    emit presse(ecran::twips(pos.x()), ecran::twips(pos.y()));
}

forme_arrondie::forme_arrondie(QWidget *parent, const QColor &bord, int epaisseur, const QColor &fond)
    : QWidget(parent), m_bord(bord), m_epaisseur(epaisseur), m_fond(fond)
{
    // Presses and moves go through to the surface beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void forme_arrondie::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_bord, m_epaisseur));
    p.setBrush(m_fond.isValid() ? QBrush(m_fond) : QBrush(Qt::NoBrush));
    const qreal m = m_epaisseur / 2.0;
    // The rectangle is inset by half the pen width, so the whole stroke stays inside the widget: a
    // pen of 4 insets each side by 2.
    const QRectF r = QRectF(rect()).adjusted(m, m, -m, -m);
    // The corner radius is a quarter of the smaller side: a 100 by 40 widget with a pen of 2 gives
    // a 98 by 38 rectangle and a radius of 9.5.
    const qreal rayon = std::min(r.width(), r.height()) / 4;
    p.drawRoundedRect(r, rayon, rayon);
}
