#include <QKeyEvent>
#include <QPlainTextEdit>
#include <algorithm>

#include "shared/kit/limite_boites.h"

namespace limite_saisie {

LimiteZone::LimiteZone(QPlainTextEdit *zone, int limite)
    : QObject(zone), m_zone(zone), m_limite(limite), m_avant(zone->toPlainText())
{
    connect(zone->document(), &QTextDocument::contentsChange, this, [this](int pos, int, int ajout) {
        if (ajout <= 0)
            return;
        m_debut = m_debut < 0 ? pos : std::min<qsizetype>(m_debut, pos);
        m_fin = std::max<qsizetype>(m_fin, pos + ajout);
    });
    connect(zone->document(), &QTextDocument::contentsChanged, this, &LimiteZone::change);
    zone->installEventFilter(this);
}

bool LimiteZone::eventFilter(QObject *, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || m_zone->isReadOnly())
        return false;
    const auto *k = static_cast<const QKeyEvent *>(e);
    QString t = texte_tape(*k);
    // Enter breaks the line of a box of this class, Tab types itself where it
    // does not go on to the next box; a box of its own class decides.
    const bool simple = m_zone->metaObject() == &QPlainTextEdit::staticMetaObject;
    if (simple && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ControlModifier))
        t = QStringLiteral("\n");
    else if (simple && k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier && !m_zone->tabChangesFocus())
        t = QStringLiteral("\t");
    if (t.isEmpty())
        return false;
    const QTextCursor c = m_zone->textCursor();
    const QString texte = m_zone->toPlainText();
    const QString reste = texte.left(c.selectionStart()) + texte.mid(c.selectionEnd());
    return retenu(Sorte::texte, reste, c.selectionStart(), t, place(m_limite, texte)) != t; // a refused key
}

void LimiteZone::change()
{
    if (m_coupe)
        return;
    const QString t = m_zone->toPlainText();
    const qsizetype debut = std::clamp<qsizetype>(m_debut, 0, t.size());
    const qsizetype fin = std::clamp<qsizetype>(m_fin, debut, t.size());
    m_debut = m_fin = -1;
    // A stored text shown, and undo and redo (which bring back what the box
    // held), stay as they are.
    if (!m_montre && !m_zone->document()->isRedoAvailable() && fin > debut) {
        const QString insere = t.mid(debut, fin - debut);
        const QString garde =
            retenu(Sorte::texte, QString(t.left(debut) + t.mid(fin)), debut, insere, place(m_limite, m_avant));
        if (garde != insere)
            retire(debut, fin, garde);
    }
    m_avant = m_zone->toPlainText();
}

void LimiteZone::retire(qsizetype debut, qsizetype fin, const QString &garde)
{
    // The characters to remove, as plages [a, b), from the last one back.
    QList<std::pair<qsizetype, qsizetype>> plages;
    const QString t = m_zone->toPlainText();
    qsizetype j = 0;
    for (qsizetype i = debut; i < fin; ++i) {
        if (j < garde.size() && t.at(i) == garde.at(j)) {
            ++j;
        } else if (!plages.isEmpty() && plages.last().second == i) {
            plages.last().second = i + 1;
        } else {
            plages.append({i, i + 1});
        }
    }
    QTextCursor c(m_zone->document());
    m_coupe = true;
    c.joinPreviousEditBlock();
    for (auto r = plages.crbegin(); r != plages.crend(); ++r) {
        c.setPosition(int(r->first));
        c.setPosition(int(r->second), QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    c.endEditBlock();
    m_coupe = false;
}

} // namespace limite_saisie
