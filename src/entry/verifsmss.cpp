#include "entry/verifsmss.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <array>

#include "entry/core/cle_tenue.h"
#include "entry/core/mobile.h"
#include "entry/core/relecture_sms.h"
#include "entry/core/sms.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"

namespace {

const QString k_arial = QStringLiteral("Arial");
constexpr qint32 k_fond_entete = 0xC0E0FF;
constexpr qint32 k_texte_aide = 0x0040C0;
constexpr qint32 k_cadre = 0x0080FF;
constexpr int k_lignes = 51;          // rows as laid out, header included
constexpr int k_lignes_max_fixe = 40; // beyond this many messages the grid grows
constexpr int k_haut_ligne = 600;     // twips
constexpr int k_haut_entete = 330;
constexpr int k_larg_barre = 280; // the vertical scroll bar
constexpr int k_role_image = Qt::UserRole;

// The mark column: the item's picture centred in its cell.
class DelegueMarque : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::paint(p, o, i);
        const QPixmap im = i.data(k_role_image).value<QPixmap>();
        if (im.isNull())
            return;
        const QSize s = im.deviceIndependentSize().toSize();
        p->drawPixmap(QRect(QPoint(), s).translated(o.rect.center() - QRect(QPoint(), s).center()), im);
    }
};

QLabel *aide(QWidget *parent, const QString &nom, QRect r, const QString &texte)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(r);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ecran::couleur(k_texte_aide));
    l->setPalette(p);
    return l;
}

// One half of the legend of the marks, on a line over the frame: the mark's
// picture, smaller, and what it means at "Fin".
QLabel *legende(QWidget *parent, const QString &nom, int left, const QPixmap &marque, const QString &texte)
{
    using ecran::geo;
    constexpr int k_haut = 9240, k_cote = 360, k_largeur = 2400;
    auto *image = new QLabel(parent);
    image->setObjectName(nom + QStringLiteral("_marque"));
    image->setGeometry(geo(left, k_haut, k_cote, k_cote));
    image->setPixmap(
        marque.scaled(image->size() * marque.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QLabel *l = aide(parent, nom, geo(left + k_cote + 60, k_haut, k_largeur, k_cote), texte);
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

} // namespace

void verifsmss::ouvre(ContexteLivre &ctx, QWidget *parent, const QString &numero, const QString &cle_ancienne)
{
    verifsmss w(ctx, numero, cle_ancienne, parent);
    w.exec();
}

verifsmss::verifsmss(ContexteLivre &contexte, const QString &numero, const QString &cle_ancienne, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx(contexte), m_numero(numero),
      m_cle_ancienne(cle_ancienne)
{
    using ecran::geo;
    setObjectName(QStringLiteral("verifsmss"));
    // The title names the number whose messages are listed.
    setWindowTitle(QStringLiteral("Gestionnaire de SMS \u2013 %1").arg(mobile::lisible(numero)));
    setFont(ecran::police(k_arial, 12));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    g1 = new QTableWidget(k_lignes - 1, 8, this);
    g1->setObjectName(QStringLiteral("g1"));
    g1->setGeometry(geo(150, 270, 14955, 8745));
    g1->setFont(ecran::police(k_arial, 12));
    g1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g1->setSelectionMode(QAbstractItemView::NoSelection);
    g1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g1->setItemDelegateForColumn(col_marque, new DelegueMarque(g1));
    g1->verticalHeader()->hide();
    g1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g1->verticalHeader()->setDefaultSectionSize(ecran::px(k_haut_ligne));
    QHeaderView *entete = g1->horizontalHeader();
    entete->setFixedHeight(ecran::px(k_haut_entete));
    entete->setSectionResizeMode(QHeaderView::Fixed);
    entete->setHighlightSections(false);
    entete->setSectionsClickable(false);
    entete->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; border: none; "
                                         "border-right: 1px solid #c0c0c0; border-bottom: 1px solid #c0c0c0; }")
                              .arg(ecran::couleur(k_fond_entete).name()));
    // Columns 4 to 7 hold no picture or text to see: the row's values.
    for (int c = 4; c < 8; ++c)
        g1->setColumnHidden(c, true);
    connect(g1, &QTableWidget::cellDoubleClicked, this,
            [this](int ligne, int colonne) { double_clic(ligne + 1, colonne); });

    Label1 = aide(this, QStringLiteral("Label1"), geo(150, 9630, 1875, 975),
                  QStringLiteral("Cliquez deux fois pour annuler ou garder"));
    Label2 = aide(this, QStringLiteral("Label2"), geo(3360, 9630, 1905, 975),
                  QStringLiteral("Cliquez deux fois pour modifier le message "));
    legende_garde = legende(this, QStringLiteral("legende_garde"), 7740, icc::lib().bt_okk(0),
                            QStringLiteral("partira à son heure"));
    legende_annule = legende(this, QStringLiteral("legende_annule"), 10620, icc::lib().bt_okk(1),
                             QStringLiteral("annulé à «\u00A0Fin\u00A0»"));
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(geo(7380, 9750, 5565, 675));
    Shape1->setStyleSheet(
        QStringLiteral("QFrame#Shape1 { border: 1px solid %1; }").arg(ecran::couleur(k_cadre).name()));
    Label3 = new QLabel(QStringLiteral("Messages en attente d'envoi"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(geo(7590, 9900, 5205, 375));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Image1 = bouton_image(this, QStringLiteral("Image1"), icc::lib().btc(11), QStringLiteral("Fin"), 14040, 9330, 1095,
                          1095);
    connect(Image1, &QPushButton::clicked, this, &verifsmss::clic_fin);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();

    chargement();
}

void verifsmss::chargement()
{
    plein_ecran(this);
    g1->setUpdatesEnabled(false);

    // A queue that can only be read is shown all the same: each change then
    // says why it cannot be made.
    QList<sms::Message> messages;
    if (const Statut ouvert = sms::ouvre_fichiers(ctx); !ouvert && !ouvert.echec().ecriture()) {
        mini_97::echec(ctx, this, ouvert.echec());
    } else {
        const Resultat<QList<sms::Message>> lus = sms::messages_du_numero(ctx.fichiers, m_numero);
        if (!lus)
            mini_97::echec(ctx, this, lus.echec());
        messages = lus.valeur_ou({});
    }
    // The sorted work list of the design shows the lines as they are listed.
    List1->clear();
    for (const sms::Message &m : messages) {
        auto *i = new QListWidgetItem(m.ligne, List1);
        i->setData(Qt::UserRole, m.k);
    }

    const int n = int(messages.size());
    g1->setRowCount((n > k_lignes_max_fixe ? n + 3 : k_lignes) - 1);

    const int larg_message = 14955 - k_larg_barre - 3600;
    const std::array<int, 4> largeurs{600, 1500, 1500, larg_message};
    const std::array<QString, 4> titres{QString(), QStringLiteral("Date"), QStringLiteral("Heure"),
                                        QStringLiteral("Message")};
    for (int c = 0; c < 4; ++c) {
        g1->setColumnWidth(c, ecran::px(largeurs[size_t(c)]));
        g1->setHorizontalHeaderItem(c, new QTableWidgetItem(titres[size_t(c)]));
    }

    // Several messages at the same minute: the first keeps its tick, the others
    // are marked for cancellation. The messages of the appointment's former key
    // are marked, and are not the first of their minute: a new reminder at the
    // same minute keeps its tick.
    QSet<std::pair<QString, QString>> vus;
    m_listes = messages;
    m_annules.assign(size_t(n), false);
    m_marques.assign(size_t(n), false);
    for (int r = 1; r <= n; ++r) {
        const sms::Message &m = messages.at(r - 1);
        const std::pair<QString, QString> moment{texte::car(m.ligne, 80, 89), texte::car(m.ligne, 93, 97)};
        ecrit(r, col_date, moment.first);
        ecrit(r, col_heure, moment.second);
        ecrit(r, col_message, texte::car(m.ligne, 100, 249));
        ecrit(r, col_numero, QString::number(m.k));
        const bool ancien = !m_cle_ancienne.isEmpty() && texte::car(m.ligne, 50, 69) == m_cle_ancienne;
        pose_marque(r, ancien || vus.contains(moment));
        m_marques.at(size_t(r - 1)) = m_annules.at(size_t(r - 1));
        if (!ancien)
            vus.insert(moment);
    }
    g1->setUpdatesEnabled(true);
}

int verifsmss::lignes() const
{
    return g1->rowCount() + 1;
}

QString verifsmss::cellule(int r, int c) const
{
    const QTableWidgetItem *i = r >= 1 ? g1->item(r - 1, c) : g1->horizontalHeaderItem(c);
    return i ? i->text() : QString();
}

bool verifsmss::croix(int r) const
{
    const QTableWidgetItem *i = g1->item(r - 1, col_marque);
    return i && i->data(k_role_image).value<QPixmap>().cacheKey() == icc::lib().bt_okk(1).cacheKey();
}

void verifsmss::ecrit(int r, int c, const QString &t)
{
    QTableWidgetItem *i = g1->item(r - 1, c);
    if (!i) {
        i = new QTableWidgetItem;
        i->setFlags(Qt::ItemIsEnabled);
        i->setTextAlignment(c == col_message ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
        g1->setItem(r - 1, c, i);
    }
    i->setText(t);
}

void verifsmss::pose_marque(int r, bool annule)
{
    m_annules.at(size_t(r - 1)) = annule;
    ecrit(r, col_marque, {});
    g1->item(r - 1, col_marque)->setData(k_role_image, icc::lib().bt_okk(annule ? 1 : 0));
    ecrit(r, col_etat, annule ? QStringLiteral("1") : QStringLiteral("0"));
}

void verifsmss::double_clic(int r, int c)
{
    if (r < 1 || r > int(m_listes.size()))
        return; // a row without a message
    if (c == col_marque) {
        if (m_annules.at(size_t(r - 1)) && !peut_garder(r))
            return;
        pose_marque(r, !m_annules.at(size_t(r - 1)));
        return;
    }
    // The field opens on the message without the blanks that pad it to 150
    // characters, so that text typed at its end follows the message. When the
    // message cannot be written, the field opens again on what was typed, until
    // it is written or Annuler leaves it as it was.
    const sms::Message &m = m_listes.at(r - 1);
    QString propose = texte::trim_droite(texte::car(m.ligne, 100, 249));
    for (;;) {
        const std::optional<QString> nouveau = mini_97::saisie(ctx, this, QStringLiteral("Modification du message ?"),
                                                               propose, fiche_sms::ligne_message.largeur);
        if (!nouveau || nouveau->isEmpty())
            return;
        // Written only on the message listed, found again as it was.
        const Resultat<std::optional<sms::Message>> modifie =
            sms::modifie_liste(ctx.fichiers, m_listes, r - 1, *nouveau);
        if (modifie && !*modifie) {
            (void)mini_97::question(ctx, this, 0, sms::texte_laisses({m_listes.at(r - 1)}, false));
            return;
        }
        if (modifie) {
            m_listes[r - 1] = **modifie;
            ecrit(r, col_numero, QString::number(m_listes.at(r - 1).k));
            ecrit(r, col_message, *nouveau);
            return;
        }
        mini_97::echec(ctx, this, modifie.echec());
        propose = *nouveau;
    }
}

bool verifsmss::peut_garder(int r)
{
    // A mark the salon set may be taken back; one the manager set is for a
    // message that may remind of a time its appointment left.
    if (!m_marques.at(size_t(r - 1)))
        return true;
    const Resultat<std::optional<QString>> refus =
        refus_garde(ctx.fichiers, m_listes.at(r - 1), m_numero, m_cle_ancienne);
    if (!refus) {
        mini_97::echec(ctx, this, refus.echec());
        return false;
    }
    if (*refus)
        (void)mini_97::question(ctx, this, 0, **refus);
    return !*refus;
}

void verifsmss::clic_fin()
{
    QList<qsizetype> marques;
    for (qsizetype i = 0; i < m_listes.size(); ++i)
        if (m_annules.at(size_t(i)))
            marques << i;
    // Only the messages found again as listed are cancelled; none is unless
    // all of them are: the manager then stays open on its marks, unless the
    // salon chooses to leave without cancelling them. Those that could not be
    // put back as they were are named, and so are those left alone.
    QList<sms::Message> laisses;
    QString restes;
    if (Statut s = sms::annule_listes(ctx.fichiers, m_listes, marques, laisses, &restes); !s) {
        if (!mini_97::quitte_sans_enregistrer(ctx, this, s.echec(), restes))
            return;
    } else if (!laisses.isEmpty()) {
        (void)mini_97::question(ctx, this, 0, sms::texte_laisses(laisses, true));
    }
    m_sortie = true;
    accept();
}

void verifsmss::reject() {}

void verifsmss::keyPressEvent(QKeyEvent *e)
{
    e->accept(); // neither Escape nor Enter closes the window
}

void verifsmss::closeEvent(QCloseEvent *e)
{
    if (!m_sortie)
        e->ignore();
}

void verifsmss::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    // The red pointers from the two hints towards the mark and message columns.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 2));
    const auto pt = [](int x, int y) { return QPoint(ecran::px(x), ecran::px(y)); };
    p.drawLine(pt(480, 9510), pt(330, 9060));
    p.drawLine(pt(4140, 9480), pt(4410, 9150));
}
