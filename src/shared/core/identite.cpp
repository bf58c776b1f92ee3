/*
 * Finds the file identity a device holds open and the one its path names now, each through the
 * platform's own call. Both public functions first let a device implementing IdentiteDevice answer
 * for itself, then fall back to a QFileDevice: the held identity comes from its open descriptor,
 * the named one from a fresh lookup of its file name. On Windows the descriptor becomes a system
 * handle whose file information gives volume serial and index; on POSIX fstat and stat give device
 * and inode. Any failure yields nothing.
 */
#include "shared/core/identite.h"

#include <QFileDevice>

#ifdef Q_OS_WIN
#include <QDir>
#include <io.h>
#include <windows.h>
#else
#include <QFile>
#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_WIN
std::optional<IdentiteFichier> de_poignee(HANDLE h)
{
    BY_HANDLE_FILE_INFORMATION i;
    if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h, &i))
        return std::nullopt;
    // The 64-bit index joins the two 32-bit halves: high 1 and low 5 give 0x100000005.
    return IdentiteFichier{i.dwVolumeSerialNumber, quint64(i.nFileIndexHigh) << 32 | i.nFileIndexLow};
}

std::optional<IdentiteFichier> de_descripteur(int fd)
{
    return de_poignee(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}

std::optional<IdentiteFichier> de_chemin(const QString &chemin)
{
    // Opened for no access at all, sharing everything: it disturbs no other
    // program, nor is disturbed by one.
    const QString natif = QDir::toNativeSeparators(chemin);
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(natif.utf16()), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<IdentiteFichier> id = de_poignee(h);
    // The handle is closed before returning, so the lookup leaves the path unheld once the
    // identity is copied out.
    CloseHandle(h);
    return id;
}
#else
IdentiteFichier de_stat(const struct stat &s)
{
    return IdentiteFichier{quint64(s.st_dev), quint64(s.st_ino)};
}

std::optional<IdentiteFichier> de_descripteur(int fd)
{
    struct stat s;
    if (fstat(fd, &s) != 0)
        return std::nullopt;
    return de_stat(s);
}

std::optional<IdentiteFichier> de_chemin(const QString &chemin)
{
    struct stat s;
    if (stat(QFile::encodeName(chemin).constData(), &s) != 0)
        return std::nullopt;
    return de_stat(s);
}
#endif

} // namespace

std::optional<IdentiteFichier> identite_tenue(const QIODevice &dev)
{
    if (const auto *i = dynamic_cast<const IdentiteDevice *>(&dev))
        return i->identite_tenue();
    const auto *f = qobject_cast<const QFileDevice *>(&dev);
    // A closed file, or one with no system descriptor (handle -1), has no held identity.
    if (!f || !f->isOpen() || f->handle() < 0)
        return std::nullopt;
    return de_descripteur(f->handle());
}

std::optional<IdentiteFichier> identite_nommee(const QIODevice &dev)
{
    if (const auto *i = dynamic_cast<const IdentiteDevice *>(&dev))
        return i->identite_nommee();
    const auto *f = qobject_cast<const QFileDevice *>(&dev);
    // The name is looked up afresh, so a file renamed over it gives another identity than the held
    // one.
    if (!f || f->fileName().isEmpty())
        return std::nullopt;
    return de_chemin(f->fileName());
}
