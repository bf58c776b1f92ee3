#include "enfants.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "mesure.h"
#include "operations.h"
#include "shared/kit/langue.h"

namespace enfants {

namespace {

// Limit for a child that never paints (a message box waiting for a click).
constexpr int k_limite_ms = 60000;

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

int jusqu_a_peinture(QApplication &app, QWidget *w)
{
    FinPeinture fin;
    w->installEventFilter(&fin);
    QTimer::singleShot(k_limite_ms, [] {
        std::fprintf(stderr, "no first paint within %d s\n", k_limite_ms / 1000);
        std::_Exit(3);
    });
    w->show();
    app.exec();
    sort(0);
}

} // namespace

bool est_enfant(int argc, char **argv)
{
    if (argc < 2)
        return false;
    const QString m = QString::fromLocal8Bit(argv[1]);
    return m == livre || m == fenetre || m == recherche;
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
    QWidget *w = operations::fenetre_principale();
    if (!w) {
        std::fprintf(stderr, "the book's start-up stopped\n");
        return 2;
    }
    return jusqu_a_peinture(app, w);
}

} // namespace enfants
