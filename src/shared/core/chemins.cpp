/*
 * Builds the paths the book opens: staff file names, a name found in any letter case, and the SMS
 * folder.
 */
#include "shared/core/chemins.h"

#include <QDir>

QString nom_fichier_collab(const QString &prefixe, int num)
{
    // Prefix "qo_r" and 7 give "qo_r0007.wdo"; longer numbers are not cut.
    return prefixe + QString::number(num).rightJustified(4, u'0') + QStringLiteral(".wdo");
}

QString chemin_existant(const QString &dossier, const QString &nom)
{
    QDir d(dossier);
    if (d.exists(nom))
        return d.filePath(nom);
    const QStringList noms = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : noms) {
        if (n.compare(nom, Qt::CaseInsensitive) == 0)
            return d.filePath(n);
    }
    // No match in any case: the name as given, so a file created there keeps that case.
    return d.filePath(nom);
}

QString dossier_sms()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\trelvo\\");
#else
    const QString env = qEnvironmentVariable("TRELVO_DIR");
    const QString d = env.isEmpty() ? QDir::homePath() + QStringLiteral("/trelvo") : env;
    return d.endsWith(u'/') ? d : d + u'/';
#endif
}
