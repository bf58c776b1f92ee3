#pragma once
// What a text box takes, so that what it shows is what its record keeps:
// - no more than the field it is saved into, counted as the record stores it (a
//   line break as two characters, texte::longueur_stockee);
// - only characters the files' code page holds (texte::dans_code_page): an emoji
//   or a Chinese character is not taken, the rest of a paste is;
// - for a number, only the characters of its kind.
// A key the box refuses changes nothing, not even its undo history; a paste
// keeps what the box takes of it, and a text the program sets too, or leaves the
// box as it was when it brings a character not of its kind. Undo and redo bring
// back what the box held. A text already stored (by the host program) is put in
// with `montre`: it shows whole and as it was read, longer than the limit or not
// of the box's kind, and may be shortened but not lengthened.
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
// pasted; a telephone number, digits grouped by blanks, dots, dashes or
// slashes, "+" in front, "(0)" after the country code.
enum class Sorte { texte, positif, entier, telephone };

// What a box of this kind keeps of `insere`, typed or pasted at `pos` of `reste`
// (its text without the selection the characters replace): its characters of
// the code page, as many as fit in `place` characters as stored; nothing when
// one of them is not of the box's kind (a number is not made into another by
// leaving characters out: "4.5" does not become 45, "06AZ1234" not 061234).
QString retenu(Sorte sorte, QStringView reste, qsizetype pos, QStringView insere, int place);
// What a change may fill: the limit, or the stored length of the text before the
// change when a longer stored text was shown.
int place(int limite, QStringView avant);

void pose(QLineEdit *champ, int limite, Sorte sorte = Sorte::texte);
// The box of an editable list.
void pose(QComboBox *liste, int limite);
void pose(QPlainTextEdit *zone, int limite);

// Puts a stored text into the box, whole and unchanged.
void montre(QLineEdit *champ, const QString &texte);
void montre(QPlainTextEdit *zone, const QString &texte);

} // namespace limite_saisie
