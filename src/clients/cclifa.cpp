/*
 * Shows and edits one client of the client file in a frameless modal dialog. The constructor
 * builds the boxes, the title list, the four category icons and the Valider button. It then reads
 * the client through charge and remembers each box's text as shown in m_montres, so that change
 * can later tell what the salon altered. sauve is the only path that closes the card: it checks a
 * new telephone number, rereads the record through relecture, overlays only the changed fields and
 * writes at the entry the file now holds. Escape calls sauve, and reject does nothing.
 */
#include "clients/cclifa.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <optional>

#include "clients/core/ges_cli.h"
#include "clients/images_sexe.h"
#include "entry/core/mobile.h"
#include "shared/core/contexte.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/cliquable.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/limite_saisie.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/relecture.h"

using namespace fiche_client;

// A rounded frame around a category icon: solid dark red when chosen, dotted
// black otherwise.
class cadre_sexe : public QWidget
{
public:
    using QWidget::QWidget;
    void choisi(bool oui)
    {
        // Repaints so the frame switches between its solid and dotted style.
        m_choisi = oui;
        update();
    }
    bool est_choisi() const { return m_choisi; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is 5 wide when chosen and 1 otherwise. The rectangle is inset by half the pen
        // width so the stroke stays inside the widget; at width 5 that is 2.5 on each side.
        const qreal l = m_choisi ? 5 : 1;
        p.setPen(m_choisi ? QPen(ecran::couleur(0x80), l) : QPen(Qt::black, l, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(l / 2, l / 2, -l / 2, -l / 2), 8, 8);
    }

private:
    bool m_choisi = false;
};

namespace {

const QString k_arial = QStringLiteral("Arial");
const QString k_sans_serif = QStringLiteral("MS Sans Serif");
// The items of the title list; the combo inserts no typed entry.
const QStringList k_titres{QStringLiteral("Monsieur"), QStringLiteral("Madame"), QStringLiteral("Melle")};

// Every caption shares the left edge 510, the width 1725 and the height 420, so it lines up with
// the box that champ places at 2340 on the same top.
QLabel *legende(QWidget *parent, const QString &nom, const QString &texte, int top)
{
    QLabel *l = controles::etiquette(parent, nom, 510, top, 1725, 420, texte, ecran::police(k_sans_serif, 10),
                                     Qt::AlignLeft | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
    controles::fond_opaque(l, 0xFFFFFF);
    return l;
}

QLineEdit *champ(QWidget *parent, const QString &nom, int top, int largeur, int limite,
                 limite_saisie::Sorte sorte = limite_saisie::Sorte::texte)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(nom);
    t->setGeometry(ecran::geo(2340, top, largeur, 420));
    t->setFont(ecran::police(k_sans_serif, 12));
    // The character limit and the kind of input are enforced by limite_saisie.
    limite_saisie::pose(t, limite, sorte);
    return t;
}

// A hint in the card's orange-brown, word-wrapped.
QLabel *note(QWidget *parent, const QString &nom, const QString &texte, int left, int top, int width, int height,
             Qt::Alignment a)
{
    return controles::etiquette(parent, nom, left, top, width, height, texte, ecran::police(k_arial, 11.25), a, 0x40C0,
                                true);
}

QString net(const Enreg &e, ChampTexte c)
{
    // Blanks are trimmed both for display and for the value the title list shows.
    return texte::trim_blancs(e.texte(c));
}

} // namespace

// The card lives on the stack for the modal exec; when charge failed, the salon has already been
// told and no dialog appears.
void cclifa::ouvre(ContexteLivre &ctx, QWidget *parent)
{
    if (ctx.num_client < 1)
        return; // record 1 is the file's header, never a card
    cclifa w(ctx, parent);
    if (w.ouvrable())
        w.exec();
}

cclifa::cclifa(ContexteLivre &contexte, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx(contexte), m_client(ctx.num_client)
{
    setObjectName(QStringLiteral("cclifa"));
    QPalette fond = palette();
    fond.setColor(QPalette::Window, ecran::couleur(ecran::coul_fond_fenetre));
    setPalette(fond);
    setAutoFillBackground(true);
    setFixedSize(ecran::px(7860), ecran::px(8295));

    pose_cadre_large(this);
    centre_zone(this);

    auto *Shape1 = new QLabel(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(ecran::geo(450, 840, 6885, 675));
    Shape1->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid black; border-radius: 8px; }")
                              .arg(ecran::couleur(0xC0E0FF).name()));
    controles::etiquette(this, QStringLiteral("Label1"), 480, 990, 4665, 405, QStringLiteral("Fiche Client"),
                         ecran::police(k_arial, 14.25), Qt::AlignCenter);

    auto *Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(ecran::geo(5220, 450, 1485, 1260));
    Image3->setAlignment(Qt::AlignCenter);
    const QPixmap image(QStringLiteral("kx_img_066.gif"));
    if (!image.isNull())
        Image3->setPixmap(image.size().boundedTo(Image3->size()) == image.size()
                              ? image
                              : image.scaled(Image3->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    legende(this, QStringLiteral("Label19"), QStringLiteral(" Titre "), 2190);
    Combo11 = new QComboBox(this);
    Combo11->setObjectName(QStringLiteral("Combo11"));
    Combo11->setGeometry(ecran::geo(2340, 2190, 2235, 420));
    Combo11->setFont(ecran::police(k_sans_serif, 12));
    Combo11->setEditable(true);
    Combo11->setInsertPolicy(QComboBox::NoInsert);
    Combo11->addItems(k_titres);
    limite_saisie::pose(Combo11, cli_titre.largeur);
    // activated fires only on a pick by the user, not on setCurrentText, so loading the card does
    // not mark the title as chosen.
    connect(Combo11, &QComboBox::activated, this, [this] { m_titre_choisi = true; });

    legende(this, QStringLiteral("Label2"), QStringLiteral(" Nom Prénom"), 2700);
    Text1 = champ(this, QStringLiteral("Text1"), 2700, 5000, 30);
    legende(this, QStringLiteral("Label4"), QStringLiteral(" Adresse"), 3210);
    Text2 = champ(this, QStringLiteral("Text2"), 3210, 5000, 30);
    legende(this, QStringLiteral("Label5"), QStringLiteral(" Adresse"), 3720);
    Text3 = champ(this, QStringLiteral("Text3"), 3720, 5000, 30);
    legende(this, QStringLiteral("Label6"), QStringLiteral(" Code + Ville"), 4230);
    Text4 = champ(this, QStringLiteral("Text4"), 4230, 5000, 30);
    legende(this, QStringLiteral("Label13"), QStringLiteral(" Téléphone "), 4740);
    // The telephone takes a number typed whole, however it is written: it is
    // stored as the reminders keep a number, which fits its 15 characters.
    Text7 =
        champ(this, QStringLiteral("Text7"), 4740, 2295, limite_saisie::sans_limite, limite_saisie::Sorte::telephone);
    legende(this, QStringLiteral("Label7"), QStringLiteral(" Date Naiss."), 5250);
    Text5 = champ(this, QStringLiteral("Text5"), 5250, 2295, 10);
    const QString saisie = QStringLiteral("background: %1;").arg(ecran::couleur(0xC0FFFF).name());
    for (QWidget *w : {static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2), static_cast<QWidget *>(Text3),
                       static_cast<QWidget *>(Text4), static_cast<QWidget *>(Text7), static_cast<QWidget *>(Text5),
                       static_cast<QWidget *>(Combo11)})
        w->setStyleSheet(saisie);
    // Tab moves through the boxes in screen order and ends on the title.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Text7);
    setTabOrder(Text7, Text5);
    setTabOrder(Text5, Combo11);

    note(this, QStringLiteral("Label9"),
         QStringLiteral("Vous pouvez laisser l'année de naissance vide et saisir juste le jour et le mois "), 5220,
         5010, 2145, 1155, Qt::AlignRight | Qt::AlignTop);
    note(this, QStringLiteral("Label8"),
         QStringLiteral("Cliquez sur un des icones ci-dessous pour les Répartitions Statistqiues"), 540, 6090, 4095,
         585, Qt::AlignLeft | Qt::AlignTop);

    static constexpr int k_gauche_cadre[4] = {510, 1470, 2430, 3390};
    static constexpr int k_gauche_icone[4] = {660, 1590, 2580, 3540};
    // Frame and icon i stand for category i+1.
    for (int i = 0; i < 4; ++i) {
        Shape2[size_t(i)] = new cadre_sexe(this);
        Shape2[size_t(i)]->setObjectName(QStringLiteral("Shape2(%1)").arg(i));
        Shape2[size_t(i)]->setGeometry(ecran::geo(k_gauche_cadre[i], 6930, 765, 765));
        auto *icone = new cliquable(this);
        icone->setObjectName(QStringLiteral("sexe(%1)").arg(i));
        icone->setGeometry(ecran::geo(k_gauche_icone[i], 7080, 480, 480));
        icone->setPixmap(image_sexe(i));
        connect(icone, &cliquable::clique, this, [this, i] { clic_sexe(i); });
    }

    auto *picture4 = bouton_image(this, QStringLiteral("picture4"), icc::lib().btc(2), QStringLiteral("Valider"), 6240,
                                  6660, 1095, 1095);
    picture4->setToolTip(QStringLiteral("Valider ce nom"));
    connect(picture4, &QPushButton::clicked, this, &cclifa::sauve);

    // Read only after every widget exists; on failure m_ouvrable stays false and ouvre skips exec.
    const std::optional<Enreg> client = charge();
    if (!client)
        return;
    m_ouvrable = true;
    const Enreg &e = *client;
    // The host program's longer texts show whole.
    const auto b = boites();
    for (size_t i = 0; i < b.size(); ++i) {
        limite_saisie::montre(b[i].first, net(e, b[i].second));
        // The text is taken back from the box after montre, so change compares against exactly
        // what was shown; index i follows the order of boites.
        m_montres[i] = b[i].first->text();
    }
    const QString titre = net(e, cli_titre);
    // A blank title shows Madame, and m_titre_montre records that, so it is written only if the
    // salon then picks a title.
    Combo11->setCurrentText(titre.isEmpty() ? QStringLiteral("Madame") : titre);
    m_titre_montre = Combo11->currentText();
    const int categ = e.entier(cli_categ);
    // A category outside 1..4 shows as 1 (0 or 7 become 1) and stays unwritten until an icon is
    // clicked.
    m_categorie = categ < 1 || categ >= 5 ? 1 : categ;
    select_sexe();
    Text1->setFocus();
}

std::optional<Enreg> cclifa::charge()
{
    // The card shows only a client the file holds: a number above the count
    // names a record the host program will give to its next new client. A file
    // that cannot be read has no client to show.
    const QString refus = QStringLiteral("La fiche du client n°\u00A0%1 ne peut pas être ouverte").arg(m_client);
    FichierEnreg &f = ctx.fichiers.clients;
    const Resultat<qint32> nb = ges_cli::ouvre_client(f);
    if (!nb) {
        (void)mini_97::question(ctx, parentWidget(), 0, refus + QStringLiteral(". ") + nb.echec().message());
        return std::nullopt;
    }
    // For example, client 5 in a file counting 3 is refused with "n'en compte que 3".
    if (m_client < 1 || m_client > *nb) {
        (void)mini_97::question(
            ctx, parentWidget(), 0,
            refus
                + (*nb < 1 ? QStringLiteral("\u00A0: le fichier des clients est vide.")
                           : QStringLiteral("\u00A0: le fichier des clients n'en compte que %1.").arg(*nb)));
        return std::nullopt;
    }
    // Client n sits at record n+1, after the header.
    Resultat<std::optional<Enreg>> lu = f.lit_present(qint64(m_client) + 1);
    if (!lu) {
        (void)mini_97::question(ctx, parentWidget(), 0, refus + QStringLiteral(". ") + lu.echec().message());
        return std::nullopt;
    }
    // A client past the end of a file another program cut short: the card
    // would write it far past the clients present.
    if (!*lu) {
        (void)mini_97::question(ctx, parentWidget(), 0,
                                refus + QStringLiteral("\u00A0: le fichier des clients s'arrête avant elle."));
        return std::nullopt;
    }
    // The snapshot that sauve hands to relecture to detect changes made elsewhere.
    m_releve = Releve::client(m_client, **lu);
    return std::move(*lu);
}

void cclifa::select_sexe()
{
    const int j = m_categorie - 1;
    // With the category in 1..4, exactly one frame is drawn as chosen.
    for (int i = 0; i < 4; ++i)
        Shape2[size_t(i)]->choisi(i == j);
}

void cclifa::clic_sexe(int i)
{
    // Icon 0 sets Madame, icon 1 Melle, and icons 2 and 3 set Monsieur.
    static const QString titres[4] = {QStringLiteral("Madame"), QStringLiteral("Melle"), QStringLiteral("Monsieur"),
                                      QStringLiteral("Monsieur")};
    m_categorie = i + 1;
    // Both flags are set, so the title and the category are written on saving.
    m_sexe_choisi = m_titre_choisi = true;
    Combo11->setCurrentText(titres[i]);
    select_sexe();
}

void cclifa::sauve()
{
    // Once ferme has run, further calls do nothing.
    if (m_fin)
        return;
    if (!m_ouvrable) { // a card that refused to open writes nothing
        ferme(Rejected);
        return;
    }
    if (!change()) { // a card only looked at: nothing read nor written
        ferme(Accepted);
        return;
    }
    // A telephone typed that is no number stays as typed, and nothing is written.
    if (Text7->text() != m_montres[k_telephone]) {
        if (const std::optional<QString> refus = mobile::refus(Text7->text())) {
            (void)mini_97::question(ctx, this, 0, *refus);
            Text7->setFocus();
            return;
        }
    }
    // Read again right before the write: the salon's changes go over what
    // another program changed since; both changing a field is asked about.
    Enreg voulu = m_releve->lu();
    change(&voulu);
    FichierEnreg &f = ctx.fichiers.clients;
    const Resultat<relecture::Reponse> lu =
        relecture::relit(ctx, this, *m_releve, f, voulu, Releve::Acte::enregistre, relecture::enregistrer(false));
    if (lu && !lu->ecrire) {
        ferme(Rejected); // left as another program left it
        return;
    }
    // Written where the file now holds the client.
    const Statut s = lu ? ges_cli::ecrit_client(f, int(lu->ecart.entree), lu->ecart.a_ecrire) : lu.statut();
    // The card closes only by saving: when that fails, the salon chooses between
    // leaving without saving and keeping what was typed on screen.
    if (!s && !mini_97::quitte_sans_enregistrer(ctx, this, s.echec()))
        return;
    ferme(Accepted);
}

void cclifa::ferme(DialogCode fin)
{
    // Set before done, so a call to sauve triggered while the dialog closes writes nothing.
    m_fin = true;
    QDialog::done(fin);
}

// This order fixes the index used in m_montres, and Text7 at index 4 matches k_telephone.
std::array<std::pair<QLineEdit *, ChampTexte>, 6> cclifa::boites() const
{
    return {{{Text1, cli_nom},
             {Text2, cli_adr1},
             {Text3, cli_adr2},
             {Text4, cli_ville},
             {Text7, cli_tel},
             {Text5, cli_naiss}}};
}

// Called without a record, it only detects; called with one, it also sets the changed fields.
bool cclifa::change(Enreg *e) const
{
    bool change = false;
    const auto b = boites();
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i].first->text() != m_montres[i]) {
            change = true;
            const QString t = texte::trim_blancs(b[i].first->text());
            if (e)
                e->setTexte(b[i].second, i == k_telephone ? mobile::normalise(t) : t);
        }
    }
    // The title and the category shown for a blank title or a category out of
    // range stay unwritten until the salon chooses them.
    const bool titre = m_titre_choisi || Combo11->currentText() != m_titre_montre;
    if (e && titre)
        e->setTexte(cli_titre, Combo11->currentText());
    if (e && m_sexe_choisi)
        e->setEntier(cli_categ, m_categorie);
    return change || titre || m_sexe_choisi;
}

void cclifa::keyPressEvent(QKeyEvent *e)
{
    // Every key is accepted and QDialog's handler is never called, so Enter does not trigger a
    // default button and Escape does not reject.
    e->accept();
    if (e->key() == Qt::Key_Escape)
        sauve();
}

// Closing the window or rejecting leaves the card open; it closes only through ferme.
void cclifa::reject() {}

void cclifa::paintEvent(QPaintEvent *)
{
    // Line1: a short red line from the birth-date hint towards the birth date box.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 1));
    // The ends go through ecran::px like the widgets, so the line keeps its place against the
    // birth-date box.
    p.drawLine(QPointF(ecran::px(5200), ecran::px(5520)), QPointF(ecran::px(4700), ecran::px(5460)));
}
