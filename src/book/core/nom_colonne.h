#pragma once
// A staff name in the narrow frame of its board column, when it does not fit on
// one line at the smallest size.
#include <QString>
#include <QStringList>
#include <functional>

namespace nom_colonne {

// The name on one line when it fits `place` (twips, as `largeur` measures a
// text), else on two: broken at the blank or after the hyphen that gives the
// narrower wider line (a name without either breaks where its first line is
// full), and each line that is still too wide cut with "…".
QStringList deux_lignes(const QString &nom, int place, const std::function<int(const QString &)> &largeur);

// The longest start of `s` that fits `place` with "…" after it; `s` itself
// when it fits.
QString coupe(const QString &s, int place, const std::function<int(const QString &)> &largeur);

} // namespace nom_colonne
