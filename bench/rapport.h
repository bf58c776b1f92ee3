#pragma once
// The printed results: aligned text tables and the units of their cells.
#include <QList>
#include <QString>
#include <QStringList>

namespace rapport {

// Columns padded to their widest cell; the first column left-aligned, the others
// right-aligned unless listed in `a_gauche`.
QString tableau(const QStringList &entetes, const QList<QStringList> &lignes, const QList<int> &a_gauche = {});

QString duree(double ms);   // "0.42 ms", "16.3 ms", "7.21 s"
QString memoire(qint64 ko); // "44.1 MB"
QString nombre(qint64 n);   // "50,000"
QString rapport(double r);  // "48.1x"

} // namespace rapport
