#pragma once
// The benchmark run: a generated salon, each operation of the book timed next to
// its yardstick, the table of goals, then the growth with the salon's size.
#include <QList>
#include <QString>

namespace banc {

struct Reglages {
    int collab = 20;
    int rv_par_collab = 50000;
    int clients = 20000;
    int fois = 5;                                      // timed runs of each piece, after one untimed
    QList<int> croissance{1000, 10000, 50000, 200000}; // appointments per staff member; empty: no growth
    int collab_croissance = 5;
    QString programme; // this program, started again for the child processes
};

// Exit codes of the benchmark. A missed goal has a code of its own, which no
// failed build or crash gives, so that a caller can tell them apart.
inline constexpr int tous_atteints = 0;
inline constexpr int echec = 2;
inline constexpr int but_manque = 3;

int lance(const Reglages &r);
// Only writes the salon of `r` into `dossier` (created when missing).
int ecrit_salon(const QString &dossier, const Reglages &r);

} // namespace banc
