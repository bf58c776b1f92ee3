/*
 * Builds the list of pictures main() takes. Each Prise function opens its own Livre, which is
 * pemro1 loaded on the demo salon, or else a lone widget. It drives that window with QTest clicks
 * and keys, then grabs it. Livre answers every message box at once and appends its text to a
 * static list; main reads that list through messages_du_livre() to tell whether the book raised
 * anything while a picture was taken. message_du_livre() installs a different handler that draws
 * the raised box itself, for the dialog pictures.
 */
#include "prises.h"

#include <QCalendarWidget>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "book/pemro1.h"
#include "book/pemro11.h"
#include "book/pemror.h"
#include "book/saisiuti.h"
#include "clients/cclifa.h"
#include "clients/core/liste_clients.h"
#include "clients/lit_cli.h"
#include "demo/salon.h"
#include "entry/clavv.h"
#include "entry/core/note_semaine.h"
#include "entry/detarv.h"
#include "entry/pemoutils.h"
#include "entry/saisnote.h"
#include "entry/verifsmss.h"
#include "salon_demo.h"
#include "shared/kit/ch_coul.h"
#include "shared/kit/date_97.h"
#include "shared/kit/ecran.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

namespace {

// A function-local static, shared by every Livre for the whole run.
QStringList &messages()
{
    static QStringList m;
    return m;
}

// The window as it is drawn once shown; a null image when it never shows.
QImage photo(QWidget *w)
{
    // A null image, the sign main() counts as "no picture", is returned when the window is never
    // exposed.
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return {};
    // The short wait lets pending paints run before the grab.
    QTest::qWait(50);
    return w->grab().toImage();
}

// The book opened on the demo salon at `jour`, 9 h: its message box answers
// Valider without showing and keeps what it was given, and leaving it ends
// nothing.
class Livre
{
public:
    // The message box is replaced before chargement(), so boxes raised while loading are also
    // recorded. The empty `sortie` keeps leaving the book from ending the tool.
    explicit Livre(const QDate &jour, Fabrique fabrique = {}) : w(std::move(fabrique))
    {
        ContexteLivre &c = ctx();
        fenetres::remplace<mini_97>(c, [](ContexteLivre &, QWidget *, int, const QString &texte, int) {
            messages() << texte;
            return mini_97::Reponse{mini_97::reponse_valider, {}};
        });
        c.sortie = [] {};
        c.date_courante = QDateTime(jour, QTime(9, 0));
        m_charge = w.chargement();
    }
    ContexteLivre &ctx() { return w.contexte(); }
    bool charge() const { return m_charge; }
    pemro1 w;

private:
    bool m_charge = false;
};

void clic(QWidget *w, QPoint p = {})
{
    // A null point means the widget's centre.
    QTest::mouseClick(w, Qt::LeftButton, {}, p.isNull() ? w->rect().center() : p);
}

void clic_cellule(QTableWidget *t, int r, int c)
{
    // visualRect is in viewport coordinates, so the click goes to the viewport.
    clic(t->viewport(), t->visualRect(t->model()->index(r, c)).center());
}

// The book on one of its views: 0 day, 1 week, 2 year (a tab of the right edge).
QImage vue(const QDate &jour, int onglet)
{
    Livre l(jour);
    if (!l.charge())
        return {};
    // The day view is what the book shows after loading, so only the week and year views select a
    // tab.
    if (onglet > 0) {
        l.w.sel_click_d(onglet);
        l.w.sel_onglet(onglet);
    }
    return photo(&l.w);
}

QImage note_semaine_()
{
    Livre l(SalonDemo::jour());
    saisnote n(l.ctx(), note_semaine::cle(note_semaine::lundi(SalonDemo::jour())), QPoint(7910, 8000));
    return photo(&n);
}

// Julie Bernard's new appointment at 9 h: the client Durand Marie chosen in the
// client list, then two services clicked.
QImage rendez_vous()
{
    Livre l(SalonDemo::jour());
    ContexteLivre &ctx = l.ctx();
    // Staff member 2's appointments are opened; the new appointment is at 9 h and number 0.
    ctx.num_collab = 2;
    if (!ctx.ouvre_rv())
        return {};
    ctx.heure_clic = 9;
    ctx.num_rv = 0;
    // The client list answers with Durand Marie's line and number without showing.
    fenetres::remplace<lit_cli>(ctx, [](ContexteLivre &, QWidget *, lit_cli::Creation) {
        return liste_clients::reponse(QStringLiteral("Durand Marie 69003 Lyon"), salon_demo::client_rendez_vous);
    });
    detarv w(ctx);
    // The window is shown first, then clicked, then grabbed again without another show.
    if (photo(&w).isNull())
        return {};
    clic(w.Image1);
    clic_cellule(w.g1, 0, 0);
    clic_cellule(w.g1, 1, 0);
    return w.grab().toImage();
}

QImage liste_clients_()
{
    Livre l(SalonDemo::jour());
    lit_cli w(l.ctx());
    return photo(&w);
}

QImage carte_client()
{
    Livre l(SalonDemo::jour());
    l.ctx().num_client = salon_demo::client_carte;
    cclifa w(l.ctx());
    if (!w.ouvrable())
        return {};
    return photo(&w);
}

QImage choix_collab()
{
    Livre l(SalonDemo::jour());
    saisiuti w(l.ctx());
    return photo(&w);
}

// The staff board, the pointer over Mme Moreau's appointment.
QImage tableau()
{
    Livre l(SalonDemo::jour());
    pemro11 w(l.ctx());
    // The board is loaded before it is shown.
    w.chargement();
    if (photo(&w).isNull())
        return {};
    // Every zone whose text contains "Moreau" gets a mouse move at its centre, converted to pixels
    // by ecran::px. If several match, the last move is what shows.
    for (const planning::zone &z : w.zone_rv()) {
        if (w.textes_rv().value(z.num_texte).contains(QLatin1String("Moreau"))) {
            const QPoint p(ecran::px((z.x1 + z.x2) / 2), ecran::px((z.y1 + z.y2) / 2));
            QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w.p1->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w.p1, &e);
        }
    }
    return w.grab().toImage();
}

// The search of "coupe", past appointments hidden.
QImage cherche()
{
    Livre l(SalonDemo::jour());
    pemror w(l.ctx());
    if (photo(&w).isNull())
        return {};
    // The text is typed before the search button is clicked.
    QTest::keyClicks(w.Text1, QStringLiteral("coupe"));
    clic(w.btc_rech);
    return w.grab().toImage();
}

QImage reglages()
{
    Livre l(SalonDemo::jour());
    pemoutils w(l.ctx());
    return photo(&w);
}

QImage clavier()
{
    clavv w(129, QStringLiteral("Détail du rendez vous ?|Coupe brushing"));
    return photo(&w);
}

QImage gestionnaire_sms()
{
    Livre l(SalonDemo::jour());
    verifsmss w(l.ctx(), salon_demo::mobile());
    return photo(&w);
}

QImage message(int mode, const QString &texte)
{
    mini_97 w(mode, texte);
    return photo(&w);
}

// The message box the book shows while `action` runs in it (the last one).
QImage message_du_livre(const std::function<void(ContexteLivre &)> &action, Fabrique fabrique = {})
{
    Livre l(SalonDemo::jour(), std::move(fabrique));
    QImage image;
    // This handler draws each box with message() instead of recording its text. The last box drawn
    // is returned, or a null image when none was raised.
    fenetres::remplace<mini_97>(l.ctx(), [&image](ContexteLivre &, QWidget *, int mode, const QString &texte, int) {
        image = message(mode, texte);
        return mini_97::Reponse{mini_97::reponse_valider, {}};
    });
    action(l.ctx());
    return image;
}

// The client file opened for reading only, as in a read-only working folder.
class ClientsLectureSeule : public QFile
{
public:
    using QFile::QFile;
    bool open(OpenMode mode) override
    {
        // Any mode with the write bit, ReadWrite included, is refused with the error text set.
        if (mode & QIODevice::WriteOnly) {
            setErrorString(QStringLiteral("Permission denied"));
            return false;
        }
        return QFile::open(mode);
    }
};

std::unique_ptr<QIODevice> clients_lecture_seule(const QString &chemin)
{
    // Only the client file, matched by name in any case, is opened read-only; every other file
    // opens normally.
    if (chemin.endsWith(QLatin1String("W_CAI038.WDO"), Qt::CaseInsensitive))
        return std::make_unique<ClientsLectureSeule>(chemin);
    return fichier_simple(chemin);
}

QImage calendrier()
{
    date_97 w;
    // When no calendar child is found, the window is taken without a selected date.
    auto *c = w.findChild<QCalendarWidget *>();
    if (c)
        c->setSelectedDate(SalonDemo::jour());
    return photo(&w);
}

} // namespace

const QStringList &messages_du_livre()
{
    return messages();
}

QList<Prise> prises_readme()
{
    // The week view is taken on `jour` + 2 days, the `jeudi` given to the week-view lambda.
    const QDate jeudi = SalonDemo::jour().addDays(2);
    return {
        {QStringLiteral("day-view"), [] { return vue(SalonDemo::jour(), 0); }},
        {QStringLiteral("week-view"), [jeudi] { return vue(jeudi, 1); }},
        {QStringLiteral("week-note"), note_semaine_},
        {QStringLiteral("year-view"), [] { return vue(SalonDemo::jour(), 2); }},
        {QStringLiteral("appointment"), rendez_vous},
        {QStringLiteral("client-list"), liste_clients_},
        {QStringLiteral("client-card"), carte_client},
        {QStringLiteral("staff-chooser"), choix_collab},
        {QStringLiteral("staff-board"), tableau},
        {QStringLiteral("search"), cherche},
        {QStringLiteral("settings"), reglages},
        {QStringLiteral("keyboard"), clavier},
        {QStringLiteral("sms-manager"), gestionnaire_sms},
    };
}

QList<Prise> prises_dialogues()
{
    return {
        {QStringLiteral("message-creer-client"),
         [] {
             return message_du_livre([](ContexteLivre &ctx) {
                 lit_cli w(ctx);
                 photo(&w);
                 clic(w.findChild<QPushButton *>(QStringLiteral("Picture3")));
             });
         }},
        {QStringLiteral("message-carte-refusee"),
         [] {
             return message_du_livre([](ContexteLivre &ctx) {
                 ctx.num_client = 12; // the demo salon counts 9 clients
                 fenetres::ouvre<cclifa>(ctx, nullptr);
             });
         }},
        {QStringLiteral("message-carte-lecture-seule"),
         [] {
             return message_du_livre(
                 [](ContexteLivre &ctx) {
                     ctx.num_client = salon_demo::client_carte;
                     cclifa w(ctx);
                     photo(&w);
                     // Clicked with the client file read-only, so saving raises the box that is
                     // pictured.
                     clic(w.findChild<QPushButton *>(QStringLiteral("picture4")));
                 },
                 clients_lecture_seule);
         }},
        {QStringLiteral("message-saisie"),
         [] { return message(mini_97::mode_saisie, QStringLiteral("N° de portable valide ?|0611223344")); }},
        {QStringLiteral("date-picker"), calendrier},
        {QStringLiteral("colour-chooser"),
         [] {
             ch_coul w;
             return photo(&w);
         }},
    };
}
