#pragma once
// Small fixtures shared by the tests: a temporary working folder, raw file
// access, and files that fail on demand.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "shared/core/fichier_enreg.h"

// A fresh, empty working folder that becomes the current directory while alive.
class DossierTravail
{
public:
    DossierTravail() : m_ancien(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
        qputenv("TRELVO_DIR", m_dir.filePath(QStringLiteral("trelvo")).toLocal8Bit());
    }
    ~DossierTravail() { QDir::setCurrent(m_ancien); }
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
    // Another program replaces the file as backup tools and synced folders do:
    // a new file holding `octets`, renamed over its name.
    void remplace(const QString &nom, const QByteArray &octets) const
    {
        QSaveFile f(chemin(nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(octets), octets.size());
        QVERIFY(f.commit());
    }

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

// What the files made by fabrique_defaillante do wrong. Files whose name holds
// `motif` (all files when it is empty) fail; the write counter counts only them.
struct Pannes {
    QString motif;
    bool lecture_seule = false;      // opening for writing is refused ("Permission denied")
    bool illisible = false;          // opening fails altogether ("Input/output error")
    bool lecture_en_panne = false;   // opening works, every read fails
    int lecture_en_echec = 0;        // the Nth read fails (1 = the first), 0 = none
    int lectures = 0;                // reads seen so far
    int ecriture_en_echec = 0;       // the Nth write fails (1 = the first), 0 = none
    bool ecriture_partielle = false; // the failing write puts half its bytes first
    int ecritures = 0;               // writes seen so far
    int ouvertures = 0;              // openings seen so far
};

// A file that fails as its Pannes say, the way a full disk or a read-only folder
// would, whoever runs the test (root included).
class FichierDefaillant : public QFile
{
public:
    FichierDefaillant(const QString &chemin, std::shared_ptr<Pannes> p) : QFile(chemin), m_p(std::move(p)) {}

    bool open(OpenMode mode) override
    {
        ++m_p->ouvertures;
        if (m_p->illisible) {
            setErrorString(QStringLiteral("Input/output error"));
            return false;
        }
        if (m_p->lecture_seule && (mode & QIODevice::WriteOnly)) {
            setErrorString(QStringLiteral("Permission denied"));
            return false;
        }
        return QFile::open(mode);
    }

protected:
    qint64 readData(char *data, qint64 len) override
    {
        if (m_p->lecture_en_panne || ++m_p->lectures == m_p->lecture_en_echec) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        return QFile::readData(data, len);
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        if (m_p->ecriture_en_echec > 0 && ++m_p->ecritures == m_p->ecriture_en_echec) {
            if (m_p->ecriture_partielle && len > 1)
                QFile::writeData(data, len / 2);
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        return QFile::writeData(data, len);
    }

private:
    std::shared_ptr<Pannes> m_p;
};

inline Fabrique fabrique_defaillante(std::shared_ptr<Pannes> p)
{
    return [p](const QString &chemin) -> std::unique_ptr<QIODevice> {
        if (p->motif.isEmpty() || chemin.contains(p->motif, Qt::CaseInsensitive))
            return std::make_unique<FichierDefaillant>(chemin, p);
        return fichier_simple(chemin);
    };
}
