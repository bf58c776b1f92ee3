#pragma once
// The staff day board's drawing surface and the rounded shapes drawn over it.
#include <QColor>
#include <QImage>
#include <QWidget>

// A drawing surface whose drawing persists: the board draws into its picture,
// which every repaint shows. Positions are reported in twips. The shapes laid
// over it let the mouse through to it but keep their tool tips.
class surface_planning : public QWidget
{
    Q_OBJECT
public:
    explicit surface_planning(QWidget *parent);
    QImage &image() { return m_image; }
    // Empties the picture (white) at the surface's size.
    void efface();
    // The colour of the drawing at a point in twips.
    QColor couleur_en(int x, int y) const;

signals:
    void survol(int x, int y);
    void presse(int x, int y);
    void quitte(); // the pointer has left the surface

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *) override { emit quitte(); }

private:
    QImage m_image;
};

// A rounded rectangle (the name frames and the bar under the weekday).
class forme_arrondie : public QWidget
{
public:
    forme_arrondie(QWidget *parent, const QColor &bord, int epaisseur, const QColor &fond = QColor());

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_bord;
    int m_epaisseur;
    QColor m_fond;
};
