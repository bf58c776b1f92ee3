/*
 * Times pieces of work and child processes, and reads the memory figures of the running process.
 * medianes runs a list of Travail functions in interleaved rounds and reduces each piece's timings
 * with mediane. lit_fichiers and hors_cache work on the salon's files directly through system
 * calls. lance runs a program through QProcess and picks out the "VmHWM:" line that a child prints
 * from vmhwm. statut_ko and remet_pic rely on the Linux /proc/self files.
 */
#include "mesure.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace mesure {

// Takes the list by value, so the sort leaves the caller's list alone. With an even count it
// averages the two middle values: {4, 1, 3, 2} sorts to {1, 2, 3, 4}, m = 2, and the result is (2
// + 3) / 2 = 2.5. An empty list gives 0, as medianes gives when fois is 0.
double mediane(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype m = v.size() / 2;
    return v.size() % 2 ? v.at(m) : (v.at(m - 1) + v.at(m)) / 2;
}

QList<double> medianes(const QList<Travail> &travaux, int fois, QString &erreur)
{
    QList<QList<double>> temps(travaux.size());
    // Round -1 is the untimed warm-up. With fois = 3, each piece runs 4 times and 3 timings are
    // kept.
    for (int tour = -1; tour < fois; ++tour) {
        for (qsizetype i = 0; i < travaux.size(); ++i) {
            QElapsedTimer t;
            t.start();
            const qint64 n = travaux.at(i)();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            // A negative count from any piece ends the whole run at once and drops the timings
            // already taken. A message the piece itself put in erreur is kept.
            if (n < 0) {
                if (erreur.isEmpty())
                    erreur = QStringLiteral("a timed piece of work failed");
                return {};
            }
            if (tour >= 0) // the first round warms the cache and is not counted
                temps[i].append(ms);
        }
    }
    QList<double> r;
    for (const QList<double> &v : temps)
        r.append(mediane(v));
    return r;
}

qint64 lit_fichiers(const QStringList &chemins)
{
    // Allocated once and shared by every call. The bytes are thrown away and only their count is
    // returned.
    static std::vector<char> tampon(size_t(1) << 20);
    qint64 total = 0;
    for (const QString &c : chemins) {
        const int fd = ::open(QFile::encodeName(c).constData(), O_RDONLY);
        if (fd < 0)
            return -1;
        ssize_t n;
        // A read of 0 ends the file and EINTR retries. Any other error leaves the loop with n < 0,
        // so the file is closed before -1 is returned.
        while ((n = ::read(fd, tampon.data(), tampon.size())) != 0) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            total += n;
        }
        ::close(fd);
        if (n < 0)
            return -1;
    }
    return total;
}

bool hors_cache(const QStringList &chemins)
{
    bool ok = true;
    // A failed open returns false at once. After a failed sync or drop, `ok &&` still opens and
    // closes the later files but no longer syncs or drops them.
    for (const QString &c : chemins) {
        const int fd = ::open(QFile::encodeName(c).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        // Only clean pages leave the cache: the salon was just written.
        ok = ok && ::fdatasync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
        ::close(fd);
    }
    return ok;
}

Enfant lance(const QString &programme, const QStringList &args, const QProcessEnvironment &env, const QString &dossier,
             int limite_ms, QList<int> codes_ok)
{
    Enfant e;
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    if (!dossier.isEmpty())
        p.setWorkingDirectory(dossier);
    QElapsedTimer t;
    // The clock starts before start(), so ms includes the process start-up. limite_ms bounds the
    // start and then, separately, the wait for the end.
    t.start();
    p.start(programme, args);
    if (!p.waitForStarted(limite_ms)) {
        e.erreur = programme + QStringLiteral(": ") + p.errorString();
        return e;
    }
    if (!p.waitForFinished(limite_ms)) {
        // A child past the limit is killed and given 5 s to be reaped.
        p.kill();
        p.waitForFinished(5000);
        e.erreur = programme + QStringLiteral(": did not end within %1 s").arg(limite_ms / 1000);
        return e;
    }
    e.ms = double(t.nsecsElapsed()) / 1e6;
    e.sortie = p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();
    // A crash is told apart from a refused exit code; both keep the last 2000 bytes of stderr.
    if (p.exitStatus() != QProcess::NormalExit) {
        e.erreur = programme + QStringLiteral(" crashed: ") + QString::fromLocal8Bit(err.right(2000));
        return e;
    }
    if (!codes_ok.contains(p.exitCode())) {
        e.erreur = programme + QStringLiteral(" ended with code %1: ").arg(p.exitCode())
                   + QString::fromLocal8Bit(err.right(2000));
        return e;
    }
    // "VmHWM:   1234 kB" gives "   1234 kB" after mid(6), then "1234 kB" once trimmed, then 1234.
    // When several lines match, the last one wins.
    for (const QByteArray &l : e.sortie.split('\n')) {
        if (l.startsWith("VmHWM:"))
            e.vmhwm_ko = l.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    e.ok = true;
    return e;
}

namespace {
QByteArray ligne_statut(const QByteArray &cle)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(cle + ':'))
            return l;
    return {};
}
} // namespace

QByteArray vmhwm()
{
    return ligne_statut("VmHWM");
}

qint64 statut_ko(const QByteArray &cle)
{
    const QByteArray l = ligne_statut(cle);
    // For "VmRSS:   5120 kB", mid(6) and the split give 5120. An empty line gives 0.
    return l.mid(cle.size() + 1).trimmed().split(' ').value(0).toLongLong();
}

bool remet_pic()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing "5" resets VmHWM to the current resident size. It counts as success only
    // when exactly that one byte is written.
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace mesure
