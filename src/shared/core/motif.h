#pragma once
// A search text looked for in the text fields of records whatever their letter
// case, on the bytes as stored. A field matches exactly when its characters
// lower-cased (QString::toLower of the Windows-1252 text, NUL bytes read as
// blanks) contain the search text: nothing is decoded to find out.
//
// Candidates are found 16 or 32 positions at a time where the field holds a byte
// lowering to the text's first character and, at the right distance, one lowering
// to its last; each candidate is then checked byte by byte through the lower-case
// table of the code page.
#include <QByteArray>
#include <QString>

class MotifTexte
{
public:
    // `minuscules`: the search text as compared, already lower-cased; empty
    // matches every field.
    explicit MotifTexte(const QString &minuscules);

    bool vide() const { return m_vide; }
    // True when decode_blancs(champ).toLower() contains the search text.
    bool dans(const char *champ, qsizetype taille) const;

    // Checks the positions of t whose bit is set in `positions` (bit 0 for t
    // itself); true when the text starts at one of them.
    bool candidats(const unsigned char *t, quint32 positions) const;

private:
    bool cherche(const unsigned char *t, qsizetype taille) const;
    bool verifie(const unsigned char *t) const;

    const unsigned char *m_table; // the lower-case byte of every byte
    QByteArray m_octets;     // the text as the lower-case bytes that make it
    bool m_vide = true;
    bool m_impossible = false; // a character that no byte lowers to
    // The two bytes lowering to the first byte of the text, then the two lowering
    // to its last (the same byte twice when only one does), each repeated over a
    // vector's width.
    alignas(32) unsigned char m_repetes[4][32] = {};
    bool m_simple = true; // no byte of the text has more than two such bytes
    bool m_rogne = false; // the text does not end with a blank
};
