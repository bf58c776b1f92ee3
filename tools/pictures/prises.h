#pragma once
// The pictures the tool takes: each one a window of the book opened on the demo
// salon, as the README shows it.
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

struct Prise {
    QString nom;                   // the PNG's name, without ".png"
    std::function<QImage()> prend; // a null image when the window could not be shown
};

// The README's pictures (docs/*.png).
QList<Prise> prises_readme();
// The common dialogs and the client windows' messages, for a look at them.
QList<Prise> prises_dialogues();

// The messages the book's message box was given while the pictures were taken
// (a demo salon that raises one is broken).
const QStringList &messages_du_livre();
