#pragma once
// Qt's own texts in French whatever the system's language: the context menu of
// a text box, the buttons of the standard dialogs, the reasons Qt gives when a
// file operation fails.
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace langue {

// Where Qt's French translation (qtbase_fr.qm) is looked for, in this order:
// Qt's translations folder, then translations/ beside the program (where a
// Windows deployment puts it).
QStringList dossiers_qt();

// Installs the first qtbase_fr.qm found in `dossiers` for the whole program and
// answers it (owned by `app`). Without one, Qt keeps its English texts: null,
// and nothing is said.
QTranslator *traduit_qt(QCoreApplication &app, const QStringList &dossiers = dossiers_qt());

} // namespace langue
