/*
 * Sets up the demo salon in a fresh temporary folder: it makes that folder current, points
 * TRELVO_DIR at its trelvo subfolder, then writes the salon; the destructor restores the earlier
 * working folder.
 */
#include "salon_demo.h"

#include <QDir>

#include "demo/salon.h"

// m_ancien is declared first, so it captures the working folder before anything changes it.
SalonDemo::SalonDemo() : m_ancien(QDir::currentPath())
{
    if (!m_dossier.isValid()) {
        m_erreur = QStringLiteral("dossier temporaire : ") + m_dossier.errorString();
        return;
    }
    if (!QDir::setCurrent(m_dossier.path())) {
        m_erreur = QStringLiteral("dossier ") + m_dossier.path();
        return;
    }
    const QString sms = m_dossier.filePath(QStringLiteral("trelvo"));
    qputenv("TRELVO_DIR", sms.toLocal8Bit());
    if (!QDir().mkpath(sms)) {
        m_erreur = QStringLiteral("dossier ") + sms;
        return;
    }
    // Each earlier step returns on failure, so m_erreur names only the first failure.
    m_erreur = salon_demo::ecrit(jour(), true);
}

SalonDemo::~SalonDemo()
{
    QDir::setCurrent(m_ancien);
}
