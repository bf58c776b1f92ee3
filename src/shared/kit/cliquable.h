#pragma once
// A picture or text that reacts to a click of the left button. It takes every
// press for itself, so that a press on it never reaches the control beneath.
#include <QLabel>
#include <QMouseEvent>

class cliquable : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clique();

protected:
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        e->accept();
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit clique();
    }
};

// A page corner of the diary: a picture at its top-left with a tool tip, turning
// the page when clicked.
inline cliquable *coin_page(QWidget *page, const char *nom, const QRect &r, const QPixmap &image, const QString &bulle)
{
    auto *c = new cliquable(page);
    c->setObjectName(QLatin1String(nom));
    c->setGeometry(r);
    c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c->setPixmap(image);
    c->setToolTip(bulle);
    c->setCursor(Qt::PointingHandCursor);
    return c;
}
