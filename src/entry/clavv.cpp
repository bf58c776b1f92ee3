/*
 * Builds the on-screen keyboard window and runs it: the constructor lays out the prompt, the edit
 * box and a painted keyboard picture with one clickable label per key, then seeds the edited text
 * and caret from the caller's text. Clicks on key labels and Enter or Escape in the box all reach
 * touche, which types a character of the current layer into clav_texte or runs a special key, then
 * redraws the box from clav_texte and clav_curseur. Typing on a physical keyboard feeds the same
 * two fields through the box's signals. The window ends only through termine, which stores the
 * answer and accepts.
 */
#include "entry/clavv.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "entry/clavv_image.h"
#include "shared/kit/cadre.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/limite_saisie.h"

namespace {
constexpr qint32 k_fond_saisie = 0xC0FFFF;
constexpr int k_gauche_clavier = 300; // the keyboard picture inside the window, twips
constexpr int k_haut_clavier = 2130;

// Special keys.
enum : int {
    // Key numbers with a role of their own: all but k_espace carry "|" in every layer and are
    // handled in touche's switch, while k_espace types the layers' space like a character key.
    k_espace = 0,
    k_arriere = 13,
    k_efface = 14,
    k_verrou = 26,
    k_valide = 38,
    k_maj = 39,
    k_maj_droite = 51,
    k_gauche = 54,
    k_droite = 55,
    k_altgr = 56,
    k_annule = 57,
};
} // namespace

const std::array<QString, 3> &clavv::couches()
{
    static const std::array<QString, 3> c{
        QStringLiteral(" &é''(-è_çà)+||azertyuiop$|qsdfghjklm*||<wxcvbn,;:!|||||||"),
        QStringLiteral(" 1234567890°=||AZERTYUIOP£|QSDFGHJKLM%||>WXCVBN?./§|||||||"),
        QStringLiteral("  ~#{}`\\^@[] ||ïë€îêôâûù £|          µ||           |||||||")};
    return c;
}

QRect clavv::place_touche(int k)
{
    static constexpr int rang1[] = {1230, 2190, 3150, 4170, 5190, 6150, 7140, 8130, 9120, 10110, 11100};
    static constexpr int rang2[] = {1500, 2460, 3480, 4470, 5430, 6420, 7440, 8400, 9420, 10380, 11400};
    static constexpr int rang3[] = {1680, 2670, 3660, 4650, 5670, 6660, 7650, 8610, 9600, 10590, 11580};
    static constexpr int rang4[] = {2490, 3450, 4470, 5460, 6480, 7440, 8460, 9420, 10440, 11430};
    constexpr int c = 795;
    switch (k) {
    case k_espace:
        return {3900, 4170, 5385, 975};
    case 12:
        return {210, 240, c, c};
    case k_arriere:
        return {12090, 240, 1725, 885};
    case k_efface:
        return {150, 1200, 1215, 855};
    case k_verrou:
        return {210, 2220, 1275, 855};
    case k_valide:
        return {12540, 1200, 1275, 1845};
    case k_maj:
        return {240, 3240, 1095, c};
    case 40:
        return {1560, 3240, 735, c};
    case k_maj_droite:
        return {12360, 3180, 1425, 885};
    case 52:
        return {10980, 4200, 855, 885};
    case 53:
        return {12030, 4230, c, c};
    case k_gauche:
        return {1830, 4260, c, c};
    case k_droite:
        return {2820, 4260, c, c};
    case k_altgr:
        return {9510, 4170, 1245, 915};
    case k_annule:
        return {720, 4230, c, c};
    default:
        break;
    }
    // The four character rows number their keys left to right: key 27, for example, is rang3[0],
    // at 1680, 2250 twips, a 795-twip square that clavv_image draws as 53 pixels. Any k outside
    // these ranges and the cases above gets an empty rectangle.
    if (k >= 1 && k <= 11)
        return {rang1[k - 1], 240, c, c};
    if (k >= 15 && k <= 25)
        return {rang2[k - 15], 1230, c, c};
    if (k >= 27 && k <= 37)
        return {rang3[k - 27], 2250, c, c};
    if (k >= 41 && k <= 50)
        return {rang4[k - 41], 3240, c, c};
    return {};
}

clavv::Reponse clavv::ouvre(ContexteLivre &, QWidget *parent, int mode, const QString &texte, int limite, Sorte sorte)
{
    // w lives on this stack, so its answer is read after exec returns and before it is destroyed.
    clavv w(mode, texte, limite, sorte, parent);
    w.exec();
    return w.m_reponse;
}

clavv::clavv(int mode, const QString &invite, int limite, Sorte sorte, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_limite(limite), m_sorte(sorte)
{
    using controles::pose_fond;
    setObjectName(QStringLiteral("clavv"));
    controles::fond_opaque(this, 0xFFFFFF);
    setFixedSize(ecran::px(14760), ecran::px(7905));

    Shape1 = new forme(this, QStringLiteral("Shape1"), 510, 480, 2505, 1605, 0x80C0FF);
    Shape1->arrondi(true);
    Shape1->remplit(k_fond_saisie);
    Label1 = controles::etiquette(this, QStringLiteral("Label1"), 660, 660, 2235, 1275, {},
                                  ecran::police(QStringLiteral("MS Sans Serif"), 12), Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    controles::fond_opaque(Label1, k_fond_saisie);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->hide();

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(ecran::geo(3240, 510, 8175, 1575));
    Text1->setFont(ecran::police(QStringLiteral("Tahoma"), 20.25));
    pose_fond(Text1, QPalette::Base, k_fond_saisie);
    Text1->installEventFilter(this);
    // The box gets the same limit and kind that touche checks each key against, so both ways of
    // typing follow one rule.
    limite_saisie::pose(Text1, m_limite, m_sorte);
    // Typing on a physical keyboard keeps the keyboard's text and caret in step.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString &t) { clav_texte = t; });
    // cursorPositionChanged also fires for the box's own caret moves, so a click in the box moves
    // the keyboard's caret too.
    connect(Text1, &QLineEdit::cursorPositionChanged, this, [this](int, int n) { clav_curseur = n; });

    Shape2 = new forme(this, QStringLiteral("Shape2"), 11640, 510, 2475, 1575, 0x80FF);
    Shape2->arrondi(true);
    Shape2->pointille(true);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(ecran::geo(12000, 690, 1755, 1230));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(ecran::geo(k_gauche_clavier, k_haut_clavier, 13965, 5535));
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The rectangles serve twice: to paint the key faces and to place a label over each, both
    // inside Picture2, so each label sits on its face.
    std::array<QRect, nb_touches> places;
    for (int k = 0; k < nb_touches; ++k)
        places[size_t(k)] = place_touche(k);
    Picture2->setPixmap(image_clavier(places, devicePixelRatioF()));
    const QFont police = ecran::police(QStringLiteral("Tahoma"), 18, true);
    for (int k = 0; k < nb_touches; ++k) {
        const QRect r = places[size_t(k)];
        auto *l = controles::etiquette(Picture2, QStringLiteral("ttoc(%1)").arg(k), r.x(), r.y(), r.width(), r.height(),
                                       {}, police, Qt::AlignCenter);
        // The property tells eventFilter which key a label is; a watched object without it falls
        // through to QDialog.
        l->setProperty("touche", k);
        l->installEventFilter(this);
        ttoc[size_t(k)] = l;
    }
    ttoc[0]->setFont(ecran::police(QStringLiteral("MS Sans Serif"), 18, true));

    // Opening.
    pose_cadre_large(this);
    centre_ecran(this);
    const QPixmap image(QStringLiteral("kx_img_024.gif"));
    // A missing picture file leaves Picture1 empty.
    if (!image.isNull())
        Picture1->setPixmap(image);

    // Example: "Quantité|12" shows the prompt Quantité and edits 12 with the caret after it; a
    // text without "|" is all prompt and the edit starts empty.
    const qsizetype barre = invite.indexOf(QLatin1Char('|'));
    const QString texte = barre >= 0 ? invite.mid(barre + 1) : QString();
    Label1->setText(barre >= 0 ? invite.left(barre) : invite);
    // The starting text is both the preset answer and, in the hidden Label2, what the cancel key
    // answers.
    m_reponse = texte;
    Label2->setText(texte);
    clav_texte = texte;
    clav_curseur = int(texte.size());
    clav_une_fois = 0;
    clav_couche = mode == mode_chiffres ? 1 : 0;
    affiche_clav();
    // Until the first change of layer the space bar bears its designed caption;
    // from then on it shows its layer's blank like every other key.
    if (clav_couche == 0)
        ttoc[k_espace]->setText(QStringLiteral("Espace"));
    montre_texte();
    Text1->setFocus();
}

void clavv::affiche_clav()
{
    const QString &c = couches()[size_t(clav_couche)];
    // Keys whose layer character is "|" are skipped, so the special keys keep their blank caption
    // and show the face drawn under them.
    for (int k = 0; k < nb_touches; ++k)
        if (c.at(k) != QLatin1Char('|'))
            ttoc[size_t(k)]->setText(QString(c.at(k)));
}

void clavv::montre_texte()
{
    // Blocked so that replacing the text and caret does not feed the box's intermediate caret
    // positions back into clav_curseur through the constructor's connection.
    const QSignalBlocker b(Text1);
    Text1->deselect();
    limite_saisie::montre(Text1, clav_texte);
    Text1->setCursorPosition(clav_curseur);
}

void clavv::touche(int k)
{
    // Keys outside 0 to 57 do nothing, so they never index past a layer.
    if (k < 0 || k >= nb_touches)
        return;
    const QChar ch = couches()[size_t(clav_couche)].at(k);
    // A refused key leaves text, caret and layer untouched: a pending shift stays pending for the
    // next key.
    if (ch != QLatin1Char('|')) {
        // The box it types into takes the key, as typed on its own keys.
        if (limite_saisie::retenu(m_sorte, clav_texte, clav_curseur, QString(ch),
                                  limite_saisie::place(m_limite, clav_texte))
                .isEmpty())
            return;
        clav_texte.insert(clav_curseur, ch);
        ++clav_curseur;
        // After one typed character under shift or AltGr, the letters layer returns: shift then a
        // types A, and the next key is lowercase again.
        if (clav_une_fois == 1) {
            clav_une_fois = 0;
            clav_couche = 0;
            affiche_clav();
        }
    } else {
        switch (k) {
        case k_verrou:
            // From layer 1 or 2 it goes back to letters, from letters to layer 1; clav_une_fois is
            // left as it was.
            clav_couche = clav_couche != 0 ? 0 : 1;
            affiche_clav();
            break;
        case k_arriere:
            // Deletes the character before the caret: "abc" with the caret at 3 becomes "ab" with
            // the caret at 2; at 0 nothing changes.
            if (clav_curseur > 0)
                clav_texte.remove(--clav_curseur, 1);
            break;
        case k_maj:
        case k_maj_droite: // the second shift key acts as the first
        case k_altgr:
            // A second press of shift or AltGr while one is pending returns to letters, even when
            // the other of the two was pressed first.
            if (clav_une_fois != 0) {
                clav_couche = 0;
                clav_une_fois = 0;
            } else {
                clav_couche = k == k_altgr ? 2 : 1;
                clav_une_fois = 1;
            }
            affiche_clav();
            break;
        case k_valide:
            termine(clav_texte);
            return;
        case k_efface:
            clav_texte.clear();
            clav_curseur = 0;
            break;
        case k_gauche:
            if (clav_curseur > 0)
                --clav_curseur;
            break;
        case k_droite:
            if (clav_curseur < clav_texte.size())
                ++clav_curseur;
            break;
        case k_annule:
            // Label2 still holds the starting text, so cancel answers it whatever was typed.
            termine(Label2->text());
            return;
        default:
            break; // 52 and 53 have no action
        }
    }
    montre_texte();
}

void clavv::termine(const QString &reponse)
{
    m_reponse = reponse;
    // Set before accept so that closeEvent no longer refuses a close that follows.
    m_fin = true;
    accept();
}

bool clavv::eventFilter(QObject *o, QEvent *e)
{
    // Queued so that montre_texte runs after the box has handled its own focus-in, which may
    // select its text; returning false lets the box take focus as usual.
    if (o == Text1 && e->type() == QEvent::FocusIn) {
        // The box never comes up with its text selected: the caret stays where
        // the keyboard has it.
        QMetaObject::invokeMethod(
            this, [this] { montre_texte(); }, Qt::QueuedConnection);
        return false;
    }
    if (o == Text1 && e->type() == QEvent::KeyPress) {
        // Enter and Escape reach the keyboard before the text box.
        const int t = static_cast<QKeyEvent *>(e)->key();
        // Taken here so that the box's own Enter handling and the dialog's Escape handling never
        // see these keys.
        if (t == Qt::Key_Return || t == Qt::Key_Enter || t == Qt::Key_Escape) {
            touche(t == Qt::Key_Escape ? k_annule : k_valide);
            return true;
        }
        return false;
    }
    const QVariant k = o->property("touche");
    if (!k.isValid())
        return QDialog::eventFilter(o, e);
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
        return true; // the key keeps the press, so that its release comes back to it
    if (e->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(e);
        // A release outside the key, after dragging off it, types nothing.
        if (m->button() == Qt::LeftButton && static_cast<QWidget *>(o)->rect().contains(m->position().toPoint()))
            touche(k.toInt());
        return true;
    }
    return false;
}

void clavv::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        touche(k_valide);
        break;
    case Qt::Key_Escape:
        touche(k_annule);
        break;
    default:
        break;
    }
    // Every key press is accepted, so none travels on to QDialog's own key handling.
    e->accept();
}

void clavv::closeEvent(QCloseEvent *e)
{
    // A close from the window frame or system menu is refused until termine has run.
    if (!m_fin)
        e->ignore();
}

void clavv::reject() {}
