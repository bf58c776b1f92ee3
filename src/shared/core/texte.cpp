/*
 * Converts between record bytes and text in the files' code page through two compile-time tables
 * of 256 characters, one of which reads NUL as a blank; writing searches the same upper-range
 * table in reverse. Around that sit the diary's number parsing, rounding and substring rules,
 * blank trimming, and the count of stored characters that boxes use to keep a text within its
 * field.
 */
#include "shared/core/texte.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace texte {

namespace {
// Characters of bytes 0x80..0x9F; zero where the code page leaves the byte
// undefined (those bytes stand for the control character of the same value).
constexpr char16_t k_haut[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char vers_octet(char16_t c)
{
    // Below 0x80, and from 0xA0 to 0xFF, the byte equals the code point, so no search is needed.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        // A byte the code page leaves undefined decodes to the control character of its own value,
        // so that character must encode back to the same byte for every byte to round-trip.
        if (k_haut[i] == c || (k_haut[i] == 0 && c == 0x80 + i))
            return char(0x80 + i);
    }
    return '?';
}

// The character of every byte; with `nul_blanc`, NUL reads as a blank.
struct TableCaracteres {
    char16_t c[256];
    constexpr explicit TableCaracteres(bool nul_blanc) : c{}
    {
        for (int b = 0; b < 256; ++b)
            c[b] = b >= 0x80 && b < 0xA0 && k_haut[b - 0x80] != 0 ? k_haut[b - 0x80] : char16_t(b);
        if (nul_blanc)
            c[0] = u' ';
    }
};
constexpr TableCaracteres k_caracteres(false);
constexpr TableCaracteres k_caracteres_blancs(true);

QString decode_table(QByteArrayView octets, const TableCaracteres &t)
{
    QString s(octets.size(), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(s.data());
    const auto *o = reinterpret_cast<const unsigned char *>(octets.data());
    for (qsizetype i = 0; i < octets.size(); ++i)
        d[i] = t.c[o[i]];
    return s;
}
} // namespace

bool dans_code_page(char16_t c)
{
    // vers_octet answers '?' for any character it cannot place, so '?' itself has to be accepted
    // by name.
    return c == u'?' || vers_octet(c) != '?';
}

char16_t caractere(unsigned char octet)
{
    return k_caracteres.c[octet];
}

QString decode(QByteArrayView octets)
{
    return decode_table(octets, k_caracteres);
}

QString decode_blancs(QByteArrayView octets)
{
    return decode_table(octets, k_caracteres_blancs);
}

QByteArray encode(const QString &s)
{
    QByteArray out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A full surrogate pair becomes one '?', and a lone surrogate becomes '?' too, so the
        // output is never longer than s.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i; // a character outside the basic plane: one '?'
        out.append(c.isSurrogate() ? '?' : vers_octet(c.unicode()));
    }
    return out;
}

double valeur(const QString &s)
{
    int i = 0;
    const int n = s.size();
    // Blanks are skipped after the sign and between every digit, so "- 1 2.5" reads as -12.5;
    // parsing stops at the first other character.
    auto blancs = [&] {
        while (i < n && (s[i] == u' ' || s[i] == u'\t'))
            ++i;
    };
    blancs();
    bool negatif = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        negatif = s[i] == u'-';
        ++i;
        blancs();
    }
    double v = 0;
    bool chiffre = false;
    auto est_chiffre = [&] { return i < n && s[i].unicode() >= '0' && s[i].unicode() <= '9'; };
    for (blancs(); est_chiffre(); blancs()) {
        v = v * 10 + (s[i].unicode() - '0');
        chiffre = true;
        ++i;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        double f = 0.1;
        for (blancs(); est_chiffre(); blancs()) {
            v += f * (s[i].unicode() - '0');
            f /= 10;
            chiffre = true;
            ++i;
        }
    }
    // A text with no digit, even "-" or ".", is 0.
    if (!chiffre)
        return 0;
    return negatif ? -v : v;
}

int valeur_entier(const QString &s)
{
    const double v = valeur(s);
    // Values beyond the int range are clamped before rounding, so "99999999999" gives 2147483647.
    if (v > 2147483647.0)
        return 2147483647;
    if (v < -2147483648.0)
        return -2147483647 - 1;
    return int(arrondi(v));
}

QString deux_chiffres(int n)
{
    if (n < 0)
        return QString::number(n);
    return QString::number(n).rightJustified(2, u'0');
}

QByteArrayView octets_nets(QByteArrayView champ)
{
    // The padding at the end, eight bytes at a time: a word whose bytes are all
    // blanks or NUL stays the same with the blank bit set in every byte.
    constexpr quint64 blancs = 0x2020202020202020ull;
    qsizetype a = 0, b = champ.size();
    // Walks back a word at a time while every byte is a blank or NUL. The first word holding
    // anything else ends the fast skip, and the byte loops below trim the rest exactly.
    for (quint64 mot; b >= 8; b -= 8) {
        std::memcpy(&mot, champ.data() + b - 8, sizeof mot);
        if ((mot | blancs) != blancs)
            break;
    }
    while (b > a && (champ[b - 1] == ' ' || champ[b - 1] == '\0'))
        --b;
    while (a < b && (champ[a] == ' ' || champ[a] == '\0'))
        ++a;
    return champ.sliced(a, b - a);
}

QString trim_blancs(const QString &s)
{
    int a = 0, b = s.size();
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    return s.mid(a, b - a);
}

QString trim_droite(const QString &s)
{
    int b = s.size();
    while (b > 0 && s[b - 1] == u' ')
        --b;
    return s.left(b);
}

QString car(const QString &s, int a, int b)
{
    // Positions before 1 are dropped, and an end past the text is cut by mid: car("12:30", 4, 9)
    // gives "30".
    if (a < 1)
        a = 1;
    if (b < a || a > s.size())
        return {};
    return s.mid(a - 1, b - a + 1);
}

QString car_depuis(const QString &s, int a)
{
    if (a < 1)
        a = 1;
    return a > s.size() ? QString() : s.mid(a - 1);
}

long long arrondi(double v)
{
    return static_cast<long long>(std::nearbyint(v)); // default mode: half to even
}

QString cadre_texte(const QString &s, int n)
{
    return s.left(n).leftJustified(n, u' ');
}

namespace {
// What the character ending at i (exclusive) takes, and how many QChars it is.
struct Car {
    int octets;
    qsizetype taille;
};
Car car_avant(QStringView s, qsizetype i)
{
    const QChar c = s.at(i - 1);
    // A surrogate pair counts as one stored byte, as encode() writes one '?'; a line feed counts
    // two, for its carriage return.
    if (c.isLowSurrogate() && i >= 2 && s.at(i - 2).isHighSurrogate())
        return {1, 2};
    return {c == u'\n' ? 2 : 1, 1};
}
} // namespace

int longueur_stockee(QStringView s)
{
    qsizetype n = 0;
    // Walks from the end so that a low surrogate is seen together with the high one before it.
    for (qsizetype i = s.size(); i > 0;) {
        const Car c = car_avant(s, i);
        n += c.octets;
        i -= c.taille;
    }
    return int(std::min<qsizetype>(n, std::numeric_limits<int>::max()));
}

qsizetype a_retirer(QStringView s, qsizetype fin, int place)
{
    fin = std::clamp<qsizetype>(fin, 0, s.size());
    // The excess is measured over all of s, but only characters before fin are removed. With
    // "abc\nd", place 4 and fin 5, the excess is 2: 'd' frees one and the line break two, so 2
    // characters go.
    qsizetype exces = qsizetype(longueur_stockee(s)) - place;
    qsizetype i = fin;
    while (exces > 0 && i > 0) {
        const Car c = car_avant(s, i);
        exces -= c.octets;
        i -= c.taille;
    }
    // When the excess is 0 or less, nothing goes; when all of s before fin is not enough, fin is
    // returned.
    return fin - i;
}

} // namespace texte
