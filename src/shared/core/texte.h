#pragma once
// Text rules shared by every record file and window: the 8-bit code page of the
// files, numeric values of texts, two-digit texts, blank trimming and rounding.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace texte {

// Windows-1252, the code page of every record file. All 256 bytes round-trip;
// a character the code page cannot hold is written as '?'.
QString decode(QByteArrayView octets);
QByteArray encode(const QString &s);
// Whether the code page holds c: encode() writes it as itself, not as '?'.
bool dans_code_page(char16_t c);
// decode() of a record field, NUL bytes read as blanks.
QString decode_blancs(QByteArrayView octets);
// The character of one byte.
char16_t caractere(unsigned char octet);

// Value of the leading number of a text, blanks ignored wherever they stand
// ("  12:30" -> 12, "-3 " -> -3, "2.5" -> 2.5, "1 5" -> 15, "abc" -> 0).
double valeur(const QString &s);
// valeur() as a whole number, rounded half to even.
int valeur_entier(const QString &s);

// At least two digits, zero-padded: 5 -> "05", 24 -> "24", 100 -> "100".
QString deux_chiffres(int n);

// A stored field without the blanks and NUL bytes (which read as blanks) around
// it: decode_blancs of it is trim_blancs(decode_blancs(champ)).
QByteArrayView octets_nets(QByteArrayView champ);

// Removes leading and trailing blanks (spaces only; line breaks stay).
QString trim_blancs(const QString &s);
QString trim_droite(const QString &s);

// Characters a..b (1-based, inclusive) of s, like the diary's own substring rule:
// out-of-range parts are simply missing.
QString car(const QString &s, int a, int b);
// Characters from a (1-based) to the end.
QString car_depuis(const QString &s, int a);

// Rounds to the nearest whole number, a half to the even number.
long long arrondi(double v);

// s padded with spaces or cut to exactly n characters.
QString cadre_texte(const QString &s, int n);

// The characters a box's text takes in a record: one byte per character (one
// too for a character the code page cannot hold, as encode() writes it), two for
// a line break, which the boxes store as carriage return and line feed.
int longueur_stockee(QStringView s);
// How many characters of s, ending at `fin`, to remove so that s takes at most
// `place` characters as stored: the fewest that do, never half of a character
// outside the basic plane; all of them when that is not enough.
qsizetype a_retirer(QStringView s, qsizetype fin, int place);

} // namespace texte
