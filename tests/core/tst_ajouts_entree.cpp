/*
 * Checks three files whose first record holds an entry count: the SMS queue, the week notes and
 * the appointments. Each is appended to through the entry's own code. fichiers() gives each file's
 * name, record length, count field, the first bytes the appended entry must have and the call that
 * appends. ajoutBorne_data crosses every file with nine pairs of stored count and entries present.
 * ajoutBorne builds the file, runs the append and compares count, old entries, size and new entry.
 */
#include <QtTest>

#include <functional>

#include "entry/core/note_semaine.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/sms.h"
#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "testsupport.h"

namespace {
// A header file of the appointment entry, and how its append is made.
struct FichierEntree {
    QString nom;
    int longueur;
    ChampEntier compte;
    QByteArray debut_neuf; // how the appended entry begins
    std::function<Statut()> ajoute;
};

const QList<FichierEntree> &fichiers()
{
    // The list is built once, and its index ties each data row to its file, so its order must stay
    // fixed.
    static const QList<FichierEntree> l{
        {QStringLiteral("trelvo/wmesanev.wdo"), fiche_sms::longueur, fiche_sms::nb_sms, "neuf",
         [] {
             ContexteLivre ctx;
             return ajoute_sms(ctx, QStringLiteral("neuf"));
         }},
        {QStringLiteral("qo_a0003.wdo"), fiche_rv::longueur, fiche_rv::rv_nombre, "SE:151214",
         [] {
             FichierEnreg f;
             if (Statut s = f.ouvre(QStringLiteral("qo_a0003.wdo"), fiche_rv::longueur); !s)
                 return s;
             return note_semaine::ajoute(f, QStringLiteral("SE:151214"), QStringLiteral("neuf"), 0, 0, {}).statut();
         }},
        {QStringLiteral("qo_r0003.wdo"), fiche_rv::longueur, fiche_rv::rv_nombre, "151214:09H00:10H00",
         [] {
             FichierEnreg f;
             if (Statut s = f.ouvre(QStringLiteral("qo_r0003.wdo"), fiche_rv::longueur); !s)
                 return s;
             rv_fichier::Saisie s{QDate(2015, 12, 14),
                                  QStringLiteral("09"),
                                  QStringLiteral("00"),
                                  QStringLiteral("10"),
                                  QStringLiteral("00"),
                                  QStringLiteral("neuf"),
                                  0,
                                  true,
                                  QStringLiteral("60"),
                                  0,
                                  {},
                                  {},
                                  false,
                                  false,
                                  temps_rv::k_duree_max};
             return rv_fichier::sauve(f, 0, s, 20, {}).statut();
         }},
    };
    return l;
}
} // namespace

// The appends of the entry's header files (SMS queue, week notes, appointments)
// are bounded like every header file's: a count below the entries present never
// puts the new entry over one of them, a damaged count never sends it far past
// the end, and no count wraps.
class TestAjoutsEntree : public QObject
{
    Q_OBJECT
private slots:
    void ajoutBorne_data()
    {
        QTest::addColumn<int>("fichier");
        QTest::addColumn<qint32>("compte");
        QTest::addColumn<int>("presents");
        QTest::addColumn<qint64>("attendu");
        for (int i = 0; i < fichiers().size(); ++i) {
            const QByteArray nom = fichiers().at(i).nom.toLatin1();
            // Each row's name starts with the file name, and its first column is the file's index
            // in fichiers().
            const auto ligne = [&](const char *cas) -> QTestData & {
                return QTest::newRow((nom + ", " + cas).constData()) << i;
            };
            // With five entries present, a count of 2 still puts the new entry after the fifth:
            // the count becomes 6 and the entry is the sixth record after the header.
            ligne("C < P") << 2 << 5 << qint64(6);
            ligne("C = P") << 5 << 5 << qint64(6);
            ligne("C = P + 1 (an append in flight)") << 6 << 5 << qint64(7);
            // Up to sixteen past the entries present, the count is believed: 21 becomes 22 and the
            // gap records are not checked. At 22 the count is taken as damaged and the entry goes
            // right after the fifth.
            ligne("C = P + 16") << 21 << 5 << qint64(22);
            ligne("C = P + 17 (damaged)") << 22 << 5 << qint64(6);
            // Counts at or near the top of qint32 must not wrap when one is added; like negative
            // ones, they fall back to just after the entries present.
            ligne("C huge") << 0x7FFFFF00 << 5 << qint64(6);
            ligne("C = 2147483647") << 2147483647 << 5 << qint64(6);
            ligne("C negative") << -7 << 5 << qint64(6);
            ligne("C negative, empty") << -7 << 0 << qint64(1);
        }
    }
    void ajoutBorne()
    {
        QFETCH(int, fichier);
        QFETCH(qint32, compte);
        QFETCH(int, presents);
        QFETCH(qint64, attendu);
        const FichierEntree &f = fichiers().at(fichier);
        DossierTravail d;
        // Creates the folder given by dossier_sms() so that a file under it can be written.
        QDir().mkpath(dossier_sms());
        Enreg tete(f.longueur);
        tete.setEntier(f.compte, compte);
        QByteArray avant = tete.octets();
        for (int k = 1; k <= presents; ++k)
            avant += QByteArray(f.longueur, char('a' + k));
        d.ecrit(f.nom, avant);

        QVERIFY(f.ajoute().ok());
        const QByteArray apres = d.lit(f.nom);
        // The count is read as a little-endian 32-bit integer at the field's offset.
        QCOMPARE(entier_le(apres, f.compte.offset), qint32(attendu));
        QCOMPARE(apres.mid(f.longueur, presents * f.longueur), avant.mid(f.longueur, presents * f.longueur));
        // The file is the header plus exactly `attendu` records, with the new entry as the last.
        QCOMPARE(apres.size(), (attendu + 1) * f.longueur);
        QCOMPARE(apres.mid(int(attendu) * f.longueur, f.debut_neuf.size()), f.debut_neuf);
    }
};

QTEST_GUILESS_MAIN(TestAjoutsEntree)
#include "tst_ajouts_entree.moc"
