/*
 * Turns typed or stored telephone texts into one stored form and checks it. normalise drops
 * separators and rewrites prefixes, and valable matches its result against a French and a foreign
 * pattern. refus words the rejection and lisible groups a French number in pairs. du_telephone
 * first keeps only the digits, a leading "+" and any "(0)" of a card's text, then normalises.
 */
#include "entry/core/mobile.h"

#include <QRegularExpression>

#include "shared/core/texte.h"

namespace {

bool separateur(QChar c)
{
    return c.isSpace() || c == u'.' || c == u'-' || c == u'/';
}

bool chiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

const QLatin1String k_zero_entre("(0)");

} // namespace

namespace mobile {

QString normalise(const QString &saisi)
{
    QString n;
    n.reserve(saisi.size());
    for (QChar c : saisi)
        if (!separateur(c))
            n += c;
    // The international prefix, and the national "0" some write after the
    // country code ("+44 (0)20…").
    if (n.startsWith(QLatin1String("00")))
        n.replace(0, 2, u'+');
    static const QRegularExpression zero_entre(QStringLiteral("^(\\+[0-9]{1,3})\\(0\\)"));
    // "+44(0)20…" becomes "+4420…". A "(0)" is dropped only right after a 1-to-3-digit prefix at
    // the start.
    n.replace(zero_entre, QStringLiteral("\\1"));
    // A French number: its 9 digits after the country code, or the national
    // "0" and them ("+33 06…").
    static const QRegularExpression francais(QStringLiteral("^\\+33(0?[0-9]{9})$"));
    // "+33612345678" captures the 9 digits "612345678", which become "0612345678". "+330612345678"
    // captures 10 characters, kept as they are.
    if (const QRegularExpressionMatch m = francais.match(n); m.hasMatch()) {
        const QString reste = m.captured(1);
        return reste.size() == 10 ? reste : u'0' + reste;
    }
    return n;
}

bool valable(const QString &saisi)
{
    // "+33" numbers that normalise() leaves as they are lack a digit or have
    // one too many.
    static const QRegularExpression numero(
        QRegularExpression::anchoredPattern(QStringLiteral("0[0-9]{9}|\\+(?!33)[1-9][0-9]{%1,%2}")
                                                .arg(k_chiffres_etranger_min - 1)
                                                .arg(k_chiffres_etranger_max - 1)));
    const QString n = normalise(saisi);
    // An empty result is accepted: no number means no reminder.
    return n.isEmpty() || numero.match(n).hasMatch();
}

std::optional<QString> refus(const QString &saisi)
{
    if (valable(saisi))
        return std::nullopt;
    return QStringLiteral("Le numéro «\u00A0%1\u00A0» n'est pas valable\u00A0: un numéro français compte 10 chiffres "
                          "et commence par 0 (ou par «\u00A0+33\u00A0» suivi de 9 chiffres)\u00A0; un numéro étranger "
                          "commence par «\u00A0+\u00A0» suivi de %2 à %3 chiffres.\n\nRien n'est enregistré.")
        .arg(texte::trim_blancs(saisi), QString::number(k_chiffres_etranger_min),
             QString::number(k_chiffres_etranger_max));
}

QString lisible(const QString &numero)
{
    // Only a valid 10-character French number is paired: "0612345678" gives "06 12 34 56 78".
    if (numero.size() != 10 || !numero.startsWith(u'0') || !valable(numero))
        return numero;
    QStringList paires;
    for (int i = 0; i < 10; i += 2)
        paires << numero.mid(i, 2);
    return paires.join(u' ');
}

QString du_telephone(const QString &telephone)
{
    QString n;
    for (qsizetype i = 0; i < telephone.size(); ++i) {
        const QChar c = telephone.at(i);
        if (chiffre(c)) {
            n += c;
        } else if (c == u'+' && n.isEmpty()) {
            n = c;
        } else if (QStringView(telephone).mid(i).startsWith(k_zero_entre)) {
            n += k_zero_entre;
            i += k_zero_entre.size() - 1;
        }
    }
    // A text with a "+" but no digit gives empty, like one with nothing.
    if (n == QLatin1String("+"))
        return {};
    return normalise(n);
}

} // namespace mobile
