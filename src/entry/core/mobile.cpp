#include "entry/core/mobile.h"

#include <QRegularExpression>

namespace {

bool separateur(QChar c)
{
    return c.isSpace() || c == u'.' || c == u'-' || c == u'/';
}

bool chiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

namespace mobile {

QString normalise(const QString &saisi)
{
    QString n;
    n.reserve(saisi.size());
    for (QChar c : saisi)
        if (!separateur(c))
            n += c;
    // The French country code, written with "+" or the international prefix,
    // and the national "0" some write after it ("+33 06…").
    for (QLatin1String indicatif : {QLatin1String("+33"), QLatin1String("0033")}) {
        const QString reste = n.mid(indicatif.size());
        if (!n.startsWith(indicatif) || reste.isEmpty())
            continue;
        return reste.startsWith(u'0') ? reste : u'0' + reste;
    }
    return n;
}

QString du_telephone(const QString &telephone)
{
    QString n;
    for (QChar c : telephone) {
        if (chiffre(c))
            n += c;
        else if (c == u'+' && n.isEmpty())
            n = c;
    }
    if (n == QLatin1String("+"))
        return {};
    return normalise(n);
}

std::optional<QString> refus(const QString &numero)
{
    static const QRegularExpression numero_ok(QRegularExpression::anchoredPattern(QStringLiteral("\\+?[0-9]+")));
    if (numero.size() > k_longueur_max)
        return QStringLiteral("Le numéro de portable «\u00A0%1\u00A0» compte %2 caractères\u00A0: %3 au plus.\n\n"
                              "Rien n'est enregistré.")
            .arg(numero)
            .arg(numero.size())
            .arg(k_longueur_max);
    if (!numero.isEmpty() && !numero_ok.match(numero).hasMatch())
        return QStringLiteral("Le numéro de portable «\u00A0%1\u00A0» n'est pas valable\u00A0: tapez ses chiffres, "
                              "avec un «\u00A0+\u00A0» devant pour un numéro étranger.\n\nRien n'est enregistré.")
            .arg(numero);
    return std::nullopt;
}

} // namespace mobile
