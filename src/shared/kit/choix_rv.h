#pragma once
// The chooser of a crowded place: where appointment boxes lie side by side
// closer than a pixel column, a press lists the appointments under the pointer,
// one line each, and the salon picks the one the press meant.
#include <QMenu>
#include <QStringList>
#include <functional>
#include <optional>

class ContexteLivre;

class choix_rv : public QMenu
{
    Q_OBJECT
public:
    // Shows `lignes` at `ou` (a global position) and waits: the index of the
    // line picked, none when the salon leaves the list (Escape, a click
    // elsewhere).
    using Reponse = std::optional<int>;
    using Ouvreur = std::function<Reponse(ContexteLivre &, QWidget *, const QPoint &, const QStringList &)>;
    static Reponse ouvre(ContexteLivre &ctx, QWidget *parent, const QPoint &ou, const QStringList &lignes);

    choix_rv(QWidget *parent, const QStringList &lignes);
};
