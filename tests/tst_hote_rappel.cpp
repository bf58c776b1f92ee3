#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "book/pemro1.h"
#include "book/pemro11.h"
#include "book/vue_jour.h"
#include "entry/core/sms.h"
#include "entry/detarv.h"
#include "entry/verifsmss.h"
#include "hote_support.h"
#include "livre_support.h"
#include "modales_sms.h"
#include "rendez_vous_support.h"
#include "shared/kit/ecran.h"

// The host program moves or deletes an appointment while the book shows it,
// and the SMS module sends while the SMS manager shows its messages: the
// appointment opens where the file now has it, and exactly one live message
// remains for it, at the time written. Every file is read byte for byte.
namespace {

const QDate k_jour(2015, 12, 14); // a Monday
const QString k_cle_sms = QStringLiteral("06112233441512141030");
const QString k_modele = QStringLiteral("Rappel RDV le #DAT# a #HEU#");
const QString k_rv = QStringLiteral("qo_r0001.wdo");

QString file()
{
    return QStringLiteral("trelvo/") + sms::k_file;
}

// Mme Durand with staff member 1, 10:30 to 11:30 on the 14th, with her
// reminder key.
Enreg durand()
{
    Enreg rv = rendez_vous(QStringLiteral("151214:10H30:11H30"), QStringLiteral("Mme Durand"));
    rv.setEntier(fiche_rv::rv_duree, 60);
    rv.setEntier(fiche_rv::rv_jour_an, 12 * 31 + 14);
    rv.setTexte(fiche_rv::rv_cle_sms, k_cle_sms);
    return rv;
}

// The reminder line of 0611223344's appointment at `heure`:`minute` on `jour`
// (the day before, 120 minutes ahead).
QString ligne(const QDate &jour, const QString &heure, const QString &minute)
{
    const reglages::ParamSms p = reglages::lit_param_sms(reglages::valeur_param_sms(true, 1, QStringLiteral("120")));
    const QString cle = QStringLiteral("0611223344") + jour.toString(QStringLiteral("yyMMdd")) + heure + minute;
    return sms::ligne_rappel({jour, heure, minute, QStringLiteral("0611223344"), cle}, p, k_modele.leftJustified(200),
                             {});
}

// A queue record: `ligne` as queued, or cancelled ("**") with `etat`.
QByteArray message(const QString &ligne, int etat = 0)
{
    Enreg e(fiche_sms::longueur);
    e.setTexte(fiche_sms::texte_sms, ligne);
    e.setEntier(fiche_sms::etat_sms, etat);
    e.setOctets(fiche_sms::fin_ligne.offset, QByteArray("\r\n", 2));
    return e.octets();
}
QByteArray file_de(const QList<QByteArray> &messages)
{
    Enreg tete(fiche_sms::longueur);
    tete.setEntier(fiche_sms::nb_sms, int(messages.size()));
    QByteArray b = tete.octets();
    for (const QByteArray &m : messages)
        b += m;
    return b;
}

// The salon: three staff members, Mme Durand with staff member 1, the book on
// her day, the SMS folder with reminders on; the queue holds her reminder
// (message 1) and another client's at the same minute (message 2).
void prepare(DossierTravail &d, ContexteLivre &ctx)
{
    prepare_agenda(d);
    d.ecrit(k_rv, avec_compte({durand()}, 1, fiche_rv::rv_nombre, 512));
    charge_contexte(ctx, 1, k_jour);
    QDir().mkpath(d.chemin(QStringLiteral("trelvo")));
    QVERIFY(ouvre_sms(ctx));
    QVERIFY(ecrit_reglages_sms(ctx, true, k_modele));
    const reglages::ParamSms p = reglages::lit_param_sms(reglages::valeur_param_sms(true, 1, QStringLiteral("120")));
    QVERIFY(ajoute_sms(ctx, ligne(k_jour, QStringLiteral("10"), QStringLiteral("30"))).ok());
    QVERIFY(ajoute_sms(ctx, sms::ligne_rappel({k_jour, QStringLiteral("10"), QStringLiteral("30"),
                                               QStringLiteral("0655555555"), QStringLiteral("06555555551512141030")},
                                              p, k_modele.leftJustified(200), {}))
                .ok());
}

QPoint px(int x, int y)
{
    return {ecran::px(x), ecran::px(y)};
}

} // namespace

class TestHoteRappel : public QObject
{
    Q_OBJECT

private slots:
    // Drawn on the 14th, Mme Durand is moved by the host before the salon
    // clicks her box on the day page or her row on the staff board: to the
    // next day, she is not opened and the salon is told where she went; to
    // another hour of the day, her window opens at the host's hour, and
    // Valider writes that hour back. Nothing writes the day or hour drawn.
    void clic_apres_un_deplacement_data()
    {
        QTest::addColumn<bool>("planning");
        QTest::addColumn<QString>("cle"); // the host's key
        for (bool planning : {false, true}) {
            const char *ou = planning ? "board" : "day";
            QTest::addRow("%s, next day", ou) << planning << "151215:10H30:11H15";
            QTest::addRow("%s, another hour", ou) << planning << "151214:16H00:16H45";
        }
    }
    void clic_apres_un_deplacement()
    {
        QFETCH(bool, planning);
        QFETCH(QString, cle);
        DossierTravail d;
        prepare_agenda(d);
        const Enreg avant = rendez_vous(QStringLiteral("151214:10H30:11H15"), QStringLiteral("Mme Durand"));
        d.ecrit(k_rv, avec_compte({avant}, 1, fiche_rv::rv_nombre, 512));
        Enreg hote = avant;
        hote.setTexte(fiche_rv::rv_cle, cle);
        hote.setEntier(fiche_rv::rv_jour_an, 12 * 31 + cle.mid(4, 2).toInt());
        const QByteArray chez_hote = avec_compte({hote}, 1, fiche_rv::rv_nombre, 512);
        const bool autre_jour = !cle.startsWith(QLatin1String("151214"));

        pemro1 livre;
        ContexteLivre &ctx = livre.contexte();
        ctx.date_courante = QDateTime(k_jour, QTime(9, 0));
        const auto messages = capture_messages(ctx);
        QVERIFY(livre.chargement());
        livre.show();
        // The appointment window, if it opens: its hours noted, then Valider.
        QString heures;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, &t, [&] {
            if (auto *w = qobject_cast<detarv *>(QApplication::activeModalWidget()); w && heures.isEmpty()) {
                heures = w->Combo1->currentText() + u':' + w->Combo2->currentText();
                QTimer::singleShot(0, w->bt_valid, [b = w->bt_valid] { QTest::mouseClick(b, Qt::LeftButton); });
            }
        });
        t.start(10);
        int cases = -1; // what the board or the day shows afterwards
        if (planning) {
            pemro11 b(ctx);
            b.chargement();
            b.show();
            const planning::zone z = b.zone_rv().at(0);
            d.ecrit(k_rv, chez_hote);
            QTest::mouseClick(b.p1, Qt::LeftButton, {}, px((z.x1 + z.x2) / 2, (z.y1 + z.y2) / 2));
            cases = b.nb_zones();
        } else {
            QLabel *boite = livre.jour()->lrv(1);
            QVERIFY(boite);
            d.ecrit(k_rv, chez_hote);
            QTest::mouseClick(boite, Qt::LeftButton, {}, boite->rect().center());
            cases = int(ctx.tab_rv_jour.size());
        }
        QCOMPARE(ctx.date_courante.date(), k_jour);
        if (autre_jour) {
            QCOMPARE(messages->textes,
                     QStringList{QStringLiteral("Un autre programme a déplacé ce rendez-vous au 15/12/2015 à 10H30.")});
            QVERIFY(heures.isEmpty());
            QCOMPARE(d.lit(k_rv), chez_hote);
            QCOMPARE(cases, 0); // redrawn without her
            return;
        }
        QCOMPARE(messages->textes, QStringList());
        QCOMPARE(heures, QStringLiteral("16:00"));
        QCOMPARE(d.lit(k_rv).mid(512, 20), QByteArray("151214:16H00:16H45  "));
        QCOMPARE(cases, 1);
    }

    // Her window is open with her 10:30 reminder queued (message 1). The host
    // moves her, to 16:00 or to the next day, without touching her reminder
    // key; the salon adds to her text and validates. She keeps the host's day
    // and hour with the salon's text and a reminder key for them; her 10:30
    // message comes marked in the SMS manager, whose Fin cancels it, and one
    // is queued for her new time: exactly one goes out, at the time written.
    void deplace_sous_la_fenetre_data()
    {
        QTest::addColumn<QString>("cle"); // the host's key
        QTest::addColumn<QString>("cle_sms");
        QTest::addColumn<QDate>("jour");
        QTest::addColumn<QString>("heure");
        QTest::newRow("another hour") << "151214:16H00:17H00"
                                      << "06112233441512141600" << k_jour << "16";
        QTest::newRow("next day") << "151215:10H30:11H30"
                                  << "06112233441512151030" << k_jour.addDays(1) << "10";
    }
    void deplace_sous_la_fenetre()
    {
        QFETCH(QString, cle);
        QFETCH(QString, cle_sms);
        QFETCH(QDate, jour);
        QFETCH(QString, heure);
        const QString minute = cle.mid(10, 2);
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        const QByteArray file_avant = d.lit(file());
        Enreg hote = durand();
        hote.setTexte(fiche_rv::rv_cle, cle);
        hote.setEntier(fiche_rv::rv_jour_an, 12 * 31 + jour.day());
        ctx.num_rv = 1;
        Modales m;
        m.change = [&](detarv &w) {
            d.ecrit(k_rv, avec_compte({hote}, 1, fiche_rv::rv_nombre, 512));
            w.Text1->moveCursor(QTextCursor::End);
            w.Text1->insertPlainText(QStringLiteral(" couleur"));
        };
        fenetres::ouvre<detarv>(ctx, nullptr);
        QVERIFY(m.valide);
        QCOMPARE(messages->textes, QStringList());
        QCOMPARE(m.lignes, QStringLiteral("1x 3v"));
        Enreg attendu = hote;
        attendu.setTexte(fiche_rv::rv_texte, QStringLiteral("Mme Durand couleur"));
        attendu.setTexte(fiche_rv::rv_cle_sms, cle_sms);
        QCOMPARE(d.lit(k_rv), avec_compte({attendu}, 1, fiche_rv::rv_nombre, 512));
        QCOMPARE(d.lit(file()), file_de({message(QStringLiteral("**"), 3), enreg(file_avant, 3),
                                         message(ligne(jour, heure, minute))}));
    }

    // Her window is open with her 10:30 reminder queued; the host writes the
    // file anew with another appointment first, hers second. The salon moves
    // her to 10:45: she is written where she now stands, her 10:30 message
    // cancelled (no other appointment holds its key: the one that does is
    // hers) and one queued at 10:45.
    void echange_sous_la_fenetre()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        const QByteArray file_avant = d.lit(file());
        const Enreg albert = rendez_vous(QStringLiteral("151214:14H00:15H00"), QStringLiteral("M. Albert"));
        d.ecrit(k_rv, avec_compte({durand(), albert}, 2, fiche_rv::rv_nombre, 512));
        ctx.num_rv = 1;
        Modales m;
        m.change = [&](detarv &w) {
            d.remplace(k_rv, avec_compte({albert, durand()}, 2, fiche_rv::rv_nombre, 512));
            QTest::mouseClick(w.sminu[9], Qt::LeftButton); // 45 minutes
        };
        fenetres::ouvre<detarv>(ctx, nullptr);
        QVERIFY(m.valide);
        QCOMPARE(messages->textes, QStringList());
        QCOMPARE(m.lignes, QStringLiteral("1x 3v"));
        Enreg attendu = durand();
        attendu.setTexte(fiche_rv::rv_cle, QStringLiteral("151214:10H45:11H45"));
        attendu.setTexte(fiche_rv::rv_cle_sms, QStringLiteral("06112233441512141045"));
        QCOMPARE(d.lit(k_rv), avec_compte({albert, attendu}, 2, fiche_rv::rv_nombre, 512));
        QCOMPARE(d.lit(file()), file_de({message(QStringLiteral("**"), 3), enreg(file_avant, 3),
                                         message(ligne(k_jour, QStringLiteral("10"), QStringLiteral("45")))}));
    }

    // Her window is open; the host deletes her, then the salon presses
    // Effacer: told it was done already, and her reminder goes with her.
    void efface_par_l_hote()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        const QByteArray file_avant = d.lit(file());
        ctx.num_rv = 1;
        detarv w(ctx);
        w.show();
        Enreg hote = durand();
        hote.setTexte(fiche_rv::rv_cle, QStringLiteral("----------"));
        const QByteArray chez_hote = avec_compte({hote}, 1, fiche_rv::rv_nombre, 512);
        d.ecrit(k_rv, chez_hote);
        QTest::mouseClick(w.bt_annul, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(messages->textes, (QStringList{QStringLiteral("Confirmez l'effacement du rendez-vous ?"),
                                                QStringLiteral("Un autre programme a déjà effacé ce rendez-vous.")}));
        QCOMPARE(d.lit(k_rv), chez_hote);
        QCOMPARE(d.lit(file()), file_de({message(QStringLiteral("**")), enreg(file_avant, 3)}));
    }

    // Validated again unchanged: the same message is queued once more, marked
    // by the manager. While the manager shows both, the SMS module sends the
    // messages due at that minute (hers and the other client's) and removes
    // their lines: the second of hers moves up into the first's place. Fin
    // cancels it: she gets the reminder once, and nothing is said.
    void envoye_sous_le_gestionnaire()
    {
        DossierTravail d;
        ContexteLivre ctx;
        const auto messages = capture_messages(ctx);
        prepare(d, ctx);
        ctx.num_rv = 1;
        QString lignes;
        QTimer t;
        bool valide = false;
        QObject::connect(&t, &QTimer::timeout, &t, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (auto *v = qobject_cast<verifsmss *>(m)) {
                t.stop();
                for (int r = 1; r < v->lignes() && !v->cellule(r, verifsmss::col_numero).isEmpty(); ++r)
                    lignes += v->cellule(r, verifsmss::col_numero) + (v->croix(r) ? u'x' : u'v') + u' ';
                // The module sends messages 1 and 2: their lines go, the one after moves up.
                d.ecrit(file(), file_de({enreg(d.lit(file()), 4)}));
                QTest::mouseClick(v->Image1, Qt::LeftButton);
            } else if (auto *w = qobject_cast<detarv *>(m); w && !valide) {
                valide = true;
                QTimer::singleShot(0, w->bt_valid, [b = w->bt_valid] { QTest::mouseClick(b, Qt::LeftButton); });
            }
        });
        t.start(10);
        fenetres::ouvre<detarv>(ctx, nullptr);
        QCOMPARE(lignes, QStringLiteral("1v 3x "));
        QCOMPARE(messages->textes, QStringList());
        QCOMPARE(d.lit(file()), file_de({message(QStringLiteral("**"), 3)}));
    }
};

QTEST_MAIN(TestHoteRappel)
#include "tst_hote_rappel.moc"
