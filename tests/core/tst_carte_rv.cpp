/*
 * Tests carte_rv::ecrit_rendez_vous, which writes the next-appointment card as eleven 128-byte
 * records. Each record has a 15-byte key, 8 free bytes, a 40-byte value at byte 23, 61 free bytes
 * and a 32-bit integer at byte 124. The cases cover a missing card, a card already initialised,
 * one whose "#INIT#" marker is lost, and a first write that fails partway.
 */
#include <QtTest>

#include "entry/core/carte_rv.h"
#include "shared/core/enreg.h"
#include "shared/core/fichier_enreg.h"
#include "testsupport.h"

namespace {
// The default Fabrique is used by the plain cases; premiereValidationInterrompue passes a failing
// one.
Statut ecrit_carte(const QString &date, const QString &h, const QString &m, Fabrique fabrique = {})
{
    FichierEnreg carte(std::move(fabrique));
    return carte_rv::ecrit_rendez_vous(carte, date, h, m);
}
} // namespace

// The next-appointment card written for the host program.
class TestCarteRv : public QObject
{
    Q_OBJECT

    static QByteArray valeur(const QByteArray &f, int k) { return f.mid((k - 1) * 128 + 23, 40); }
    // Pads to 40 bytes, the width of a value field, so an expected line compares with the field as
    // stored.
    static QByteArray ligne(const char *t) { return QByteArray(t).leftJustified(40, ' '); }

private slots:
    void premiereValidation()
    {
        DossierTravail d;
        QVERIFY(ecrit_carte(QStringLiteral(" Lundi 14 décembre 2015 "), "09", "30").ok());
        const QByteArray f = d.lit(carte_rv::k_nom);
        QCOMPARE(f.size(), 11 * 128);
        // "#INIT#" plus "MM-dd-yyyy" is 16 characters, and the key keeps 15, so the year's last
        // digit is dropped.
        const QByteArray cle = ("#INIT#" + QDate::currentDate().toString("MM-dd-yyyy").toLatin1()).left(15);
        for (int k = 1; k <= 11; ++k) {
            QCOMPARE(f.mid((k - 1) * 128, 15), cle);
            QCOMPARE(f.mid((k - 1) * 128 + 15, 8), QByteArray(8, ' '));
            QCOMPARE(f.mid((k - 1) * 128 + 63, 61), QByteArray(61, ' '));
            // On a first write every record's integer is zero.
            QCOMPARE(entier_le(f, (k - 1) * 128 + 124), 0);
        }
        QCOMPARE(valeur(f, 1), ligne(""));
        QCOMPARE(valeur(f, 2), ligne("Merci de noter"));
        // Expected values are Latin-1 bytes, so é and à are one byte each.
        QCOMPARE(valeur(f, 5), ligne("merci de pr\xE9venir"));
        QCOMPARE(valeur(f, 6), ligne("en cas d'impossibilit\xE9"));
        QCOMPARE(valeur(f, 7), ligne("de votre part"));
        // The literal is split because 'c' is a hex digit and would otherwise extend the \xE9
        // escape.
        QCOMPARE(valeur(f, 8), ligne("Lundi 14 d\xE9"
                                     "cembre 2015"));
        QCOMPARE(valeur(f, 9), ligne("\xE0 : 09 H 30"));
        QCOMPARE(valeur(f, 10), ligne(""));
        QCOMPARE(valeur(f, 11), ligne(""));
    }
    void fichierInitialise()
    {
        DossierTravail d;
        // A card initialised earlier, whose header carries a count and its own date.
        Enreg tete(128);
        // A 15-byte key with a date that is not today's; it must survive, showing that the header
        // is not rewritten.
        tete.setTexte(fiche_intlog::il_cle, "#INIT#01-02-200");
        tete.setTexte(fiche_intlog::il_libre1, "x");
        tete.setTexte(fiche_intlog::il_valeur, {});
        tete.setTexte(fiche_intlog::il_libre2, {});
        tete.setTexte(fiche_intlog::il_libre3, {});
        tete.setEntier(fiche_intlog::il_nombre, 7);
        QByteArray f = tete.octets();
        Enreg l = tete;
        l.setTexte(fiche_intlog::il_valeur, "ligne perso");
        for (int k = 2; k <= 11; ++k)
            f += l.octets();
        d.ecrit(carte_rv::k_nom, f);

        QVERIFY(ecrit_carte(QStringLiteral("Mardi 15 décembre 2015"), "14", "05").ok());
        const QByteArray g = d.lit(carte_rv::k_nom);
        QCOMPARE(g.size(), f.size());
        QCOMPARE(g.left(7 * 128), f.left(7 * 128)); // header and fixed lines untouched
        QCOMPARE(g.mid(9 * 128), f.mid(9 * 128));
        QCOMPARE(g.mid(7 * 128, 15), QByteArray("#INIT#01-02-200"));
        QCOMPARE(g.mid(7 * 128 + 15, 8), QByteArray("x").leftJustified(8, ' '));
        QCOMPARE(entier_le(g, 8 * 128 + 124), 7);
        QCOMPARE(valeur(g, 8), ligne("Mardi 15 d\xE9"
                                     "cembre 2015"));
        QCOMPARE(valeur(g, 9), ligne("\xE0 : 14 H 05"));
    }
    void marqueurPerdu()
    {
        DossierTravail d;
        // Three records of 'z' lack the marker, so the whole eleven-record card is written again.
        d.ecrit(carte_rv::k_nom, QByteArray(3 * 128, 'z'));
        QVERIFY(ecrit_carte(QStringLiteral("Mardi 15 décembre 2015"), "14", "05").ok());
        const QByteArray g = d.lit(carte_rv::k_nom);
        QCOMPARE(g.size(), 11 * 128);
        QVERIFY(g.startsWith("#INIT#"));
        QCOMPARE(valeur(g, 3), ligne("votre prochain"));
        QCOMPARE(valeur(g, 4), ligne("rendez-vous"));
        // The header's count is kept from the damaged record rather than reset to zero.
        QCOMPARE(entier_le(g, 124), entier_le(QByteArray(128, 'z'), 124)); // count kept as read
    }

    // A card whose writing fails midway has no header yet: the next validation
    // writes it whole.
    void premiereValidationInterrompue()
    {
        DossierTravail d;
        auto pannes = std::make_shared<Pannes>();
        // The fourth write fails, and the call reports failure; whatever was written, the card
        // does not begin with the marker.
        pannes->ecriture_en_echec = 4;
        QVERIFY(!ecrit_carte(QStringLiteral("Lundi 14 décembre 2015"), "09", "30", fabrique_defaillante(pannes)));
        QVERIFY(!d.lit(carte_rv::k_nom).startsWith("#INIT#"));
        QVERIFY(ecrit_carte(QStringLiteral("Lundi 14 décembre 2015"), "09", "30").ok());
        const QByteArray f = d.lit(carte_rv::k_nom);
        QVERIFY(f.startsWith("#INIT#"));
        QCOMPARE(valeur(f, 5), ligne("merci de pr\xE9venir"));
    }
};

QTEST_GUILESS_MAIN(TestCarteRv)
#include "tst_carte_rv.moc"
