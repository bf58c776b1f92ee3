#include "book/pemror.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include "book/core/modele_recherche.h"
#include "clients/core/ges_cli.h"
#include "clients/lit_cli.h"
#include "entry/detarv.h"
#include "shared/core/agendas.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

namespace {
const QString k_arial = QStringLiteral("Arial");
constexpr qint32 k_bleu_texte = 0x0040C0;
constexpr int k_hauteur_ligne = 285; // twips
// A search that lasts longer keeps the window painted, every k_repeint_ms.
constexpr qint64 k_attente_ms = 500;
constexpr qint64 k_repeint_ms = 100;

const QString k_message_court = QStringLiteral("Vous devez préciser un crière de recherche d'au poins trois lettres !");
const QString k_message_supprime =
    QStringLiteral("Ce rendez-vous a été supprimé depuis la recherche.\nRelancez la recherche.");
const QString k_message_modifie =
    QStringLiteral("Ce rendez-vous a été modifié depuis la recherche.\nRelancez la recherche.");

// The widths of the shown columns (twips); "Rendez-vous" takes what the others
// leave of the table's width.
constexpr int k_largeur_tableau = 14685;
constexpr int k_largeurs[ModeleRecherche::nb_colonnes_vues] = {1500, 1200, 0, 1500};

// The result table's cells: the first fifty rows of the shown columns draw
// their stripe at their bottom left first (cyan on odd rows, counting the
// header as row 0, cream on even ones), then their text over it.
class cellule_bande : public QStyledItemDelegate
{
public:
    explicit cellule_bande(QObject *parent)
        : QStyledItemDelegate(parent), m_bandes{icc::lib().lisbar(4), icc::lib().lisbar(3)}
    {
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QPixmap &bande = m_bandes[size_t(index.row() % 2)];
        if (index.row() < pemror::nb_bandes && index.column() < ModeleRecherche::nb_colonnes_vues && !bande.isNull()) {
            p->save();
            p->setClipRect(option.rect);
            const int h = int(bande.deviceIndependentSize().height());
            p->drawPixmap(option.rect.left(), option.rect.bottom() + 1 - h, bande);
            p->restore();
        }
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    std::array<QPixmap, 2> m_bandes;
};

// The result table. A letter typed in it finds nothing (finding a row by its
// text would read every row's record).
class tableau_resultats : public QTableView
{
public:
    tableau_resultats(ModeleRecherche *modele, QWidget *parent) : QTableView(parent) { setModel(modele); }
    void keyboardSearch(const QString &) override {}
};

QString css_couleur(qint32 c)
{
    return ecran::couleur(c).name();
}
} // namespace

void pemror::ouvre(ContexteLivre &ctx, QWidget *parent)
{
    const int collab = ctx.num_collab;
    {
        pemror w(ctx, parent);
        w.exec();
    }
    // A match opened moved the book's appointment file to its staff member's
    // file: back to the book's own before anything else can use it.
    ctx.num_collab = collab;
    if (Statut s = ctx.ouvre_rv(); !s)
        mini_97::echec(ctx, parent, s.echec());
}

pemror::pemror(ContexteLivre &contexte, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx(contexte)
{
    setObjectName(QStringLiteral("pemror"));
    setFont(ecran::police(k_arial, 12));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(ecran::px(k_zone_largeur), ecran::px(k_zone_hauteur));

    const QFont police_textes = ecran::police(k_arial, 11.25);
    Label3 = controles::etiquette(this, QStringLiteral("Label3"), ecran::geo(360, 120, 14625, 315),
                                  QStringLiteral("Aprés avoir effectué votre recherche, cliquez deux fois sur un "
                                                 "rendez-vous affiché pour le modifier ou le supprimer"),
                                  police_textes);

    m_modele = new ModeleRecherche(ctx, this);
    m_modele->sur_echec = [this](const Echec &e) {
        // A record that cannot be read while the table paints: told once the
        // painting is over (once for each file).
        QMetaObject::invokeMethod(
            this, [this, e] { mini_97::echec(ctx, this, e); }, Qt::QueuedConnection);
    };
    g1 = new tableau_resultats(m_modele, this);
    g1->setObjectName(QStringLiteral("g1"));
    g1->setGeometry(ecran::geo(330, 480, 14685, 9015));
    g1->setFont(ecran::police(k_arial, 11.25));
    g1->horizontalHeader()->setFont(ecran::police(k_arial, 11.25));
    g1->verticalHeader()->hide();
    g1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g1->verticalHeader()->setDefaultSectionSize(ecran::px(k_hauteur_ligne));
    g1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g1->horizontalHeader()->setHighlightSections(false);
    g1->horizontalHeader()->setSectionsClickable(false);
    g1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g1->setSelectionBehavior(QAbstractItemView::SelectRows);
    g1->setSelectionMode(QAbstractItemView::SingleSelection);
    g1->setWordWrap(false);
    g1->setItemDelegate(new cellule_bande(g1));
    for (int c = ModeleRecherche::nb_colonnes_vues; c < ModeleRecherche::nb_colonnes; ++c)
        g1->setColumnHidden(c, true); // column 8 holds each row's key, never shown
    g1->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; background: white; }"
                                     "QHeaderView::section { background: %2; border: none;"
                                     " border-right: 1px solid %1; border-bottom: 1px solid %1; }")
                          .arg(css_couleur(0xE0E0E0), css_couleur(0xC0E0FF)));
    connect(g1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { double_clic(i.row()); });

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(ecran::geo(360, 9720, 3765, 1095));
    Shape1->setStyleSheet(
        QStringLiteral("QFrame#Shape1 { border: 3px solid %1; border-radius: 12px; }").arg(css_couleur(k_bleu_texte)));
    Label2 = controles::etiquette(this, QStringLiteral("Label2"), ecran::geo(570, 9840, 1995, 885),
                                  QStringLiteral("Cache les rendez- vous dont la date est dépassée"), police_textes);
    oui[0] = new cliquable(this);
    oui[0]->setObjectName(QStringLiteral("oui(0)"));
    oui[0]->setGeometry(ecran::geo(2760, 10140, 1125, 300));
    oui[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    oui[0]->setCursor(Qt::PointingHandCursor);
    connect(oui[0], &cliquable::clique, this, [this] { clic_oui(0); });

    btcli = bouton_image(this, QStringLiteral("btcli"), icc::lib().btc(5), QStringLiteral("Clients"), 9840, 9720, 1095,
                         1095);
    Label1 = controles::etiquette(this, QStringLiteral("Label1"), ecran::geo(11070, 9750, 1155, 495),
                                  QStringLiteral("Critère de recherche"), police_textes);
    for (QLabel *l : {Label3, Label2, Label1}) {
        l->setWordWrap(true);
        controles::pose_fond(l, QPalette::WindowText, k_bleu_texte);
    }
    Line1 = new trait(this, QStringLiteral("Line1"), 12390, 10230, 12120, 9990, 3, 0x0000FF);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(ecran::geo(11070, 10320, 1515, 435));
    btc_rech = bouton_image(this, QStringLiteral("btc_rech"), icc::lib().recher(), QStringLiteral("Recher."), 12780,
                            9720, 1095, 1095);
    btc_fin = bouton_image(this, QStringLiteral("btc_fin"), icc::lib().btc(11), QStringLiteral("Fin"), 13950, 9720,
                           1095, 1095);
    connect(btc_rech, &QPushButton::clicked, this, [this] { clic_rech(); });
    connect(btcli, &QPushButton::clicked, this, [this] { clic_cli(); });
    connect(btc_fin, &QPushButton::clicked, this, [this] { fin(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { clic_rech(); });
    Shape1->lower();
    setTabOrder(Text1, g1);
    Text1->setFocus();

    centre_haut(this);
    vide_tableau();
    analyse_switch();
    // While the salon clicks and types, the system reads the listed staff members'
    // files into its cache: the first search finds them there, as the next
    // ones do. One file at a time, between the window's events, which the
    // hint may hold up a few milliseconds when the files are on the disk.
    QTimer::singleShot(0, this, [this, collabs = ctx.collabs()] { annonce(collabs, 0); });
}

void pemror::annonce(const QList<int> &collabs, int i)
{
    if (i >= collabs.size())
        return;
    agendas::annonce_lecture(collabs.at(i));
    QTimer::singleShot(0, this, [this, collabs, i] { annonce(collabs, i + 1); });
}

void pemror::vide_tableau()
{
    g1->setUpdatesEnabled(false);
    m_modele->vide();
    int autres = 0;
    for (int c = 0; c < ModeleRecherche::nb_colonnes_vues; ++c) {
        if (k_largeurs[c] > 0) {
            g1->setColumnWidth(c, ecran::px(k_largeurs[c]));
            autres += k_largeurs[c];
        }
    }
    g1->setColumnWidth(2, ecran::px(k_largeur_tableau - 280 - autres));
    g1->setCurrentIndex({});
    g1->scrollToTop();
    g1->setUpdatesEnabled(true);
}

void pemror::affiche_tableau()
{
    vide_tableau();
    m_modele->montre(m_recherche.prend(), m_recherche.texte, m_recherche.client);
}

const Trouves &pemror::resultats() const
{
    return m_modele->trouves();
}

void pemror::analyse_switch()
{
    for (size_t i = 0; i < m_interrupteurs.size(); ++i) {
        const QPixmap p = icc::lib().oui(m_interrupteurs[i] ? 1 : 0);
        if (p.isNull())
            oui[i]->setText(m_interrupteurs[i] ? QStringLiteral("Oui") : QStringLiteral("Non"));
        else
            oui[i]->setPixmap(p);
    }
}

void pemror::recherche_rv()
{
    // The last results go first: the table stays empty while the files are read.
    vide_tableau();
    m_recherche.texte = ctx.texte_commun;
    m_recherche.client = ctx.num_client;
    m_recherche.date_min = recherche::borne_date(cache_passes(), QDate::currentDate());
    QElapsedTimer duree;
    duree.start();
    qint64 peint = 0;
    m_recherche.pendant = [this, &duree, &peint] {
        // The window is painted at once, without the event loop: no event of
        // the book (click, key, timer, file notice) runs in the middle of a
        // search, on any platform.
        if (duree.elapsed() < k_attente_ms || duree.elapsed() - peint < k_repeint_ms)
            return;
        peint = duree.elapsed();
        repaint();
    };
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<Echec> echecs = m_recherche.cherche_tout(ctx);
    QGuiApplication::restoreOverrideCursor();
    m_recherche.pendant = nullptr;
    affiche_tableau();
    for (const Echec &e : echecs)
        dit_echec(e);
}

void pemror::dit_echec(const Echec &e)
{
    // Told each time, though the file's failure may have been told before.
    ctx.lectures_signalees.remove(e.fichier);
    mini_97::echec(ctx, this, e);
}

void pemror::clic_rech()
{
    if (texte::trim_blancs(Text1->text()).size() < 3) {
        (void)mini_97::question(ctx, this, 0, k_message_court);
        return;
    }
    ctx.num_client = 0;
    ctx.texte_commun = recherche::texte_filtre(Text1->text());
    recherche_rv();
}

void pemror::clic_cli()
{
    ctx.num_client = 0;
    ctx.num_client = ges_cli::numero_reponse_client(fenetres::ouvre<lit_cli>(ctx, this, lit_cli::Creation::absente));
    ctx.texte_commun = recherche::texte_filtre(Text1->text());
    recherche_rv();
}

void pemror::double_clic(int ligne)
{
    if (!m_modele->trouve(ligne))
        return; // an empty row
    // The record as the file holds it now: one changed, deleted or unreadable
    // since the search is not opened (it would be saved back where the search
    // saw it).
    const ModeleRecherche::Rangee rangee = m_modele->relit_rangee(ligne);
    if (rangee.echec || rangee.etat != recherche::Etat::intact) {
        g1->viewport()->update(); // the row painted as it is now
        if (rangee.echec)
            dit_echec(*rangee.echec);
        else
            (void)mini_97::question(ctx, this, 0,
                                    rangee.etat == recherche::Etat::supprime ? k_message_supprime : k_message_modifie);
        return;
    }
    const Trouve t = *m_modele->trouve(ligne);
    const QDate jour = recherche::date(recherche::debut_cle(t));
    if (!jour.isValid())
        return; // a damaged key: its appointment would be saved on another day
    const int client = ctx.num_client;
    ctx.num_collab = t.collab;
    if (Statut s = ctx.ouvre_rv(); !s) {
        mini_97::echec(ctx, this, s.echec());
        return;
    }
    ctx.num_rv = int(t.numero);
    ctx.date_courante = QDateTime(jour, QTime(0, 0));
    fenetres::ouvre<detarv>(ctx, this);
    ctx.num_client = client;
    ctx.texte_commun = recherche::texte_filtre(Text1->text());
    recherche_rv();
}

void pemror::clic_oui(size_t i)
{
    m_interrupteurs[i] = !m_interrupteurs[i];
    analyse_switch();
}

void pemror::fin()
{
    m_sortie = true;
    accept();
}

void pemror::reject() {}

void pemror::closeEvent(QCloseEvent *e)
{
    if (m_sortie)
        QDialog::closeEvent(e);
    else
        e->ignore();
}
