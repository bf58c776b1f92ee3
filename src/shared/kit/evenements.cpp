/*
 * Thin wrappers over Qt's application object: one pass of pending events, one program-wide
 * override cursor read and replaced, and a program end that closes the book's files before calling
 * a hook or leaving the process at once.
 */
#include "shared/kit/evenements.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "shared/core/contexte.h"

void laisse_evenements()
{
    QCoreApplication::processEvents();
}

Qt::CursorShape pointeur()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

void set_pointeur(Qt::CursorShape forme)
{
    // The override cursor is a stack. Emptying it first leaves exactly one entry, so pointeur
    // reads the last shape set.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    QGuiApplication::setOverrideCursor(QCursor(forme));
}

void fin_programme(ContexteLivre &ctx)
{
    // Files are closed before either branch, so a `sortie` hook also sees them closed.
    ctx.fichiers.ferme_tout();
    if (ctx.sortie) {
        ctx.sortie();
        return;
    }
    // std::_Exit runs no destructors and no atexit handlers, so open C streams are flushed by hand
    // first.
    std::fflush(nullptr);
    std::_Exit(0);
}
