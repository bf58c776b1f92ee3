#include "shared/kit/mini_97.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/limite_saisie.h"
#include "shared/kit/ouvertures.h"

namespace {

constexpr int k_hauteur_saisie = 1500; // what the input layout adds, twips

// Control characters never reach the field: each one becomes a space, whether it
// is typed (Enter, Escape, Tab, the Ctrl shortcuts) or pasted. Backspace still
// erases.
QString sans_controles(QString s)
{
    for (QChar &c : s)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    return s;
}

class ChampSaisie : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // A key that types a control character: Enter, Escape, Tab and Ctrl with a
    // letter (whatever text the platform attaches to it), but for Ctrl+A, which
    // selects the field's text as in any other field.
    static bool controle(const QKeyEvent *e)
    {
        if (e->matches(QKeySequence::SelectAll))
            return false;
        if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
            return true;
        const QString t = e->text();
        return !t.isEmpty() && t.at(0).unicode() < 32 && t.at(0).unicode() != 8;
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (controle(e)) {
            insertPlainText(QStringLiteral(" "));
            e->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    bool event(QEvent *e) override
    {
        // Shortcuts of other windows never take these keys from the field.
        if (e->type() == QEvent::ShortcutOverride) {
            if (controle(static_cast<QKeyEvent *>(e))) {
                e->accept();
                return true;
            }
        }
        return QPlainTextEdit::event(e);
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        if (source && source->hasText())
            insertPlainText(sans_controles(source->text()));
    }
};

} // namespace

QPushButton *bouton_image(QWidget *parent, const QString &nom, const QPixmap &face, const QString &repli, int left,
                          int top, int width, int height)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(nom);
    b->setGeometry(ecran::geo(left, top, width, height));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setDefault(false);
    if (face.isNull()) {
        b->setText(repli);
    } else {
        b->setIcon(QIcon(face));
        b->setIconSize(face.deviceIndependentSize().toSize());
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; background: transparent; }"));
    }
    return b;
}

mini_97::mini_97(int mode, const QString &texte, QWidget *parent, int limite)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("mini_97"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    const bool saisie = mode == mode_saisie;
    const int plus = saisie ? k_hauteur_saisie : 0;
    setFixedSize(ecran::px(5520), ecran::px(4155 + plus));

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Label1"));
    m_message->setGeometry(ecran::geo(2280, 390, 2775, 1875));
    m_message->setFont(ecran::police(QStringLiteral("Arial"), 12));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_message->setWordWrap(true);

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1(2)"));
    m_image->setGeometry(ecran::geo(330, 390, 1755, 1230));

    m_saisie = new ChampSaisie(this);
    m_saisie->setObjectName(QStringLiteral("Text1"));
    m_saisie->setGeometry(ecran::geo(300, 2340, 4815, 1215));
    m_saisie->setFont(ecran::police(QStringLiteral("Arial"), 12));
    m_saisie->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_saisie->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_saisie->setVisible(saisie);
    limite_saisie::pose(m_saisie, limite);

    auto *annuler = bouton_image(this, QStringLiteral("btc(3)"), icc::lib().btc(3), QStringLiteral("Annuler"), 300,
                                 2670 + plus, 1095, 1095);
    auto *valider = bouton_image(this, QStringLiteral("btc(2)"), icc::lib().btc(2), QStringLiteral("Valider"), 4050,
                                 2670 + plus, 1095, 1095);
    // A message that only informs has nothing to decline.
    annuler->setVisible(mode != mode_message);
    connect(valider, &QPushButton::clicked, this, [this] { repond(reponse_valider); });
    connect(annuler, &QPushButton::clicked, this, [this] { repond(reponse_annuler); });

    const qsizetype barre = texte.indexOf(QLatin1Char('|'));
    if (barre >= 0) {
        m_message->setText(texte.left(barre));
        limite_saisie::montre(m_saisie, texte.mid(barre + 1));
    } else {
        m_message->setText(texte);
    }
    agrandit_pour_message();

    centre_ecran(this);
    pose_cadre(this);

    const QPixmap image(QStringLiteral("kx_img_024.gif"));
    if (!image.isNull()) {
        m_image->setPixmap(image);
        m_image->resize(image.size());
    }
    if (saisie) {
        m_saisie->moveCursor(QTextCursor::End);
        m_saisie->setFocus();
    }
}

void mini_97::agrandit_pour_message()
{
    // A message longer than its place (a failure naming a file and the
    // reminders it leaves behind) makes the box taller, the field and the
    // buttons going down with it, so that none of it is cut; the box stays
    // within the screen.
    const int voulu = m_message->heightForWidth(m_message->width());
    int manque = voulu - m_message->height();
    if (const QScreen *ecran = screen())
        manque = std::min(manque, ecran->availableGeometry().height() - height());
    if (manque <= 0)
        return;
    const int bas = m_message->geometry().bottom();
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->y() > bas)
            w->move(w->x(), w->y() + manque);
    m_message->resize(m_message->width(), m_message->height() + manque);
    setFixedSize(width(), height() + manque);
}

mini_97::Reponse mini_97::ouvre(ContexteLivre &, QWidget *parent, int mode, const QString &texte, int limite)
{
    mini_97 boite(mode, texte, parent, limite);
    boite.exec();
    return boite.m_reponse;
}

int mini_97::question(ContexteLivre &ctx, QWidget *parent, int mode, const QString &texte)
{
    return fenetres::ouvre<mini_97>(ctx, parent, mode, texte, limite_saisie::sans_limite).bouton;
}

std::optional<QString> mini_97::saisie(ContexteLivre &ctx, QWidget *parent, const QString &message,
                                       const QString &defaut, int limite)
{
    const Reponse r = fenetres::ouvre<mini_97>(ctx, parent, int(mode_saisie), message + u'|' + defaut, limite);
    if (r.bouton != reponse_valider)
        return std::nullopt;
    return r.texte;
}

void mini_97::echec(ContexteLivre &ctx, QWidget *parent, const Echec &e)
{
    if (!e.ecriture()) {
        // A file that cannot be read is told once; every view would say it again.
        if (ctx.lectures_signalees.contains(e.fichier))
            return;
        ctx.lectures_signalees.insert(e.fichier);
    }
    (void)question(ctx, parent, 0, e.message());
}

bool mini_97::quitte_sans_enregistrer(ContexteLivre &ctx, QWidget *parent, const Echec &e, const QString &avis)
{
    const QString milieu = avis.isEmpty() ? QString() : QStringLiteral("\n\n") + avis;
    return question(ctx, parent, 4, e.message() + milieu + QStringLiteral("\n\nQuitter sans enregistrer\u00A0?"))
           == reponse_valider;
}

void mini_97::repond(int reponse)
{
    m_reponse = {reponse, texte::trim_blancs(m_saisie->toPlainText())};
    QDialog::done(reponse);
}

void mini_97::reject() {}

void mini_97::keyPressEvent(QKeyEvent *e)
{
    e->accept(); // Enter and Escape answer nothing
}
