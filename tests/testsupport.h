#pragma once
// Small fixtures shared by the tests: a temporary working folder and raw file access.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "shared/fichiers.h"

// A fresh, empty working folder that becomes the current directory while alive.
class DossierTravail
{
public:
    DossierTravail() : m_ancien(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
        qputenv("TRELVO_DIR", m_dir.filePath(QStringLiteral("trelvo")).toLocal8Bit());
    }
    ~DossierTravail()
    {
        canaux::ferme_tout();
        QDir::setCurrent(m_ancien);
    }
    QString chemin(const QString &nom) const { return m_dir.filePath(nom); }
    QByteArray lit(const QString &nom) const
    {
        QFile f(chemin(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void ecrit(const QString &nom, const QByteArray &octets) const
    {
        QFile f(chemin(nom));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(octets);
    }
    bool existe(const QString &nom) const { return QFile::exists(chemin(nom)); }

private:
    QString m_ancien;
    QTemporaryDir m_dir;
};

// Little-endian 4-byte integer at `offset`.
inline qint32 entier_le(const QByteArray &b, int offset)
{
    return qint32(quint32(uchar(b[offset])) | quint32(uchar(b[offset + 1])) << 8 | quint32(uchar(b[offset + 2])) << 16
                  | quint32(uchar(b[offset + 3])) << 24);
}
