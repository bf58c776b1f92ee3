/*
 * Shows the honeycomb palette in a label inside a frameless modal dialog. An event filter on that
 * label catches a press and samples the matching pixel of m_surface, which holds the same picture
 * on white. The colour is converted by ecran::valeur_couleur and the dialog closes with Accepted.
 * The reject and key overrides are empty, so a press on the palette is the only way to close.
 * ouvre runs the dialog modally and returns m_couleur.
 */
#include "shared/kit/ch_coul.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>

#include "shared/kit/cadre.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"

namespace {
void fond_blanc(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

namespace {
constexpr int k_bord = 3; // the fixed dialog border around the inner area, pixels
}

ch_coul::ch_coul(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ch_coul"));
    // The inner area is 3180 x 3540 twips; the border lies around it.
    auto *interieur = new QWidget(this);
    interieur->setGeometry(k_bord, k_bord, ecran::px(3180), ecran::px(3540));
    // The dialog is the inner area plus k_bord pixels on each side, so 6 pixels wider and taller
    // than that area.
    setFixedSize(interieur->width() + 2 * k_bord, interieur->height() + 2 * k_bord);

    m_palette = new QLabel(interieur);
    m_palette->setObjectName(QStringLiteral("Picture1"));
    m_palette->setGeometry(ecran::geo(60, 60, 3045, 2955));
    m_palette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fond_blanc(m_palette);
    m_palette->setPixmap(icc::lib().palette_hex());
    m_palette->installEventFilter(this);

    // The image is sized like the label and drawn from the same top-left corner, so a press
    // position in label coordinates addresses the same pixel here.
    m_surface = QImage(m_palette->size(), QImage::Format_RGB32);
    m_surface.fill(Qt::white);
    {
        QPainter peintre(&m_surface);
        peintre.drawImage(0, 0, icc::lib().image_palette_hex());
    }

    auto *consigne = new QLabel(QStringLiteral("Cliquez sur la couleur choisie"), interieur);
    consigne->setObjectName(QStringLiteral("Label1"));
    consigne->setGeometry(ecran::geo(60, 3090, 3075, 375));
    fond_blanc(consigne);
    // MS Sans Serif 12, narrowed a little if needed so that the line fits.
    QFont police = ecran::police(QStringLiteral("MS Sans Serif"), 12);
    police.setStyleHint(QFont::SansSerif);
    // Shrinks one pixel at a time, keeping 2 pixels of slack, and stops at 8 pixels even if the
    // line is still too wide.
    while (police.pixelSize() > 8 && QFontMetrics(police).horizontalAdvance(consigne->text()) > consigne->width() - 2)
        police.setPixelSize(police.pixelSize() - 1);
    consigne->setFont(police);

    centre_ecran(this);
}

ch_coul::Reponse ch_coul::ouvre(ContexteLivre &, QWidget *parent)
{
    ch_coul choix(parent);
    choix.setEnabled(true); // over a caller that disabled itself while it waits
    choix.exec();
    return choix.m_couleur;
}

bool ch_coul::eventFilter(QObject *objet, QEvent *e)
{
    if (objet == m_palette && e->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        // A press outside the image answers white.
        const QColor c = m_surface.valid(p) ? m_surface.pixelColor(p) : QColor(Qt::white);
        m_couleur = ecran::valeur_couleur(c);
        // done is called directly because reject is overridden to do nothing.
        QDialog::done(Accepted);
        // Returning true keeps the press from reaching the label.
        return true;
    }
    return QDialog::eventFilter(objet, e);
}

void ch_coul::paintEvent(QPaintEvent *)
{
    // The fixed dialog border around the inner area.
    QPainter peintre(this);
    const QBrush face = palette().brush(QPalette::Button);
    // Paints a raised panel over the whole dialog; the inner widget covers the middle, leaving
    // only the 3-pixel border visible.
    qDrawWinPanel(&peintre, rect(), palette(), false, &face);
}

// Left empty so that Escape and close requests do not close the dialog.
void ch_coul::reject() {}

void ch_coul::keyPressEvent(QKeyEvent *e)
{
    // Every key is swallowed here, so Enter cannot press a default button and Escape cannot reach
    // QDialog.
    e->accept();
}
