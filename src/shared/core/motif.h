#pragma once
// A search text looked for in the text fields of records whatever the case and
// the accents of their letters, on the bytes as stored. A field matches exactly
// when its characters folded (plis::texte of the Windows-1252 text, NUL bytes
// read as blanks) contain the search text folded: nothing is decoded to find out.
//
// Candidates are found many positions at a time (16, 32 or 64 bytes, as wide as
// the processor allows) where the field holds a byte folding to the text's
// first character and, at the right distance, one folding to its last; each
// candidate is then checked byte by byte through the fold table of the code
// page. A text that does not end with a blank is not looked for in the blank
// padding at the end of a field.
#include <QByteArray>
#include <QString>

class MotifTexte
{
public:
    // `cherche`: the search text, folded here; empty matches every field.
    // `largeur_max` bounds the bytes compared at once (16, 32, 64; 0 for one at
    // a time), for tests of each way.
    explicit MotifTexte(const QString &cherche, int largeur_max = 64);

    bool vide() const { return m_vide; }
    // True when plis::texte(decode_blancs(champ)) contains the search text folded.
    bool dans(const char *champ, qsizetype taille) const;
    // The bytes compared at once on this processor, within largeur_max.
    int largeur() const { return m_largeur; }

    // Checks the positions of t whose bit is set in `positions` (bit 0 for t
    // itself); true when the text starts at one of them.
    bool candidats(const unsigned char *t, quint64 positions) const;
    // The bytes folding to the text's first byte, then those folding to its
    // last, as two ranges each of the byte with bit 5 set (0x20, which sets
    // most capitals to their small letter): the first byte of each range and the
    // bytes it spans past it, each repeated 64 times. The ranges may hold a few
    // more bytes; the candidates are checked.
    const unsigned char (&repetes() const)[8][64] { return m_repetes; }
    // Whether the blank padding at the end of a field may be left out.
    bool rogne() const { return m_rogne; }

private:
    bool verifie(const unsigned char *t) const;

    void classe(unsigned char pli, unsigned char (*v)[64]);

    const unsigned char *m_table; // the folded byte of every byte
    QByteArray m_octets;          // the text as the folded bytes that make it
    bool m_vide = true;
    bool m_impossible = false; // a character that no byte folds to
    bool m_rogne = false;      // the text does not end with a blank
    int m_largeur = 0;         // 0 when the positions are tried one by one
    alignas(64) unsigned char m_repetes[8][64] = {};
};
