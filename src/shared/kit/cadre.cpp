/*
 * Places windows in twips relative to the screen they stand on, and lays frames as eight QLabel
 * children named ccb(0..7). The frame geometry comes from pieces_cadre in twips and is converted
 * to pixels by ecran::geo. Calling pose again finds and reuses the labels by name, so a frame can
 * be laid again after a resize without adding children.
 */
#include "shared/kit/cadre.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"

namespace {
// The screen the window stands on, in pixels (its origin is not 0,0 on a second screen).
QRect ecran_px(const QWidget *w)
{
    const QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a 1024 x 768 screen at the origin is assumed.
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QSize ecran_twips(const QWidget *w)
{
    const QSize px = ecran_px(w).size();
    return QSize(ecran::twips(px.width()), ecran::twips(px.height()));
}

// Left and Top in twips from the screen's own top-left corner.
void place_twips(QWidget *w, int left, int top)
{
    const QPoint origine = ecran_px(w).topLeft();
    w->move(origine.x() + ecran::px(left), origine.y() + ecran::px(top));
}

void pose(QWidget *w, int t, QPixmap (icc::*piece)(int) const)
{
    const auto pieces = pieces_cadre(ecran::twips(w->width()), ecran::twips(w->height()), t);
    for (int i = 0; i < 8; ++i) {
        const QString nom = QStringLiteral("ccb(%1)").arg(i);
        // Only direct children are searched, so a same-named label deeper in the window is never
        // moved.
        auto *l = w->findChild<QLabel *>(nom, Qt::FindDirectChildrenOnly);
        if (!l) {
            l = new QLabel(w);
            l->setObjectName(nom);
        }
        const QRect r = pieces[size_t(i)];
        l->setGeometry(ecran::geo(r.x(), r.y(), r.width(), r.height()));
        // Edges 4-7 stretch their picture over the whole rectangle. Corners keep the picture's own
        // size through the resize below; with a null picture a corner keeps its rectangle from
        // pieces_cadre.
        l->setScaledContents(i >= 4);
        l->setPixmap((icc::lib().*piece)(i));
        if (i < 4 && !l->pixmap().isNull())
            l->resize(l->pixmap().deviceIndependentSize().toSize());
        l->show();
        // Lowering each piece after showing it puts the frame beneath the other controls.
        l->lower();
    }
}
} // namespace

// Example with w=1000, h=600, t=180: the corners are at (0,0), (820,0), (820,420) and (0,420). The
// left edge is (0,180,180,240) and the top edge is (180,0,640,180), since 1000-360=640 and
// 600-360=240.
std::array<QRect, 8> pieces_cadre(int w, int h, int t)
{
    // A window smaller than two thicknesses gets empty edges, never negative sizes.
    const int bord_l = std::max(0, w - 2 * t);
    const int bord_h = std::max(0, h - 2 * t);
    return {QRect(0, 0, t, t),      QRect(w - t, 0, t, t),  QRect(w - t, h - t, t, t),  QRect(0, h - t, t, t),
            QRect(0, t, t, bord_h), QRect(t, 0, bord_l, t), QRect(w - t, t, t, bord_h), QRect(t, h - t, bord_l, t)};
}

void centre_ecran(QWidget *w)
{
    const QSize e = ecran_twips(w);
    place_twips(w, (e.width() - ecran::twips(w->width())) / 2, (e.height() - ecran::twips(w->height())) / 2);
}

void centre_haut(QWidget *w)
{
    place_twips(w, (ecran_twips(w).width() - ecran::twips(w->width())) / 2, 0);
}

void plein_ecran(QWidget *w)
{
    // The resize must come first because centre_haut reads the window's width.
    w->resize(ecran::px(k_zone_largeur), ecran::px(k_zone_hauteur));
    centre_haut(w);
    w->raise();
    w->activateWindow();
}

void centre_zone(QWidget *w)
{
    place_twips(w, (ecran_twips(w).width() - ecran::twips(w->width())) / 2,
                (k_zone_hauteur - ecran::twips(w->height())) / 2);
}

void pose_cadre(QWidget *w)
{
    pose(w, 180, &icc::ccbm);
}

void pose_cadre_large(QWidget *w)
{
    pose(w, 480, &icc::ccb);
}
