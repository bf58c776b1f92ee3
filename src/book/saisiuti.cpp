/*
 * The staff chooser dialog. It shows a one-column grid of k_lignes rows filled from
 * ctx.tab_collab, with each name centred over a stripe picture. Clicking a row that holds a name
 * stores that row's whole staff line in m_choix and accepts. bt_annull clears m_choix and rejects.
 * Keys, Escape and close requests are all swallowed, so those two calls to done() are the only
 * ways out, and ouvre then hands back m_choix.
 */
#include "book/saisiuti.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"

namespace {
// Item role carrying each row's stripe pixmap, set in remplit and read by cellule_nom.
constexpr int k_role_image = Qt::UserRole + 1;

// A name cell: its row band at the cell's left and bottom, the name centred over it.
class cellule_nom : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the whole cell itself: base colour first, then the stripe, then the name on top. The
    // clip keeps a stripe taller than the row inside the cell.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        p->save();
        p->setClipRect(option.rect);
        p->fillRect(option.rect, option.palette.color(QPalette::Base));
        const QPixmap bande = index.data(k_role_image).value<QPixmap>();
        if (!bande.isNull()) {
            const int h = int(bande.deviceIndependentSize().height());
            // The stripe's bottom edge sits on the cell's bottom edge. For example, a 10-pixel
            // stripe in a cell whose rect.bottom() is 39 is drawn from y 30.
            p->drawPixmap(option.rect.left(), option.rect.bottom() + 1 - h, bande);
        }
        p->setFont(option.font);
        p->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        p->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        p->restore();
    }
};
} // namespace

saisiuti::Reponse saisiuti::ouvre(ContexteLivre &ctx, QWidget *parent)
{
    saisiuti s(ctx, parent);
    s.exec();
    // Empty unless clic stored a line, since bt_annull resets it before rejecting.
    return s.m_choix;
}

saisiuti::saisiuti(ContexteLivre &contexte, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx(contexte)
{
    setObjectName(QStringLiteral("saisiuti"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(ecran::px(6600), ecran::px(7140));

    g1 = new QTableWidget(k_lignes, 1, this);
    g1->setObjectName(QStringLiteral("g1"));
    g1->setGeometry(ecran::geo(270, 240, 4695, 6615));
    g1->horizontalHeader()->hide();
    g1->verticalHeader()->hide();
    // Rows keep 600 twips even if the style would shrink them.
    g1->verticalHeader()->setMinimumSectionSize(ecran::px(600));
    g1->verticalHeader()->setDefaultSectionSize(ecran::px(600));
    g1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g1->setSelectionMode(QAbstractItemView::NoSelection);
    g1->setFocusPolicy(Qt::NoFocus);
    g1->setFont(ecran::police(QStringLiteral("Arial"), 14.25));
    g1->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #c0c0c0; }"));
    g1->setItemDelegateForColumn(0, new cellule_nom(g1));
    QPalette gp = g1->palette();
    gp.setColor(QPalette::Base, ecran::couleur(ecran::coul_fond_fenetre));
    g1->setPalette(gp);
    connect(g1, &QTableWidget::cellClicked, this, [this](int ligne, int) { clic(ligne); });

    // Right-aligned: widened to the left into the free space beside the grid, so
    // that its longer words are never cut.
    Label10 = controles::etiquette(
        this, QStringLiteral("Label10"), 5010, 240, 1365, 1875,
        QStringLiteral("Sélectionnez le collaborateur ou cliuqez sur 'Annuler' pour garder le même "),
        ecran::police(QStringLiteral("Arial"), 11.25), Qt::AlignRight | Qt::AlignTop);
    Label10->setWordWrap(true);
    controles::pose_fond(Label10, QPalette::WindowText, 0x0040C0);

    bt_annull = bouton_image(this, QStringLiteral("bt_annull"), icc::lib().btc(3), QStringLiteral("Annuler"), 5190,
                             5790, 1095, 1095);
    bt_annull->setToolTip(QStringLiteral("Efface le texte"));
    connect(bt_annull, &QPushButton::clicked, this, [this] {
        m_choix.reset();
        done(Rejected);
    });

    pose_cadre(this);
    centre_ecran(this);
    remplit();
}

// Grid row r shows tab_collab[r + 1], because the staff list is read from index 1. Rows past
// nb_collab get an empty line, so clicking them does nothing.
void saisiuti::remplit()
{
    // With 12 names or more the grid scrolls and the name column leaves room
    // for the scroll bar.
    const bool defile = ctx.nb_collab >= 12;
    g1->setVerticalScrollBarPolicy(defile ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (defile)
        g1->verticalScrollBar()->setFixedWidth(ecran::px(280));
    // The name column takes the whole width beside the scroll bar. The staff
    // line of each row is kept with the window, not in the grid.
    g1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    const QColor encre = ecran::couleur(0x000080);
    for (int i = 1; i <= k_lignes; ++i) {
        auto *nom = new QTableWidgetItem;
        // Stripes alternate by list index: row 0 (i = 1) gets lisbar(1), row 1 gets lisbar(0).
        nom->setData(k_role_image, icc::lib().lisbar(i % 2));
        nom->setForeground(encre);
        m_lignes[size_t(i - 1)] = i <= ctx.nb_collab ? ctx.tab_collab[size_t(i)] : QString();
        // Only the text from car_depuis(…, 5), trimmed, is shown. The full line stays in m_lignes
        // for the answer.
        nom->setText(texte::trim_blancs(texte::car_depuis(m_lignes[size_t(i - 1)], 5)));
        g1->setItem(i - 1, 0, nom);
    }
}

void saisiuti::clic(int ligne)
{
    // A row outside 0..k_lignes-1 counts as empty.
    const QString s = ligne >= 0 && ligne < k_lignes ? m_lignes[size_t(ligne)] : QString();
    if (texte::trim_blancs(s).isEmpty())
        return; // an empty row: the chooser stays open
    m_choix = s;
    done(Accepted);
}

// Escape would otherwise reject through this slot, so it is left empty.
void saisiuti::reject() {}

void saisiuti::keyPressEvent(QKeyEvent *e)
{
    // Every key is consumed here, so Enter and Escape never reach QDialog's default handling.
    e->accept();
}

void saisiuti::closeEvent(QCloseEvent *e)
{
    // Window close requests are refused. Only done() in clic or bt_annull ends the dialog.
    e->ignore();
}
