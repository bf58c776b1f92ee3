#include "entry/saisnote.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "entry/core/note_semaine.h"
#include "entry/core/sauve_rv.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/limite_saisie.h"
#include "shared/kit/mini_97.h"

namespace {
const QString k_confirmation = QStringLiteral("Confirmez l'annulation de cette note ?");

// The Effacer button's own 40 x 40 picture: a grey waste bin with its lid.
QPixmap image_corbeille()
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap im(QSize(40, 40) * dpr);
    im.setDevicePixelRatio(dpr);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bord(0x40, 0x44, 0x4C);
    QLinearGradient metal(8, 0, 32, 0);
    metal.setColorAt(0, QColor(0xB8, 0xBE, 0xC8));
    metal.setColorAt(0.45, QColor(0xF2, 0xF4, 0xF7));
    metal.setColorAt(1, QColor(0x8C, 0x93, 0x9E));
    // Body, narrowing towards the bottom.
    QPainterPath corps;
    corps.moveTo(9, 12);
    corps.lineTo(31, 12);
    corps.lineTo(28.5, 36);
    corps.lineTo(11.5, 36);
    corps.closeSubpath();
    p.setPen(QPen(bord, 1.4));
    p.setBrush(metal);
    p.drawPath(corps);
    p.setPen(QPen(bord, 1.3, Qt::SolidLine, Qt::RoundCap));
    for (double x : {15.0, 20.0, 25.0})
        p.drawLine(QPointF(x, 15.5), QPointF(x + (x - 20) * 0.12, 33));
    // Lid and handle.
    p.setBrush(metal);
    p.setPen(QPen(bord, 1.4));
    p.drawRoundedRect(QRectF(6.5, 7.5, 27, 4.5), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(16, 4, 8, 3.5), 1.2, 1.2);
    return im;
}
} // namespace

saisnote::Reponse saisnote::ouvre(ContexteLivre &ctx, QWidget *parent, const QString &cle_note, QPoint position)
{
    saisnote w(ctx, cle_note, position, parent);
    if (!w.ouvrable())
        return std::nullopt;
    w.exec();
    return w.m_ecrit;
}

saisnote::saisnote(ContexteLivre &contexte, const QString &cle_note, QPoint position, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx(contexte), m_cle(cle_note),
      m_fond(note_semaine::fond_defaut), m_texte(note_semaine::texte_defaut)
{
    setObjectName(QStringLiteral("saisnote"));
    setFixedSize(ecran::px(6240), ecran::px(3540));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ecran::couleur(ecran::coul_fond_fenetre));
    setPalette(p);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(ecran::geo(240, 420, 5805, 2115));
    Text1->setFont(ecran::police(QStringLiteral("MS Sans Serif"), 12));
    Text1->setTabChangesFocus(true);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    limite_saisie::pose(Text1, fiche_rv::rv_texte.largeur);

    bt_annul = bouton_image(this, QStringLiteral("bt_annul"), image_corbeille(), QStringLiteral("Effacer"), 4800, 2670,
                            675, 615);
    bt_annul->setToolTip(QStringLiteral("Effacer ce mémo"));
    bt_ok = bouton_image(this, QStringLiteral("bt_ok"), icc::lib().bt_okk(0), QStringLiteral("Valider"), 5490, 2670,
                         585, 585);
    bt_ok->setToolTip(QStringLiteral("Valider le mémo"));
    connect(bt_ok, &QPushButton::clicked, this, &saisnote::clic_ok);
    connect(bt_annul, &QPushButton::clicked, this, &saisnote::clic_annul);

    // At x_note, y_note from the top-left corner of the caller's window (the
    // screen's without one), as the book lies on the screen that shows it.
    QPoint origine;
    if (parent)
        origine = parent->window()->mapToGlobal(QPoint(0, 0));
    else if (const QScreen *s = QGuiApplication::primaryScreen())
        origine = s->geometry().topLeft();
    move(origine + QPoint(ecran::px(position.x()), ecran::px(position.y())));

    charge();
    Text1->setFocus();
}

void saisnote::pose_couleurs(qint32 fond, qint32 texte)
{
    m_fond = fond;
    m_texte = texte;
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, ecran::couleur(fond));
    p.setColor(QPalette::Text, ecran::couleur(texte));
    Text1->setPalette(p);
}

void saisnote::charge()
{
    pose_couleurs(note_semaine::fond_defaut, note_semaine::texte_defaut);
    ctx.num_note = 0;
    Statut s = ctx.ouvre_notes();
    if (s) {
        const Resultat<note_semaine::trouvee> t = note_semaine::cherche(ctx.fichiers.notes, m_cle);
        if (t && t->index > 0) {
            m_lu = m_ecrit = t->enreg.texte(fiche_rv::rv_texte);
            m_texte_lu = rv_fichier::lit_texte(t->enreg);
            limite_saisie::montre(Text1, m_texte_lu.montre);
            m_texte_lu.montre = Text1->toPlainText();
            pose_couleurs(t->enreg.entier(fiche_rv::rv_couleur), t->enreg.entier(fiche_rv::rv_cadre));
            ctx.num_note = t->index;
            m_releve = Releve::note(t->index, t->enreg);
        }
        s = t.statut();
    }
    ctx.fichiers.notes.ferme();
    if (!s) {
        m_ouvrable = false;
        (void)mini_97::question(ctx, parentWidget(), 0,
                                QStringLiteral("La note ne peut pas être ouverte. ") + s.echec().message());
    }
    // A note longer than the box opens on its first line, the caret before it.
    Text1->moveCursor(QTextCursor::Start);
}

void saisnote::clic_ok()
{
    if (!m_garde.accepte(bt_ok))
        return;
    sauve();
}

bool saisnote::sauve()
{
    // A click that comes while this save lets events run must not write again.
    if (m_sauve_en_cours || m_sortie)
        return m_sortie;
    m_sauve_en_cours = true;
    const QString saisie = Text1->toPlainText();
    const int existante = ctx.num_note;
    Resultat<std::optional<Enreg>> ecrit = std::optional(Enreg(fiche_rv::longueur)); // nothing to write
    if (!rv_fichier::texte_stocke(saisie).isEmpty() || existante > 0) {
        const Statut s = ctx.ouvre_notes();
        ecrit = s ? ecrit_note(saisie) : Resultat<std::optional<Enreg>>(s.echec());
    }
    ctx.fichiers.notes.ferme();
    ctx.laisse_evenements();
    m_sauve_en_cours = false;
    if (ecrit && !*ecrit) { // left as another program left it: the answer is the note as it stands
        ctx.num_note = 0;
        m_sortie = true;
        accept();
        return true;
    }
    if (!ecrit) {
        // Nothing was written: the note stays on screen as typed, unless the
        // salon chooses to leave without saving.
        ctx.num_note = existante;
        if (mini_97::quitte_sans_enregistrer(ctx, this, ecrit.echec())) {
            m_ecrit = m_lu;
            m_sortie = true;
            accept();
        }
        // A click after the answer is a new one, not the second half of a
        // double click.
        m_garde = garde_clic();
        return m_sortie;
    }
    const QString ecrite = (*ecrit)->texte(fiche_rv::rv_texte);
    m_ecrit = texte::trim_blancs(ecrite).isEmpty() ? QString() : ecrite;
    ctx.num_note = 0;
    m_sortie = true;
    accept();
    return true;
}

void saisnote::clic_annul()
{
    if (m_sauve_en_cours || m_sortie)
        return;
    if (mini_97::question(ctx, this, 4, k_confirmation) != mini_97::reponse_valider)
        return;
    const QString avant = Text1->toPlainText();
    Text1->clear();
    ctx.laisse_evenements();
    // The note could not be emptied: the box shows it again as it stands.
    if (!sauve())
        limite_saisie::montre(Text1, avant);
}

void saisnote::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(ecran::couleur(0x0000FF), 1));
    p.setBrush(Qt::NoBrush);
    // The red frame, kept inside the window on its right-hand side.
    p.drawRect(ecran::geo(60, 30, 6195, 3495).intersected(rect().adjusted(0, 0, -1, -1)));
}

void saisnote::keyPressEvent(QKeyEvent *e)
{
    e->accept(); // neither Escape nor Enter closes the editor
}

void saisnote::closeEvent(QCloseEvent *e)
{
    if (!m_sortie)
        e->ignore();
}

void saisnote::reject() {}
