#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

#include "book/core/pemro11_journee.h"
#include "book/pemro1.h"
#include "book/pemro11.h"
#include "book/saisiuti.h"
#include "entry/detarv.h"
#include "fenetres_support.h"
#include "livre_support.h"
#include "shared/core/texte.h"
#include "shared/kit/choix_rv.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"

namespace {
const QDate k_jour(2026, 3, 10); // a Tuesday

// Appointment `numero` as the loader reads it from its record.
RendezVous rendez_vous(int numero, const QString &cle, const QString &texte, qint32 couleur, int cadre = 0)
{
    Enreg rv = fiche_rv::vierge();
    rv.setTexte(fiche_rv::rv_cle, cle);
    rv.setTexte(fiche_rv::rv_texte, texte);
    rv.setEntier(fiche_rv::rv_couleur, couleur);
    rv.setEntier(fiche_rv::rv_cadre, cadre);
    return RendezVous::depuis(rv, numero);
}

QPoint px(int x, int y)
{
    return {ecran::px(x), ecran::px(y)};
}

QPoint centre(const planning::zone &z)
{
    return px((z.x1 + z.x2) / 2, (z.y1 + z.y2) / 2);
}

// The bounding box of the dark red ink of the staff names in `zone` (pixels of
// the surface's picture); the orange of the frames is left out.
QRect encre_nom(const QImage &im, const QRect &zone)
{
    QRect r;
    const QRect z = zone.intersected(im.rect());
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x) {
            const QColor c = im.pixelColor(x, y);
            if (qAbs(c.green() - c.blue()) <= 8 && c.red() - c.green() >= 40)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

void survole(QWidget *w, QPoint pos)
{
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Staff list of three, three appointments: staff 1 has a deleted record and its
// 09H30 (number 2), staff 2 its 16H00 (number 1), staff 3 none.
void prepare_planning(DossierTravail &d)
{
    prepare_agenda(d);
    ajoute_rv(1, k_jour, QStringLiteral("08H00"), QStringLiteral("08H30"), QStringLiteral("Effacé"), 0xFF);
    ajoute_rv(1, k_jour, QStringLiteral("09H30"), QStringLiteral("10H15"), QStringLiteral("Mme Durand\r\ncoupe"),
              0x0000FF, 1);
    {
        FichierEnreg f;
        QVERIFY(f.ouvre(QStringLiteral("qo_r0001.wdo"), fiche_rv::longueur).ok());
        Enreg r = *f.lit(2);
        r.setTexte(fiche_rv::rv_cle, QStringLiteral("----------"));
        QVERIFY(f.ecrit(2, r).ok());
    }
    ajoute_rv(2, k_jour, QStringLiteral("16H00"), QStringLiteral("17H00"), QStringLiteral("M. Petit"), 0xFF0000);
    ajoute_rv(2, k_jour.addDays(1), QStringLiteral("09H00"), QStringLiteral("10H00"), QStringLiteral("Demain"),
              0x00FF00);
}

// The working folder of prepare_planning and a book context loaded on k_jour with
// staff member 1 current, as the main window hands it to the board; the board in
// normal mode; the ends of the program counted.
struct Planning {
    Planning()
    {
        set_pointeur(Qt::ArrowCursor);
        prepare_planning(d);
        charge_contexte(ctx, 1, k_jour);
        ctx.sortie = [this] { ++sorties; };
    }
    DossierTravail d;
    ContexteLivre ctx;
    int sorties = 0;
};
} // namespace

class TestPemro11 : public QObject
{
    Q_OBJECT

private slots:
    void geometrie_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("fin");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::newRow("5, 7 à 19") << 5 << 19 << 3000 << 667;
        QTest::newRow("3") << 3 << 19 << 5000 << 667;
        QTest::newRow("7") << 7 << 19 << 2143 << 667;
        QTest::newRow("personne") << 0 << 19 << 0 << 667;
        QTest::newRow("fermeture = ouverture") << 5 << 7 << 3000 << 0;
    }
    void geometrie()
    {
        QFETCH(int, nb);
        QFETCH(int, fin);
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        const planning::geometrie g = planning::calcule(nb, 7, fin);
        QCOMPARE(g.larg_col, largeur);
        QCOMPARE(g.haut_heure, hauteur);
        if (nb > 0) {
            QCOMPARE(g.gauche(1), 100);
            QCOMPARE(g.droite(nb), 100 + nb * largeur);
        }
    }

    // The extended line, the hover text, the box text and what the drawing reads back.
    void lignes()
    {
        const RendezVous rv =
            rendez_vous(3, QStringLiteral("150305:09H30:10H15"), QStringLiteral("  Mme Durand\r\ncoupe "), 16777215);
        QCOMPARE(planning::ligne(rv, 12),
                 QStringLiteral("150305:09H30:10H15 000003:0xxxxxxxxx:16777215#JJ#000012:09H30"));
        QCOMPARE(planning::texte_survol(rv), QStringLiteral("09H30") + QString(15, u' ') + "Mme Durand  coupe");
        QCOMPARE(planning::texte_case(rv.texte), QStringLiteral("Mme Durand. coupe"));
        const planning::rv_ligne r = planning::valeurs(rv, 12, 7);
        QCOMPARE(r.debut, 2.5f);
        QCOMPARE(r.fin, 3.25f);
        QCOMPARE(r.num_rv, 3);
        QCOMPARE(r.couleur, 16777215);
        QCOMPARE(r.num_texte, 12);
        // A system colour (negative as stored) reaches the drawing.
        const RendezVous sys = rendez_vous(1, QStringLiteral("150305:09H05:09H35"), {}, ecran::coul_fond_fenetre);
        const planning::rv_ligne s = planning::valeurs(sys, 1, 7);
        QCOMPARE(s.couleur, ecran::coul_fond_fenetre);
        QVERIFY(qAbs(s.debut - 2.08f) < 1e-4 && qAbs(s.fin - 2.58f) < 1e-4);
    }

    void places()
    {
        const planning::geometrie g = planning::calcule(5, 7, 19);
        const planning::rv_ligne r{2.5f, 3.25f, 3, 255, 12};
        const planning::place_case c = planning::place(g, 2, 4, r);
        QCOMPARE(c.z.collab, 4);
        QCOMPARE(QRect(QPoint(c.z.x1, c.z.y1), QPoint(c.z.x2, c.z.y2)), QRect(QPoint(3370, 2668), QPoint(6070, 3168)));
        QCOMPARE(c.boite, QRect(QPoint(3370, 2668), QPoint(6040, 3123)));
        QCOMPARE(c.ombre_bas, QRect(QPoint(3400, 3123), QPoint(6070, 3153)));
        QCOMPARE(c.ombre_droite, QRect(QPoint(6040, 2728), QPoint(6070, 3153)));

        // Text: wrapped at the column width minus 400, not below 200 above the end,
        // each character measured once.
        int mesures = 0;
        const planning::Mesure m{150, 100, [&mesures](QChar) { // 100 twips a character
                                     ++mesures;
                                     return 100.0;
                                 }};
        const auto l = planning::coupe(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), g, 2, r, m);
        QCOMPARE(l.size(), 1); // 26 characters of 100 fill the 2600 exactly
        QCOMPARE(mesures, 26);
        mesures = 0;
        const auto longue = planning::coupe(QString(60, u'x'), g, 2, r, m);
        QCOMPARE(longue.size(), 2); // tops 1668 and 1818 lie above 2168 - 200; the rest is cut
        QCOMPARE(longue.at(0).texte, QString(26, u'x'));
        QCOMPARE(longue.at(0).x, 3000 + 380);
        QCOMPARE(longue.at(1).texte, QString(26, u'x'));
        QCOMPARE(longue.at(1).y, 1000 + 1818);
        QCOMPARE(mesures, 26 * 2 + 1);
        const planning::rv_ligne quart{2.0f, 2.25f, 1, 0, 1};
        QVERIFY(planning::coupe(QStringLiteral("Coupe"), g, 1, quart, m).isEmpty());
        // A box narrower than a character (here 100 + 99 twips wide) gets no text.
        QVERIFY(planning::coupe(QStringLiteral("Coupe"), planning::etendue{3000, 3199, 1000, 3000}, m).isEmpty());
        QCOMPARE(planning::coupe(QStringLiteral("Coupe"), planning::etendue{3000, 3200, 1000, 3000}, m).size(), 5);

        // The hour of a drop.
        QCOMPARE(planning::heure_sous(1000 + 7 * 667 + 100, g, 7), 14);
        QCOMPARE(planning::heure_sous(500, g, 7), 6);
        QCOMPARE(planning::heure_sous(-20000, g, 7), 0);
        QCOMPARE(planning::heure_sous(90000, g, 7), 23);
    }

    // Two staff members' appointments in their own columns; the day loader leaves
    // the book's appointment file alone and numbers the hover texts across the columns.
    void deux_colonnes()
    {
        Planning p;
        pemro11 w(p.ctx);
        w.chargement();
        QCOMPARE(w.Label2->text(), QStringLiteral("Mardi"));
        QCOMPARE(w.Label3->text(), QStringLiteral("10"));
        QCOMPARE(w.Label4->text(), QStringLiteral("Mars"));
        QCOMPARE(w.nb_zones(), 2);
        const planning::zone a = w.zone_rv().at(0), b = w.zone_rv().at(1);
        QCOMPARE(a.collab, 1);
        QCOMPARE(a.num_rv, 2);
        QCOMPARE(b.collab, 2);
        QCOMPARE(b.num_rv, 1);
        QCOMPARE(a.x1, 100 + 270);
        QCOMPARE(b.x1, 100 + 5000 + 270);
        QCOMPARE(w.nb_textes(), 2);
        QCOMPARE(w.textes_rv().at(b.num_texte), QStringLiteral("16H00") + QString(15, u' ') + "M. Petit");
        QCOMPARE(w.p1->couleur_en((a.x1 + a.x2) / 2, a.y1 + 100), QColor(Qt::red));
        QCOMPARE(w.p1->couleur_en((b.x1 + b.x2) / 2, b.y1 + 100), QColor(Qt::blue));
        QCOMPARE(w.p1->couleur_en(a.x2 - 10, a.y1 + 200), QColor(0x80, 0x80, 0x80)); // right shadow
        const int gauches[4] = {0, 200, 5200, 10200};
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(w.cadnom(i));
            QCOMPARE(w.cadnom(i)->geometry(), ecran::geo(gauches[i], 200, 4800, 600));
        }
        QVERIFY(!w.cadnom(0)->isVisibleTo(&w));
        QVERIFY(p.ctx.fichiers.rv.chemin().endsWith(QLatin1String("qo_r0001.wdo")));
        QVERIFY(p.ctx.fichiers.rv_tableau.chemin().endsWith(QLatin1String("qo_r0003.wdo")));

        // The hover panel: start, text and the colour under the pointer.
        survole(w.p1, centre(a));
        QCOMPARE(w.Label8->text(), QStringLiteral("09H30"));
        QCOMPARE(w.Label6->text(), QStringLiteral("Mme Durand  coupe"));
        QCOMPARE(w.couleur_survol->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(w.couleur_survol->objectName(), QStringLiteral("Label7"));
        survole(w.p1, px(200, 9000)); // between boxes: the panel stays
        QCOMPARE(w.Label8->text(), QStringLiteral("09H30"));
        survole(&w, px(1000, 10900)); // the window outside its controls
        QVERIFY(w.Label8->text().isEmpty());
        QCOMPARE(w.couleur_survol->palette().color(QPalette::Window), QColor(Qt::white));

        // Next day: staff 2's appointment of tomorrow only.
        QTest::mouseClick(w.Picture3, Qt::LeftButton);
        QCOMPARE(p.ctx.date_courante.date(), k_jour.addDays(1));
        QCOMPARE(w.nb_zones(), 1);
        QCOMPARE(w.nb_textes(), 1);
        QCOMPARE(w.cadnom(4), nullptr);
    }

    // A box opens its appointment on its staff member's file; a free place of a
    // column makes that staff member current and closes the board.
    void ouvrir_et_changer_de_collaborateur()
    {
        Planning p;
        pemro11 w(p.ctx);
        int ouvertures = 0;
        fenetres::remplace<detarv>(p.ctx, [&](ContexteLivre &c, QWidget *) {
            ++ouvertures;
            QCOMPARE(c.num_collab, 2);
            QCOMPARE(c.num_rv, 1);
            QVERIFY(c.fichiers.rv.chemin().endsWith(QLatin1String("qo_r0002.wdo")));
            c.num_rv = 0;
        });
        w.chargement();
        w.show();
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, centre(w.zone_rv().at(1)));
        QCOMPARE(ouvertures, 1);
        QVERIFY(w.isVisible());

        QTest::mouseClick(w.p1, Qt::LeftButton, {}, px(100 + 2 * 5000 + 2000, 5000));
        QCOMPARE(lit_intlog(k_numuser), QStringLiteral("0003 Marc Petit").leftJustified(40));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!w.isVisible());
    }

    // Pick the 09H30 of staff 1, drop it 100 twips below the line of 14 in staff
    // 2's column: the copy appended to staff 2 at 14H30, the old key blanked,
    // before the appointment window opens on the copy.
    void deplacement()
    {
        Planning p;
        DossierTravail &d = p.d;
        const QByteArray avant1 = d.lit(QStringLiteral("qo_r0001.wdo"));
        pemro11 w(p.ctx);
        int ouvertures = 0;
        fenetres::remplace<detarv>(p.ctx, [&](ContexteLivre &c, QWidget *) {
            ++ouvertures;
            QCOMPARE(c.num_collab, 2);
            QCOMPARE(c.num_rv, 3);
            QVERIFY(c.fichiers.rv.chemin().endsWith(QLatin1String("qo_r0002.wdo")));
            c.num_rv = 0;
        });
        w.chargement();
        w.show();
        QTest::mouseClick(w.bt_trans, Qt::LeftButton);
        QCOMPARE(w.mode_courant(), pemro11::mode::choix);
        QVERIFY(w.Label1->isVisibleTo(&w));
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, centre(w.zone_rv().at(0)));
        QCOMPARE(w.mode_courant(), pemro11::mode::depot);
        QCOMPARE(w.Label1->text(), QStringLiteral("Cliquez sur le planning ou deplacer le rendez vous !"));
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, px(100 + 5000 + 2500, 1000 + 7 * 667 + 100));
        QCOMPARE(ouvertures, 1);
        QCOMPARE(w.mode_courant(), pemro11::mode::normal);
        QVERIFY(!w.Label1->isVisibleTo(&w));
        QCOMPARE(w.nouveau_rv(), 3); // staff 2 had two appointments

        const QByteArray f1 = d.lit(QStringLiteral("qo_r0001.wdo"));
        QCOMPARE(f1.size(), avant1.size());
        QCOMPARE(f1.mid(2 * 512, 20), QByteArray(20, ' '));
        QCOMPARE(f1.mid(2 * 512 + 20), avant1.mid(2 * 512 + 20)); // every other field stays
        QCOMPARE(entier_le(f1, fiche_rv::rv_nombre.offset), 2);

        const QByteArray f2 = d.lit(QStringLiteral("qo_r0002.wdo"));
        QCOMPARE(f2.size(), 4 * 512);
        QCOMPARE(entier_le(f2, fiche_rv::rv_nombre.offset), 3);
        // The copy stands whole: its day, its start dropped, its end after
        // its length (the key's, none stored), its day of the year.
        Enreg nouveau(512, f2.mid(3 * 512, 512));
        QCOMPARE(nouveau.texte(fiche_rv::rv_cle), QStringLiteral("260310:14H30:15H15  "));
        QCOMPARE(nouveau.entier(fiche_rv::rv_jour_an), 3 * 31 + 10);
        nouveau.setEntier(fiche_rv::rv_jour_an, 0);
        QCOMPARE(nouveau.octets().mid(20), avant1.mid(2 * 512 + 20, 492)); // text, colour, frame... as they were

        // The board is redrawn: the moved appointment stands in staff 2's column.
        QCOMPARE(w.nb_zones(), 2);
        QCOMPARE(w.zone_rv().at(0).num_rv, 1);
        QCOMPARE(w.zone_rv().at(1).collab, 2);
        QCOMPARE(w.zone_rv().at(1).num_rv, 3);
    }

    // The magnifier shows what the board holds once it is drawn again: the
    // appointment just moved under the pointer at its new hour; nothing where
    // the box it showed has gone.
    void loupe_apres_un_deplacement()
    {
        Planning p;
        pemro11 w(p.ctx);
        fenetres::remplace<detarv>(p.ctx, [](ContexteLivre &c, QWidget *) { c.num_rv = 0; });
        w.chargement();
        w.show();
        survole(w.p1, centre(w.zone_rv().at(0)));
        QCOMPARE(w.Label8->text(), QStringLiteral("09H30"));
        // Dropped 400 twips below the line of 13 in staff 3's column: its box
        // stands from 13H30 under the pointer.
        QTest::mouseClick(w.bt_trans, Qt::LeftButton);
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, centre(w.zone_rv().at(0)));
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, px(100 + 2 * 5000 + 2500, 1000 + 6 * 667 + 400));
        QCOMPARE(w.zone_rv().last().collab, 3);
        QCOMPARE(w.Label8->text(), QStringLiteral("13H30"));
        QCOMPARE(w.Label6->text(), QStringLiteral("Mme Durand  coupe"));
        QCOMPARE(w.couleur_survol->palette().color(QPalette::Window), QColor(Qt::red));
        // Moved on to 8 h of staff 1, dropped above its box: the panel is empty.
        QTest::mouseClick(w.bt_trans, Qt::LeftButton);
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, centre(w.zone_rv().last()));
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, px(100 + 2500, 1000 + 667 + 100));
        QCOMPARE(w.zone_rv().first().collab, 1);
        QVERIFY(w.Label8->text().isEmpty());
        QVERIFY(w.Label6->text().isEmpty());
        QCOMPARE(w.couleur_survol->palette().color(QPalette::Window), QColor(Qt::white));
    }

    // From the "Général" tab: a click in staff 3's column closes the board; the
    // book keeps its own staff member's file until it reloads on staff 3.
    void depuis_le_livre()
    {
        DossierTravail d;
        set_pointeur(Qt::ArrowCursor);
        prepare_planning(d);
        pemro1 livre;
        ContexteLivre &ctx = livre.contexte();
        ctx.date_courante = QDateTime(k_jour, QTime(9, 0));
        QVERIFY(livre.chargement());
        sur_modale(QStringLiteral("pemro11"), [&](QWidget *m) {
            auto *board = qobject_cast<pemro11 *>(m);
            QVERIFY(board);
            QTest::mouseClick(board->p1, Qt::LeftButton, {}, px(100 + 2 * 5000 + 2000, 5000));
        });
        livre.sel_click_d(3);
        livre.sel_onglet(3);
        QCOMPARE(ctx.num_collab, 1);
        QVERIFY(ctx.fichiers.rv.chemin().endsWith(QLatin1String("qo_r0001.wdo")));
        QTRY_COMPARE_WITH_TIMEOUT(livre.Label7->text(), QStringLiteral("Marc Petit"), 2000);
        QCOMPARE(ctx.num_collab, 3);
        QVERIFY(ctx.fichiers.rv.chemin().endsWith(QLatin1String("qo_r0003.wdo")));
        QCOMPARE(ctx.date_courante.date(), k_jour);
    }

    // A drop onto a box, the picked one included, shows the message and moves
    // nothing; so does a drop of an appointment the host deleted since the
    // pick, and the board then shows the day as it now stands.
    void depot_sur_un_rendez_vous()
    {
        Planning p;
        DossierTravail &d = p.d;
        const QByteArray avant1 = d.lit(QStringLiteral("qo_r0001.wdo"));
        const QByteArray avant2 = d.lit(QStringLiteral("qo_r0002.wdo"));
        const auto messages = capture_messages(p.ctx);
        pemro11 w(p.ctx);
        fenetres::remplace<detarv>(p.ctx, [](ContexteLivre &, QWidget *) { QFAIL("no appointment window"); });
        w.chargement();
        w.show();
        QTest::mouseClick(w.bt_trans, Qt::LeftButton);
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, centre(w.zone_rv().at(0)));
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, centre(w.zone_rv().at(0)));
        QCOMPARE(messages->textes, QStringList{QStringLiteral("il y a deja un rendez vous a cet heure !")});
        QCOMPARE(w.mode_courant(), pemro11::mode::normal);
        QVERIFY(!w.Label1->isVisibleTo(&w));
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")), avant1);
        QCOMPARE(d.lit(QStringLiteral("qo_r0002.wdo")), avant2);

        QTest::mouseClick(w.bt_trans, Qt::LeftButton);
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, centre(w.zone_rv().at(0)));
        QByteArray efface = avant1;
        efface.replace(2 * 512, 10, "----------");
        d.ecrit(QStringLiteral("qo_r0001.wdo"), efface);
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, px(100 + 5000 + 2500, 1000 + 7 * 667 + 100));
        QCOMPARE(messages->textes.last(),
                 QStringLiteral("Un autre programme a effacé ce rendez-vous.\n\nRien n'est transféré."));
        QCOMPARE(w.mode_courant(), pemro11::mode::normal);
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")), efface);
        QCOMPARE(d.lit(QStringLiteral("qo_r0002.wdo")), avant2);
        QCOMPARE(w.nb_zones(), 1);
        QCOMPARE(w.zone_rv().at(0).collab, 2);
        d.ecrit(QStringLiteral("qo_r0001.wdo"), avant1);

        // The transfer button twice: back to normal. The mode is the board's
        // own: a board opened while another one waits for a drop starts
        // normal, and the program's pointer is left alone.
        QTest::mouseClick(w.bt_trans, Qt::LeftButton);
        QTest::mouseClick(w.bt_trans, Qt::LeftButton);
        QCOMPARE(w.mode_courant(), pemro11::mode::normal);
        QVERIFY(!w.Label1->isVisibleTo(&w));
        QTest::mouseClick(w.bt_trans, Qt::LeftButton);
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, centre(w.zone_rv().at(0)));
        QCOMPARE(w.mode_courant(), pemro11::mode::depot);
        QCOMPARE(w.p1->cursor().shape(), Qt::WhatsThisCursor);
        pemro11 autre(p.ctx);
        autre.chargement();
        QCOMPARE(autre.mode_courant(), pemro11::mode::normal);
        QCOMPARE(autre.p1->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(pointeur(), Qt::ArrowCursor);
        QCOMPARE(d.lit(QStringLiteral("qo_r0001.wdo")), avant1);
        QCOMPARE(d.lit(QStringLiteral("qo_r0002.wdo")), avant2);
    }

    void sortie()
    {
        Planning p;
        pemro11 w(p.ctx);
        w.chargement();
        w.show();
        QTest::mouseClick(w.command1, Qt::LeftButton);
        QCOMPARE(p.sorties, 0);
        QVERIFY(!w.isVisible());

        ecrit_intlog(k_numuser, QStringLiteral("#GENE#xyz"));
        pemro11 gene(p.ctx);
        gene.chargement();
        gene.show();
        QTest::mouseClick(gene.command1, Qt::LeftButton);
        QCOMPARE(p.sorties, 1);
        QVERIFY(!p.ctx.fichiers.rv_tableau.ouvert()); // every file closed
        QVERIFY(!p.ctx.fichiers.rv.ouvert());
    }

    // Every staff name fits its frame: smaller, down to 8 points, then cut with an
    // ellipsis; the frame's tool tip holds the whole name. Names that fit keep
    // their full size.
    void noms_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<QString>("nom"); // after each first name
        QTest::addColumn<bool>("plein");  // every name at its full size
        QTest::newRow("5 courts") << 5 << "" << true;
        QTest::newRow("5 longs") << 5 << " Delacroix-Beaumont de la Tour" << false;
        QTest::newRow("12 longs") << 12 << " Delacroix-Beaumont" << false;
        QTest::newRow("20 longs") << 20 << " Delacroix-Beaumont" << false;
        QTest::newRow("20 courts") << 20 << "" << false;
    }
    void noms()
    {
        QFETCH(int, nb);
        QFETCH(QString, nom);
        QFETCH(bool, plein);
        const QStringList prenoms = {"Marie-Christine", "Léa",    "Jean-Baptiste", "Inès", "Maximilien",       "Zoé",
                                     "Anne-Sophie",     "Hugo",   "Gwendoline",    "Noé",  "Marie-Antoinette", "Luc",
                                     "Charlotte",       "Éloïse", "Barthélemy",    "Jade", "Clémentine",       "Yves",
                                     "Marguerite",      "Tom"};
        set_pointeur(Qt::ArrowCursor);
        DossierTravail d;
        prepare_agenda(d);
        QByteArray liste;
        for (int i = 1; i <= nb; ++i)
            liste +=
                texte::encode(QStringLiteral("%1 : %2%3\r\n").arg(i, 2, 10, QChar(u'0')).arg(prenoms.at(i - 1), nom));
        d.ecrit(QStringLiteral("lien_pladox.txt"), liste);
        ContexteLivre ctx;
        charge_contexte(ctx, 1, k_jour);
        QCOMPARE(ctx.nb_collab, nb);
        pemro11 w(ctx);
        w.chargement();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        const QImage &im = w.p1->image();
        const QFont plein_corps = ecran::police(QStringLiteral("Arial"), 16);
        for (int i = 1; i <= nb; ++i) {
            const QString entier = prenoms.at(i - 1) + nom;
            QWidget *cadre = w.cadnom(i);
            QCOMPARE(cadre->toolTip(), entier);
            // The name's ink, within its frame's border.
            const QRect encre = encre_nom(im, cadre->geometry());
            QVERIFY2(!encre.isEmpty(), qPrintable(entier));
            QVERIFY2(cadre->geometry().adjusted(3, 3, -3, -3).contains(encre), qPrintable(entier));
            // Nothing of it beyond the frame, in the whole band of the names.
            const QRect bande(cadre->x() - ecran::px(100), 0, ecran::px(w.geo().larg_col), ecran::px(1000));
            QCOMPARE(encre_nom(im, bande), encre);
            const int largeur_pleine = QFontMetrics(plein_corps).boundingRect(entier).width();
            if (plein) {
                QVERIFY(qAbs(encre.width() - largeur_pleine) <= 2);
                QVERIFY(qAbs(encre.center().x() - cadre->geometry().center().x()) <= 2);
            } else {
                // Readable: the capitals of 8 points at least.
                QVERIFY2(encre.height() >= 7, qPrintable(entier));
            }
        }

        // The frame shows its tool tip under the pointer.
        const QPoint sur_nom = w.cadnom(nb)->geometry().center();
        QHelpEvent bulle(QEvent::ToolTip, sur_nom, w.p1->mapToGlobal(sur_nom));
        QApplication::sendEvent(w.p1, &bulle);
        QTRY_COMPARE(QToolTip::text(), w.cadnom(nb)->toolTip());
        const QPoint ailleurs = px(5000, 5000);
        QHelpEvent rien(QEvent::ToolTip, ailleurs, w.p1->mapToGlobal(ailleurs));
        QApplication::sendEvent(w.p1, &rien);
        QTRY_VERIFY(QToolTip::text().isEmpty());
    }

    // Three clients at 18:00 for one staff member, a ten-hour box over four
    // morning ones, appointments before and after the hours and past midnight:
    // side by side in their column, within the hour grid, each opening its own
    // appointment; a free place beside them is still a free place.
    void chevauchements_et_heures()
    {
        set_pointeur(Qt::ArrowCursor);
        DossierTravail d;
        prepare_agenda(d);
        const qint32 couleurs[3] = {0xC0FFC0, 0xFFC0C0, 0xC0E0FF};
        const char *trois[3] = {"Couleur Mme Blanc", "Coupe Léa", "Brushing Inès"};
        for (int k = 0; k < 3; ++k)
            ajoute_rv(1, k_jour, QStringLiteral("18H00"), QStringLiteral("19H00"), QString::fromUtf8(trois[k]),
                      couleurs[k]);
        ajoute_rv(2, k_jour, QStringLiteral("07H00"), QStringLiteral("17H00"), QStringLiteral("Lissage"), 0xC0E0FF);
        for (int h = 7; h <= 10; ++h)
            ajoute_rv(2, k_jour, texte::deux_chiffres(h) + QStringLiteral("H00"),
                      texte::deux_chiffres(h) + QStringLiteral("H30"), QStringLiteral("Client %1").arg(h), 0xFFE0C0);
        ajoute_rv(3, k_jour, QStringLiteral("06H00"), QStringLiteral("06H30"), QStringLiteral("Tôt"), 0xC0FFC0);
        ajoute_rv(3, k_jour, QStringLiteral("21H30"), QStringLiteral("22H00"), QStringLiteral("Soir"), 0xFFFFC0);
        ajoute_rv(3, k_jour, QStringLiteral("23H30"), QStringLiteral("00H30"), QStringLiteral("Minuit"), 0xE0C0FF);
        ContexteLivre ctx;
        charge_contexte(ctx, 1, k_jour);
        QList<std::pair<int, int>> ouverts;
        fenetres::remplace<detarv>(ctx, [&](ContexteLivre &c, QWidget *) {
            ouverts.append({c.num_collab, c.num_rv});
            c.num_rv = 0;
        });
        pemro11 w(ctx);
        w.chargement();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        capture(w, QStringLiteral("planning_chevauchements"));

        QCOMPARE(w.nb_zones(), 3 + 5 + 3);
        const QVector<planning::zone> z = w.zone_rv();
        auto rect = [](const planning::zone &a) { return QRect(QPoint(a.x1, a.y1), QPoint(a.x2, a.y2)); };
        for (const planning::zone &a : z) {
            const int col = a.collab;
            QVERIFY(a.x1 >= 100 + (col - 1) * 5000 + 270 && a.x2 <= 100 + col * 5000 - 30);
            QVERIFY(a.y1 >= 1000 && a.y2 <= 1000 + 12 * 667 && a.y1 < a.y2);
            for (const planning::zone &b : z)
                if (&a != &b)
                    QVERIFY(!rect(a).intersects(rect(b)));
            // Drawn: its top right is not the paper's white.
            QVERIFY(w.p1->couleur_en(a.x2 - 45, a.y1 + 20) != QColor(Qt::white));
        }
        // Staff 1: three lanes of (4700 + 45) / 3 at 18 h.
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(z.at(k).x1, 370 + 4745 * k / 3);
            QCOMPARE(z.at(k).y1, 1000 + 11 * 667);
            QCOMPARE(w.p1->couleur_en(z.at(k).x2 - 45, z.at(k).y1 + 20), ecran::couleur(couleurs[k]));
        }
        // Staff 2: the ten hours in the left lane, the four beside it.
        QCOMPARE(z.at(3).x1, 5370);
        QCOMPARE(z.at(3).x2, 5370 + 2327);
        for (int k = 4; k < 8; ++k)
            QCOMPARE(z.at(k).x1, 5370 + 2372);
        // Staff 3: held at the grid's top, and side by side at its bottom.
        QCOMPARE(rect(z.at(8)), QRect(QPoint(10370, 1000), QPoint(15070, 1285)));
        QCOMPARE(rect(z.at(9)), QRect(QPoint(10370, 9004 - 285), QPoint(10370 + 2327, 9004)));
        QCOMPARE(rect(z.at(10)), QRect(QPoint(10370 + 2372, 9004 - 285), QPoint(15070, 9004)));
        QCOMPARE(w.p1->couleur_en(z.at(10).x2 - 45, z.at(10).y1 + 20), ecran::couleur(0xE0C0FF));

        // Each box shows and opens its own appointment.
        for (const planning::zone &a : z) {
            survole(w.p1, centre(a));
            QCOMPARE(w.Label8->text(), w.textes_rv().at(a.num_texte).left(5));
            QTest::mouseClick(w.p1, Qt::LeftButton, {}, centre(a));
            QCOMPARE(ouverts.last(), std::make_pair(a.collab, a.num_rv));
        }
        QCOMPARE(ouverts.size(), 11);
        QCOMPARE(w.Label8->text(), QStringLiteral("23H30"));
        // Beside the ten hours at noon: staff 2 becomes current.
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, px(5370 + 2372 + 1000, 1000 + 5 * 667 + 300));
        QCOMPARE(ouverts.size(), 11);
        QCOMPARE(lit_intlog(k_numuser), QStringLiteral("0002 Julie Bernard").leftJustified(40));
    }

    // Four hundred appointments over one another in staff 1's column, beside an
    // ordinary one of staff 2: the crowded column's boxes, narrower than a
    // character, keep their colour without text. Where boxes of several lanes
    // share the pointer's pixel, a click lists them to pick from: the one
    // picked opens, or is picked for a transfer; leaving the list does
    // nothing. A drop there is refused without a list.
    void colonne_bondee()
    {
        set_pointeur(Qt::ArrowCursor);
        DossierTravail d;
        prepare_agenda(d);
        for (int i = 1; i <= 400; ++i)
            ajoute_rv(1, k_jour, QStringLiteral("09H00"), QStringLiteral("11H00"), QStringLiteral("Client %1").arg(i),
                      0xC0FFC0);
        ajoute_rv(2, k_jour, QStringLiteral("09H00"), QStringLiteral("11H00"), QStringLiteral("Mme Durand"), 0xC0FFC0);
        ContexteLivre ctx;
        charge_contexte(ctx, 1, k_jour);
        const auto messages = capture_messages(ctx);
        QList<std::pair<int, int>> ouverts;
        fenetres::remplace<detarv>(ctx, [&](ContexteLivre &c, QWidget *) {
            ouverts.append({c.num_collab, c.num_rv});
            c.num_rv = 0;
        });
        std::optional<int> reponse;
        QList<QStringList> listes;
        fenetres::remplace<choix_rv>(ctx, [&](ContexteLivre &, QWidget *, const QPoint &, const QStringList &lignes) {
            listes.append(lignes);
            return reponse;
        });
        pemro11 w(ctx);
        w.chargement();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.nb_zones(), 401);
        capture(w, QStringLiteral("planning_colonne_bondee"));

        // Ink darker than the shadows' grey is the text's alone: none in staff
        // 1's column, some in staff 2's.
        const QImage im = w.p1->image();
        auto noir = [&im](int x1, int x2) {
            for (int y = ecran::px(1000 + 2 * 667); y < ecran::px(1000 + 4 * 667); ++y)
                for (int x = ecran::px(x1); x < ecran::px(x2); ++x)
                    if (qGray(im.pixel(x, y)) < 0x60)
                        return true;
            return false;
        };
        QVERIFY(!noir(100 + 270, 100 + 5000));
        QVERIFY(noir(5100 + 270, 5100 + 5000));

        // The first pixel of the column that boxes of two lanes share.
        QPoint ici = px(100, 1000 + 3 * 667);
        QVector<planning::zone> sous;
        while (sous.size() < 2 && ici.x() < ecran::px(5100)) {
            ici.rx() += 1;
            sous.clear();
            for (const planning::zone &z : w.zone_rv())
                if (z.contient(ecran::twips(ici.x()), ecran::twips(ici.y())))
                    sous.append(z);
        }
        QVERIFY(sous.size() >= 2 && sous.first().x1 != sous.last().x1);
        QStringList attendues;
        for (const planning::zone &z : sous)
            attendues << QStringLiteral("09H00 à 11H00  Client %1").arg(z.num_rv);

        QTest::mouseClick(w.p1, Qt::LeftButton, {}, ici);
        QCOMPARE(listes.size(), 1);
        QCOMPARE(listes.last(), attendues);
        QVERIFY(ouverts.isEmpty());
        QVERIFY(w.isVisible()); // not a free place: no staff member chosen
        reponse = int(sous.size()) - 1;
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, ici);
        QCOMPARE(ouverts, (QList<std::pair<int, int>>{{1, sous.last().num_rv}}));

        // Picked for a transfer through the list; then a drop on that place is
        // refused, and lists nothing.
        QTest::mouseClick(w.bt_trans, Qt::LeftButton);
        reponse = 0;
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, ici);
        QCOMPARE(listes.size(), 3);
        QCOMPARE(w.mode_courant(), pemro11::mode::depot);
        QTest::mouseClick(w.p1, Qt::LeftButton, {}, ici);
        QCOMPARE(listes.size(), 3);
        QCOMPARE(messages->textes, QStringList{QStringLiteral("il y a deja un rendez vous a cet heure !")});
        QCOMPARE(w.mode_courant(), pemro11::mode::normal);
        QCOMPARE(ouverts.size(), 1);
    }

    // Twenty staff members, three of them Jérôme and a Julie beside a Julien:
    // the names that do not fit on one line at the smallest size take two, so
    // each frame shows a name of its own; the tool tip holds it whole.
    void vingt_noms_longs()
    {
        const QStringList noms = {
            "Jérôme Martin",       "Jérôme Moreau",       "Jérôme Dubois",      "Julie Lefèvre",    "Julien Lefèvre",
            "Marie-Christine Roy", "Anne-Sophie Garnier", "Jean-Baptiste Roux", "Gwendoline Faure", "Maximilien Blanc",
            "Clémentine Girard",   "Barthélemy Mercier",  "Éloïse Bonnet",      "Marguerite Henry", "Charlotte Perrin",
            "Zoé Chevalier",       "Noé Lambert",         "Inès Fontaine",      "Hugo Rousseau",    "Léa Vincent"};
        set_pointeur(Qt::ArrowCursor);
        DossierTravail d;
        prepare_agenda(d);
        QByteArray liste;
        for (int i = 1; i <= 20; ++i)
            liste += texte::encode(QStringLiteral("%1 : %2\r\n").arg(i, 2, 10, QChar(u'0')).arg(noms.at(i - 1)));
        d.ecrit(QStringLiteral("lien_pladox.txt"), liste);
        ContexteLivre ctx;
        charge_contexte(ctx, 1, k_jour);
        pemro11 w(ctx);
        w.chargement();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        capture(w, QStringLiteral("planning_vingt_noms"));

        const QImage &im = w.p1->image();
        const int ligne = QFontMetrics(ecran::police(QStringLiteral("Arial"), 8)).height();
        QList<QImage> vus;
        for (int i = 1; i <= 20; ++i) {
            QWidget *cadre = w.cadnom(i);
            QCOMPARE(cadre->toolTip(), noms.at(i - 1));
            const QRect encre = encre_nom(im, cadre->geometry());
            QVERIFY2(cadre->geometry().adjusted(3, 3, -3, -3).contains(encre), qPrintable(noms.at(i - 1)));
            QVERIFY2(encre.height() > ligne, qPrintable(noms.at(i - 1))); // two lines
            vus.append(im.copy(cadre->geometry()));
        }
        // No two frames look alike.
        for (int i = 0; i < vus.size(); ++i)
            for (int j = i + 1; j < vus.size(); ++j)
                QVERIFY2(vus.at(i) != vus.at(j), qPrintable(noms.at(i) + u'/' + noms.at(j)));
    }

    // The staff chooser answers the staff line of the name clicked, nothing after
    // Annuler; an empty row keeps it open.
    void choix_du_collaborateur()
    {
        ContexteLivre ctx;
        ctx.tab_collab[1] = QStringLiteral("01 : Sophie Martin");
        ctx.tab_collab[2] = QStringLiteral("07 :   ");
        ctx.nb_collab = 2;
        auto clic = [](saisiuti *s, int ligne) {
            QTest::mouseClick(s->g1->viewport(), Qt::LeftButton, {},
                              s->g1->visualRect(s->g1->model()->index(ligne, 0)).center());
        };
        QString premier_nom;
        Qt::ScrollBarPolicy defilement = Qt::ScrollBarAsNeeded;
        bool reste_ouvert = false;
        sur_modale(QStringLiteral("saisiuti"), [&](QWidget *m) {
            auto *s = static_cast<saisiuti *>(m);
            premier_nom = s->g1->item(0, 0)->text();
            defilement = s->g1->verticalScrollBarPolicy();
            clic(s, 4); // an empty row
            reste_ouvert = s->isVisible();
            clic(s, 1); // a blank name still hands its line back
        });
        QCOMPARE(saisiuti::ouvre(ctx, nullptr), std::optional<QString>(QStringLiteral("07 :   ")));
        QVERIFY(reste_ouvert);
        QCOMPARE(premier_nom, QStringLiteral("Sophie Martin"));
        QCOMPARE(defilement, Qt::ScrollBarAlwaysOff);

        sur_modale(QStringLiteral("saisiuti"),
                   [](QWidget *m) { QTest::mouseClick(static_cast<saisiuti *>(m)->bt_annull, Qt::LeftButton); });
        QCOMPARE(saisiuti::ouvre(ctx, nullptr), std::nullopt);

        for (int i = 1; i <= 12; ++i)
            ctx.tab_collab[size_t(i)] = QStringLiteral("%1 : Nom %1").arg(i, 2, 10, QChar(u'0'));
        ctx.nb_collab = 12;
        saisiuti long_(ctx);
        QCOMPARE(long_.g1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(long_.g1->rowCount(), 20);
    }
};

QTEST_MAIN(TestPemro11)
#include "tst_pemro11.moc"
