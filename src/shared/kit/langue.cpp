/*
 * Installs Qt's French translation for the whole program from the first listed folder where it
 * loads; Qt's own folder comes before the one beside the program.
 */
#include "shared/kit/langue.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace langue {

QStringList dossiers_qt()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

QTranslator *traduit_qt(QCoreApplication &app, const QStringList &dossiers)
{
    const QLocale francais(QLocale::French, QLocale::France);
    for (const QString &dossier : dossiers) {
        auto *t = new QTranslator(&app);
        if (t->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"), dossier) && app.installTranslator(t))
            return t;
        // Each translator that fails to load or install is freed before the next folder is tried,
        // so app keeps at most one.
        delete t;
    }
    return nullptr;
}

} // namespace langue
