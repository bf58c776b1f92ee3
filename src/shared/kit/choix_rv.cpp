#include "shared/kit/choix_rv.h"

#include <QAction>

#include "shared/kit/ecran.h"

namespace {
// The widest a line is shown, in pixels; the rest is cut with an ellipsis.
constexpr int k_largeur = 420;

// A line as a menu shows it as typed: "&" would mark a shortcut, a tab would
// start a shortcut's column.
QString tel_quel(QString s)
{
    s.replace(u'&', QStringLiteral("&&"));
    s.replace(u'\t', u' ');
    return s;
}
} // namespace

choix_rv::choix_rv(QWidget *parent, const QStringList &lignes) : QMenu(parent)
{
    setObjectName(QStringLiteral("choix_rv"));
    setFont(ecran::police(QStringLiteral("Arial"), 9));
    addSection(QStringLiteral("Rendez-vous à cet endroit"));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QAction *a = addAction(tel_quel(fontMetrics().elidedText(lignes.at(i), Qt::ElideRight, k_largeur)));
        a->setData(int(i));
    }
}

choix_rv::Reponse choix_rv::ouvre(ContexteLivre &, QWidget *parent, const QPoint &ou, const QStringList &lignes)
{
    choix_rv m(parent, lignes);
    if (const QAction *a = m.exec(ou); a && a->data().isValid())
        return a->data().toInt();
    return std::nullopt;
}
