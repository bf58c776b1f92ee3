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
