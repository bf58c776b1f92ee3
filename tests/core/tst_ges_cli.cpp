#include <QtTest>

#include "clients/core/ges_cli.h"
#include "clients/core/liste_clients.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/texte.h"
#include "testsupport.h"

using namespace ges_cli;

namespace {

const QString k_fichier = QStringLiteral("W_CAI038.WDO");
constexpr int L = 1024;

QByteArray blancs(int n)
{
    return QByteArray(n, ' ');
}
QByteArray zeros(int n)
{
    return QByteArray(n, '\0');
}
QByteArray txt(const QString &s, int largeur)
{
    QByteArray b = texte::encode(s);
    return b + blancs(largeur - int(b.size()));
}
QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A client record as the host program might leave it: every byte set.
QByteArray record_hote(const QString &nom, const QString &ville, char remplissage = 'h')
{
    QByteArray r(L, remplissage);
    r.replace(15, 40, txt(nom, 40));
    r.replace(135, 40, txt(ville, 40));
    return r;
}

// The bytes of a freshly created client, field by field from the record layout
// the host program uses.
QByteArray creation(const char *code, const char *nom, const QByteArray &nombre, const QByteArray &textes45)
{
    QByteArray r;
    r += txt(code, 15);
    r += txt(nom, 40);
    r += blancs(250 - 55); // addresses, town, host texts, telephone
    r += zeros(4);         // cli_long1
    r += nombre;           // cli_nombre, as read
    r += QByteArray("\x09\x00", 2);
    r += textes45;          // cli_texte4, cli_texte5, as read
    r += zeros(16);         // cli_long2..5
    r += blancs(430 - 286); // cli_texte6, cli_divers1
    r += zeros(2);          // cli_categ
    r += blancs(L - 432);
    return r;
}

} // namespace

class tst_ges_cli : public QObject
{
    Q_OBJECT
private slots:
    void ouvre_fichier_vide_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("absent");
        QTest::newRow("absent") << QByteArray() << true;
        QTest::newRow("vide") << QByteArray() << false;
        QTest::newRow("compte 0") << zeros(L) << false;
        QTest::newRow("compte négatif") << (zeros(254) + le32(-3) + zeros(L - 258)) << false;
    }
    void ouvre_fichier_vide()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, absent);
        DossierTravail d;
        if (!absent)
            d.ecrit(k_fichier, contenu);
        FichierEnreg c;
        QCOMPARE(*ouvre_client(c), 1);
        const QByteArray f = d.lit(k_fichier);
        QCOMPARE(f.size(), 2 * L);
        QCOMPARE(f.left(L), zeros(254) + le32(1) + zeros(L - 258));
        QCOMPARE(f.mid(L), creation("0001", "Clients Divers", zeros(4), zeros(10)));
    }

    // A file with clients: opening changes nothing; an append raises the count and
    // takes the record after the last one present, so that a client the count
    // does not cover yet (the host's append in flight) keeps its data.
    void cree_apres_cinq()
    {
        DossierTravail d;
        QByteArray tete(L, 'x');
        tete.replace(254, 4, le32(5));
        QByteArray f = tete;
        for (int n = 1; n <= 6; ++n)
            f += record_hote("Client", "Ville");
        d.ecrit(k_fichier, f);
        FichierEnreg c;
        QCOMPARE(*ouvre_client(c), 5);
        QCOMPARE(d.lit(k_fichier), f);

        QCOMPARE(*cree_client(c), 7);
        const QByteArray apres = d.lit(k_fichier);
        QCOMPARE(apres.size(), 8 * L);
        QByteArray tete7 = tete;
        tete7.replace(254, 4, le32(7));
        QCOMPARE(apres.left(7 * L), tete7 + f.mid(L, 6 * L)); // clients 1 to 6 untouched
        QCOMPARE(apres.mid(7 * L), creation("0007", "", zeros(4), zeros(10)));

        // With the count and the records in step, the next one follows.
        QCOMPARE(*cree_client(c), 8);
        QCOMPARE(d.lit(k_fichier).mid(8 * L), creation("0008", "", zeros(4), zeros(10)));
    }

    // The card never writes a client the count does not hold: the host's next new
    // client would take that record.
    void ecriture_au_dela_du_compte()
    {
        DossierTravail d;
        const QByteArray f =
            zeros(254) + le32(3) + zeros(L - 258) + record_hote("A", "") + record_hote("B", "") + record_hote("C", "");
        d.ecrit(k_fichier, f);
        FichierEnreg c;
        QCOMPARE(*ouvre_client(c), 3);
        Enreg e = *lit_client(c, 9);
        e.setTexte(fiche_client::cli_nom, QStringLiteral("Personne"));
        const Statut s = ecrit_client(c, 9, e);
        QVERIFY(!s);
        QCOMPARE(s.echec().message(),
                 QStringLiteral("Le fichier «\u00A0W_CAI038.WDO\u00A0» ne peut pas être écrit\u00A0: le client 9 "
                                "n'existe pas (le fichier compte 3 clients)."));
        QVERIFY(!ecrit_client(c, 0, e));
        QCOMPARE(d.lit(k_fichier), f);
        QVERIFY(ecrit_client(c, 3, e).ok());
    }

    void code_a_cinq_chiffres()
    {
        DossierTravail d;
        QByteArray f = zeros(254) + le32(9999) + zeros(L - 258);
        f.resize(10000 * L, '\0'); // clients 1 to 9999, blank
        d.ecrit(k_fichier, f);
        FichierEnreg c;
        QCOMPARE(*ouvre_client(c), 9999);
        QCOMPARE(*cree_client(c), 10000);
        QCOMPARE(lit_client(c, 10000)->octets().left(15), txt("10000", 15));
    }

    // A header whose count was lost while the clients are there: the count comes
    // back from the records present and client 1 keeps its data.
    void compte_perdu_garde_les_clients()
    {
        DossierTravail d;
        const QByteArray clients = record_hote("Martin Anne", "Lyon") + record_hote("Durand Paul", "Metz");
        d.ecrit(k_fichier, zeros(L) + clients);
        FichierEnreg c;
        QCOMPARE(*ouvre_client(c), 2);
        QCOMPARE(d.lit(k_fichier), zeros(254) + le32(2) + zeros(L - 258) + clients);
    }

    void lecture_de_la_liste()
    {
        DossierTravail d;
        QByteArray f = zeros(254) + le32(6) + zeros(L - 258);
        f += record_hote("  dupont marc ", "Lyon");
        f += record_hote("(NUL)Effacé", "Paris");
        f += record_hote("Abel Zoé", "");
        f += record_hote("", "Nantes");
        f += record_hote("Écrin Léa", "Dunkerque");
        // client 6 lies past the end of the file: not listed, no error
        d.ecrit(k_fichier, f);
        FichierEnreg c;
        QVERIFY(ouvre_client(c).ok());
        const QList<EntreeClient> l = *liste_clients::charge(c);
        QStringList textes;
        QList<int> numeros;
        for (const EntreeClient &e : l) {
            textes << e.texte;
            numeros << e.numero;
        }
        QCOMPARE(textes, QStringList({"Abel Zoé ", "dupont marc Lyon", "Écrin Léa Dunkerque"}));
        QCOMPARE(numeros, QList<int>({3, 1, 5}));

        // Filter: two letters in either case, in the name or the town, in order.
        auto filtre = [&l](const QString &t) {
            QList<int> r;
            for (const EntreeClient &e : liste_clients::filtre(l, t))
                r << e.numero;
            return r;
        };
        QCOMPARE(filtre("du"), QList<int>({1, 5}));
        QCOMPARE(filtre("DU"), QList<int>({1, 5}));
        QCOMPARE(filtre("d"), QList<int>({3, 1, 5}));
        QCOMPARE(filtre("léa"), QList<int>({5}));
        QCOMPARE(filtre("xy"), QList<int>());
    }

    void pages_et_reponses()
    {
        QList<EntreeClient> l;
        for (int n = 1; n <= 20; ++n)
            l.append({QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')), n});
        const QList<QString> p0 = liste_clients::page(l, 0), p1 = liste_clients::page(l, 1);
        QCOMPARE(p0.size(), 14);
        QCOMPARE(p0.first(), QStringLiteral("C01"));
        QCOMPARE(p0.last(), QStringLiteral("C14"));
        QCOMPARE(p1.mid(0, 6).last(), QStringLiteral("C20"));
        QCOMPARE(p1.mid(6), QList<QString>(8));
        QCOMPARE(liste_clients::page(l, 2), QList<QString>(14));

        const QString r = liste_clients::reponse(QStringLiteral("Dupont Marc Lyon"), 12);
        QCOMPARE(r, QStringLiteral("Dupont Marc Lyon") + QString(64, u' ') + QStringLiteral(":12"));
        QCOMPARE(numero_reponse_client(r), 12);
        const QString longue = liste_clients::reponse(QString(90, u'a'), 7);
        QCOMPARE(longue, QString(80, u'a') + QStringLiteral(":7"));
        for (const QString &rien : {QString(), liste_clients::reponse_echap(), liste_clients::reponse_creation})
            QCOMPARE(numero_reponse_client(rien), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ges_cli)
#include "tst_ges_cli.moc"
