#pragma once
// A search text looked for in the text fields of records whatever their letter
// case, on the bytes as stored. A field matches exactly when its characters
// lower-cased (QString::toLower of the Windows-1252 text, NUL bytes read as
// blanks) contain the search text: nothing is decoded to find out.
//
// Candidates are found many positions at a time (16, 32 or 64 bytes, as wide as
// the processor allows) where the field holds a byte lowering to the text's
// first character and, at the right distance, one lowering to its last; each
// candidate is then checked byte by byte through the lower-case table of the
// code page. A text that does not end with a blank is not looked for in the
// blank padding at the end of a field.
#include <QByteArray>
#include <QString>

class MotifTexte
{
public:
    // `minuscules`: the search text as compared, already lower-cased; empty
    // matches every field. `largeur_max` bounds the bytes compared at once (16,
    // 32, 64; 0 for one at a time), for tests of each way.
    explicit MotifTexte(const QString &minuscules, int largeur_max = 64);

    bool vide() const { return m_vide; }
    // True when decode_blancs(champ).toLower() contains the search text.
    bool dans(const char *champ, qsizetype taille) const;
    // The bytes compared at once on this processor, within largeur_max.
    int largeur() const { return m_largeur; }

    // Checks the positions of t whose bit is set in `positions` (bit 0 for t
    // itself); true when the text starts at one of them.
    bool candidats(const unsigned char *t, quint64 positions) const;
    // The bytes lowering to the text's first byte (twice the same byte when only
    // one does), then those lowering to its last, each repeated 64 times.
    const unsigned char (&repetes() const)[4][64] { return m_repetes; }
    // Whether the blank padding at the end of a field may be left out.
    bool rogne() const { return m_rogne; }

private:
    bool verifie(const unsigned char *t) const;

    const unsigned char *m_table; // the lower-case byte of every byte
    QByteArray m_octets;          // the text as the lower-case bytes that make it
    bool m_vide = true;
    bool m_impossible = false; // a character that no byte lowers to
    bool m_rogne = false;      // the text does not end with a blank
    int m_largeur = 0;         // 0 when the positions are tried one by one
    alignas(64) unsigned char m_repetes[4][64] = {};
};
