#pragma once
// Timing: medians of repeated runs, the in-process read of the same bytes, and
// child processes timed from their start to their exit.
#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

namespace mesure {

// A timed piece of work; returns a count so that nothing is optimised away, or
// -1 when it failed.
using Travail = std::function<qint64()>;

// Runs each piece once untimed, then `fois` rounds in which every piece runs once
// in turn, so that an operation and its yardsticks see the same conditions.
// Returns each piece's median in milliseconds; an empty list when a piece failed.
QList<double> medianes(const QList<Travail> &travaux, int fois, QString &erreur);

double mediane(QList<double> v);

// Reads the files with read() into one reused buffer of 1 MiB; the bytes read,
// -1 when a file could not be opened or read.
qint64 lit_fichiers(const QStringList &chemins);
// Writes the files' pages to the disk and drops them from the system's cache,
// as a salon's files are after a night or other work on the computer; false
// when a file cannot be opened or the system refuses.
bool hors_cache(const QStringList &chemins);

struct Enfant {
    bool ok = false;     // started and ended on its own, exit code 0
    double ms = 0;       // from its start to its exit
    qint64 vmhwm_ko = 0; // the peak memory it printed as "VmHWM:", 0 when none
    QByteArray sortie;
    QString erreur;
};
// Starts a program in `dossier` (the current one when empty), waits for its end
// (at most `limite_ms`) and times it. `codes_ok` lists the exit codes that count
// as success.
Enfant lance(const QString &programme, const QStringList &args, const QProcessEnvironment &env,
             const QString &dossier = {}, int limite_ms = 600000, QList<int> codes_ok = {0});

// The peak resident memory of this process, "VmHWM:   1234 kB" as in
// /proc/self/status; empty when unknown.
QByteArray vmhwm();
// A line of /proc/self/status in kB ("VmRSS", "VmHWM"), 0 when unknown.
qint64 statut_ko(const QByteArray &cle);
// Starts the peak resident memory afresh from the memory resident now
// (/proc/self/clear_refs); false when the system refuses.
bool remet_pic();

} // namespace mesure
