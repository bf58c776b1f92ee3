#include "book/core/ligne_choix.h"

#include <QStringList>

#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"

namespace choix {

QString ligne(const RendezVous &rv)
{
    // Line breaks as the salon's and the host's texts hold them: CR LF, or a
    // bare CR or line feed; an empty line adds nothing.
    QString t = rv.texte;
    t.replace(u'\r', u'\n');
    QStringList lignes;
    for (const QString &l : t.split(u'\n'))
        if (const QString s = texte::trim_blancs(l); !s.isEmpty())
            lignes.append(s);
    return rv.debut + QStringLiteral(" à ") + rv.fin + QStringLiteral("  ") + lignes.join(QStringLiteral(". "));
}

} // namespace choix
