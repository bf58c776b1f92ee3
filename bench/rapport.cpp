/*
 * Turns the benchmark's measurements into printed text. tableau pads each column to its widest
 * cell and puts a dashed rule under the headers. The unit helpers use fewer decimals as a value
 * grows, so figures keep about three significant digits.
 */
#include "rapport.h"

#include <QLocale>
#include <algorithm>

namespace rapport {

QString tableau(const QStringList &entetes, const QList<QStringList> &lignes, const QList<int> &a_gauche)
{
    QList<qsizetype> larg;
    for (const QString &e : entetes)
        larg.append(e.size());
    // Cells past the header count are left out of the widths and of the printed rows.
    for (const QStringList &l : lignes)
        for (qsizetype i = 0; i < l.size() && i < larg.size(); ++i)
            larg[i] = std::max(larg[i], l.at(i).size());
    auto ligne = [&](const QStringList &l) {
        QString s;
        for (qsizetype i = 0; i < larg.size(); ++i) {
            const QString c = l.value(i);
            const bool gauche = i == 0 || a_gauche.contains(int(i));
            if (i)
                s += QStringLiteral("  ");
            s += gauche ? c.leftJustified(larg[i]) : c.rightJustified(larg[i]);
        }
        while (s.endsWith(u' '))
            s.chop(1);
        return s + u'\n';
    };
    QString r = ligne(entetes);
    // The rule spans every column plus the two-space gaps between them: widths 4 and 6 give 2 + 10
    // = 12 dashes.
    qsizetype total = 2 * (larg.size() - 1);
    for (qsizetype l : larg)
        total += l;
    r += QString(total, u'-') + u'\n';
    for (const QStringList &l : lignes)
        r += ligne(l);
    return r;
}

QString duree(double ms)
{
    // 7210 ms is at least 1000 but under 10000, so it keeps two decimals: "7.21 s".
    if (ms >= 1000)
        return QString::number(ms / 1000, 'f', ms >= 100000 ? 0 : ms >= 10000 ? 1 : 2) + QStringLiteral(" s");
    return QString::number(ms, 'f', ms >= 100 ? 0 : ms >= 10 ? 1 : 2) + QStringLiteral(" ms");
}

QString memoire(qint64 ko)
{
    return QString::number(double(ko) / 1024, 'f', 1) + QStringLiteral(" MB");
}

QString nombre(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

QString rapport(double r)
{
    return QString::number(r, 'f', r >= 100 ? 0 : r >= 10 ? 1 : 2) + u'x';
}

} // namespace rapport
