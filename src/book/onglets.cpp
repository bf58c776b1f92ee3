/*
 * Twelve tabs on each edge of the window are built here, each a tab label holding a child label
 * for its word, and a click on either emits the tab's edge signal with its index. prepare gives
 * every tab its colour and pictures and fills the two pattern tables, and sel_click_g or
 * sel_click_d passes one pattern to montre, which shows or hides each outer tab. The click
 * handlers read the tables that prepare fills, so prepare runs before any click is laid out.
 */
#include "book/onglets.h"

#include "shared/core/texte.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"

namespace {
// Tab colours, red in the low byte: day, week, year, board, search, exit, then
// six tabs that never show.
constexpr std::array<qint32, 12> k_couleurs{0xC0C0FF, 0xC0FFFF, 0xC0FFC0, 0xC0E0FF, 0xC0C0C0, 0xFFC0FF,
                                            0xFF8080, 0x00C000, 0xFFFFFF, 0x8080FF, 0x0080FF, 0xFFC0FF};

// Character i + 1 shows left-edge tab i, character i + 20 right-edge tab i.
const char *const k_motif_g[12] = {
    "100000000000000000:011111100000000000000", "100000000000000000:011111100000000000000",
    "110000000000000000:001111110000000000000", "111000000000000000:000111111000000000000",
    "111100000000000000:000011111100000000000", "111110000000000000:000001111110000000000",
    "111110000000000000:000001111110000000000", "011110100000000000:000000011111000000000",
    "001110110000000000:000000001111000000000", "000110111000000000:000000000111000000000",
    "000010111100000000:000000000011000000000", "xxxxxxxxxxxxxxxxxx:xxxxxxxxxxxxxxxxxxxxx"};
const char *const k_motif_d[12] = {
    "100000000000000000:011111100000000000000", "110000000000000000:001111110000000000000",
    "111000000000000000:000111111000000000000", "111100000000000000:000011111100000000000",
    "111110000000000000:000001111110000000000", "011110100000000000:000000011111000000000",
    "011110100000000000:000000011111000000000", "001110110000000000:000000001111000000000",
    "000110111000000000:000000000111000000000", "000010111100000000:000000000011000000000",
    "000000111110000000:000000000001000000000", "xxxxxxxxxxxxxxxxxx:xxxxxxxxxxxxxxxxxxxxx"};

// Characters 6 to 16 and 26 to 36 become zeros: left tabs 5 to 11 and right
// tabs 6 to 11 never show.
QString motif(const char *stocke)
{
    QString m = QString::fromLatin1(stocke);
    const QString zeros(11, u'0');
    // QString::replace counts from 0, so index 5 is character 6 (left tab 5) and index 25 is
    // character 26 (right tab 6); each replacement covers 11 characters.
    m.replace(5, 11, zeros);
    m.replace(25, 11, zeros);
    return m;
}

bool visible(const QString &motif, int position)
{
    // A tab shows when its one character of the pattern has a value other than zero.
    return texte::valeur(texte::car(motif, position, position)) != 0;
}

} // namespace

onglets::onglets(QWidget *fenetre) : QObject(fenetre)
{
    setObjectName(QStringLiteral("onglets"));
    for (int i = 0; i < 12; ++i) {
        // Tabs i and i + 6 share a slot: for example, i = 7 gives 30 + 1 × 1830 = 1860 twips, the
        // same height as tab 1.
        const int haut = 30 + (i % 6) * 1830;
        auto *og = new cliquable(fenetre);
        og->setObjectName(QStringLiteral("ongletg(%1)").arg(i));
        og->setGeometry(ecran::geo(0, haut, 555, 1785));
        og->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *od = new cliquable(fenetre);
        od->setObjectName(QStringLiteral("ongletd(%1)").arg(i));
        od->setGeometry(ecran::geo(14760, haut, 555, 1785));
        od->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *tg = new cliquable(og);
        tg->setObjectName(QStringLiteral("txonglg(%1)").arg(i));
        tg->setGeometry(ecran::geo(180, 150, 315, 1515));
        auto *td = new cliquable(od);
        td->setObjectName(QStringLiteral("txongld(%1)").arg(i));
        td->setGeometry(ecran::geo(60, 150, 315, 1515));
        // The tab and its word lead to the same signal, so a click anywhere on the tab counts as a
        // click on tab i.
        for (cliquable *c : {og, tg})
            connect(c, &cliquable::clique, this, [this, i] { emit clique_g(i); });
        for (cliquable *c : {od, td})
            connect(c, &cliquable::clique, this, [this, i] { emit clique_d(i); });
        m_ongletg[size_t(i)] = og;
        m_ongletd[size_t(i)] = od;
        m_txonglg[size_t(i)] = tg;
        m_txongld[size_t(i)] = td;
        // Only the outer tabs are hidden: the word labels are their children and show or hide with
        // them.
        og->hide();
        od->hide();
    }
}

void onglets::prepare()
{
    // Only slots 0 to 11 get a colour; slots 12 to 15 keep the zero from the member's initialiser.
    for (size_t i = 0; i < k_couleurs.size(); ++i)
        couleur_onglet[i] = k_couleurs[i];
    for (size_t n = 0; n < 12; ++n) {
        motif_g[n] = motif(k_motif_g[n]);
        motif_d[n] = motif(k_motif_d[n]);
    }
    const icc &lib = icc::lib();
    for (size_t i = 0; i < 12; ++i) {
        // The tab and its word both take the tab's colour as an opaque background, so the word has
        // no other colour behind it.
        for (QWidget *w : {static_cast<QWidget *>(m_ongletd[i]), static_cast<QWidget *>(m_ongletg[i]),
                           static_cast<QWidget *>(m_txonglg[i]), static_cast<QWidget *>(m_txongld[i])})
            controles::fond_opaque(w, couleur_onglet[i]);
        m_ongletg[i]->setPixmap(lib.onglet_g());
        m_ongletd[i]->setPixmap(lib.onglet_d());
        m_txonglg[i]->setPixmap(lib.p11g(int(i)));
        m_txongld[i]->setPixmap(lib.p11d(int(i)));
    }
}

QLabel *onglets::ongletg(int i) const
{
    // std::array::at throws std::out_of_range for an index outside 0 to 11.
    return m_ongletg.at(size_t(i));
}
QLabel *onglets::ongletd(int i) const
{
    return m_ongletd.at(size_t(i));
}
QLabel *onglets::txonglg(int i) const
{
    return m_txonglg.at(size_t(i));
}
QLabel *onglets::txongld(int i) const
{
    return m_txongld.at(size_t(i));
}

void onglets::montre(const QString &m)
{
    for (int i = 0; i < 12; ++i) {
        // For example, tab 0 reads character 1 on the left edge and character 20 on the right
        // edge.
        m_ongletg[size_t(i)]->setVisible(visible(m, i + 1));
        m_ongletd[size_t(i)]->setVisible(visible(m, i + 20));
    }
}

void onglets::sel_click_g(int n)
{
    // An index outside 0 to 11 leaves the tabs as they are; slots 12 to 20 of the pattern tables
    // are never read.
    if (n >= 0 && n < 12)
        montre(motif_g[size_t(n)]);
}

void onglets::sel_click_d(int n)
{
    if (n >= 0 && n < 12)
        montre(motif_d[size_t(n)]);
}
