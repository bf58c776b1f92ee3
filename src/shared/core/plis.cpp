#include "shared/core/plis.h"

#include <array>

#include "shared/core/texte.h"

namespace plis {

namespace {

// The rule itself, through Unicode's decomposition: the lower-case character's
// first part, when what follows it are accents alone.
char16_t calcule(char16_t c)
{
    QString bas = QString(QChar(c)).toLower();
    if (bas.size() != 1)
        bas = QString(QChar(c));
    const QString d = bas.normalized(QString::NormalizationForm_D);
    for (qsizetype i = 1; i < d.size(); ++i)
        if (d.at(i).category() != QChar::Mark_NonSpacing)
            return bas.at(0).unicode();
    return d.size() > 1 ? d.at(0).unicode() : bas.at(0).unicode();
}

// The latin characters, those of the code page and many more, worked out once.
constexpr char16_t k_latins = 0x250;

struct Tables {
    std::array<char16_t, k_latins> latin{};
    std::array<unsigned char, 256> octet{};
    Tables()
    {
        for (char16_t c = 0; c < k_latins; ++c)
            latin[c] = calcule(c);
        for (int b = 0; b < 256; ++b) {
            const char16_t c = b == 0 ? u' ' : texte::caractere(uchar(b));
            octet[size_t(b)] = uchar(texte::encode(QString(QChar(calcule(c)))).at(0));
        }
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

} // namespace

char16_t caractere(char16_t c)
{
    return c < k_latins ? tables().latin[c] : calcule(c);
}

QString texte(const QString &s)
{
    QString r(s.size(), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(r.data());
    for (qsizetype i = 0; i < s.size(); ++i)
        d[i] = caractere(s.at(i).unicode());
    return r;
}

const unsigned char *table()
{
    return tables().octet.data();
}

int octet(char16_t c)
{
    const char16_t p = caractere(c);
    const QByteArray o = texte::encode(QString(QChar(p)));
    const auto b = uchar(o.at(0));
    // A character the code page lacks is written '?', which is not it; NUL never
    // matches, since a field's NUL bytes read as blanks.
    if (texte::caractere(b) != p || table()[b] != b)
        return -1;
    return b;
}

} // namespace plis
