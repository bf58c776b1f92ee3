// pemro_demo FOLDER: writes the demo salon, around today, into FOLDER when it is
// missing or empty (scripts/start runs it on demo/). A folder that holds anything
// is left as it is, so the bookings made there are kept.
//
// Exits 1 when the salon cannot be written: FOLDER is then left as it was.
#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <cstdio>

#include "demo/salon.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fputs("usage: pemro_demo FOLDER\n", stderr);
        return 2;
    }
    const salon_demo::Creation c = salon_demo::cree(args.first(), QDate::currentDate());
    switch (c.issue) {
    case salon_demo::Issue::cree:
        std::printf("%s\n", qPrintable(QStringLiteral("Salon de démonstration écrit dans « %1 ».").arg(args.first())));
        return 0;
    case salon_demo::Issue::laisse:
        return 0;
    case salon_demo::Issue::echec:
        break;
    }
    std::fprintf(stderr, "%s\n",
                 qPrintable(QStringLiteral("Le salon de démonstration n'a pas pu être écrit : ") + c.erreur));
    return 1;
}
