// The appointment window's services grid, durations grid and client block.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "clients/cclifa.h"
#include "clients/core/ges_cli.h"
#include "clients/core/liste_clients.h"
#include "clients/lit_cli.h"
#include "entry/core/prestations.h"
#include "entry/detarv.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

namespace {

// The cell's row band: the index of the library's `lisbar` picture, absent for a plain cell.
constexpr int k_role_bande = Qt::UserRole + 1;

// Paints each cell's row band under its text, at the cell's top left or bottom left.
class DelegueBandes : public QStyledItemDelegate
{
public:
    // en_bas sets which edge the band keeps: remplit_g2 passes true for the cell's bottom edge,
    // remplit_g1 false for its top.
    DelegueBandes(QObject *parent, bool en_bas) : QStyledItemDelegate(parent), m_en_bas(en_bas) {}

    // The band is drawn first and clipped to the cell, and the base paint then lays text and
    // selection over it. At the bottom edge, a cell at top 100 and 20 pixels high has bottom 119,
    // so a picture 8 high starts at 119 + 1 - 8 = 112.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant bande = index.data(k_role_bande);
        if (bande.isValid()) {
            const QPixmap im = icc::lib().lisbar(bande.toInt());
            const QSize t = im.deviceIndependentSize().toSize();
            const QRect r = option.rect;
            p->save();
            p->setClipRect(r);
            p->drawPixmap(QPoint(r.left(), m_en_bas ? r.bottom() + 1 - t.height() : r.top()), im);
            p->restore();
        }
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    bool m_en_bas;
};

// Returns the cell's item, or creates one and gives it to the table, so callers can set data even
// after clearContents has removed every item.
QTableWidgetItem *cellule(QTableWidget *t, int ligne, int colonne)
{
    QTableWidgetItem *c = t->item(ligne, colonne);
    if (!c) {
        c = new QTableWidgetItem;
        t->setItem(ligne, colonne, c);
    }
    return c;
}

} // namespace

// Painting stays off while the rows are rebuilt. A failed read is only reported, so the end of the
// method is always reached and painting comes back on.
void detarv::remplit_g1()
{
    g1->setUpdatesEnabled(false);
    if (!dynamic_cast<DelegueBandes *>(g1->itemDelegate()))
        g1->setItemDelegate(new DelegueBandes(g1, false));
    g1->setColumnWidth(1, ecran::px(1000));
    // Column 0 takes the grid's width less 1290 twips, so a grid 5000 twips wide gives it 3710.
    g1->setColumnWidth(0, ecran::px(ecran::twips(g1->width()) - 1290));
    // Columns 2 to 5 lie to the right of the two visible ones; column 4 holds the
    // service numbers (the clicks take the services from m_prestations).
    for (int c = 2; c < g1->columnCount(); ++c)
        g1->setColumnHidden(c, true);
    g1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g1->verticalHeader()->setDefaultSectionSize(ecran::px(300));
    g1->clearContents();

    const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment droite = Qt::AlignRight | Qt::AlignVCenter;
    const auto raye = [&](int ligne, int bande) {
        for (int c = 0; c < 2; ++c) {
            QTableWidgetItem *it = cellule(g1, ligne, c);
            it->setData(k_role_bande, bande);
            it->setTextAlignment(c == 0 ? gauche : droite);
        }
    };
    const Resultat<QList<prestations::Prestation>> lues = prestations::lit(ctx.fichiers.arr, ctx.nb_prestations);
    if (!lues)
        mini_97::echec(ctx, this, lues.echec());
    // The grid fills even when the read fails, with no services then. Services beyond the grid's
    // rows are dropped, so any row clic_g1 receives is also an index into m_prestations.
    m_prestations = lues.valeur_ou({}).mid(0, g1->rowCount());
    const int n = int(m_prestations.size());
    for (int i = 1; i <= n; ++i) {
        const prestations::Prestation &p = m_prestations.at(i - 1);
        // Numbering from 1 gives row 0 band 1 and row 1 band 0, and column 4 gets that 1-based
        // number.
        raye(i - 1, i % 2);
        g1->item(i - 1, 0)->setText(p.nom);
        g1->item(i - 1, 1)->setText(prestations::texte_minutes(p.minutes));
        cellule(g1, i - 1, 4)->setText(QString::number(i));
    }
    // Empty rows keep the alternation down to row 49, with row r taking (r + 1) % 2 just as a
    // service at that row would.
    for (int r = n; r < 50; ++r)
        raye(r, (r + 1) % 2);
    g1->setUpdatesEnabled(true);
}

// Durations 0 to 15 fill the grid in reading order, k = row * 4 + column, the same index clic_g2
// rebuilds from a click.
void detarv::remplit_g2()
{
    if (!dynamic_cast<DelegueBandes *>(g2->itemDelegate()))
        g2->setItemDelegate(new DelegueBandes(g2, true));
    const int largeur = ecran::twips(g2->width());
    g2->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    int k = 0;
    for (int r = 0; r < 4; ++r) {
        // Here r serves as the column index, and each of the four columns gets a quarter of the
        // width: 4000 twips gives 1000 each.
        g2->setColumnWidth(r, ecran::px(int(texte::arrondi(largeur / 4.0))));
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem *it = cellule(g2, r, c);
            it->setText(prestations::texte_duree(k));
            it->setTextAlignment(Qt::AlignCenter);
            // Each row adds 4 to k, so k % 2 equals the column's parity: columns 1 and 3 carry
            // band 1 in every row, which makes vertical stripes.
            it->setData(k_role_bande, k % 2);
            const qint32 coul = prestations::couleur_duree(k);
            it->setForeground(ecran::couleur(coul ? coul : qint32(0x80000012u)));
            ++k;
        }
    }
}

void detarv::clic_g1(int ligne)
{
    // A pending replacement empties the duration first, so this service's minutes replace it
    // rather than add to it. The flag drops even when the click lands on an empty row.
    if (m_duree_a_remplacer) {
        m_duree_a_remplacer = false;
        duree->clear();
    }
    if (ligne < 0 || ligne >= m_prestations.size())
        return; // a row without a service
    const prestations::Prestation &p = m_prestations.at(ligne);
    // The note and the duration both accumulate: the name goes after the note, the minutes go onto
    // the typed duration, and calcul_fin follows the new total.
    Text1->setPlainText(prestations::ajoute_texte(Text1->toPlainText(), p.nom));
    Text1->moveCursor(QTextCursor::End);
    ecrit_duree(prestations::ajoute_minutes(duree->text(), prestations::texte_minutes(p.minutes)));
    calcul_fin();
}

void detarv::clic_g2(int ligne, int colonne)
{
    if (ligne < 0 || ligne >= 4 || colonne < 0 || colonne >= 4)
        return;
    ecrit_duree(prestations::duree_cliquee(duree->text(), prestations::texte_duree(ligne * 4 + colonne)));
    calcul_fin();
}

// Opens the client list with creation offered. A creation opens the new record's card and keeps
// the record only if the card was given a name. A failed creation returns before any client is
// chosen.
void detarv::clic_Image1()
{
    const QString reponse = fenetres::ouvre<lit_cli>(ctx, this, lit_cli::Creation::offerte);
    int n = 0;
    if (reponse == liste_clients::reponse_creation) {
        ctx.num_client = 0;
        const Resultat<qint32> cree = ges_cli::cree_client(ctx.fichiers.clients);
        if (!cree) {
            mini_97::echec(ctx, this, cree.echec());
            return;
        }
        ctx.num_client = *cree;
        fenetres::ouvre<cclifa>(ctx, this);
        n = *cree;
        // A new card closed without a name is no client (the list does not show
        // it): the window keeps its own.
        const Resultat<Enreg> lu = ges_cli::lit_client(ctx.fichiers.clients, n);
        if (lu && texte::trim_blancs(lu->texte(fiche_client::cli_nom)).isEmpty()) {
            ctx.num_client = m_client;
            return;
        }
    } else {
        n = ges_cli::numero_reponse_client(reponse);
    }
    if (n < 1)
        return; // no choice: the window keeps its client
    ctx.num_client = n;
    m_client = n;
    affiche_client();
}

void detarv::clic_Image2()
{
    // The card window works on ctx.num_client, so the window's client is put there first. With no
    // client there is nothing to edit.
    ctx.num_client = m_client;
    if (ctx.num_client < 1)
        return;
    fenetres::ouvre<cclifa>(ctx, this);
    affiche_client();
}

// The note takes the client's name only while it is blank, so text already typed is kept.
void detarv::affiche_client()
{
    using namespace fiche_client;
    ctx.num_client = m_client;
    if (ctx.num_client < 1)
        return; // a damaged client number would name the file's header
    const Resultat<Enreg> lu = ges_cli::lit_client(ctx.fichiers.clients, ctx.num_client);
    if (!lu) {
        mini_97::echec(ctx, this, lu.echec());
        return;
    }
    const Enreg &e = *lu;
    Label15->setText(prestations::bloc_client(e.texte(cli_nom), e.texte(cli_adr1), e.texte(cli_ville)));
    montre_telephone(e.texte(cli_tel));
    Image2->show();
    if (texte::trim_blancs(Text1->toPlainText()).isEmpty())
        Text1->setPlainText(texte::trim_blancs(e.texte(cli_nom)));
}
