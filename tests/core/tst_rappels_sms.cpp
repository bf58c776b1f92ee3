#include <QtTest>

#include "entry/core/mobile.h"
#include "entry/core/relecture_sms.h"
#include "entry/core/sms.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "testsupport.h"

// The rules of the reminders without a window: a mobile number as salons type
// it and as the reminders keep it, and the SMS manager's messages found again
// in a queue that the SMS module changed since they were listed.
namespace {

using namespace fiche_sms;

// What the SMS module does to the queue while the manager shows it.
enum class Module { rien, retire_avant, retire, envoye, change };

QString file()
{
    return QStringLiteral("trelvo/") + sms::k_file;
}

// The SMS folder made and the book's SMS files opened.
bool ouvre_dossier_sms(const DossierTravail &d, ContexteLivre &ctx)
{
    return QDir().mkpath(d.chemin(QStringLiteral("trelvo"))) && ouvre_sms(ctx);
}

// Queues a message for `mobile`, sent on 13 December 2015 at `heure`:00.
void queue(ContexteLivre &ctx, const QString &mobile, int heure, const QString &texte)
{
    const QString h = texte::deux_chiffres(heure);
    const QString cle = texte::cadre_texte(mobile, 10) + QStringLiteral("151213") + h + QStringLiteral("00");
    QVERIFY(
        ajoute_sms(ctx, sms::ligne_rappel({QDate(2015, 12, 13), h, QStringLiteral("00"), mobile, cle}, {}, texte, {}))
            .ok());
}

// The queue without message k, its count one less: a sent line removed.
QByteArray sans(const QByteArray &f, int k)
{
    QByteArray r = f.left(k * longueur) + f.mid((k + 1) * longueur);
    Enreg tete(longueur, r.left(longueur));
    tete.setEntier(nb_sms, tete.entier(nb_sms) - 1);
    return tete.octets() + r.mid(longueur);
}

// Message k of the queue `f` changed by `change`.
template <class Change>
QByteArray change(const QByteArray &f, int k, Change ch)
{
    Enreg e(longueur, f.mid(k * longueur, longueur));
    ch(e);
    QByteArray r = f;
    r.replace(k * longueur, longueur, e.octets());
    return r;
}

} // namespace

class TestRappelsSms : public QObject
{
    Q_OBJECT

private slots:
    // Numbers as salons type them: what is stored, and whether it can be. A
    // number that cannot be keeps what is not part of a number (the queue's
    // older lines are compared by the same rule).
    void numeros_data()
    {
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<bool>("valable");
        const QString mobile = QStringLiteral("0612345678");
        QTest::newRow("10 digits") << mobile << mobile << true;
        QTest::newRow("dots") << "06.12.34.56.78" << mobile << true;
        QTest::newRow("dashes and slashes") << "06-12/34-56/78" << mobile << true;
        QTest::newRow("+33 06") << "+33 06 12 34 56 78" << mobile << true;
        QTest::newRow("0033 (0)") << "0033 (0)6 12 34 56 78" << mobile << true;
        QTest::newRow("foreign, 15 characters") << "+1 234 567 890 1234"
                                                << "+12345678901234" << true;
        QTest::newRow("foreign, 8 digits") << "+354 1234 5"
                                           << "+35412345" << true;
        QTest::newRow("none") << "   "
                              << "" << true;
        QTest::newRow("+33, a digit short") << "+33 6 12 34 56 7"
                                            << "+3361234567" << false;
        QTest::newRow("foreign, 7 digits") << "+354 1234"
                                           << "+3541234" << false;
        QTest::newRow("foreign, 0 after +") << "+06 12 34 56 78"
                                            << "+0612345678" << false;
        QTest::newRow("+ inside") << "06 12+34 56 78"
                                  << "0612+345678" << false;
        QTest::newRow("(0) elsewhere") << "06 (0)12 34 56 78"
                                       << "06(0)12345678" << false;
        QTest::newRow("+ alone") << " + "
                                 << "+" << false;
        QTest::newRow("9 digits") << "612345678"
                                  << "612345678" << false;
    }
    void numeros()
    {
        QFETCH(QString, saisi);
        QFETCH(bool, valable);
        QTEST(mobile::normalise(saisi), "stocke");
        QCOMPARE(mobile::valable(saisi), valable);
        QCOMPARE(mobile::refus(saisi).has_value(), !valable);
    }

    // A refusal quotes what was typed and says what a number needs; a stored
    // number is read in pairs.
    void refusEtLecture()
    {
        QCOMPARE(
            mobile::refus(QStringLiteral(" 06 12 34 ")).value_or(QString()),
            QStringLiteral("Le numéro «\u00A006 12 34\u00A0» n'est pas valable\u00A0: un numéro français compte 10 "
                           "chiffres et commence par 0 (ou par «\u00A0+33\u00A0» suivi de 9 chiffres)\u00A0; un "
                           "numéro étranger commence par «\u00A0+\u00A0» suivi de 8 à 14 chiffres.\n\nRien n'est "
                           "enregistré."));
        QCOMPARE(mobile::lisible(QStringLiteral("0612345678")), QStringLiteral("06 12 34 56 78"));
        QCOMPARE(mobile::lisible(QStringLiteral("+447911123456")), QStringLiteral("+447911123456"));
    }

    void telephones_data()
    {
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("mobile");
        QTest::newRow("blanks and dots") << "06 12.34 56 78"
                                         << "0612345678";
        QTest::newRow("+33 with dashes") << "+33 6-12-34-56-78"
                                         << "0612345678";
        QTest::newRow("a word after it") << "06 12 34 56 78 (soir)"
                                         << "0612345678";
        QTest::newRow("foreign after a word") << "Tél. +44 7911 123456"
                                              << "+447911123456";
        QTest::newRow("(0) after the country code") << "+44 (0)20 7946 0958"
                                                    << "+442079460958";
        QTest::newRow("no digit") << "inconnu"
                                  << "";
    }
    void telephones()
    {
        QFETCH(QString, tel);
        QTEST(mobile::du_telephone(tel), "mobile");
    }

    // The queue's lines are read by the same rule: the manager lists one
    // number however its lines wrote it, and no other number that begins alike.
    void lignesDuNumero()
    {
        DossierTravail d;
        ContexteLivre ctx;
        QVERIFY(ouvre_dossier_sms(d, ctx));
        queue(ctx, QStringLiteral("06 12 34 56 78"), 9, QStringLiteral("Blancs"));
        queue(ctx, QStringLiteral("0612345678"), 10, QStringLiteral("Chiffres"));
        queue(ctx, QStringLiteral("06 12 34 59 99"), 10, QStringLiteral("Voisin"));
        queue(ctx, QStringLiteral("061234567"), 10, QStringLiteral("Court"));
        QVERIFY(ouvre_sms(ctx));
        const Resultat<QList<sms::Message>> l = sms::messages_du_numero(ctx.fichiers, QStringLiteral("0612345678"));
        QVERIFY(l.ok());
        QCOMPARE(l->size(), 2);
        QCOMPARE(l->at(0).k, 1);
        QCOMPARE(l->at(1).k, 2);
        QCOMPARE(sms::mobile_en_file(ctx.fichiers, QStringLiteral("06 12 34 51512131000")).valeur_ou({}),
                 QStringLiteral("0612345999"));
    }

    // The manager's messages for 0611223344: 09:00, A and B at 10:00 (B
    // marked), another number's at 10:00, 11:00. Fin on B, or an edit of it,
    // after the module did something to the queue: B is found at its place or
    // where it moved to, and left alone when it changed, was sent or went.
    void retrouve_data()
    {
        QTest::addColumn<Module>("module");
        QTest::addColumn<int>("place"); // where B is cancelled, 0 left alone
        QTest::newRow("nothing done") << Module::rien << 3;
        QTest::newRow("a line before it removed") << Module::retire_avant << 2;
        QTest::newRow("removed") << Module::retire << 0;
        QTest::newRow("marked sent") << Module::envoye << 0;
        QTest::newRow("text changed") << Module::change << 0;
    }
    void retrouve()
    {
        QFETCH(Module, module);
        QFETCH(int, place);
        DossierTravail d;
        ContexteLivre ctx;
        QVERIFY(ouvre_dossier_sms(d, ctx));
        const QString numero = QStringLiteral("0611223344");
        queue(ctx, numero, 9, QStringLiteral("Neuf"));
        queue(ctx, numero, 10, QStringLiteral("A"));
        queue(ctx, numero, 10, QStringLiteral("B"));
        queue(ctx, QStringLiteral("0699999999"), 10, QStringLiteral("Autre"));
        queue(ctx, numero, 11, QStringLiteral("Onze"));
        QVERIFY(ouvre_sms(ctx));
        const QList<sms::Message> listes = sms::messages_du_numero(ctx.fichiers, numero).valeur_ou({});
        QCOMPARE(listes.size(), 4);
        QCOMPARE(listes.at(2).k, 3);

        QByteArray f = d.lit(file());
        switch (module) {
        case Module::rien:
            break;
        case Module::retire_avant:
            f = sans(f, 1);
            break;
        case Module::retire:
            f = sans(f, 3);
            break;
        case Module::envoye:
            f = change(f, 3, [](Enreg &e) { e.setEntier(etat_sms, 2); });
            break;
        case Module::change:
            f = change(f, 3, [](Enreg &e) { e.setTexte(ligne_message, QStringLiteral("C")); });
            break;
        }
        d.ecrit(file(), f);

        // An edit writes the text where B stands now, and gives the message as
        // it then stands; the manager's later Fin finds it so.
        QList<sms::Message> apres = listes;
        const Resultat<std::optional<sms::Message>> m =
            sms::modifie_liste(ctx.fichiers, listes, 2, QStringLiteral("B modifié"));
        QVERIFY(m.ok());
        QCOMPARE(m->has_value(), place != 0);
        QByteArray attendu = f;
        if (place != 0) {
            QCOMPARE((*m)->k, place);
            attendu = change(f, place, [](Enreg &e) { e.setTexte(ligne_message, QStringLiteral("B modifié")); });
            apres[2] = **m;
        }
        QCOMPARE(d.lit(file()), attendu);

        QList<sms::Message> laisses;
        QVERIFY(sms::annule_listes(ctx.fichiers, apres, {2}, laisses).ok());
        QCOMPARE(laisses.size(), place == 0 ? 1 : 0);
        if (place != 0)
            attendu = change(attendu, place, [](Enreg &e) {
                e.setTexte(texte_sms, QStringLiteral("**"));
                e.setEntier(etat_sms, 3);
            });
        QCOMPARE(d.lit(file()), attendu);
    }

    // Two listed messages alike (the same appointment validated twice), the
    // second marked, or both; the module sends one of them and removes its
    // line (or neither) before Fin. The queue cannot tell which went: a
    // marked one takes the line left, wherever it stands, and one marked is
    // never left to go out in place of the one sent. Only what finds no line
    // is left, and told.
    void jumeaux_data()
    {
        QTest::addColumn<int>("retire");         // the line the module removes, 0 none
        QTest::addColumn<bool>("deux");          // both marked
        QTest::addColumn<QList<int>>("annules"); // the places cancelled, in the queue as the module left it
        QTest::addColumn<int>("laisses");
        QTest::newRow("nothing sent") << 0 << false << QList<int>{2} << 0;
        QTest::newRow("the kept one sent") << 1 << false << QList<int>{1} << 0;
        QTest::newRow("the marked one sent") << 2 << false << QList<int>{1} << 0;
        QTest::newRow("both marked, nothing sent") << 0 << true << QList<int>{1, 2} << 0;
        QTest::newRow("both marked, one sent") << 1 << true << QList<int>{1} << 1;
    }
    void jumeaux()
    {
        QFETCH(int, retire);
        QFETCH(bool, deux);
        QFETCH(QList<int>, annules);
        QFETCH(int, laisses);
        DossierTravail d;
        ContexteLivre ctx;
        QVERIFY(ouvre_dossier_sms(d, ctx));
        const QString numero = QStringLiteral("0611223344");
        queue(ctx, numero, 10, QStringLiteral("Rappel"));
        queue(ctx, numero, 10, QStringLiteral("Rappel"));
        queue(ctx, numero, 11, QStringLiteral("Onze"));
        QVERIFY(ouvre_sms(ctx));
        const QList<sms::Message> listes = sms::messages_du_numero(ctx.fichiers, numero).valeur_ou({});
        QCOMPARE(listes.size(), 3);
        if (retire != 0)
            d.ecrit(file(), sans(d.lit(file()), retire));
        QByteArray attendu = d.lit(file());
        for (int k : annules)
            attendu = change(attendu, k, [](Enreg &e) {
                e.setTexte(texte_sms, QStringLiteral("**"));
                e.setEntier(etat_sms, 3);
            });
        QList<sms::Message> l;
        QVERIFY(sms::annule_listes(ctx.fichiers, listes, deux ? QList<qsizetype>{0, 1} : QList<qsizetype>{1}, l).ok());
        QCOMPARE(d.lit(file()), attendu);
        QCOMPARE(l.size(), laisses);
        if (laisses != 0)
            QCOMPARE(sms::texte_laisses(l, true),
                     QStringLiteral("Le message du 13/12/2015 à 10:00 au 0611223344 a été envoyé ou changé par le "
                                    "module SMS depuis son affichage\u00A0: il n'est pas annulé."));
    }
};

QTEST_GUILESS_MAIN(TestRappelsSms)
#include "tst_rappels_sms.moc"
