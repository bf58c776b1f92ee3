/*
 * Checks the text helpers that move between QString and the single-byte code page of stored
 * records. The cases cover decoding and encoding, lenient number parsing, rounding and padding,
 * and fixed-width fields of an Enreg. They also cover the stored length of box text, the cut that
 * makes it fit, and trimming of blanks and NUL bytes. Each slot stands alone.
 */
#include <QtTest>
#include <random>

#include "shared/core/enreg.h"
#include "shared/core/texte.h"

class TestTexte : public QObject
{
    Q_OBJECT
private slots:
    void codePage()
    {
        QByteArray tous;
        for (int i = 0; i < 256; ++i)
            tous.append(char(i));
        // Every byte value survives decode then encode, so a record read and rewritten keeps its
        // bytes.
        QCOMPARE(texte::encode(texte::decode(tous)), tous);
        QCOMPARE(texte::decode(QByteArray("\x80\x9C\xE9", 3)), QStringLiteral("€œé"));
        // A character the code page lacks becomes '?', and the rest of the text is kept.
        QCOMPARE(texte::encode(QStringLiteral("Ωa€")), QByteArray("?a\x80"));
    }
    void valeur_data()
    {
        QTest::addColumn<QString>("t");
        QTest::addColumn<double>("v");
        QTest::newRow("vide") << "" << 0.0;
        QTest::newRow("lettres") << "abc" << 0.0;
        // Only the leading number counts, so reading stops at the first colon.
        QTest::newRow("heure") << "07:12:19:020" << 7.0;
        QTest::newRow("blancs") << "  12 " << 12.0;
        QTest::newRow("negatif") << "-1 " << -1.0;
        QTest::newRow("decimal") << "2.5x" << 2.5;
        // Blanks inside the digits are skipped rather than ending the number.
        QTest::newRow("espace interne") << "1 5" << 15.0;
        QTest::newRow("duree") << "020" << 20.0;
    }
    void valeur()
    {
        QFETCH(QString, t);
        QFETCH(double, v);
        QCOMPARE(texte::valeur(t), v);
    }
    void arrondis()
    {
        // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and −2.5 gives −2.
        QCOMPARE(texte::arrondi(2.5), 2LL);
        QCOMPARE(texte::arrondi(3.5), 4LL);
        QCOMPARE(texte::arrondi(-2.5), -2LL);
        QCOMPARE(texte::deux_chiffres(5), QStringLiteral("05"));
        QCOMPARE(texte::deux_chiffres(100), QStringLiteral("100"));
        // Only spaces are trimmed, so the line end stays.
        QCOMPARE(texte::trim_blancs(QStringLiteral("  a\r\n ")), QStringLiteral("a\r\n"));
    }
    void champs()
    {
        Enreg e(20);
        // Text longer than the field is cut at its width, 25 characters to 20 bytes. Shorter text
        // is padded with blanks, with é taking one byte.
        e.setTexte(ChampTexte{0, 20}, QStringLiteral("0123456789012345678901234"));
        QCOMPARE(e.octets(), QByteArray("01234567890123456789"));
        e.setTexte(ChampTexte{0, 20}, QStringLiteral("été"));
        QCOMPARE(e.octets(), QByteArray("\xE9t\xE9                 "));
        Enreg z(8);
        // Nothing has been written yet, and the untouched last two bytes below are zero. So a
        // fresh record holds zero bytes, which a text read shows as blanks.
        QCOMPARE(z.texte(ChampTexte{0, 4}), QStringLiteral("    "));
        // ChampEntier{0} spans four bytes and {4, 2} two, both little-endian, so −2 is FE FF FF FF
        // and 0x1234 is 34 12.
        z.setEntier(ChampEntier{0}, -2);
        z.setEntier(ChampEntier{4, 2}, 0x1234);
        QCOMPARE(z.octets(), QByteArray("\xFE\xFF\xFF\xFF\x34\x12\0\0", 8));
        QCOMPARE(z.entier(ChampEntier{0}), -2);
    }

    // What a box's text takes as stored, and what a cut at `place` removes left
    // of `fin`: a line break is two characters, a character the code page cannot
    // hold one, never split.
    void longueurStockee_data()
    {
        QTest::addColumn<QString>("t");
        QTest::addColumn<int>("longueur");
        QTest::addColumn<int>("fin");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("retires");
        QTest::newRow("code page") << QStringLiteral("été€") << 4 << 4 << 2 << 2;
        QTest::newRow("assez de place") << QStringLiteral("abc") << 3 << 3 << 3 << 0;
        // The line feed is stored as CR LF, so a\nb takes four bytes, one over a room of three,
        // and one character goes.
        QTest::newRow("saut de ligne") << QStringLiteral("a\nb") << 4 << 3 << 3 << 1;
        // Left of position 2 is the line feed itself, and removing it frees two bytes in one
        // character.
        QTest::newRow("saut de ligne coupe") << QStringLiteral("a\nb") << 4 << 2 << 2 << 1;
        // The emoji is two UTF-16 units but one stored byte. To leave one byte, a and the emoji
        // both go, which is three units.
        QTest::newRow("hors du plan de base") << QStringLiteral("a😀b") << 3 << 3 << 1 << 3;
        // One byte must go, and the nearest character is the emoji, so both its units are removed
        // together.
        QTest::newRow("jamais a moitie") << QStringLiteral("a😀b") << 3 << 3 << 2 << 2;
        QTest::newRow("au milieu") << QStringLiteral("abcdef") << 6 << 4 << 4 << 2;
        // Only one character lies left of position 1, so only one is removed, though more would be
        // needed.
        QTest::newRow("pas assez a gauche") << QStringLiteral("abcdef") << 6 << 1 << 2 << 1;
    }
    void longueurStockee()
    {
        QFETCH(QString, t);
        QFETCH(int, longueur);
        QCOMPARE(texte::longueur_stockee(t), longueur);
        // This ties longueur_stockee to the bytes encode actually writes after line feeds become
        // CR LF.
        QCOMPARE(texte::longueur_stockee(t),
                 int(texte::encode(QString(t).replace(u'\n', QStringLiteral("\r\n"))).size()));
        QFETCH(int, fin);
        QFETCH(int, place);
        QTEST(int(texte::a_retirer(t, fin, place)), "retires");
    }

    // The trimmed bytes of a field are the bytes of its trimmed text, whatever
    // mix of blanks, NUL bytes and other bytes it holds, of every length.
    void octets_nets()
    {
        const QByteArray alphabet(" \0a\r\xA0", 5);
        // A fixed seed makes every run check the same fields.
        std::mt19937 h(3);
        for (int longueur = 0; longueur <= 20; ++longueur) {
            for (int n = 0; n < 400; ++n) {
                QByteArray champ(longueur, ' ');
                for (char &c : champ) // mostly blanks and NUL bytes, or any of the five
                    c = alphabet.at(int(h() % (n % 3 ? 2 : 5)));
                QCOMPARE(texte::decode_blancs(texte::octets_nets(champ)),
                         texte::trim_blancs(texte::decode_blancs(champ)));
            }
        }
        // Blanks and NUL bytes go from both ends while those between a and c stay. sizeof minus
        // one drops the literal's terminating NUL.
        const char brut[] = "  ab \0  \0\0 c         \0";
        QCOMPARE(texte::octets_nets(QByteArrayView(brut, sizeof brut - 1)), QByteArrayView("ab \0  \0\0 c", 10));
    }
};

QTEST_GUILESS_MAIN(TestTexte)
#include "tst_texte.moc"
