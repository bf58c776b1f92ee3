/*
 * Computes Easter and a year's holiday text, and tells whether a day is in such a text.
 */
#include "shared/core/feries.h"

QDate date_paques(qint16 annee)
{
    // Anonymous Gregorian computation; every intermediate value stays below 470.
    const qint16 y = annee;
    const qint16 a = y % 19, b = y / 100, c = y % 100;
    const qint16 d = b / 4, e = b % 4;
    const qint16 f = (b + 8) / 25, g = (b - f + 1) / 3;
    const qint16 h = (19 * a + b - d - g + 15) % 30;
    const qint16 i = c / 4, k = c % 4;
    const qint16 l = (32 + 2 * e + 2 * i - h - k) % 7;
    const qint16 m = (a + 11 * h + 22 * l) / 451;
    const qint16 n = h + l - 7 * m + 114;
    // n holds month * 31 + day - 1: n = 123 gives month 123 / 31 = 3 and day 123 % 31 + 1 = 31.
    return QDate(y, n / 31, n % 31 + 1);
}

QString feries_annee(int annee)
{
    QString liste = QStringLiteral("0101/0105/0805/1407/1508/0111/1111/2512/");
    const QDate paques = date_paques(qint16(annee));
    // Days after Easter (Monday, Ascension, Whit Monday), each ended by ':' rather than '/'.
    for (int decalage : {1, 39, 50})
        liste += paques.addDays(decalage).toString(QStringLiteral("ddMM")) + u':';
    return liste;
}

QString calcule_feries(const QDate &d)
{
    return feries_annee(d.isValid() ? d.year() : QDate::currentDate().year());
}

bool est_ferie(const QDate &jour, const QString &liste)
{
    // A plain substring search, so a day followed by either separator matches.
    return jour.isValid() && liste.contains(jour.toString(QStringLiteral("ddMM")));
}
