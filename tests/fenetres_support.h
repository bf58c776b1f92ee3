#pragma once
// Fixtures of the window tests: the book's message box answered without showing
// it, with every message it was given kept for the test to read.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QStringList>
#include <QTableView>
#include <memory>

#include "shared/core/contexte.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

// The messages the book's message box was asked to show, in order, and the
// button it answers (6 Valider, 7 Annuler).
struct Messages {
    QStringList textes;
    int bouton = mini_97::reponse_valider;
    QString saisie; // the text answered in the input layout
    int limite = 0; // what the input layout's field took, last time
};

// From now on, the message box of `ctx` shows nothing and answers as `m` says.
inline std::shared_ptr<Messages> capture_messages(ContexteLivre &ctx)
{
    auto m = std::make_shared<Messages>();
    fenetres::remplace<mini_97>(ctx, [m](ContexteLivre &, QWidget *, int, const QString &texte, int limite) {
        m->textes << texte;
        m->limite = limite;
        return mini_97::Reponse{m->bouton, m->saisie};
    });
    return m;
}

// The centre of the cell of `jour` in the month a calendar shows (not among the
// last days of the month before), in its table's viewport.
inline QPoint cellule_calendrier(QCalendarWidget *calendrier, int jour)
{
    auto *vue = calendrier->findChild<QTableView *>();
    const QAbstractItemModel *m = vue->model();
    bool mois = false; // the shown month starts at its 1, after the last days of the month before
    for (int r = 1; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const int n = m->index(r, c).data().toInt();
            mois = mois || n == 1;
            if (mois && n == jour)
                return vue->visualRect(m->index(r, c)).center();
        }
    return {};
}

// A double click as the widget receives it: press, release, double click, release.
inline void double_clic(QWidget *w, QPoint p)
{
    const QPointF g = w->mapToGlobal(QPointF(p));
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons boutons = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, QPointF(p), g, Qt::LeftButton, boutons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}
