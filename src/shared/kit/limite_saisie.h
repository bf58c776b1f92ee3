#pragma once
// The limit of a box whose text is saved into a fixed-width field: the box takes
// no more than the field keeps, counted as the record stores it (a line break
// as two characters, texte::longueur_stockee). Typing past the limit adds
// nothing, and a paste or an addition by the program is cut at it, so that what
// the box shows is what is saved. A longer text already stored (by the host
// program) is put in with `montre`: it shows whole, and may be shortened but
// not lengthened.
#include <QString>
#include <limits>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace limite_saisie {

// The limit of a box whose text is not saved into a field.
inline constexpr int sans_limite = std::numeric_limits<int>::max();

// What a one-line box holds: any text; a whole number, of which only digits
// (`positif`), or digits after a leading minus sign (`entier`), can be typed or
// pasted; a telephone number, digits grouped by blanks, dots or dashes, "+"
// in front.
enum class Sorte { texte, positif, entier, telephone };
void pose(QLineEdit *champ, int limite, Sorte sorte = Sorte::texte);
// The box of an editable list.
void pose(QComboBox *liste, int limite);
void pose(QPlainTextEdit *zone, int limite);

// Puts a stored text into the box, whole whatever its length.
void montre(QLineEdit *champ, const QString &texte);
void montre(QPlainTextEdit *zone, const QString &texte);

} // namespace limite_saisie
