// The book's windows over files that fail: a working folder that can only be
// read, an appointment file that cannot be read, and a move on the staff board
// whose writes fail midway.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "book/pemro1.h"
#include "book/pemro11.h"
#include "book/pemror.h"
#include "book/saisiuti.h"
#include "book/vue_annee.h"
#include "book/vue_jour.h"
#include "book/vue_semaine.h"
#include "entry/core/note_semaine.h"
#include "entry/detarv.h"
#include "fenetres_support.h"
#include "livre_support.h"
#include "shared/kit/ch_coul.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"

namespace {
const QDate k_jour(2026, 3, 10); // a Tuesday

// Three staff members on k_jour: staff 1 its 09H30 (number 1) and the next
// day's 11H00, staff 2 its 16H00; a week note for staff 1, stored hours and a
// stored holiday colour.
void prepare_salon(DossierTravail &d)
{
    prepare_agenda(d);
    ecrit_parametre(k_heure, QStringLiteral("07:12:19:020"));
    ecrit_parametre(k_coul_ferie, QStringLiteral("255"));
    ajoute_rv(1, k_jour, QStringLiteral("09H30"), QStringLiteral("10H15"), QStringLiteral("Mme Durand"), 0xC0FFC0);
    ajoute_rv(1, k_jour.addDays(1), QStringLiteral("11H00"), QStringLiteral("12H00"), QStringLiteral("Léa"), 0xFF);
    ajoute_rv(2, k_jour, QStringLiteral("16H00"), QStringLiteral("17H00"), QStringLiteral("M. Petit"), 0xFF0000);
    FichierEnreg f;
    QVERIFY(f.ouvre(QStringLiteral("qo_a0001.wdo"), fiche_rv::longueur).ok());
    QVERIFY(note_semaine::ajoute(f, QStringLiteral("SE:260309"), QStringLiteral("Inventaire"),
                                 note_semaine::fond_defaut, note_semaine::texte_defaut, {})
                .ok());
}

// Every file of the working folder and of its SMS folder with its bytes.
QMap<QString, QByteArray> fichiers(const DossierTravail &d)
{
    QMap<QString, QByteArray> m;
    QDirIterator it(d.chemin(QString()), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        m[chemin] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return m;
}

QPoint px(int x, int y)
{
    return {ecran::px(x), ecran::px(y)};
}

QPoint centre(const planning::zone &z)
{
    return px((z.x1 + z.x2) / 2, (z.y1 + z.y2) / 2);
}

// On the board: the transfer button, the first box, then a free place of staff
// 2's column 100 twips below the line of 14 (hours from 7).
void deplace_premier_vers_julie(pemro11 *b)
{
    if (b->zone_rv().isEmpty())
        return;
    QTest::mouseClick(b->bt_trans, Qt::LeftButton);
    QTest::mouseClick(b->p1, Qt::LeftButton, {}, centre(b->zone_rv().at(0)));
    QTest::mouseClick(b->p1, Qt::LeftButton, {}, px(100 + 5000 + 2500, 1000 + 7 * 667 + 100));
}

QString zones(const pemro11 &b)
{
    QStringList l;
    for (const planning::zone &z : b.zone_rv())
        l << QStringLiteral("%1:%2").arg(z.collab).arg(z.num_rv);
    return l.join(u' ');
}
// The search tab, as a user works it: past appointments too, `texte` typed,
// Recher., then Fin. Answers the start of the result line of each row it showed.
QStringList cherche(pemro1 &w, const QString &texte)
{
    QStringList trouves;
    sur_modale(QStringLiteral("pemror"), [&](QWidget *m) {
        auto *r = static_cast<pemror *>(m);
        QTest::mouseClick(r->oui[0], Qt::LeftButton);
        QTest::keyClicks(r->Text1, texte);
        QTest::mouseClick(r->btc_rech, Qt::LeftButton);
        for (int i = 0; i < int(r->resultats().size()); ++i)
            trouves << r->g1->model()->index(i, 8).data().toString(); // the start of each result line
        QTest::mouseClick(r->btc_fin, Qt::LeftButton);
    });
    w.sel_click_d(4);
    w.sel_onglet(4);
    return trouves;
}

} // namespace

class TestPannesLivre : public QObject
{
    Q_OBJECT

private slots:
    // Nothing can be written: every view shows what is stored, a move on the
    // board says that the target file cannot be written, and no byte changes.
    void dossier_en_lecture_seule()
    {
        DossierTravail d;
        prepare_salon(d);
        const QMap<QString, QByteArray> avant = fichiers(d);
        auto pannes = std::make_shared<Pannes>();
        pannes->lecture_seule = true;
        set_pointeur(Qt::ArrowCursor);
        pemro1 w(fabrique_defaillante(pannes));
        ContexteLivre &ctx = w.contexte();
        ctx.date_courante = QDateTime(k_jour, QTime(9, 0));
        const auto messages = capture_messages(ctx);
        int rendez_vous = 0;
        fenetres::remplace<detarv>(ctx, [&](ContexteLivre &, QWidget *) { ++rendez_vous; });
        QVERIFY(w.chargement());
        QCOMPARE(messages->textes, QStringList());

        // Day, week and year.
        QCOMPARE(w.Label7->text(), QStringLiteral("Sophie Martin"));
        QVERIFY(w.jour()->lrv(1));
        QCOMPARE(w.jour()->lrv(1)->text(), QStringLiteral("Mme Durand"));
        w.sel_click_d(1);
        w.sel_onglet(1);
        QCOMPARE(w.semaine()->lrv(1, 1)->text(), QStringLiteral("Mme Durand"));
        QCOMPARE(w.semaine()->lrv(2, 1)->text(), QStringLiteral("Léa"));
        QCOMPARE(w.semaine()->Text3->toPlainText(), QStringLiteral("Inventaire"));
        w.sel_click_d(2);
        w.sel_onglet(2);
        QCOMPARE(w.annee()->couleur_ferie(), 255);
        // A colour chosen for the holidays cannot be kept: the legend stays.
        fenetres::remplace<ch_coul>(ctx, [](ContexteLivre &, QWidget *) { return qint32(0x00FF00); });
        QTest::mouseClick(w.annee()->Label5, Qt::LeftButton);
        QCOMPARE(messages->textes,
                 QStringList{QStringLiteral(
                     "Le fichier «\u00A0WPEMR_IA.WDO\u00A0» ne peut pas être écrit\u00A0: Permission denied.")});
        QCOMPARE(w.annee()->couleur_ferie(), 255);
        QCOMPARE(w.annee()->Label5->palette().color(QPalette::Window), ecran::couleur(255));
        messages->textes.clear();

        // The board shows both columns; the move is refused, and so is the choice
        // of a staff member, which leaves the board open.
        QString avant_deplacement, apres_deplacement;
        bool reste_ouvert = false, normal = false;
        sur_modale(QStringLiteral("pemro11"), [&](QWidget *m) {
            auto *b = static_cast<pemro11 *>(m);
            avant_deplacement = zones(*b);
            deplace_premier_vers_julie(b);
            apres_deplacement = zones(*b);
            QTest::mouseClick(b->p1, Qt::LeftButton, {}, px(100 + 2 * 5000 + 2000, 5000)); // Marc's column
            reste_ouvert = b->isVisible();
            normal = b->mode_courant() == pemro11::mode::normal;
            QTest::mouseClick(b->command1, Qt::LeftButton);
        });
        ctx.date_courante = QDateTime(k_jour, QTime(9, 0)); // the week left it on Monday
        w.sel_click_d(3);
        w.sel_onglet(3);
        QCOMPARE(avant_deplacement, QStringLiteral("1:1 2:1"));
        QCOMPARE(apres_deplacement, avant_deplacement);
        QVERIFY(reste_ouvert);
        QCOMPARE(messages->textes,
                 (QStringList{
                     QStringLiteral(
                         "Le fichier «\u00A0qo_r0002.wdo\u00A0» ne peut pas être écrit\u00A0: Permission denied."),
                     QStringLiteral(
                         "Le fichier «\u00A0W_intlog.wdo\u00A0» ne peut pas être écrit\u00A0: Permission denied.")}));
        QCOMPARE(rendez_vous, 0);
        QVERIFY(normal);
        QTRY_VERIFY_WITH_TIMEOUT(w.pageg(0)->isVisibleTo(&w), 2000); // the reload after the board

        // The search finds what is stored.
        const QStringList trouves = cherche(w, QStringLiteral("petit"));
        QCOMPARE(trouves.size(), 1);
        QVERIFY(trouves.at(0).startsWith(QLatin1String("260310:16H00:|02|000001|")));

        QTRY_VERIFY_WITH_TIMEOUT(w.pageg(0)->isVisibleTo(&w), 2000); // the reload after the search
        QCOMPARE(w.Label7->text(), QStringLiteral("Sophie Martin"));
        QCOMPARE(messages->textes.size(), 2);
        QCOMPARE(fichiers(d), avant);
    }

    // A new salon in a folder that can only be read: the book works on the
    // default hours and says once that they could not be stored; a holiday
    // colour chosen is not kept, and the legend keeps the designed orange.
    void nouveau_salon_en_lecture_seule()
    {
        DossierTravail d;
        prepare_agenda(d);
        auto pannes = std::make_shared<Pannes>();
        pannes->lecture_seule = true;
        pemro1 w(fabrique_defaillante(pannes));
        const auto messages = capture_messages(w.contexte());
        const QStringList message{
            QStringLiteral("Le fichier «\u00A0WPEMR_IA.WDO\u00A0» ne peut pas être écrit\u00A0: Permission denied.")};
        QVERIFY(w.chargement());
        QCOMPARE(messages->textes, message);
        QCOMPARE(w.contexte().heure_debut, 7);
        QCOMPARE(w.contexte().heure_fin, 19);
        QCOMPARE(w.contexte().duree_rv, 20);
        QVERIFY(w.chargement());
        QCOMPARE(messages->textes, message);

        w.sel_click_d(2);
        w.sel_onglet(2);
        fenetres::remplace<ch_coul>(w.contexte(), [](ContexteLivre &, QWidget *) { return qint32(0x00FF00); });
        QTest::mouseClick(w.annee()->Label5, Qt::LeftButton);
        QCOMPARE(messages->textes.size(), 2);
        QCOMPARE(messages->textes.last(), message.first());
        QCOMPARE(w.annee()->couleur_ferie(), 0x0080FF);
        QVERIFY(!d.existe(QStringLiteral("WPEMR_IA.WDO")));
    }

    // The SMS files at load: without the SMS module's folder the reminders are
    // simply off; a settings file of that folder that cannot be read is named.
    void fichier_sms_illisible_data()
    {
        QTest::addColumn<bool>("dossier_sms");
        QTest::newRow("dossier présent") << true;
        QTest::newRow("dossier absent") << false;
    }
    void fichier_sms_illisible()
    {
        QFETCH(bool, dossier_sms);
        DossierTravail d;
        prepare_salon(d);
        if (dossier_sms)
            QVERIFY(QDir().mkpath(d.chemin(QStringLiteral("trelvo"))));
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = QStringLiteral("winit20v");
        pannes->lecture_en_panne = true;
        pemro1 w(fabrique_defaillante(pannes));
        const auto messages = capture_messages(w.contexte());
        QVERIFY(w.chargement());
        QVERIFY(!w.contexte().sms_ok);
        if (dossier_sms) {
            QCOMPARE(messages->textes.size(), 1);
            QVERIFY(messages->textes.first().contains(QStringLiteral("winit20v.wdo\u00A0» ne peut pas être lu")));
        } else {
            QCOMPARE(messages->textes, QStringList());
        }
        QVERIFY(w.chargement());
        QCOMPARE(messages->textes.size(), dossier_sms ? 1 : 0);
    }

    // An appointment file that cannot be read is named once, whatever draws it
    // again, and at each search that meets it; the book opens and the other
    // staff members' files serve.
    void fichier_illisible_data()
    {
        QTest::addColumn<bool>("ouverture");
        QTest::addColumn<QString>("message");
        QTest::newRow("ouverture refusée")
            << true
            << QStringLiteral(
                   "Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être ouvert\u00A0: Input/output error.");
        QTest::newRow("lecture en panne")
            << false
            << QStringLiteral("Le fichier «\u00A0qo_r0001.wdo\u00A0» ne peut pas être lu\u00A0: Input/output error.");
    }
    void fichier_illisible()
    {
        QFETCH(bool, ouverture);
        QFETCH(QString, message);
        DossierTravail d;
        prepare_salon(d);
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = QStringLiteral("qo_r0001");
        (ouverture ? pannes->illisible : pannes->lecture_en_panne) = true;
        pemro1 w(fabrique_defaillante(pannes));
        ContexteLivre &ctx = w.contexte();
        ctx.date_courante = QDateTime(k_jour, QTime(9, 0));
        const auto messages = capture_messages(ctx);
        QVERIFY(w.chargement());
        QCOMPARE(messages->textes, QStringList{message});
        QVERIFY(w.pageg(0)->isVisibleTo(&w));
        QCOMPARE(w.jour()->nb_labels(), 0);
        QCOMPARE(w.Label7->text(), QStringLiteral("Sophie Martin"));

        // Pages turned, the week, the year, the board and the search.
        QTest::mouseClick(w.jour()->Picture3, Qt::LeftButton);
        QTest::mouseClick(w.jour()->Picture2, Qt::LeftButton);
        w.sel_click_d(1);
        w.sel_onglet(1);
        QCOMPARE(w.semaine()->Text3->toPlainText(), QStringLiteral("Inventaire"));
        w.sel_click_d(2);
        w.sel_onglet(2);
        QString colonnes;
        sur_modale(QStringLiteral("pemro11"), [&](QWidget *m) {
            auto *b = static_cast<pemro11 *>(m);
            colonnes = zones(*b);
            QTest::mouseClick(b->command1, Qt::LeftButton);
        });
        ctx.date_courante = QDateTime(k_jour, QTime(9, 0)); // the week left it on Monday
        w.sel_click_d(3);
        w.sel_onglet(3);
        QCOMPARE(colonnes, QStringLiteral("2:1"));
        QTRY_VERIFY_WITH_TIMEOUT(w.pageg(0)->isVisibleTo(&w), 2000); // the reload after the board
        const QStringList trouves = cherche(w, QStringLiteral("petit"));
        QCOMPARE(trouves.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(w.pageg(0)->isVisibleTo(&w), 2000); // the reload after the search
        QCOMPARE(messages->textes, (QStringList{message, message}));

        // Another staff member's day.
        fenetres::remplace<saisiuti>(
            ctx, [](ContexteLivre &, QWidget *) -> saisiuti::Reponse { return QStringLiteral("02 : Julie Bernard"); });
        QTest::mouseClick(w.Label7, Qt::LeftButton);
        QCOMPARE(w.Label7->text(), QStringLiteral("Julie Bernard"));
        QVERIFY(w.jour()->lrvd(1));
        QCOMPARE(w.jour()->lrvd(1)->text(), QStringLiteral("M. Petit"));
        QCOMPARE(messages->textes, (QStringList{message, message}));
    }

    // A move whose writes fail midway (full disk): the message names the file,
    // the target's count is put back and neither file changes by a byte.
    void deplacement_interrompu_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<int>("ecriture");
        QTest::addColumn<bool>("partielle");
        QTest::newRow("compte de la cible") << QStringLiteral("qo_r0002.wdo") << 1 << false;
        QTest::newRow("entrée vierge") << QStringLiteral("qo_r0002.wdo") << 2 << false;
        QTest::newRow("copie") << QStringLiteral("qo_r0002.wdo") << 3 << false;
        QTest::newRow("copie à moitié écrite") << QStringLiteral("qo_r0002.wdo") << 3 << true;
        QTest::newRow("ancienne clé") << QStringLiteral("qo_r0001.wdo") << 1 << false;
        QTest::newRow("ancienne clé à moitié écrite") << QStringLiteral("qo_r0001.wdo") << 1 << true;
    }
    void deplacement_interrompu()
    {
        QFETCH(QString, fichier);
        QFETCH(int, ecriture);
        QFETCH(bool, partielle);
        DossierTravail d;
        prepare_salon(d);
        const QByteArray avant1 = d.lit(QStringLiteral("qo_r0001.wdo"));
        const QByteArray avant2 = d.lit(QStringLiteral("qo_r0002.wdo"));
        auto pannes = std::make_shared<Pannes>();
        pannes->motif = fichier;
        pannes->ecriture_en_echec = ecriture;
        pannes->ecriture_partielle = partielle;
        set_pointeur(Qt::ArrowCursor);
        ContexteLivre ctx(fabrique_defaillante(pannes));
        charge_contexte(ctx, 1, k_jour);
        const auto messages = capture_messages(ctx);
        int rendez_vous = 0;
        fenetres::remplace<detarv>(ctx, [&](ContexteLivre &, QWidget *) { ++rendez_vous; });
        pemro11 b(ctx);
        b.chargement();
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QCOMPARE(zones(b), QStringLiteral("1:1 2:1"));
        deplace_premier_vers_julie(&b);

        QCOMPARE(messages->textes,
                 QStringList{QStringLiteral(
                                 "Le fichier «\u00A0%1\u00A0» ne peut pas être écrit\u00A0: No space left on device.")
                                 .arg(fichier)});
        QCOMPARE(rendez_vous, 0);
        QCOMPARE(b.nouveau_rv(), 0);
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")), avant1);
        QCOMPARE(d.lit(QStringLiteral("qo_r0002.wdo")), avant2);
        QCOMPARE(entier_le(d.lit(QStringLiteral("qo_r0002.wdo")), fiche_rv::rv_nombre.offset), 1);
        // Redrawn as it was; the next move goes through.
        QCOMPARE(zones(b), QStringLiteral("1:1 2:1"));
        QCOMPARE(b.mode_courant(), pemro11::mode::normal);
        deplace_premier_vers_julie(&b);
        QCOMPARE(rendez_vous, 1);
        QCOMPARE(zones(b), QStringLiteral("2:1 2:2"));
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")).mid(512, 20), QByteArray(20, ' '));
        QCOMPARE(d.lit(QStringLiteral("qo_r0002.wdo")).mid(2 * 512, 20), QByteArray("260310:14H30:15H15  "));
    }
};

QTEST_MAIN(TestPannesLivre)
#include "tst_pannes_livre.moc"
