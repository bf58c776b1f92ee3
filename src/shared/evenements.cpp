/*
 * Keeps the program-wide pointer shape and the hook that replaces the final exit, and ends the
 * program after closing every file.
 */
#include "evenements.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "fichiers.h"

namespace {
Qt::CursorShape g_pointeur = Qt::ArrowCursor;
std::function<void()> g_sortie;
} // namespace

void laisse_evenements()
{
    QCoreApplication::processEvents();
}

Qt::CursorShape pointeur()
{
    return g_pointeur;
}

void set_pointeur(Qt::CursorShape forme)
{
    g_pointeur = forme;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Qt stacks override cursors, so every earlier one is removed before the new one is set;
        // otherwise a later restore would bring back an old shape.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        QGuiApplication::setOverrideCursor(QCursor(forme));
    }
}

void set_sortie(std::function<void()> sortie)
{
    g_sortie = std::move(sortie);
}

void fin_programme()
{
    canaux::ferme_tout();
    if (g_sortie) {
        g_sortie();
        return;
    }
    // std::_Exit runs no destructors or exit handlers, so buffered output is flushed by hand
    // first.
    std::fflush(nullptr);
    std::_Exit(0);
}
