#pragma once
// The colour chooser: the honeycomb palette; a press on it with any button answers
// the colour of the point under the mouse (red in the low byte) and closes the
// window. There is no other way out.
#include <QDialog>
#include <QImage>
#include <functional>

class ContexteLivre;

class QLabel;

class ch_coul : public QDialog
{
    Q_OBJECT
public:
    explicit ch_coul(QWidget *parent = nullptr);

    using Reponse = qint32;
    using Ouvreur = std::function<Reponse(ContexteLivre &, QWidget *)>;
    static Reponse ouvre(ContexteLivre &ctx, QWidget *parent);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objet, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QLabel *m_palette;
    QImage m_surface;            // what Picture1 shows, at 1x: the palette over its white ground
    qint32 m_couleur = 0xFFFFFF; // the colour answered, white until a press
};
