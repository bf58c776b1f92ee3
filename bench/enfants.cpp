#include "enfants.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "mesure.h"
#include "operations.h"
#include "shared/kit/langue.h"

namespace enfants {

namespace {

// Limit for a child that never paints (a message box waiting for a click).
constexpr int k_limite_ms = 60000;

// A quick salon's typing: a key every so many milliseconds.
constexpr int k_frappe_ms = 200;

[[noreturn]] void sort(int code)
{
    const QByteArray m = mesure::vmhwm();
    std::printf("%s\n", m.constData());
    std::fflush(nullptr);
    std::_Exit(code); // no teardown: the start-up is what is timed
}

// Ends the event loop once the window's first paint is done: the quit is queued
// behind the painting of every child widget of that same update.
class FinPeinture : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_vu) {
            m_vu = true;
            // exit(), not quit(): quit() would close the windows, and closing the
            // book's window leaves the book.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool m_vu = false;
};

// Shows the window and runs the events until its first paint is done.
void peint(QApplication &app, QWidget *w)
{
    FinPeinture fin;
    w->installEventFilter(&fin);
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] {
        std::fprintf(stderr, "no first paint within %d s\n", k_limite_ms / 1000);
        std::_Exit(3);
    });
    limite.start(k_limite_ms);
    w->show();
    app.exec();
    w->removeEventFilter(&fin);
}

int jusqu_a_peinture(QApplication &app, QWidget *w)
{
    peint(app, w);
    sort(0);
}

// The book's search window, each text timed from the click to the painted grid.
int recherches(QApplication &app, QWidget *livre, int fois, const QStringList &textes)
{
    peint(app, livre);
    QCoreApplication::processEvents();
    std::printf("avant %lld\n", static_cast<long long>(mesure::statut_ko("VmRSS")));
    if (!mesure::remet_pic())
        std::fprintf(stderr, "the peak memory cannot be started afresh: it counts the start-up\n");
    QWidget *w = operations::fenetre_recherche(livre);
    QCoreApplication::processEvents();
    for (qsizetype i = 0; i < textes.size(); ++i) {
        QList<double> temps;
        qsizetype trouves = -1;
        // The book's first search: past appointments shown and its text typed
        // into the window just opened, at a salon's pace.
        if (i == 0 && !textes.at(i).isEmpty())
            operations::tape_recherche(w, textes.at(i), k_frappe_ms);
        else if (i == 0)
            operations::montre_passes(w);
        for (int tour = 0; tour <= fois; ++tour) {
            QElapsedTimer t;
            t.start();
            trouves = operations::recherche_fenetre(w, textes.at(i));
            temps.append(double(t.nsecsElapsed()) / 1e6);
            if (trouves < 0)
                return 2;
        }
        std::printf("mot %lld %.3f %.3f %lld\n", static_cast<long long>(i), temps.first(),
                    mesure::mediane(temps.mid(1)), static_cast<long long>(trouves));
        // A letter typed in the grid of these results, from the key to the painted window.
        temps.clear();
        for (int tour = 0; fois > 0 && tour <= fois; ++tour) {
            QElapsedTimer t;
            t.start();
            if (!operations::touche_grille(w, 'c'))
                return 2;
            temps.append(double(t.nsecsElapsed()) / 1e6);
        }
        if (fois > 0)
            std::printf("touche %lld %.3f\n", static_cast<long long>(i), mesure::mediane(temps.mid(1)));
    }
    std::printf("pic %lld\n", static_cast<long long>(mesure::statut_ko("VmHWM")));
    delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    std::printf("apres %lld\n", static_cast<long long>(mesure::statut_ko("VmRSS")));
    sort(0);
}

// The settings window's list of appointment records, each opening timed from
// the click on "Outils" to the painted window.
int liste_outils(QApplication &app, int fois)
{
    QWidget *w = operations::fenetre_outils();
    if (!w) {
        std::fprintf(stderr, "the appointment file of staff member 1 cannot be opened\n");
        return 2;
    }
    peint(app, w);
    QCoreApplication::processEvents();
    QList<double> temps;
    qsizetype lignes = -1;
    for (int tour = 0; tour <= fois; ++tour) {
        QElapsedTimer t;
        t.start();
        lignes = operations::liste_outils(w);
        temps.append(double(t.nsecsElapsed()) / 1e6);
        if (lignes < 0)
            return 2;
    }
    std::printf("outils %.3f %.3f %lld\n", temps.first(), mesure::mediane(temps.mid(1)),
                static_cast<long long>(lignes));
    sort(0);
}

// The views of an ordinary day (today) next to those of the day `jours` days
// later, each pair timed in turn, so that both see the same conditions. Each
// step starts from the day view: of the day before today to open a day, of its
// own day for the rest.
int jours_compares(QApplication &app, QWidget *livre, int fois, int jours)
{
    peint(app, livre);
    QCoreApplication::processEvents();
    const QDate ordinaire = QDate::currentDate(), autre = ordinaire.addDays(jours);
    const auto jour = [livre](const QDate &d) { return operations::jour(livre, d) >= 0; };
    struct Etape {
        const char *nom;
        bool depuis_la_veille;
        std::function<bool(const QDate &)> fait;
    };
    const QList<Etape> etapes = {
        {"jour", true, jour},
        {"retour", false, [livre](const QDate &) { return operations::recharge(livre); }},
        {"valider", false, [livre](const QDate &) { return operations::valide(livre); }},
        {"semaine", false, [livre](const QDate &d) { return operations::semaine_vue(livre, d) >= 0; }},
        {"tableau", false, [livre](const QDate &d) { return operations::tableau_vu(livre, d) >= 0; }},
    };
    for (const Etape &e : etapes) {
        QList<double> temps[2];
        for (int tour = 0; tour <= fois; ++tour) {
            for (int k = 0; k < 2; ++k) {
                const QDate d = k == 0 ? ordinaire : autre;
                if (!jour(e.depuis_la_veille ? ordinaire.addDays(-1) : d))
                    return 2;
                QElapsedTimer t;
                t.start();
                if (!e.fait(d))
                    return 2;
                temps[k].append(double(t.nsecsElapsed()) / 1e6);
            }
        }
        std::printf("%s %.3f %.3f\n", e.nom, mesure::mediane(temps[0].mid(1)), mesure::mediane(temps[1].mid(1)));
    }
    // The memory: the book on the ordinary day, its peak on the other, and what
    // it keeps back on the ordinary day.
    if (!jour(ordinaire))
        return 2;
    std::printf("avant %lld\n", static_cast<long long>(mesure::statut_ko("VmRSS")));
    if (!mesure::remet_pic())
        std::fprintf(stderr, "the peak memory cannot be started afresh: it counts the start-up\n");
    if (!jour(autre) || !operations::recharge(livre) || !operations::valide(livre))
        return 2;
    std::printf("pic %lld\n", static_cast<long long>(mesure::statut_ko("VmHWM")));
    if (!jour(ordinaire))
        return 2;
    std::printf("apres %lld\n", static_cast<long long>(mesure::statut_ko("VmRSS")));
    sort(0);
}

// A click on the week tab from the day view, on today's week and on a week
// without appointments (thirty years on) in turn, each from the painted day
// view of that day to the painted week view. Each timed click follows an
// untimed one on the same week, as the salon comes back to the week it left:
// what the week view leaves of the other week is not its cost.
int semaine_cliquee(QApplication &app, QWidget *livre, int fois)
{
    peint(app, livre);
    QCoreApplication::processEvents();
    const QDate jours[2] = {QDate::currentDate(), QDate::currentDate().addYears(30)};
    QList<double> temps[2];
    qsizetype n = 0;
    for (int tour = 0; tour <= fois; ++tour) {
        for (int k = 0; k < 2; ++k) {
            qsizetype vus = -1;
            for (const bool chrono : {false, true}) {
                if (operations::jour(livre, jours[k]) < 0)
                    return 2;
                QElapsedTimer t;
                t.start();
                vus = operations::clic_semaine(livre);
                if (chrono)
                    temps[k].append(double(t.nsecsElapsed()) / 1e6);
            }
            if (vus < 0 || (k == 1 && vus > 0))
                return 2;
            if (k == 0)
                n = vus;
        }
    }
    std::printf("semaine %.3f %.3f %lld\n", mesure::mediane(temps[0].mid(1)), mesure::mediane(temps[1].mid(1)),
                static_cast<long long>(n));
    sort(0);
}

} // namespace

bool est_enfant(int argc, char **argv)
{
    if (argc < 2)
        return false;
    const QString m = QString::fromLocal8Bit(argv[1]);
    return m == livre || m == fenetre || m == recherche || m == fenetre_recherche || m == outils || m == jour_charge
           || m == semaine;
}

int lance(int argc, char **argv)
{
    const QString mode = QString::fromLocal8Bit(argv[1]);
    if (mode == recherche) {
        QCoreApplication app(argc, argv);
        if (argc < 4 || !operations::entre(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "%s: no usable salon\n", argv[1]);
            return 2;
        }
        std::printf("results %lld\n", static_cast<long long>(operations::cherche(QString::fromLocal8Bit(argv[3]))));
        sort(0);
    }
    QApplication app(argc, argv);
    if (mode == fenetre) {
        QWidget w;
        w.resize(1023, 732); // the size of the book's main window
        return jusqu_a_peinture(app, &w);
    }
    langue::traduit_qt(app); // as the book starts
    if (mode == outils)
        return liste_outils(app, std::max(0, app.arguments().value(2).toInt()));
    QWidget *w = operations::fenetre_principale();
    if (!w) {
        std::fprintf(stderr, "the book's start-up stopped\n");
        return 2;
    }
    if (mode == semaine)
        return semaine_cliquee(app, w, std::max(0, app.arguments().value(2).toInt()));
    if (mode == jour_charge)
        return jours_compares(app, w, std::max(0, app.arguments().value(2).toInt()), app.arguments().value(3).toInt());
    if (mode == fenetre_recherche) {
        const QStringList args = app.arguments();
        return recherches(app, w, std::max(0, args.value(2).toInt()), args.mid(3));
    }
    return jusqu_a_peinture(app, w);
}

} // namespace enfants
