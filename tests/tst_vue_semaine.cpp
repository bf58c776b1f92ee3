#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "book/pemro1.h"
#include "book/vue_jour.h"
#include "book/vue_semaine.h"
#include "entry/core/note_semaine.h"
#include "entry/saisnote.h"
#include "livre_support.h"
#include "shared/kit/choix_rv.h"
#include "shared/kit/ecran.h"
#include "shared/kit/ouvertures.h"

namespace {
const QDate k_lundi(2015, 1, 5);

// Appends a note to staff member 1's note file.
void ajoute_note(const QString &cle, const QString &texte)
{
    FichierEnreg f;
    QVERIFY(f.ouvre(QStringLiteral("qo_a0001.wdo"), fiche_rv::longueur).ok());
    QVERIFY(note_semaine::ajoute(f, cle, texte, note_semaine::fond_defaut, note_semaine::texte_defaut, {}).ok());
}

// A main window on a working folder with three staff members, staff member 1
// current, on `jour`.
struct Livre {
    explicit Livre(const QDate &jour)
    {
        prepare_agenda(d);
        ctx.date_courante = QDateTime(jour, QTime(9, 0));
    }
    DossierTravail d;
    pemro1 w;
    ContexteLivre &ctx = w.contexte();
};

// The book loaded and shown on its week view; null when it did not load.
vue_semaine *montre_semaine(pemro1 &w)
{
    if (!w.chargement())
        return nullptr;
    w.sel_click_d(1);
    w.sel_onglet(1);
    w.show();
    return QTest::qWaitForWindowExposed(&w) ? w.semaine() : nullptr;
}

// Whether a label's text lies within its edges: its lines one under the other
// no higher than the label, none wider.
bool dans_ses_bords(const QLabel *l)
{
    const QFontMetrics fm(l->font());
    const QRect zone = l->contentsRect();
    const QStringList lignes = l->text().split(u'\n');
    if (!l->text().isEmpty() && int(lignes.size()) * fm.lineSpacing() - fm.leading() > zone.height())
        return false;
    return std::all_of(lignes.begin(), lignes.end(),
                       [&](const QString &s) { return fm.horizontalAdvance(s) <= zone.width() - l->indent(); });
}

QStringList labels_du_jour(vue_semaine *s, int k)
{
    QStringList n;
    for (const QLabel *l : s->pages(k)->findChildren<QLabel *>())
        if (l->isVisibleTo(s->pages(k)))
            n << l->objectName() + u'=' + l->text();
    n.sort();
    return n;
}
} // namespace

class TestVueSemaine : public QObject
{
    Q_OBJECT
private slots:
    void semaine_d_un_dimanche()
    {
        Livre l(k_lundi.addDays(6)); // Sunday 11 January
        pemro1 &w = l.w;
        const QDate mercredi = k_lundi.addDays(2);
        ajoute_rv(1, mercredi, QStringLiteral("09H00"), QStringLiteral("10H30"),
                  QStringLiteral("  Mme Durand\r\ncoupe "), 0xC0FFC0, 1);
        ajoute_rv(1, mercredi, QStringLiteral("09H00"), QStringLiteral("10H30"), QStringLiteral("<b>double</b>"), 0xFF);
        ajoute_rv(1, k_lundi.addDays(6), QStringLiteral("14H00"), QStringLiteral("15H00"), QStringLiteral("dimanche"),
                  ecran::coul_fond_fenetre);
        ajoute_rv(1, k_lundi.addDays(7), QStringLiteral("14H00"), QStringLiteral("15H00"), QStringLiteral("suivante"),
                  0xFF);
        ajoute_rv(2, mercredi, QStringLiteral("11H00"), QStringLiteral("12H00"), QStringLiteral("autre collab"), 0xFF);
        QVERIFY(w.chargement());
        l.ctx.date_courante = QDateTime(k_lundi.addDays(6), QTime(9, 0));
        w.sel_click_d(1);
        w.sel_onglet(1);
        vue_semaine *s = w.semaine();
        QCOMPARE(l.ctx.date_courante, QDateTime(k_lundi, QTime(9, 0)));
        QCOMPARE(s->njours(0)->text(), QStringLiteral("Lundi 05 janvier 2015"));
        QCOMPARE(s->njours(6)->text(), QStringLiteral("Dimanche 11 janvier 2015"));
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(s->dates_semaine(k), k_lundi.addDays(k));
            QCOMPARE(s->pages(k)->parentWidget(), k < 4 ? w.pageg(1) : w.paged(1));
        }
        QCOMPARE(s->njours(4)->parentWidget(), w.paged(1));

        // Wednesday: two labels at the same time side by side, each in half the
        // width, in their colours, the first boxed.
        QCOMPARE(labels_du_jour(s, 2),
                 (QStringList{QStringLiteral("lrv2(1)=Mme Durand"), QStringLiteral("lrv2(2)=<b>double</b>")}));
        QLabel *lab = s->lrv(2, 1);
        QCOMPARE(lab->parentWidget(), s->pages(2));
        QCOMPARE(lab->geometry(), ecran::geo(845, 500, 2582, 263));
        QCOMPARE(s->lrv(2, 2)->geometry(), ecran::geo(845 + 2627, 500, 2583, 263));
        QCOMPARE(lab->palette().color(QPalette::Window), ecran::couleur(0xC0FFC0));
        QCOMPARE(lab->frameShape(), QFrame::Box);
        QCOMPARE(s->lrv(2, 2)->frameShape(), QFrame::NoFrame);
        QCOMPARE(s->lrv(2, 2)->textFormat(), Qt::PlainText);
        QVERIFY(!lab->wordWrap());
        QCOMPARE(labels_du_jour(s, 6), QStringList{QStringLiteral("lrv6(1)=dimanche")});
        QCOMPARE(s->lrv(6, 1)->palette().color(QPalette::Window), ecran::couleur(ecran::coul_fond_fenetre));
        for (int k : {0, 1, 3, 4, 5})
            QVERIFY(labels_du_jour(s, k).isEmpty());
        QCOMPARE(s->lrv(2, 0)->isVisibleTo(s->pages(2)), false);

        // The next week and back: every label of the drawing before is gone.
        QTest::mouseClick(s->Picture5, Qt::LeftButton);
        QCOMPARE(l.ctx.date_courante.date(), k_lundi.addDays(7));
        QCOMPARE(s->njours(0)->text(), QStringLiteral("Lundi 12 janvier 2015"));
        QVERIFY(labels_du_jour(s, 2).isEmpty());
        QCOMPARE(labels_du_jour(s, 0), QStringList{QStringLiteral("lrv0(1)=suivante")});
        QTest::mouseClick(s->picture4, Qt::LeftButton);
        QTest::mouseClick(s->picture4, Qt::LeftButton);
        QCOMPARE(l.ctx.date_courante.date(), k_lundi.addDays(-7));
        for (int k = 0; k < 7; ++k)
            QVERIFY(labels_du_jour(s, k).isEmpty());
        QCOMPARE(s->picture4->toolTip(), QStringLiteral("Journée Précédente"));
        QCOMPARE(s->Picture5->toolTip(), QStringLiteral("Journée suivante"));
    }

    // The week shown again after the host changed one appointment and deleted
    // another: the labels, kept from the showing before, show the day as the
    // file now holds it.
    void revue_apres_l_hote()
    {
        Livre l(k_lundi);
        pemro1 &w = l.w;
        const QDate mardi = k_lundi.addDays(1);
        const int a = ajoute_rv(1, mardi, QStringLiteral("09H00"), QStringLiteral("11H00"),
                                QStringLiteral("Mme Durand"), 0xC0FFC0);
        const int b = ajoute_rv(1, mardi, QStringLiteral("14H00"), QStringLiteral("16H00"), QStringLiteral("M. Roux"),
                                0xFFC0C0, 1);
        ajoute_rv(1, k_lundi.addDays(3), QStringLiteral("10H00"), QStringLiteral("12H00"), QStringLiteral("Jeudi"),
                  0xC0E0FF);
        vue_semaine *s = montre_semaine(w);
        QVERIFY(s);
        QCOMPARE(labels_du_jour(s, 1), (QStringList{"lrv1(1)=Mme Durand", "lrv1(2)=M. Roux"}));

        FichierEnreg f;
        QVERIFY(f.ouvre(QStringLiteral("qo_r0001.wdo"), fiche_rv::longueur).ok());
        Enreg e = *f.lit(a + 1);
        e.setTexte(fiche_rv::rv_texte, QStringLiteral("Mme Durand\r\ncouleur"));
        e.setEntier(fiche_rv::rv_couleur, 0x80FFFF);
        e.setTexte(fiche_rv::rv_cle, mardi.toString(QStringLiteral("yyMMdd")) + QStringLiteral(":09H00:12H00"));
        QVERIFY(f.ecrit(a + 1, e).ok());
        e = *f.lit(b + 1);
        e.setTexte(fiche_rv::rv_cle, QStringLiteral("----------"));
        QVERIFY(f.ecrit(b + 1, e).ok());

        w.sel_click_g(0);
        w.sel_onglet(0);
        w.sel_click_d(1);
        w.sel_onglet(1);
        QCOMPARE(labels_du_jour(s, 1), QStringList{"lrv1(1)=Mme Durand\ncouleur"});
        QCOMPARE(s->lrv(1, 1)->geometry(), ecran::geo(845, 150 + 2 * 175, 5210, 3 * 175));
        QCOMPARE(s->lrv(1, 1)->palette().color(QPalette::Window), ecran::couleur(0x80FFFF));
        QCOMPARE(labels_du_jour(s, 3), QStringList{"lrv3(1)=Jeudi"});
        QTest::mouseClick(s->lrv(1, 1), Qt::LeftButton);
        QCOMPARE(l.ctx.date_courante.date(), mardi);
    }

    void clic_vers_la_journee()
    {
        Livre l(k_lundi.addDays(1));
        pemro1 &w = l.w;
        const QDate jeudi = k_lundi.addDays(3);
        ajoute_rv(1, jeudi, QStringLiteral("10H00"), QStringLiteral("11H00"), QStringLiteral("jeudi"), 0xFF);
        QVERIFY(w.chargement());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        vue_semaine *s = w.semaine();

        // A label of Thursday.
        w.sel_click_d(1);
        w.sel_onglet(1);
        QTest::mouseClick(s->lrv(3, 1), Qt::LeftButton);
        QCOMPARE(l.ctx.date_courante.date(), jeudi);
        QVERIFY(w.pageg(0)->isVisible() && !w.pageg(1)->isVisible());
        QCOMPARE(w.jour()->Label2->text(), QStringLiteral("Jeudi"));
        QCOMPARE(w.jour()->lrv(1)->text(), QStringLiteral("jeudi"));
        // The tabs stay as they were: Semaine on the left edge.
        QVERIFY(w.ongletg(1)->isVisible());

        // A free place of Sunday's box, and a place of Thursday's box beside its label.
        w.sel_onglet(1);
        QTest::mouseClick(s->pages(6), Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(l.ctx.date_courante.date(), k_lundi.addDays(6));
        QCOMPARE(w.jour()->Label2->text(), QStringLiteral("Dimanche"));
        w.sel_onglet(1);
        QTest::mouseClick(s->pages(3), Qt::LeftButton, {}, QPoint(20, 60));
        QCOMPARE(l.ctx.date_courante.date(), jeudi);
        QVERIFY(w.pageg(0)->isVisible());
    }

    // Before the opening hour, after the closing hour and past midnight: held at
    // the day box's grid edges, one hour high at most, beside what lies there,
    // their start time and the text's beginning first; those of 8:30 in the
    // lanes the day page gives them; one across the closing hour cut at it. A
    // click opens the day.
    void hors_des_heures()
    {
        Livre l(k_lundi);
        pemro1 &w = l.w;
        const QDate mardi = k_lundi.addDays(1);
        ajoute_rv(1, mardi, QStringLiteral("06H00"), QStringLiteral("06H30"), QStringLiteral("Tôt"), 0xC0FFC0);
        ajoute_rv(1, mardi, QStringLiteral("07H00"), QStringLiteral("08H00"), QStringLiteral("Premier"), 0xFFC0C0);
        ajoute_rv(1, mardi, QStringLiteral("08H30"), QStringLiteral("09H30"), QStringLiteral("Mme Durand"), 0xC0E0FF);
        ajoute_rv(1, mardi, QStringLiteral("08H30"), QStringLiteral("09H00"), QStringLiteral("M. Roux"), 0xFFE0C0);
        ajoute_rv(1, mardi, QStringLiteral("12H00"), QStringLiteral("13H00"), QStringLiteral("Midi"), 0xC0E0FF);
        ajoute_rv(1, mardi, QStringLiteral("18H00"), QStringLiteral("20H00"), QStringLiteral("Tard"), 0xFFE0C0);
        ajoute_rv(1, mardi, QStringLiteral("21H30"), QStringLiteral("22H00"),
                  QStringLiteral("Mme Petit\r\ncouleur jusqu'à 22h"), 0xFFFFC0);
        ajoute_rv(1, mardi, QStringLiteral("23H30"), QStringLiteral("00H30"), QStringLiteral("Minuit"), 0xE0C0FF);
        vue_semaine *s = montre_semaine(w);
        QVERIFY(s);
        QCOMPARE(s->lrv(1, 1)->geometry(), ecran::geo(845, 150, 2582, 175));
        QCOMPARE(s->lrv(1, 1)->text(), QStringLiteral("06H00 Tôt"));
        QCOMPARE(s->lrv(1, 2)->geometry(), ecran::geo(845 + 2627, 150, 2583, 175));
        QCOMPARE(s->lrv(1, 3)->geometry(), ecran::geo(845, 413, 2582, 175));
        QCOMPARE(s->lrv(1, 4)->geometry(), ecran::geo(845 + 2627, 413, 2583, 88));
        QCOMPARE(s->lrv(1, 5)->geometry(), ecran::geo(845, 150 + 5 * 175, 5210, 175));
        QCOMPARE(s->lrv(1, 5)->text(), QStringLiteral("Midi"));
        // 18 to 19 h of Tard, from its start, beside the two held at the bottom.
        QCOMPARE(s->lrv(1, 6)->geometry(), ecran::geo(845, 2075, 1706, 175));
        QCOMPARE(s->lrv(1, 6)->text(), QStringLiteral("Tard"));
        QCOMPARE(s->lrv(1, 7)->geometry(), ecran::geo(845 + 1751, 2075, 1707, 175));
        QCOMPARE(s->lrv(1, 7)->text(), QStringLiteral("21H30 Mme Petit"));
        QCOMPARE(s->lrv(1, 8)->geometry(), ecran::geo(845 + 3503, 2075, 1707, 175));
        QCOMPARE(s->lrv(1, 8)->text(), QStringLiteral("23H30 Minuit"));
        for (int i = 1; i <= 8; ++i) {
            QVERIFY(s->pages(1)->rect().contains(s->lrv(1, i)->geometry()));
            QVERIFY(dans_ses_bords(s->lrv(1, i)));
        }
        capture(w, QStringLiteral("semaine_hors_des_heures"));

        QTest::mouseClick(s->lrv(1, 8), Qt::LeftButton, {}, s->lrv(1, 8)->rect().center());
        QCOMPARE(l.ctx.date_courante.date(), mardi);
        QCOMPARE(w.jour()->lrvd(8)->text(), QStringLiteral("23H30 Minuit"));
    }

    // A day box is 175 twips an hour: each label shows the whole lines of its
    // text that its height holds, cut at its right edge; one lower than a line
    // of the template's font shows its first line in a font as small as it
    // takes, down to what can still be read; nothing is drawn across an edge.
    void textes_dans_les_bords_data()
    {
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("montre"); // ending in "…": the beginning of the text, cut
        QTest::addColumn<bool>("plus_petite");
        QTest::addColumn<int>("cadre");
        const QString trois = QStringLiteral("Mme Durand\r\ncoupe\r\nbrushing");
        QTest::newRow("trois heures, encadré") << "09H00"
                                               << "12H00" << trois << "Mme Durand\ncoupe" << false << 1;
        QTest::newRow("deux heures") << "09H00"
                                     << "11H00" << trois << "Mme Durand" << false << 0;
        QTest::newRow("une heure") << "10H00"
                                   << "11H00" << trois << "Mme Durand" << true << 0;
        QTest::newRow("trente minutes") << "10H00"
                                        << "10H30"
                                        << "M. Roux"
                                        << "M. Roux" << true << 0;
        QTest::newRow("un quart d'heure") << "10H00"
                                          << "10H15"
                                          << "M. Roux"
                                          << "" << true << 0;
        QTest::newRow("trop long") << "10H00"
                                   << "12H00"
                                   << "Mme Durand couleur, mèches, coupe et brushing, puis soin profond des pointes"
                                   << "Mme Durand couleur, mèches…" << false << 0;
    }
    void textes_dans_les_bords()
    {
        QFETCH(QString, debut);
        QFETCH(QString, fin);
        QFETCH(QString, texte);
        QFETCH(QString, montre);
        QFETCH(bool, plus_petite);
        QFETCH(int, cadre);
        Livre l(k_lundi);
        pemro1 &w = l.w;
        ajoute_rv(1, k_lundi, debut, fin, texte, 0xC0E0FF, cadre);
        vue_semaine *s = montre_semaine(w);
        QVERIFY(s);
        const QLabel *lab = s->lrv(0, 1);
        QVERIFY(lab && lab->isVisible());
        QVERIFY2(dans_ses_bords(lab), qPrintable(lab->text()));
        if (montre.endsWith(u'…')) {
            QVERIFY2(lab->text().endsWith(u'…') && texte.startsWith(lab->text().chopped(1)), qPrintable(lab->text()));
            QVERIFY(lab->text().size() > 10);
        } else {
            QCOMPARE(lab->text(), montre);
        }
        QCOMPARE(lab->font().pixelSize() < s->lrv(0, 0)->font().pixelSize(), plus_petite);
        QVERIFY(lab->font().pixelSize() >= 5);
    }

    // Four hundred appointments over one another on Wednesday: their boxes,
    // too narrow to show a character, are drawn by the day box in their
    // colours. A click on one opens that day; where boxes of two lanes share
    // the pixel column, once one of them is picked in the list of those under
    // the pointer; leaving the list stays on the week.
    void jour_bonde()
    {
        Livre l(k_lundi);
        pemro1 &w = l.w;
        const QDate mercredi = k_lundi.addDays(2);
        for (int i = 1; i <= 400; ++i)
            ajoute_rv(1, mercredi, QStringLiteral("09H00"), QStringLiteral("11H00"), QStringLiteral("Client %1").arg(i),
                      0x60A000);
        std::optional<int> reponse;
        QStringList offertes;
        fenetres::remplace<choix_rv>(l.ctx, [&](ContexteLivre &, QWidget *, const QPoint &, const QStringList &lignes) {
            offertes = lignes;
            return reponse;
        });
        vue_semaine *s = montre_semaine(w);
        QVERIFY(s);
        QVERIFY(labels_du_jour(s, 2).isEmpty());
        const QVector<BoitesRv::Peinte> boites = s->boites(2).peintes();
        QCOMPARE(boites.size(), 400);
        QCOMPARE(s->pages(2)->grab().toImage().pixelColor(boites.last().r.topLeft()), ecran::couleur(0x60A000));
        qsizetype k = 0;
        while (k + 1 < boites.size() && !boites.at(k).r.intersects(boites.at(k + 1).r))
            ++k;
        QVERIFY(k + 1 < boites.size());
        const QPoint partage = boites.at(k).r.intersected(boites.at(k + 1).r).center();

        QTest::mouseClick(s->pages(2), Qt::LeftButton, {}, partage);
        QCOMPARE(offertes, (QStringList{QStringLiteral("09H00 à 11H00  Client %1").arg(k + 1),
                                        QStringLiteral("09H00 à 11H00  Client %1").arg(k + 2)}));
        QCOMPARE(l.ctx.date_courante.date(), k_lundi);
        QVERIFY(w.pageg(1)->isVisible());

        reponse = 1;
        QTest::mouseClick(s->pages(2), Qt::LeftButton, {}, partage);
        QCOMPARE(l.ctx.date_courante.date(), mercredi);
        QVERIFY(w.pageg(0)->isVisible());
    }

    void note_de_la_semaine()
    {
        Livre l(k_lundi.addDays(4));
        pemro1 &w = l.w;
        ajoute_note(QStringLiteral("SE:150112"), QStringLiteral("la semaine d'après"));
        ajoute_note(QStringLiteral("SE:150105xx"), QStringLiteral("  Commander la couleur\r\nformation  "));
        ajoute_note(QStringLiteral("SE:150105"), QStringLiteral("jamais montrée"));
        QVERIFY(w.chargement());
        w.sel_onglet(1);
        vue_semaine *s = w.semaine();
        QCOMPARE(s->Text3->toPlainText(), QStringLiteral("Commander la couleur\nformation"));
        QCOMPARE(s->Text3->palette().color(QPalette::Base), ecran::couleur(0xC0FFFF));
        QVERIFY(l.ctx.fichiers.notes.ouvert()); // stays open after the drawing

        // A week without a note shows an empty box.
        QTest::mouseClick(s->picture4, Qt::LeftButton);
        QVERIFY(s->Text3->toPlainText().isEmpty());
        QTest::mouseClick(s->Picture5, Qt::LeftButton);

        // A click on the box hands key and place to the editor, then shows the
        // note as the editor stored it (cut at 402 characters) or an empty box.
        QString cle;
        int x = 0, y = 0;
        QString saisi(450, u'a');
        fenetres::remplace<saisnote>(l.ctx, [&](ContexteLivre &, QWidget *, const QString &c, QPoint position) {
            cle = c;
            x = position.x();
            y = position.y();
            Enreg note = fiche_rv::vierge();
            note.setTexte(fiche_rv::rv_texte, saisi);
            return note.texte(fiche_rv::rv_texte);
        });
        QTest::mouseClick(s->Text3->viewport(), Qt::LeftButton);
        QCOMPARE(cle, QStringLiteral("SE:150105"));
        QCOMPARE(x, 8330);
        QCOMPARE(y, 7180);
        QCOMPARE(s->Text3->toPlainText(), QString(402, u'a'));

        // Half a second later the box takes a click again.
        QTest::qWait(550);
        saisi = QStringLiteral("   ");
        QTest::mouseClick(s->Text3->viewport(), Qt::LeftButton);
        QVERIFY(s->Text3->toPlainText().isEmpty());
    }

    // The book goes away while the week and its note are shown: the note box and
    // its click area go with it, and nothing on the way opens the note editor.
    // (The sanitizer build checks that no step touches the half-destroyed box.)
    void fermeture_du_livre_sur_la_semaine()
    {
        DossierTravail d;
        prepare_agenda(d);
        ajoute_note(QStringLiteral("SE:150105"), QStringLiteral("Inventaire"));
        int ouvertures = 0;
        auto w = std::make_unique<pemro1>();
        w->contexte().date_courante = QDateTime(k_lundi, QTime(9, 0));
        fenetres::remplace<saisnote>(w->contexte(), [&](ContexteLivre &, QWidget *, const QString &, QPoint) {
            ++ouvertures;
            return QString();
        });
        QVERIFY(w->chargement());
        w->sel_onglet(1);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->semaine()->Text3->toPlainText(), QStringLiteral("Inventaire"));
        QPointer<QWidget> zone = w->semaine()->Text3->viewport();
        w.reset();
        QVERIFY(zone.isNull());
        QCOMPARE(ouvertures, 0);
    }

    void clic_repete_sur_la_note()
    {
        Livre l(k_lundi);
        pemro1 &w = l.w;
        QVERIFY(w.chargement());
        w.sel_onglet(1);
        int fois = 0;
        fenetres::remplace<saisnote>(l.ctx, [&](ContexteLivre &, QWidget *, const QString &, QPoint) {
            ++fois;
            return QString();
        });
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(w.semaine()->Text3->viewport(), Qt::LeftButton);
        QTest::mouseClick(w.semaine()->Text3->viewport(), Qt::LeftButton);
        // The second click only showed the hourglass for two seconds.
        QCOMPARE(fois, 1);
        QVERIFY(t.elapsed() >= 2000);
    }

    void fichier_de_25_mo()
    {
        Livre l(QDate(2016, 1, 1));
        pemro1 &w = l.w;
        DossierTravail &d = l.d;
        // 51,200 appointments over 800 days, 64 a day, then one of the shown week.
        const int n = 51200;
        QByteArray f(512, '\0');
        f.reserve(qsizetype(n + 2) * 512);
        Enreg rv = fiche_rv::vierge();
        for (int i = 0; i < n; ++i) {
            rv.setTexte(fiche_rv::rv_cle, QDate(2013, 1, 1).addDays(i / 64).toString(QStringLiteral("yyMMdd"))
                                              + QStringLiteral(":10H00:10H30"));
            f += rv.octets();
        }
        f[466] = char(n & 0xFF);
        f[467] = char(n >> 8 & 0xFF);
        d.ecrit(QStringLiteral("qo_r0001.wdo"), f);
        ajoute_rv(1, QDate(2016, 1, 1), QStringLiteral("09H00"), QStringLiteral("10H00"), QStringLiteral("fin"), 0xFF);
        QVERIFY(w.chargement());
        QElapsedTimer t;
        t.start();
        w.sel_onglet(1);
        qDebug() << "week of a 25 MB file drawn in" << t.elapsed() << "ms";
        QVERIFY(t.elapsed() < 3000);
        QVERIFY(w.semaine()->lrv(4, 1)); // Friday 1 January 2016
        QCOMPARE(w.semaine()->lrv(4, 1)->text(), QStringLiteral("fin"));
    }

    void ouverture_reelle_de_l_editeur()
    {
        Livre l(k_lundi);
        pemro1 &w = l.w;
        vue_semaine *s = montre_semaine(w);
        QVERIFY(s);
        bool actif = false;
        sur_modale(QStringLiteral("saisnote"), [&](QWidget *m) {
            auto *n = qobject_cast<saisnote *>(m);
            QVERIFY(n);
            actif = n->isEnabled() && n->Text1->isEnabled();
            n->Text1->setPlainText(QStringLiteral("  Inventaire  "));
            QTest::mouseClick(n->bt_ok, Qt::LeftButton);
        });
        QTest::mouseClick(s->Text3->viewport(), Qt::LeftButton);
        QVERIFY(actif);
        QVERIFY(w.isEnabled());
        QCOMPARE(s->Text3->toPlainText(), QStringLiteral("Inventaire"));
    }
};

QTEST_MAIN(TestVueSemaine)
#include "tst_vue_semaine.moc"
