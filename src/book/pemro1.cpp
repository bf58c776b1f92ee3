#include "book/pemro1.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QTimer>

#include "book/core/collab.h"
#include "book/onglets.h"
#include "book/pemro11.h"
#include "book/pemror.h"
#include "book/saisiuti.h"
#include "book/vue_annee.h"
#include "book/vue_jour.h"
#include "book/vue_semaine.h"
#include "entry/core/sms.h"
#include "entry/pemoutils.h"
#include "shared/core/chemins.h"
#include "shared/core/enreg.h"
#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

namespace {
const QString k_heure_defaut = QStringLiteral("07:12:19:020");

QWidget *page(QWidget *parent, const char *nom, int i, int left, const QColor &fond)
{
    auto *p = new QWidget(parent);
    p->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i));
    p->setGeometry(ecran::geo(left, 0, 6615, 10965));
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, fond);
    p->setPalette(pal);
    p->hide();
    return p;
}

QFrame *ligne_verticale(QWidget *parent, const char *nom, int x, int y1, int y2)
{
    return controles::filet(parent, QLatin1String(nom), QRect(ecran::px(x), ecran::px(y1), 1, ecran::px(y2 - y1)),
                            0xC0C0C0);
}
} // namespace

pemro1::pemro1(Fabrique fabrique, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ctx(std::move(fabrique))
{
    setObjectName(QStringLiteral("pemro1"));
    setFixedSize(ecran::px(15345), ecran::px(10980));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Page pairs: day, week, year, board, search; 10 is never shown.
    const QColor blanc(Qt::white);
    const std::array<std::pair<QColor, QColor>, 5> fonds{{{blanc, blanc},
                                                          {blanc, blanc},
                                                          {ecran::couleur(0xC0FFFF), ecran::couleur(0xFF00FF)},
                                                          {ecran::couleur(0xC0FFC0), ecran::couleur(0xC0FFC0)},
                                                          {ecran::couleur(0xFFFFC0), ecran::couleur(0xFFFFC0)}}};
    for (int i = 0; i < 5; ++i) {
        m_pageg[size_t(i)] = page(this, "pageg", i, 600, fonds[size_t(i)].first);
        m_paged[size_t(i)] = page(this, "paged", i, 8100, fonds[size_t(i)].second);
    }
    m_pageg[10] = page(this, "pageg", 10, 600, blanc);
    m_paged[10] = page(this, "paged", 10, 8100, blanc);
    m_paged[6] = page(this, "paged", 6, 8100, blanc); // a right page alone, never shown

    ligne_verticale(this, "Line8", 570, 0, 11430);
    ligne_verticale(this, "Line2(0)", 14730, -480, 10950);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(ecran::geo(7200, 0, 900, 11520));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(icc::lib().reliure());

    bt_out = new cliquable(this);
    bt_out->setObjectName(QStringLiteral("bt_out"));
    bt_out->setGeometry(ecran::geo(14820, 30, 495, 495));
    bt_out->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bt_out->setPixmap(icc::lib().outils());
    connect(bt_out, &cliquable::clique, this, &pemro1::ouvre_outils);

    Label7 = new cliquable(paged(0));
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(ecran::geo(210, 60, 6135, 585));
    Label7->setTextFormat(Qt::PlainText);
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label7->setFont(ecran::police(QStringLiteral("Arial"), 24, true));
    QPalette tp = Label7->palette();
    tp.setColor(QPalette::WindowText, ecran::couleur(0x000080));
    Label7->setPalette(tp);
    connect(Label7, &cliquable::clique, this, &pemro1::choisit_collab);

    calend = new QCalendarWidget(pageg(0));
    calend->setObjectName(QStringLiteral("calend"));
    calend->setGeometry(ecran::geo(3750, 150, 2700, 2370));
    calend->setLocale(QLocale(QLocale::French, QLocale::France));
    calend->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calend->setGridVisible(false);
    // The month calendar beside the heading is narrow: one letter per weekday,
    // and its seven columns and six weeks share out the box whatever the font's
    // widest character (which otherwise sets a least column width that pushes
    // the Sunday column past the box's right edge).
    calend->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    if (auto *jours = calend->findChild<QTableView *>()) {
        jours->horizontalHeader()->setMinimumSectionSize(0);
        jours->verticalHeader()->setMinimumSectionSize(0);
    }
    connect(calend, &QCalendarWidget::clicked, this, [this](QDate d) {
        ctx.date_courante = QDateTime(d, QTime(0, 0));
        sel_onglet(0);
    });

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer3 = new QTimer(this);
    for (QTimer *t : {Timer1, Timer2, Timer3})
        t->setSingleShot(true);
    // The book comes to the front 1.5 s after a load, not up to 5 % sooner as a
    // coarse timer may fire.
    Timer3->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { chargement(); }); // deferred reload
    connect(Timer2, &QTimer::timeout, this, [this] {
        sel_click_d(3);
        sel_onglet(3);
    });
    connect(Timer3, &QTimer::timeout, this, &pemro1::premier_plan);

    // The window sees Escape before its controls.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &pemro1::appel_menu);

    m_onglets = new onglets(this);
    connect(m_onglets, &onglets::clique_g, this, [this](int i) {
        sel_click_g(i);
        sel_onglet(i);
    });
    connect(m_onglets, &onglets::clique_d, this, [this](int i) {
        sel_click_d(i);
        sel_onglet(i);
    });
    // The day view shows at start; the week and year views are built the first
    // time they are asked for.
    m_jour = new vue_jour(ctx, {this, pageg(0), paged(0)});
    connect(m_jour, &vue_jour::onglet, this, &pemro1::sel_onglet);

    Picture1->raise();
}

void pemro1::place()
{
    centre_haut(this);
    Picture1->move(ecran::px(7200), Picture1->y());
}

bool pemro1::chargement()
{
    // 1. Placement.
    place();

    // 2. Touch-mode flag: record 42 of the host's settings file.
    {
        FichierEnreg f = ctx.fichiers.nouveau();
        Statut s = f.ouvre(QStringLiteral("w_cai020.wdo"), fiche_init20::longueur);
        Resultat<Enreg> e = s ? f.lit(42) : Resultat<Enreg>(s.echec());
        ctx.mode_tactile = e ? texte::valeur_entier(e->texte(fiche_init20::i20_texte)) : 0;
        if (!e)
            mini_97::echec(ctx, this, e.echec());
    }

    // 3. Tabs, pages, day hours, current staff member.
    lit_param();

    // 4. Services.
    {
        Statut s = ctx.ouvre_arr();
        Resultat<Enreg> e = s ? ctx.fichiers.arr.lit(1) : Resultat<Enreg>(s.echec());
        ctx.nb_prestations = e ? e->entier(fiche_arr::arr_nombre) : 0;
        if (!e)
            mini_97::echec(ctx, this, e.echec());
    }

    // 5. The current staff member's appointments.
    if (Statut s = ctx.ouvre_rv(); !s)
        mini_97::echec(ctx, this, s.echec());

    // 6. Staff list; an unusable list stops the program.
    QString raison;
    if (const LectureCollab r = lit_liste_collab(ctx, QStringLiteral("lien_pladox.txt"), &raison);
        r != LectureCollab::ok) {
        QMessageBox::critical(isVisible() ? this : nullptr, QStringLiteral("Agenda"), message_collab(r, raison));
        fin_programme(ctx);
        return false;
    }

    // 7. Come to the front a little later.
    Timer3->start(1500);

    // 8. Current date.
    ctx.num_note = 0;
    if (!ctx.date_courante.isValid())
        ctx.date_courante = QDateTime::currentDateTime();
    calend->setSelectedDate(ctx.date_courante.date());

    // 9. Day view.
    sel_click_g(0);
    sel_onglet(0);

    // 10. Board start mode.
    if (lit_echange(k_numuser).startsWith(QLatin1String("#GENE#")))
        Timer2->start(200);

    // 11. SMS files. Without the SMS module's folder the reminders are simply
    // off; a file of that folder that cannot be read is told (once).
    if (const Statut s = sms::ouvre_fichiers(ctx); !s && !s.echec().ecriture() && QDir(dossier_sms()).exists())
        mini_97::echec(ctx, this, s.echec());

    // 12.
    laisse_evenements();
    return true;
}

void pemro1::lit_param()
{
    // Tab colours, patterns and pictures.
    m_onglets->prepare();

    // Page positions.
    for (QWidget *p : m_pageg)
        if (p)
            p->move(ecran::px(600), 0);
    for (QWidget *p : m_paged)
        if (p)
            p->move(ecran::px(8100), 0);

    // Day hours; the default is stored when none is. When the parameter file
    // cannot take it, the book still uses it, and says so once: every reload
    // tries again.
    const Resultat<QString> heures = ctx.parametres().lit(k_heure);
    if (!heures)
        mini_97::echec(ctx, this, heures.echec());
    QString v = heures.valeur_ou({});
    if (v.isEmpty()) {
        v = k_heure_defaut;
        if (heures) {
            if (Statut s = ctx.parametres().ecrit(k_heure, v); !s && !m_heures_signalees) {
                m_heures_signalees = true;
                mini_97::echec(ctx, this, s.echec());
            }
        }
    }
    ctx.heure_debut = texte::valeur_entier(texte::car(v, 1, 2));
    ctx.heure_pause = texte::valeur_entier(texte::car(v, 4, 5));
    ctx.heure_fin = texte::valeur_entier(texte::car(v, 7, 8));
    ctx.duree_rv = texte::valeur_entier(texte::car(v, 10, 12));

    // Current staff member.
    v = lit_echange(k_numuser);
    if (!texte::trim_blancs(v).isEmpty()) {
        ctx.num_collab = texte::valeur_entier(texte::car(v, 1, 4));
        Label7->setText(texte::trim_blancs(texte::car_depuis(v, 6)));
    } else {
        ctx.num_collab = 0;
        Label7->setText(QStringLiteral("Pladox"));
    }
}

QString pemro1::lit_echange(const QString &cle)
{
    const Resultat<QString> r = ctx.echange().lit(cle);
    if (!r)
        mini_97::echec(ctx, this, r.echec());
    return r.valeur_ou({});
}

void pemro1::premier_plan()
{
    raise();
    activateWindow();
    // A modal window already open over the book (the staff board of a "#GENE#"
    // start, the chooser, the search, an appointment...) holds the input: it goes
    // back above the book, together with the modal windows that opened it, and
    // keeps the keyboard. Otherwise the book would cover it and look frozen.
    QWidget *modale = QApplication::activeModalWidget();
    if (!modale)
        return;
    QList<QWidget *> pile;
    for (QWidget *w = modale; w && w != this; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w->isVisible() && w->isModal())
            pile.prepend(w);
    for (QWidget *w : pile)
        w->raise();
    modale->activateWindow();
}

void pemro1::appel_menu()
{
    const QString commande = texte::trim_blancs(lit_echange(k_retour));
    if (!commande.isEmpty()) {
        // The host's command line, split into program and arguments; never given
        // to a shell. It runs in the working folder.
        QStringList args = QProcess::splitCommand(commande);
        if (!args.isEmpty()) {
            const QString programme = args.takeFirst();
            QProcess::startDetached(programme, args, QDir::currentPath());
        }
        laisse_evenements();
    }
    fin_programme(ctx);
}

void pemro1::choisit_collab()
{
    const std::optional<QString> s = fenetres::ouvre<saisiuti>(ctx, this);
    if (!s || texte::trim_blancs(*s).isEmpty())
        return; // cancelled: nothing changes
    // The chosen staff line "nn : name" becomes "00nn name" for the host program.
    if (Statut e = ctx.echange().ecrit(k_numuser, QString::number(texte::valeur_entier(*s)).rightJustified(4, u'0')
                                                      + u' ' + texte::trim_blancs(texte::car_depuis(*s, 5)));
        !e) {
        mini_97::echec(ctx, this, e.echec());
        return;
    }
    chargement();
}

void pemro1::ouvre_outils()
{
    auto *outils = new pemoutils(ctx);
    outils->setAttribute(Qt::WA_DeleteOnClose);
    outils->au_retour = [this] {
        if (chargement())
            show();
    };
    outils->show();
    met_de_cote();
}

void pemro1::met_de_cote()
{
    // The book steps aside without ending the program: its timers stop and it
    // hides; the program-wide variables and the open files stay as they are.
    for (QTimer *t : {Timer1, Timer2, Timer3})
        t->stop();
    hide();
}

void pemro1::closeEvent(QCloseEvent *e)
{
    // No close box: a request of the system to close the window leaves the book.
    e->ignore();
    appel_menu();
}

// ---- the tabs, the tab switch and the views

void pemro1::sel_click_g(int n)
{
    m_onglets->sel_click_g(n);
}
void pemro1::sel_click_d(int n)
{
    m_onglets->sel_click_d(n);
}
QLabel *pemro1::ongletg(int i) const
{
    return m_onglets->ongletg(i);
}
QLabel *pemro1::ongletd(int i) const
{
    return m_onglets->ongletd(i);
}
QLabel *pemro1::txonglg(int i) const
{
    return m_onglets->txonglg(i);
}
QLabel *pemro1::txongld(int i) const
{
    return m_onglets->txongld(i);
}

void pemro1::sel_onglet(int n)
{
    if (n == 5) {
        appel_menu();
        return;
    }
    if (m_annee)
        m_annee->page_annee->hide();
    if (n == 1)
        semaine(); // built before its pages show
    for (int i = 0; i <= 10; ++i) {
        if (m_pageg[size_t(i)])
            m_pageg[size_t(i)]->setVisible(i == n);
        if (m_paged[size_t(i)])
            m_paged[size_t(i)]->setVisible(i == n);
    }
    laisse_evenements();
    switch (n) {
    case 0:
        lit_param_jour();
        decod_date();
        affiche_rv();
        break;
    case 1:
        decod_semaine();
        break;
    case 2:
        annee()->annee_affichee = ctx.date_courante.date().year();
        decod_annee();
        break;
    case 3:
        fenetres::ouvre<pemro11>(ctx, this);
        retour_modal();
        break;
    case 4:
        fenetres::ouvre<pemror>(ctx, this);
        retour_modal();
        break;
    default:
        laisse_evenements();
        break;
    }
}

// After the staff day board or the search: they may have left the book's
// appointment file on another staff member's file, so the current staff
// member's file is reopened before any event can reach the day view; the
// deferred reload follows 250 ms later.
void pemro1::retour_modal()
{
    if (Statut s = ctx.ouvre_rv(); !s)
        mini_97::echec(ctx, this, s.echec());
    Timer1->start(250);
    laisse_evenements();
}

void pemro1::lit_param_jour()
{
    m_jour->lit_param_jour();
}
void pemro1::decod_date()
{
    m_jour->decod_date();
}
void pemro1::affiche_rv()
{
    m_jour->affiche_rv();
}

// The week view of the week of date_courante on page pair 1.
void pemro1::decod_semaine()
{
    semaine()->decod_semaine();
}

// The year view of the year of date_courante on page pair 2.
void pemro1::decod_annee()
{
    annee()->decod_annee();
}

// The week and year views are built at their first use, on their pages while
// those are hidden: their widgets show with the pages.
vue_semaine *pemro1::semaine()
{
    if (!m_semaine) {
        m_semaine = new vue_semaine(ctx, {this, pageg(1), paged(1)});
        connect(m_semaine, &vue_semaine::onglet, this, &pemro1::sel_onglet);
    }
    return m_semaine;
}

vue_annee *pemro1::annee()
{
    if (!m_annee) {
        m_annee = new vue_annee(ctx, this);
        connect(m_annee, &vue_annee::onglet, this, &pemro1::sel_onglet);
        Picture1->raise(); // the ring binder stays above the pages
    }
    return m_annee;
}
