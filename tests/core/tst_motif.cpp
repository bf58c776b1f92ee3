#include <QtTest>
#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "book/core/recherche.h"
#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/motif.h"
#include "shared/core/plis.h"
#include "shared/core/texte.h"
#include "testsupport.h"

// The byte rule of the search against the text rule it stands for: a text field
// matches when its Windows-1252 characters (NUL read as a blank) folded contain
// the search text folded: case and accents aside.
namespace {
bool regle_texte(const QByteArray &champ, const QString &cherche)
{
    return plis::texte(texte::decode_blancs(champ)).contains(plis::texte(cherche));
}

// The byte rule, the same whichever number of bytes are compared at once (as
// many as the processor allows, 64, 32, 16 or one); empty when the ways differ.
std::optional<bool> regle_octets(const QByteArray &champ, const QString &cherche)
{
    const bool r = MotifTexte(cherche).dans(champ.constData(), champ.size());
    for (int largeur : {0, 16, 32})
        if (MotifTexte(cherche, largeur).dans(champ.constData(), champ.size()) != r)
            return {};
    return r;
}

QByteArray octet(int b)
{
    return QByteArray(1, char(b));
}

// Every character that a byte stands for, lower-cased or not, and a few that no
// byte stands for.
QList<QChar> caracteres()
{
    QList<QChar> l;
    for (int b = 0; b < 256; ++b) {
        const QString s = texte::decode_blancs(octet(b));
        l << s.at(0) << s.toLower().at(0) << s.toUpper().at(0);
    }
    l << QChar(0x03A9) << QChar(0x0131) << QChar(0x0130) << QChar(0x212A) << QChar(0x1E9E) << QChar(0x00B5)
      << QChar(0x039C) << QChar(0x03BC) << QChar(0xD83D);
    return l;
}
} // namespace

class TestMotif : public QObject
{
    Q_OBJECT

private slots:
    void largeurs()
    {
        const int l = MotifTexte(QStringLiteral("a")).largeur();
        qInfo("bytes compared at once on this processor: %d", l);
        QVERIFY(l == 0 || l == 16 || l == 32 || l == 64);
        QCOMPARE(MotifTexte(QStringLiteral("a"), 16).largeur(), std::min(l, 16));
        QCOMPARE(MotifTexte(QStringLiteral("a"), 0).largeur(), 0);
    }

    // The fold table is the fold of each of the 256 bytes' characters, and
    // folds letters as a salon expects.
    void table_des_256_octets()
    {
        for (int b = 0; b < 256; ++b) {
            const QString pli = plis::texte(texte::decode_blancs(octet(b)));
            QCOMPARE(pli.size(), 1);
            QCOMPARE(texte::decode(octet(plis::table()[b])), pli);
            QCOMPARE(plis::octet(pli.at(0).unicode()), int(plis::table()[b]));
        }
        QCOMPARE(plis::texte(QStringLiteral("ÉCULLY Gérard ÇA Ÿ Œuvre Straße Ñ")),
                 QStringLiteral("ecully gerard ca y œuvre straße n"));
        QCOMPARE(plis::octet(u'\0'), -1);
        QCOMPARE(plis::octet(u'\u03C9'), -1);
    }

    // Each byte alone, and between other bytes, against each single character
    // searched, as typed and as the search box lower-cases it, and followed by
    // another letter. Each field is folded once and each search text made once
    // for every number of bytes compared at once.
    void chaque_octet_chaque_caractere()
    {
        struct Champ {
            int octet;
            QByteArray octets;
            QString pli;
        };
        QList<Champ> champs;
        for (int b = 0; b < 256; ++b) {
            const QByteArray seul = octet(b);
            for (const QByteArray &c : {seul, QByteArray("xx ") + seul + QByteArray(30, 'y') + seul})
                champs.append({b, c, plis::texte(texte::decode_blancs(c))});
        }
        QStringList saisies;
        for (QChar c : caracteres())
            saisies << QString(c) << recherche::texte_filtre(QString(c)) << QString(c) + u'y';
        saisies.sort();
        saisies.erase(std::unique(saisies.begin(), saisies.end()), saisies.end());
        for (const QString &s : saisies) {
            const QString pli = plis::texte(s);
            const std::array<MotifTexte, 4> motifs{MotifTexte(s), MotifTexte(s, 0), MotifTexte(s, 16),
                                                   MotifTexte(s, 32)};
            for (const Champ &c : champs) {
                const bool attendu = c.pli.contains(pli);
                for (const MotifTexte &m : motifs)
                    if (m.dans(c.octets.constData(), c.octets.size()) != attendu)
                        QFAIL(qPrintable(QStringLiteral("byte %1, text \"%2\" (U+%3), %4 bytes at once")
                                             .arg(c.octet)
                                             .arg(s)
                                             .arg(s.at(0).unicode(), 4, 16, QChar(u'0'))
                                             .arg(m.largeur())));
            }
        }
    }

    void mots_data()
    {
        QTest::addColumn<QByteArray>("champ");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<bool>("trouve");
        const QByteArray rv = texte::encode(QStringLiteral("Mme DURAND, COUPÉ + Brushing\r\nŒUVRE d'Ÿves ÀÉÎÕÜ"));
        QTest::newRow("minuscules") << rv << "brushing" << true;
        QTest::newRow("majuscules saisies") << rv << "BRUSHING" << true;
        QTest::newRow("é majuscule") << rv << "coupé" << true;
        QTest::newRow("e sans accent") << rv << "coupe" << true;
        QTest::newRow("sans accents") << rv << "aeiou" << true;
        QTest::newRow("y sans tréma") << rv << "d'yves" << true;
        const QByteArray meches = texte::encode(QStringLiteral("Mèches + GÉRARD, ÉCULLY; MECHES"));
        QTest::newRow("meches") << meches << "meches" << true;
        QTest::newRow("mèches majuscules") << texte::encode(QStringLiteral("MECHES")) << "mèches" << true;
        QTest::newRow("GERARD") << meches << "GERARD" << true;
        QTest::newRow("gérard") << texte::encode(QStringLiteral("Gerard")) << "gérard" << true;
        QTest::newRow("ecu") << meches << "ecu" << true;
        QTest::newRow("Écu") << texte::encode(QStringLiteral("ecully")) << "Écu" << true;
        QTest::newRow("œ n'est pas oe") << rv << "oeuvre" << false;
        QTest::newRow("œ majuscule") << rv << "œuvre" << true;
        QTest::newRow("ÿ majuscule") << rv << "d'ÿves" << true;
        QTest::newRow("accents") << rv << "àéîõü" << true;
        QTest::newRow("fin de ligne") << rv << "brushing\r\nœ" << true;
        QTest::newRow("virgule blanc") << rv << ", cou" << true;
        QTest::newRow("blancs autour") << rv << "  durand  " << true;
        QTest::newRow("tout le champ") << rv << QString::fromLatin1(rv).toLower() << false;
        QTest::newRow("champ entier") << rv << texte::decode(rv) << true;
        QTest::newRow("absent") << rv << "balayage" << false;
        QTest::newRow("hors code") << rv << "ω" << false;
        QTest::newRow("point d'interrogation") << texte::encode(QStringLiteral("a?b")) << "?" << true;
        QTest::newRow("vide") << QByteArray(402, ' ') << "" << true;
        QTest::newRow("NUL blanc") << QByteArray("coupe\0brushing", 14) << "coupe brushing" << true;
        QTest::newRow("NUL et blancs") << QByteArray(402, '\0') << "   a" << false;
        QTest::newRow("premier octet") << QByteArray("Balayage") + QByteArray(394, ' ') << "balayage" << true;
        QTest::newRow("dernier octet") << QByteArray(394, ' ') + "BALAYAGE"
                                       << "balayage" << true;
        QTest::newRow("coupé au bord") << QByteArray(395, ' ') + "BALAYAG"
                                       << "balayage" << false;
        QTest::newRow("trop long") << QByteArray("ab") << "abc" << false;
        QTest::newRow("avant les blancs") << QByteArray(40, 'x') + "ab" + QByteArray(60, ' ') << "xab" << true;
        QTest::newRow("plus long que 16")
            << QByteArray("xx une longue phrase cherchée yy") << "une longue phrase cherch" << true;
    }
    void mots()
    {
        QFETCH(QByteArray, champ);
        QFETCH(QString, saisie);
        const QString s = recherche::texte_filtre(saisie);
        QCOMPARE(regle_texte(champ, s), regle_octets(champ, s));
        QTEST(*regle_octets(champ, s), "trouve");
    }

    // A text that ends with a blank may end in the padding of the field.
    void blanc_final()
    {
        for (const QByteArray &champ : {QByteArray("ab") + QByteArray(60, ' '), QByteArray("ab") + QByteArray(60, '\0'),
                                        QByteArray(40, 'x') + "ab" + QByteArray(60, ' ')}) {
            for (const QString &s :
                 {QStringLiteral("b "), QStringLiteral("b  "), QStringLiteral("ab") + QString(60, u' '),
                  QStringLiteral("ab") + QString(61, u' ')}) {
                QCOMPARE(regle_octets(champ, s), regle_texte(champ, s));
            }
        }
        QVERIFY(regle_octets(QByteArray("ab") + QByteArray(60, '\0'), QStringLiteral("b  ")) == true);
    }

    // Random fields over a small alphabet of letters of both cases, accented
    // capitals, NUL and blanks, of every length to 402, half of them padded with
    // blanks, against pieces of their own lower-cased text and near misses: the
    // rounds of 16 or 32 bytes, the last round that takes some positions again,
    // the padding left out, the shortest fields.
    void au_hasard()
    {
        std::mt19937 h(20240611);
        const QByteArray alphabet("aAbBeE\xE9\xC9\xFF\x9F\x9C\x8C \0\r\n", 16);
        auto au_choix = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(h); };
        for (int n = 0; n < 8000; ++n) {
            QByteArray champ(au_choix(0, 402), ' ');
            for (char &c : champ)
                c = alphabet.at(au_choix(0, int(alphabet.size()) - 1));
            if (au_choix(0, 1)) // the padding of a stored text: blanks, a NUL here and there
                for (qsizetype i = au_choix(0, int(champ.size())); i < champ.size(); ++i)
                    champ[i] = au_choix(0, 9) ? ' ' : '\0';
            const QString bas = texte::decode_blancs(champ).toLower();
            QString s;
            if (!bas.isEmpty() && au_choix(0, 2) > 0) {
                const int debut = au_choix(0, int(bas.size()) - 1);
                s = bas.mid(debut, au_choix(1, 24));
                if (au_choix(0, 1))
                    s[au_choix(0, int(s.size()) - 1)] = QChar(u"abeéÿœ x"[au_choix(0, 7)]);
            } else {
                for (int i = au_choix(1, 6); i > 0; --i)
                    s += QChar(u"abeéÿœ "[au_choix(0, 6)]);
            }
            if (regle_octets(champ, s) != regle_texte(champ, s))
                QFAIL(qPrintable(QStringLiteral("field %1 (%2 bytes), text \"%3\"")
                                     .arg(QString::fromLatin1(champ.toHex()), QString::number(champ.size()), s)));
        }
    }

    // The whole scan over a file of random appointments gives the lines that the
    // text rule gives, decoded record by record, sorted as text.
    void parcours_contre_la_regle()
    {
        DossierTravail d;
        std::mt19937 h(7);
        const QList<QByteArray> mots{"Coupe", "COUPÉ", "brushing", "Balayage", "œuvre", "ŒUVRE", "\r\n", " ", "é"};
        QByteArray fichier(512, '\0');
        const int nombre = 1000; // two blocks of the scan
        Enreg tete(512);
        tete.setEntier(fiche_rv::rv_nombre, nombre);
        fichier = tete.octets();
        for (int k = 1; k <= nombre; ++k) {
            Enreg e = fiche_rv::vierge();
            const QDate jour = QDate::currentDate().addDays(int(h() % 40) - 20);
            e.setTexte(fiche_rv::rv_cle,
                       h() % 25 ? cle_jour(jour) + QStringLiteral(":09H00:10H00") : QStringLiteral("----------"));
            QByteArray t;
            while (t.size() < int(h() % 420))
                t += mots.at(int(h() % mots.size()));
            e.setOctets(fiche_rv::rv_texte.offset, t.left(fiche_rv::rv_texte.largeur));
            e.setEntier(fiche_rv::rv_client, int(h() % 3));
            fichier += e.octets();
        }
        d.ecrit(nom_fichier_collab(QStringLiteral("qo_r"), 7), fichier);
        // Each record decoded and folded once.
        struct Lu {
            QString cle, texte, pli;
            int client;
        };
        QList<Lu> lus;
        for (int k = 1; k <= nombre; ++k) {
            const Enreg e(512, fichier.mid(k * 512, 512));
            const QString t = e.texte(fiche_rv::rv_texte);
            lus.append({e.texte(fiche_rv::rv_cle), t, plis::texte(t), e.entier(fiche_rv::rv_client)});
        }

        const QStringList saisies{"coupé",    "coupe",   "œuvre",  "ŒUVRE", "e", "É",
                                  "balayage", "lissage", "g\r\nb", "  ",    ""};
        for (const QString &saisie : saisies) {
            for (bool cache : {false, true}) {
                recherche r;
                r.texte = recherche::texte_filtre(saisie);
                r.date_min = recherche::borne_date(cache, QDate::currentDate());
                r.client = cache ? 2 : 0;
                ContexteLivre ctx;
                ctx.tab_collab_num[7] = QStringLiteral("07 : Julie");
                QVERIFY(r.cherche_tout(ctx).isEmpty());
                const QString pli = plis::texte(r.texte);
                QStringList attendu;
                for (int k = 1; k <= nombre; ++k) {
                    const Lu &e = lus.at(k - 1);
                    if (e.cle.left(6) != QLatin1String("------") && e.cle.left(6) >= r.date_min
                        && (r.client == 0 || e.client == r.client) && e.pli.contains(pli))
                        attendu << recherche::ligne_rech(e.cle, 7, k, e.texte);
                }
                attendu.sort();
                QStringList lignes;
                for (const Trouve &t : r.trouves())
                    lignes << recherche::ligne_rech(t, lus.at(qsizetype(t.numero) - 1).texte);
                QCOMPARE(lignes, attendu);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestMotif)
#include "tst_motif.moc"
