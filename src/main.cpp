/*
 * Starts the Qt application and runs the main window unless its loading fails.
 */
#include <QApplication>

#include "book/pemro1.h"
#include "shared/kit/langue.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    langue::traduit_qt(app);
    pemro1 w;
    if (!w.chargement())
        return 0;
    w.show();
    return app.exec();
}
