/*
 * Places windows in twips, either relative to the screen or to a fixed zone, and lays an
 * eight-piece picture frame around a widget. pieces_cadre gives four corner squares of side t,
 * then four edge strips between them. pose creates the labels ccb(0) to ccb(7), or reuses them
 * when they already exist, so calling it again after a resize moves the same labels.
 */
#include "cadre.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "ecran.h"
#include "icc.h"

namespace {
QSize ecran_twips(const QWidget *w)
{
    const QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // When there is no screen, a 1024 by 768 screen is assumed.
    const QSize px = s ? s->geometry().size() : QSize(1024, 768);
    return QSize(ecran::twips(px.width()), ecran::twips(px.height()));
}

void place_twips(QWidget *w, int left, int top)
{
    w->move(ecran::px(left), ecran::px(top));
}

void pose(QWidget *w, int t, QPixmap (icc::*piece)(int) const)
{
    const auto pieces = pieces_cadre(ecran::twips(w->width()), ecran::twips(w->height()), t);
    for (int i = 0; i < 8; ++i) {
        const QString nom = QStringLiteral("ccb(%1)").arg(i);
        auto *l = w->findChild<QLabel *>(nom, Qt::FindDirectChildrenOnly);
        if (!l) {
            l = new QLabel(w);
            l->setObjectName(nom);
        }
        const QRect r = pieces[size_t(i)];
        l->setGeometry(ecran::geo(r.x(), r.y(), r.width(), r.height()));
        // Edge strips stretch their picture. Each corner keeps its picture's own size, as set just
        // below.
        l->setScaledContents(i >= 4);
        l->setPixmap((icc::lib().*piece)(i));
        if (i < 4 && !l->pixmap().isNull())
            l->resize(l->pixmap().deviceIndependentSize().toSize());
        l->show();
        // lower sends the pieces behind the widget's other children.
        l->lower();
    }
}
} // namespace

std::array<QRect, 8> pieces_cadre(int w, int h, int t)
{
    // For w 1000, h 600 and t 180, the corners are 180 by 180, the left edge is at (0, 180) and
    // 180 by 240, and the top edge is at (180, 0) and 640 by 180.
    return {QRect(0, 0, t, t),
            QRect(w - t, 0, t, t),
            QRect(w - t, h - t, t, t),
            QRect(0, h - t, t, t),
            QRect(0, t, t, h - 2 * t),
            QRect(t, 0, w - 2 * t, t),
            QRect(w - t, t, t, h - 2 * t),
            QRect(t, h - t, w - 2 * t, t)};
}

void centre_ecran(QWidget *w)
{
    const QSize e = ecran_twips(w);
    place_twips(w, (e.width() - ecran::twips(w->width())) / 2, (e.height() - ecran::twips(w->height())) / 2);
}

void plein_ecran(QWidget *w)
{
    w->resize(ecran::px(k_zone_largeur), ecran::px(k_zone_hauteur));
    // The zone is centred across the screen and pinned to its top.
    place_twips(w, (ecran_twips(w).width() - k_zone_largeur) / 2, 0);
    w->raise();
}

void centre_zone(QWidget *w)
{
    // Vertical centring is within the zone's height, not the screen's.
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
