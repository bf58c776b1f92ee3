/*
 * Fits a name into a width measured by a caller-given function. coupe drops characters from the
 * end one at a time until the trimmed rest plus "…" fits. deux_lignes tries every blank and hyphen
 * as a break and keeps the break whose wider line is narrowest. Without a usable break it fills
 * the first line, then passes both lines through coupe.
 */
#include "book/core/nom_colonne.h"

#include <algorithm>
#include <limits>

namespace nom_colonne {

QString coupe(const QString &s, int place, const std::function<int(const QString &)> &largeur)
{
    if (largeur(s) <= place)
        return s;
    const QString points = QStringLiteral("…");
    qsizetype n = s.size() - 1;
    // Stops at n = 0, giving "…" alone even when that is wider than place.
    while (n > 0 && largeur(s.left(n).trimmed() + points) > place)
        --n;
    return s.left(n).trimmed() + points;
}

QStringList deux_lignes(const QString &nom, int place, const std::function<int(const QString &)> &largeur)
{
    if (largeur(nom) <= place || nom.size() < 2)
        return {nom};
    // The break that keeps the wider of the two lines narrowest.
    QString premiere, seconde;
    int meilleure = std::numeric_limits<int>::max();
    for (qsizetype k = 1; k < nom.size(); ++k) {
        const QChar c = nom.at(k);
        if (c != u' ' && c != u'-')
            continue;
        // A hyphen stays at the end of the first line and a blank is dropped: "Marie-Claire Roux"
        // gives "Marie-" / "Claire Roux" or "Marie-Claire" / "Roux".
        const QString a = nom.left(c == u'-' ? k + 1 : k).trimmed(), b = nom.mid(k + 1).trimmed();
        if (a.isEmpty() || b.isEmpty())
            continue;
        const int w = std::max(largeur(a), largeur(b));
        if (w < meilleure) {
            meilleure = w;
            premiere = a;
            seconde = b;
        }
    }
    if (premiere.isEmpty()) {
        // One word: the first line as full as it can be.
        qsizetype n = 1;
        // The first line always keeps at least one character and leaves at least one for the
        // second.
        while (n + 1 < nom.size() && largeur(nom.left(n + 1)) <= place)
            ++n;
        premiere = nom.left(n);
        seconde = nom.mid(n);
    }
    return {coupe(premiere, place, largeur), coupe(seconde, place, largeur)};
}

} // namespace nom_colonne
