// pemro_pictures: takes the README's pictures of the book's windows, offscreen,
// from a demo salon it writes in a temporary folder.
//
//   pemro_pictures FOLDER              the README's pictures, FOLDER/<name>.png
//   pemro_pictures FOLDER --dialogues  also the common dialogs and client messages
//   pemro_pictures FOLDER --planches   also the picture library's contact sheets
//
// Exits 1 when the salon cannot be written, a window does not show, the book
// raised a message or a picture cannot be saved.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "planches.h"
#include "prises.h"
#include "salon_demo.h"
#include "shared/kit/langue.h"

namespace {

int usage()
{
    std::fputs("usage: pemro_pictures FOLDER [--dialogues] [--planches]\n", stderr);
    return 2;
}

void dit(const QString &s)
{
    std::fprintf(stderr, "%s\n", qPrintable(s));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    langue::traduit_qt(app); // Qt's own texts as the book shows them
    QStringList args = app.arguments().mid(1);
    const bool dialogues = args.removeAll(QStringLiteral("--dialogues")) > 0;
    const bool avec_planches = args.removeAll(QStringLiteral("--planches")) > 0;
    if (args.size() != 1)
        return usage();
    const QDir sortie(QDir(args.first()).absolutePath());
    if (!QDir().mkpath(sortie.path())) {
        dit(QStringLiteral("cannot create ") + sortie.path());
        return 1;
    }

    const SalonDemo salon;
    if (!salon.erreur().isEmpty()) {
        dit(QStringLiteral("demo salon: ") + salon.erreur());
        return 1;
    }
    QList<Prise> prises = prises_readme();
    if (dialogues)
        prises += prises_dialogues();
    // A window that waits for an answer would hold the tool for ever: after 30
    // seconds on one picture, the tool gives up.
    QTimer garde;
    garde.setSingleShot(true);
    QString en_cours;
    QObject::connect(&garde, &QTimer::timeout, [&en_cours] {
        dit(en_cours + QStringLiteral(": a window is waiting for an answer"));
        std::_Exit(1);
    });
    int echecs = 0;
    for (const Prise &p : prises) {
        en_cours = p.nom;
        garde.start(30000);
        const qsizetype avant = messages_du_livre().size();
        const QImage image = p.prend();
        const QString chemin = sortie.filePath(p.nom + QStringLiteral(".png"));
        if (image.isNull() || !image.save(chemin)) {
            dit(p.nom + QStringLiteral(": no picture"));
            ++echecs;
            continue;
        }
        for (qsizetype i = avant; i < messages_du_livre().size(); ++i) {
            dit(p.nom + QStringLiteral(": the book said: ") + messages_du_livre().at(i));
            ++echecs;
        }
        dit(QStringLiteral("%1 (%2 x %3)").arg(chemin).arg(image.width()).arg(image.height()));
    }
    if (avec_planches && !planches(sortie.path())) {
        dit(QStringLiteral("contact sheets: a picture could not be saved"));
        ++echecs;
    }
    return echecs == 0 ? 0 : 1;
}
