// The benchmark of the book's scans:
//   pemro_bench [STAFF] [APPOINTMENTS_PER_STAFF] [CLIENTS] [--no-growth]
//   pemro_bench --salon FOLDER [STAFF] [APPOINTMENTS_PER_STAFF] [CLIENTS]
// The second form only writes the salon into FOLDER (to look at it in the book).
// Environment: BENCH_GROWTH (appointments per staff member of the growth,
// separated by commas or spaces; "none" leaves the growth out), BENCH_GROWTH_STAFF
// (staff members of the growth salons, default 5), BENCH_RUNS (timed runs, default 5).
// Exit code 0 when every goal is met, 3 when one is missed, 2 on a failure.
#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdio>

#include "banc.h"
#include "enfants.h"

namespace {

bool entier(const QString &s, int min, int max, int &v)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    if (ok && n >= min && n <= max)
        v = n;
    return ok && n >= min && n <= max;
}

int usage(const char *quoi)
{
    std::fprintf(stderr,
                 "pemro_bench: %s\n"
                 "usage: pemro_bench [STAFF 1-20] [APPOINTMENTS_PER_STAFF] [CLIENTS] [--no-growth]\n"
                 "       pemro_bench --salon FOLDER [STAFF 1-20] [APPOINTMENTS_PER_STAFF] [CLIENTS]\n",
                 quoi);
    return banc::echec;
}

} // namespace

int main(int argc, char **argv)
{
    if (enfants::est_enfant(argc, argv))
        return enfants::lance(argc, argv);
    QCoreApplication app(argc, argv);

    banc::Reglages r;
    r.programme = QCoreApplication::applicationFilePath();
    QStringList args = app.arguments().mid(1);
    QString dossier_salon;
    if (args.value(0) == QLatin1String("--salon")) {
        if (args.size() < 2)
            return usage("--salon needs a folder");
        dossier_salon = args.at(1);
        args = args.mid(2);
    }
    if (args.removeAll(QStringLiteral("--no-growth")) > 0)
        r.croissance.clear();
    if (args.size() > 3)
        return usage("too many arguments");
    if ((args.size() > 0 && !entier(args.at(0), 1, 20, r.collab))
        || (args.size() > 1 && !entier(args.at(1), 1, 10'000'000, r.rv_par_collab))
        || (args.size() > 2 && !entier(args.at(2), 1, 10'000'000, r.clients)))
        return usage("STAFF must lie between 1 and 20, the other counts must be positive");
    if (!dossier_salon.isEmpty())
        return banc::ecrit_salon(dossier_salon, r);

    if (qEnvironmentVariableIsSet("BENCH_GROWTH")) {
        const QString g = qEnvironmentVariable("BENCH_GROWTH").trimmed();
        r.croissance.clear();
        if (g != QLatin1String("none")) {
            for (const QString &s : g.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
                int n = 0;
                if (!entier(s, 1, 10'000'000, n))
                    return usage("BENCH_GROWTH holds a count that is not a positive number");
                r.croissance.append(n);
            }
        }
    }
    if (qEnvironmentVariableIsSet("BENCH_GROWTH_STAFF")
        && !entier(qEnvironmentVariable("BENCH_GROWTH_STAFF"), 1, 20, r.collab_croissance))
        return usage("BENCH_GROWTH_STAFF must lie between 1 and 20");
    if (qEnvironmentVariableIsSet("BENCH_RUNS") && !entier(qEnvironmentVariable("BENCH_RUNS"), 1, 1000, r.fois))
        return usage("BENCH_RUNS must be a positive number");
    return banc::lance(r);
}
