#pragma once
// The letters as the searches compare them: whatever their case and their
// accent. A character folds to its lower-case character without its accent
// ("É", "é" and "E" to "e", "Ç" to "c", "Ÿ" to "y"); a character without an
// accent only to its lower-case one ("Œ" to "œ"). One character for one.
//
// The same rule on the bytes of the record files, for the scans: the folded
// character of every Windows-1252 byte is a character of the code page too.
#include <QString>

namespace plis {

char16_t caractere(char16_t c);
// Each character of s folded.
QString texte(const QString &s);

// The byte of the folded character of every record byte (NUL read as a blank),
// indexed by the byte: for a field b, texte(decode_blancs(b)) is decode() of its
// bytes through this table.
const unsigned char *table();
// The byte of the folded character of c, when some record byte folds to it;
// -1 otherwise.
int octet(char16_t c);

} // namespace plis
