/*
 * Drives the book's code for the benchmark in two ways. The first uses its core functions on one
 * context shared by the whole process: entre must run first, since it changes the current folder
 * and reads the staff list, and place then picks the staff member and date before each load. The
 * second drives the real windows: these functions take the pemro1 made by fenetre_principale, work
 * on the context that window holds, and send it synthetic mouse and key events. Each window step
 * ends by running events and repainting, so a timing covers the painted result.
 */
#include "operations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "book/core/collab.h"
#include "book/core/journee.h"
#include "book/core/pemro11_journee.h"
#include "book/core/recherche.h"
#include "book/pemro1.h"
#include "book/pemro11.h"
#include "book/pemror.h"
#include "book/vue_semaine.h"
#include "clients/core/ges_cli.h"
#include "clients/core/liste_clients.h"
#include "clients/core/ordre_clients.h"
#include "clients/lit_cli.h"
#include "entry/core/note_semaine.h"
#include "entry/detarv.h"
#include "entry/pemoutils.h"
#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/ecran.h"
#include "shared/kit/ouvertures.h"

namespace operations {

namespace {
// The book context the operations work in, as the main window holds it.
ContexteLivre &contexte()
{
    // Built on first use and shared by every core operation of the process.
    static ContexteLivre ctx;
    return ctx;
}

// The current staff member's appointment file, and the current date, the way
// the main window leaves them before a view loads.
bool place(int collab, const QDate &jour)
{
    ContexteLivre &ctx = contexte();
    ctx.num_collab = collab;
    // Every operation here pairs its date with the same fixed hour, 10:00.
    ctx.date_courante = QDateTime(jour, QTime(10, 0));
    // Succeeds only when that staff member's appointment file opens.
    return ctx.ouvre_rv().ok();
}
} // namespace

bool entre(const QString &dossier)
{
    // Closes the files left open by a salon entered earlier, before the folder changes.
    contexte().fichiers.ferme_tout();
    if (!QDir::setCurrent(dossier))
        return false;
    qputenv("TRELVO_DIR", QDir(dossier).filePath(QStringLiteral("trelvo")).toLocal8Bit());
    return lit_liste_collab(contexte()) == LectureCollab::ok;
}

bool quitte(const QString &ailleurs)
{
    contexte().fichiers.ferme_tout();
    return QDir::setCurrent(ailleurs);
}

qsizetype cherche(const QString &texte)
{
    ::recherche r;
    r.texte = ::recherche::texte_filtre(texte);
    // A non-empty return from cherche_tout counts as a failure and gives -1.
    if (!r.cherche_tout(contexte()).isEmpty())
        return -1;
    return r.trouves().size();
}

qsizetype liste_du_jour(int collab, const QDate &jour)
{
    if (!place(collab, jour) || !charge_journee(contexte()))
        return -1;
    return contexte().tab_rv_jour.size();
}

qsizetype semaine(int collab, const QDate &jour)
{
    // The week is loaded from the Monday given by note_semaine::lundi, with the staff file opened
    // as of that Monday.
    const QDate lundi = note_semaine::lundi(jour);
    if (!place(collab, lundi))
        return -1;
    const Resultat<Semaine> s = charge_semaine(contexte().fichiers.rv, lundi);
    if (!s)
        return -1;
    qsizetype n = 0;
    for (const QList<RendezVous> &j : s->jours)
        for (const RendezVous &rv : j)
            n += rv.texte.isEmpty() ? 0 : 1;
    return n;
}

qsizetype tableau(const QDate &jour)
{
    ContexteLivre &ctx = contexte();
    ctx.date_courante = QDateTime(jour, QTime(10, 0));
    FichierEnreg &f = ctx.fichiers.rv_tableau;
    qsizetype n = 0;
    // Staff members are numbered from 1 to nb_collab. One FichierEnreg is reopened for each of
    // them, and any failed open or load gives -1 for the whole board.
    for (int i = 1; i <= ctx.nb_collab; ++i) {
        if (!f.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), texte::valeur_entier(ctx.tab_collab[size_t(i)])),
                     fiche_rv::longueur))
            return -1;
        const Resultat<QList<RendezVous>> rv = planning::charge(f, jour);
        if (!rv)
            return -1;
        for (const RendezVous &r : *rv)
            n += planning::texte_case(r.texte).isEmpty() ? 0 : 1;
    }
    return n;
}

qsizetype liste_clients()
{
    FichierEnreg &f = contexte().fichiers.clients;
    if (!ges_cli::ouvre_client(f))
        return -1;
    // The client list as the book opens it again: its order kept in the context.
    ContexteLivre &ctx = contexte();
    // The order is made once and then kept in the context, so later calls reuse it, as the book
    // does when it reopens the list.
    if (!ctx.ordre_clients)
        ctx.ordre_clients = std::make_shared<OrdreClients>();
    const Resultat<QList<EntreeClient>> l = liste_clients::charge(f, *ctx.ordre_clients);
    return l ? l->size() : -1;
}

QWidget *fenetre_principale()
{
    auto *w = new pemro1;
    // A window whose chargement fails is deleted and nullptr is returned. Otherwise the caller
    // owns the window.
    if (!w->chargement()) {
        delete w;
        return nullptr;
    }
    return w;
}

namespace {
// The window's events for `ms`, as they run while the salon moves.
void laisse(int ms)
{
    // A local loop ended by a single-shot timer, so timers and posted events keep running during
    // the wait.
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

// A press and a release of the left button in the middle of `w`.
void clic(QWidget *w)
{
    // The press carries LeftButton in the held buttons; the release carries NoButton, as no button
    // is still down.
    const QPoint ou = w->rect().center();
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, ou, w->mapToGlobal(ou), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
}
} // namespace

QWidget *fenetre_recherche(QWidget *principale)
{
    ContexteLivre &ctx = static_cast<pemro1 *>(principale)->contexte();
    // Hands fenetres::remplace, for lit_cli, a callback that only returns an empty QString.
    fenetres::remplace<lit_cli>(ctx, [](ContexteLivre &, QWidget *, lit_cli::Creation) { return QString(); });
    // Parented to the main window and shown, but not painted here: the caller runs the events.
    auto *w = new pemror(ctx, principale);
    w->show();
    return w;
}

void montre_passes(QWidget *recherche)
{
    auto *w = static_cast<pemror *>(recherche);
    // The switch is clicked only while past appointments are hidden, so a second call does not
    // hide them again.
    if (w->cache_passes())
        clic(w->oui[0]);
}

void tape_recherche(QWidget *recherche, const QString &texte, int pas_ms)
{
    auto *w = static_cast<pemror *>(recherche);
    w->Text1->clear();
    w->Text1->setFocus();
    // With pas_ms = 200, the switch is clicked after 600 ms, each key follows 200 ms after the
    // last, and 400 ms pass after the last key.
    laisse(3 * pas_ms);
    montre_passes(w);
    for (const QChar c : texte) {
        laisse(pas_ms);
        // The key code is the Unicode value of the upper-cased character, which matches Qt's codes
        // for letters and digits. The event text keeps the character as typed.
        const auto touche = Qt::Key(c.toUpper().unicode());
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w->Text1, &appui);
        QCoreApplication::sendEvent(w->Text1, &relache);
    }
    laisse(2 * pas_ms);
}

qsizetype recherche_fenetre(QWidget *recherche, const QString &texte)
{
    auto *w = static_cast<pemror *>(recherche);
    w->Text1->setText(texte);
    // An empty text clicks btcli, which searches every appointment; any other text clicks the
    // search button.
    clic(texte.isEmpty() ? w->btcli : w->btc_rech);
    QCoreApplication::processEvents();
    // repaint() paints at once, so the time measured by the caller includes the painted grid.
    w->repaint();
    return w->resultats().size();
}

bool touche_grille(QWidget *recherche, char lettre)
{
    auto *w = static_cast<pemror *>(recherche);
    QTableView *g = w->g1;
    g->setFocus();
    // Puts the current cell at row 0, column 2 before the key is sent. The result reports whether
    // a current index remains afterwards.
    g->setCurrentIndex(g->model()->index(0, 2));
    // `| 0x20` lower-cases an ASCII letter, so both 'c' and 'C' give Key_A + 2, which is Key_C.
    const auto touche = Qt::Key(Qt::Key_A + (lettre | 0x20) - 'a');
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(QChar(lettre)));
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(QChar(lettre)));
    QCoreApplication::sendEvent(g, &appui);
    QCoreApplication::sendEvent(g, &relache);
    QCoreApplication::processEvents();
    w->repaint();
    return g->currentIndex().isValid();
}

namespace {
// The window painted with whatever the events it was left with bring, the
// widgets removed by the step deleted: all a step costs before the salon sees it.
void peint(QWidget *w)
{
    QCoreApplication::processEvents();
    // Deletes the widgets queued with deleteLater, which processEvents alone does not do here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->repaint();
}

// Clicks Valider in the appointment window as soon as it shows.
class Validation : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            if (auto *d = qobject_cast<detarv *>(o)) {
                vu = true;
                // Queued, so the click runs from the event loop after the Show event is handled,
                // such as the dialog's own loop.
                QMetaObject::invokeMethod(d->bt_valid, &QPushButton::click, Qt::QueuedConnection);
            }
        return QObject::eventFilter(o, e);
    }
    bool vu = false;
};

// The main window on tab n (the day or the week) of `jour`, painted.
pemro1 *onglet(QWidget *principale, const QDate &jour, int n)
{
    auto *w = static_cast<pemro1 *>(principale);
    w->contexte().date_courante = QDateTime(jour, QTime(10, 0));
    // Tab 0 goes through sel_click_g and the other tabs through sel_click_d. Then sel_onglet
    // selects the tab.
    if (n == 0)
        w->sel_click_g(n);
    else
        w->sel_click_d(n);
    w->sel_onglet(n);
    peint(w);
    return w;
}
} // namespace

qsizetype jour(QWidget *principale, const QDate &jour)
{
    return onglet(principale, jour, 0)->contexte().tab_rv_jour.size();
}

bool recharge(QWidget *principale)
{
    auto *w = static_cast<pemro1 *>(principale);
    const bool ok = w->chargement();
    peint(w);
    return ok;
}

bool valide(QWidget *principale)
{
    auto *w = static_cast<pemro1 *>(principale);
    Validation v;
    // The filter sits on the whole application because the dialog is created during the press. It
    // is removed once the press returns, so vu is true only when the dialog showed within that
    // press. No release is sent.
    qApp->installEventFilter(&v);
    const QPoint ou(ecran::px(650), ecran::px(1110)); // left of the boxes, the first hour
    QMouseEvent appui(QEvent::MouseButtonPress, ou, w->paged(0)->mapToGlobal(ou), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w->paged(0), &appui);
    qApp->removeEventFilter(&v);
    peint(w);
    return v.vu;
}

qsizetype semaine_vue(QWidget *principale, const QDate &jour)
{
    pemro1 *w = onglet(principale, jour, 1);
    qsizetype n = 0;
    for (int k = 0; k < 7; ++k)
        n += w->semaine()->nb_labels(k);
    return n;
}

qsizetype clic_semaine(QWidget *principale)
{
    auto *w = static_cast<pemro1 *>(principale);
    QWidget *onglet = w->ongletd(1); // "Semaine", on the right edge of the day view
    const QPoint ou = onglet->rect().center();
    for (const auto &[type, boutons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                        std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent e(type, ou, onglet->mapToGlobal(ou), Qt::LeftButton, boutons, Qt::NoModifier);
        QCoreApplication::sendEvent(onglet, &e);
    }
    // What the click left to paint, painted, as the salon sees it; nothing
    // painted again that did not change.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A second pass runs what the deletions and the first pass posted.
    QCoreApplication::processEvents();
    // Gives -1 when the click did not leave a week view showing on page 1.
    if (!w->semaine() || !w->pageg(1)->isVisible())
        return -1;
    qsizetype n = 0;
    for (int k = 0; k < 7; ++k)
        n += w->semaine()->nb_labels(k);
    return n;
}

qsizetype tableau_vu(QWidget *principale, const QDate &jour)
{
    auto *w = static_cast<pemro1 *>(principale);
    ContexteLivre &ctx = w->contexte();
    ctx.date_courante = QDateTime(jour, QTime(10, 0));
    qsizetype n = 0;
    {
        // The board lives on the stack and is destroyed at the end of the block. Its teardown and
        // the main window's repaint therefore fall within the step.
        pemro11 tableau(ctx, w);
        tableau.chargement();
        tableau.show();
        peint(&tableau);
        n = tableau.nb_zones();
    }
    peint(w);
    return n;
}

QWidget *fenetre_outils()
{
    ContexteLivre &ctx = contexte();
    // Always staff member 1, and on the shared static context rather than a main window's.
    ctx.num_collab = 1;
    if (!ctx.ouvre_rv())
        return nullptr;
    auto *w = new pemoutils(ctx);
    w->show();
    return w;
}

qsizetype liste_outils(QWidget *outils)
{
    auto *w = static_cast<pemoutils *>(outils);
    // A programmatic click. The result is List1's row count after events have run and the window
    // has been repainted.
    w->Image3->click();
    QCoreApplication::processEvents();
    w->repaint();
    return w->List1->model()->rowCount();
}

} // namespace operations
