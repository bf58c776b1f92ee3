/*
 * Runs the modal client picker. ouvre builds the dialog, runs exec and hands back m_reponse, which
 * only repond sets. The constructor opens the client file and lays out 14 striped rows, a 27-key
 * letter pad and the button bar. charge then reads the sorted list into m_List2 and the filtered
 * list into m_List1. The page lives in ctx.page_liste, so it outlasts the dialog, and m_courant is
 * an index into m_List1 or -1.
 */
#include "clients/lit_cli.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "clients/core/ges_cli.h"
#include "clients/core/ordre_clients.h"
#include "shared/core/contexte.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"

using controles::etiquette;

namespace {

const QString k_arial = QStringLiteral("Arial");
const QString k_sans_serif = QStringLiteral("MS Sans Serif");
// 26 letter keys, then one key that removes the last letter.
constexpr int k_nb_touches = 27;

// The palette of a highlighted stripe.
QPalette palette_surlignee(QPalette p)
{
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    return p;
}

QString nom_indice(const char *nom, int i)
{
    // Object names such as lisbar(3), one for each row or key.
    return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i);
}

} // namespace

lit_cli::Reponse lit_cli::ouvre(ContexteLivre &ctx, QWidget *parent, Creation creation)
{
    // The dialog lives on the stack only for this call, so its answer is copied out after exec
    // returns.
    lit_cli w(ctx, parent, creation);
    w.exec();
    return w.m_reponse;
}

lit_cli::lit_cli(ContexteLivre &contexte, QWidget *parent, Creation creation)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx(contexte)
{
    setObjectName(QStringLiteral("lit_cli"));
    setWindowTitle(QStringLiteral("Liste des Clients"));
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    setAutoFillBackground(true);
    setFixedSize(ecran::px(k_zone_largeur), ecran::px(k_zone_hauteur));
    plein_ecran(this);
    // An opening failure is shown but the dialog is still built; charge then reports its own error
    // and shows an empty list.
    if (const Resultat<qint32> c = ges_cli::ouvre_client(ctx.fichiers.clients); !c)
        mini_97::echec(ctx, this, c.echec());

    const icc &lib = icc::lib();
    for (int i = 1; i <= liste_clients::nb_lignes; ++i) {
        auto *bande = new QLabel(this);
        bande->setObjectName(nom_indice("lisbar", i));
        // Row i sits at y = 620 * i in the units given to ecran::geo: row 1 at 620, row 14 at
        // 8680.
        bande->setGeometry(ecran::geo(330, 620 * i, 11000, 450));
        bande->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Stripes alternate with the row's parity; affiche_liste uses the same parity as (i + 1) %
        // 2 for its zero-based i.
        bande->setPixmap(lib.lisbar(i % 2));
        bande->setPalette(palette_surlignee(palette()));
        m_lisbar.append(bande);
        auto *ligne = etiquette<cliquable>(this, nom_indice("zlis", i), 380, 620 * i, 10995, 555, {},
                                           ecran::police(k_arial, 14.25));
        connect(ligne, &cliquable::clique, this, [this, i] { clic_ligne(i); });
        m_zlis.append(ligne);
    }
    set_pointeur(Qt::ArrowCursor);

    for (int j = 1; j <= k_nb_touches; ++j) {
        const int r = (j - 1) / 3, c = (j - 1) % 3;
        // Three columns, each 200 units lower than the one to its left. Example: key 5 has r = 1
        // and c = 1, so x = 12900 and y = 330 + 1100 + 200 = 1630.
        const int x = 11800 + 1100 * c, y = 330 + 1100 * r + 200 * c;
        auto *face = etiquette<cliquable>(this, nom_indice("touche", j), x, y, 930, 945, {}, font());
        face->setPixmap(lib.touche());
        const bool lettre = j < k_nb_touches;
        auto *legende = etiquette<cliquable>(
            this, nom_indice("toucc", j), x, y + 120, 930, 675,
            lettre ? QString(QChar(64 + j)) : QStringLiteral("Annuler la dernière lettre"),
            ecran::police(k_arial, lettre ? 27.75 : 7, true), Qt::AlignCenter, std::nullopt, !lettre);
        connect(face, &cliquable::clique, this, [this, j] { touche_pad(j); });
        connect(legende, &cliquable::clique, this, [this, j] { touche_pad(j); });
    }

    auto *frame_bout = new QWidget(this);
    frame_bout->setObjectName(QStringLiteral("frame_bout"));
    frame_bout->setGeometry(ecran::geo(315, 9390, 11085, 1155));
    frame_bout->setAutoFillBackground(true);

    auto *suite =
        bouton_image(frame_bout, QStringLiteral("Picture2"), lib.btc(18), QStringLiteral("Suite"), 0, 20, 1095, 1095);
    suite->setToolTip(QStringLiteral("Suite de la liste"));
    auto *retour = bouton_image(frame_bout, QStringLiteral("Picture1"), lib.btc(17), QStringLiteral("Retour"), 1200, 20,
                                1095, 1095);
    retour->setToolTip(QStringLiteral("Retour dans la liste"));
    auto *creer =
        bouton_image(frame_bout, QStringLiteral("Picture3"), lib.btx(6), QStringLiteral("Créer"), 2430, 0, 1095, 1095);
    creer->setToolTip(QStringLiteral("Recherche approfondie"));
    // The create button is always built but is shown only when the caller offers creation.
    creer->setVisible(creation == Creation::offerte);

    auto *invite = etiquette(frame_bout, QStringLiteral("Label1"), 4020, 90, 1365, 975,
                             QStringLiteral("Saisissez un critère de recherche"), ecran::police(k_sans_serif, 12),
                             Qt::AlignLeft | Qt::AlignTop, 0x40C0, true);
    // Where the designed font is missing, its stand-in may be wider: the hint is
    // made a little smaller until its four lines fit its box.
    for (int taille = invite->font().pixelSize(); taille > 9; --taille) {
        // Each pass measures the wrapped text at the current size and stops once it fits or the
        // size has come down to 9 pixels.
        const QRect besoin =
            QFontMetrics(invite->font()).boundingRect(invite->rect(), Qt::TextWordWrap, invite->text());
        if (besoin.height() <= invite->height())
            break;
        QFont f = invite->font();
        f.setPixelSize(taille - 1);
        invite->setFont(f);
    }

    m_Text1 = new QLineEdit(frame_bout);
    m_Text1->setObjectName(QStringLiteral("Text1"));
    m_Text1->setGeometry(ecran::geo(5520, 330, 1965, 525));
    m_Text1->setFont(ecran::police(k_sans_serif, 12));
    m_Text1->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(ecran::couleur(0xC0FFFF).name()));
    m_Text1->setToolTip(QStringLiteral("Tapez un critère de recherche d'utilisateur (nom, adresse,..)"));
    // The filter lets eventFilter take the arrows, Escape and Enter before the line edit sees
    // them.
    m_Text1->installEventFilter(this);

    auto *annuler =
        bouton_image(frame_bout, QStringLiteral("Image1"), lib.btc(3), QStringLiteral("Annuler"), 8760, 20, 1095, 1095);
    auto *ok =
        bouton_image(frame_bout, QStringLiteral("bt_ok"), lib.btc(2), QStringLiteral("Valider"), 9930, 20, 1095, 1095);

    // tourne clamps the page, so Suite on the last page and Retour on the first change nothing.
    connect(suite, &QPushButton::clicked, this, [this] { tourne(ctx.page_liste + 1); });
    connect(retour, &QPushButton::clicked, this, [this] { tourne(ctx.page_liste - 1); });
    connect(creer, &QPushButton::clicked, this, &lit_cli::nouveau_client);
    connect(annuler, &QPushButton::clicked, this, [this] { repond(QString()); });
    // Valider with no current entry answers an empty text, as Annuler does.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (m_courant >= 0)
            repond_entree(m_courant);
        else
            repond(QString());
    });
    connect(m_Text1, &QLineEdit::textChanged, this, &lit_cli::recherche_changee);

    charge();
    m_Text1->setFocus();
}

void lit_cli::charge()
{
    // The order object is made once and kept in the context, so a later opening reuses the
    // previous order.
    if (!ctx.ordre_clients)
        ctx.ordre_clients = std::make_shared<OrdreClients>();
    const Resultat<QList<EntreeClient>> clients = liste_clients::charge(ctx.fichiers.clients, *ctx.ordre_clients);
    if (!clients)
        mini_97::echec(ctx, this, clients.echec());
    // After a failure, the error has been shown and the list is empty.
    m_List2 = clients.valeur_ou({});
    m_List1 = liste_clients::filtre(m_List2, m_Text1->text());
    // After a reload no entry is current, and the search text in the box is applied again.
    m_courant = -1;
    // The page kept, within the list as it is now.
    ctx.page_liste = std::clamp(ctx.page_liste, 0, liste_clients::derniere_page(m_List1.size()));
    affiche_liste();
}

void lit_cli::affiche_liste()
{
    const QList<QString> lignes = liste_clients::page(m_List1, ctx.page_liste);
    const icc &lib = icc::lib();
    for (int i = 0; i < m_zlis.size(); ++i) {
        QLabel *l = m_zlis[i];
        l->setText(lignes.value(i));
        // The current entry's row: its stripe in the system's selection colours.
        const bool courant = m_courant >= 0 && liste_clients::indice(ctx.page_liste, i + 1) == m_courant;
        QLabel *bande = m_lisbar[i];
        // The current row drops its stripe picture and fills with the Highlight colour set in the
        // constructor; a plain row that stays plain is skipped, and a row that loses the highlight
        // gets its stripe back.
        if (courant)
            bande->clear();
        else if (!bande->autoFillBackground())
            continue; // as it was drawn
        else
            bande->setPixmap(lib.lisbar((i + 1) % 2));
        bande->setAutoFillBackground(courant);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, palette().color(courant ? QPalette::HighlightedText : QPalette::WindowText));
        l->setPalette(p);
    }
}

void lit_cli::rend_courant(int k)
{
    m_courant = k;
    // The page follows the current entry; for example, entry 30 is on page 30 / 14 = 2.
    if (k >= 0)
        ctx.page_liste = k / liste_clients::nb_lignes;
    affiche_liste();
}

void lit_cli::tourne(int p)
{
    ctx.page_liste = std::clamp(p, 0, liste_clients::derniere_page(m_List1.size()));
    // After a page turn, an entry that was current is replaced by the first row of the new page.
    if (m_courant >= 0)
        m_courant = liste_clients::indice(ctx.page_liste, 1);
    affiche_liste();
}

void lit_cli::recherche_changee()
{
    m_List1 = liste_clients::filtre(m_List2, m_Text1->text());
    // Each change of the search text goes back to page 0 and makes the first match current, or
    // none when nothing matches.
    ctx.page_liste = 0;
    rend_courant(m_List1.isEmpty() ? -1 : 0);
}

void lit_cli::touche_pad(int j)
{
    // Setting the text emits textChanged, so pad keys filter the list just as typing does.
    if (j < k_nb_touches)
        m_Text1->setText(m_Text1->text() + QChar(64 + j));
    else if (!m_Text1->text().isEmpty())
        m_Text1->setText(m_Text1->text().chopped(1));
}

void lit_cli::clic_ligne(int i)
{
    const int k = liste_clients::indice(ctx.page_liste, i);
    // Rows past the end of the list hold no entry and do nothing.
    if (k < 0 || k >= m_List1.size())
        return; // an empty row
    repond_entree(k);
}

void lit_cli::repond_entree(int k)
{
    // The client picked, as the file now holds it: one the host program has
    // deleted since the list was read is told and not picked, and the list is
    // read again.
    const int numero = m_List1.at(k).numero;
    const Resultat<std::optional<EntreeClient>> lu = liste_clients::relit(ctx.fichiers.clients, numero);
    if (!lu) {
        mini_97::echec(ctx, this, lu.echec());
        return;
    }
    if (!*lu) {
        (void)mini_97::question(ctx, this, 0, QStringLiteral("Un autre programme a supprimé ce client."));
        charge();
        return;
    }
    // The answer uses the text as reread, so a name changed since the list was read is answered as
    // it now stands.
    repond(liste_clients::reponse((*lu)->texte, numero));
}

void lit_cli::repond(const QString &reponse)
{
    m_reponse = reponse;
    // Every answer, even Annuler's empty one, ends the dialog as Accepted; callers tell them apart
    // by the text alone.
    QDialog::done(Accepted);
}

void lit_cli::nouveau_client()
{
    // A client file that cannot be written gets no new client: the salon is told
    // at once and the list stays open on the clients it holds.
    if (const Statut s = ctx.fichiers.clients.inscriptible(); !s) {
        mini_97::echec(ctx, this, s.echec());
        return;
    }
    // Only the Valider answer to the question goes on; the dialog then answers reponse_creation
    // and writes no record here.
    if (mini_97::question(ctx, this, 4, QStringLiteral("Confirmez la création d'une nouvelle fiche client ?"))
        == mini_97::reponse_valider)
        repond(liste_clients::reponse_creation);
}

bool lit_cli::eventFilter(QObject *o, QEvent *e)
{
    if (o != m_Text1 || e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    switch (static_cast<QKeyEvent *>(e)->key()) {
    case Qt::Key_Down:
        // With none current, the first entry of the page shown.
        if (m_courant < 0 && !m_List1.isEmpty())
            rend_courant(liste_clients::indice(ctx.page_liste, 1));
        else if (m_courant >= 0 && m_courant + 1 < m_List1.size())
            rend_courant(m_courant + 1);
        // Keys handled here answer true, so the line edit never receives them.
        return true;
    case Qt::Key_Up:
        // Up stops at the first entry and does nothing when no entry is current.
        if (m_courant > 0)
            rend_courant(m_courant - 1);
        return true;
    case Qt::Key_Escape:
        repond(liste_clients::reponse_echap());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter answers only for a current entry whose text is not blank; otherwise the key is
        // just swallowed.
        if (m_courant >= 0 && !texte::trim_blancs(m_List1.at(m_courant).texte).isEmpty())
            repond_entree(m_courant);
        return true;
    default:
        return QDialog::eventFilter(o, e);
    }
}

void lit_cli::keyPressEvent(QKeyEvent *e)
{
    // Accepting every key keeps QDialog's own handling from closing the dialog on Escape or
    // pressing a default button on Enter.
    e->accept(); // Escape and Enter answer only from the search box
}

// With an empty reject, closing the window does not end the dialog, so it ends only through
// repond.
void lit_cli::reject() {}
