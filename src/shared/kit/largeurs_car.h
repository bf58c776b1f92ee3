#pragma once
// The widths of a font's characters, each read once from the font and kept: a
// text's width is the sum of its characters', found in one pass without laying
// the text out, as a page of many boxes needs for each of them.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>

class LargeursCar
{
public:
    explicit LargeursCar(const QFont &police);

    // In pixels.
    qreal car(QChar c) const;
    qreal texte(QStringView s) const;
    // `s` whole when it is no wider than `largeur` pixels, else its beginning
    // and "…" within that width (nothing when even "…" is wider).
    QString coupe(const QString &s, qreal largeur) const;

private:
    QFontMetricsF m_mesure;
    mutable std::array<qreal, 256> m_connues; // by character code; negative: not read yet
};
