#include <QApplication>

#include "book/pemro1.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    pemro1 w;
    if (!w.chargement())
        return 0;
    w.show();
    return app.exec();
}
