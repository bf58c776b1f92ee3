#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "shared/core/texte.h"
#include "shared/kit/limite_boites.h"

namespace {

// A change of a text: what stays of the text before it, where the new
// characters stand, and which they are.
struct Changement {
    QString reste;
    qsizetype pos;
    QString insere;
};

Changement changement(const QString &avant, const QString &apres)
{
    const qsizetype n = std::min(avant.size(), apres.size());
    qsizetype p = 0;
    while (p < n && avant.at(p) == apres.at(p))
        ++p;
    qsizetype q = 0;
    while (q < n - p && avant.at(avant.size() - 1 - q) == apres.at(apres.size() - 1 - q))
        ++q;
    return {avant.left(p) + avant.right(q), p, apres.mid(p, apres.size() - p - q)};
}

} // namespace

namespace limite_saisie {

LimiteChamp::LimiteChamp(QLineEdit *champ, int limite, Sorte sorte)
    : QValidator(champ), m_champ(champ), m_limite(limite), m_sorte(sorte), m_avant(champ->text())
{
}

QValidator::State LimiteChamp::validate(QString &s, int &pos) const
{
    // A stored text shown, and undo and redo (which bring back what the box
    // held), stay as they are.
    if (m_montre || s == m_avant || m_champ->isRedoAvailable()) {
        m_avant = s;
        return Acceptable;
    }
    const Changement c = changement(m_avant, s);
    // A change typed or pasted has an undo step, and is cut where it goes in; a
    // text the program sets has none, and is cut at its end.
    const bool saisie = m_champ->isUndoAvailable();
    const int p = place(m_limite, m_avant);
    const QString garde = retenu(m_sorte, c.reste, c.pos, c.insere, saisie ? p : sans_limite);
    if (garde.isEmpty() && !c.insere.isEmpty()) {
        if (saisie)
            return Invalid; // nothing of it is taken: the box stays as it was
        s = m_avant;
        pos = int(s.size());
        return Acceptable;
    }
    QString t = c.reste.left(c.pos) + garde + c.reste.mid(c.pos);
    if (!saisie)
        t.chop(texte::a_retirer(t, t.size(), p));
    if (t != s) {
        s = t;
        pos = saisie ? int(c.pos + garde.size()) : int(s.size());
    }
    m_avant = s;
    return Acceptable;
}

QString LimiteChamp::garde(const QString &insere) const
{
    const QString t = m_champ->text();
    const qsizetype debut = m_champ->hasSelectedText() ? m_champ->selectionStart() : m_champ->cursorPosition();
    const qsizetype fin = debut + m_champ->selectionLength();
    return retenu(m_sorte, QString(t.left(debut) + t.mid(fin)), debut, insere, place(m_limite, t));
}

bool LimiteChamp::eventFilter(QObject *, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || m_champ->isReadOnly())
        return false;
    const auto *k = static_cast<const QKeyEvent *>(e);
    if (k->matches(QKeySequence::Paste)) {
        // What the box takes of the clipboard, as one step of its undo history.
        const QString colle = QGuiApplication::clipboard()->text();
        const QString g = garde(colle);
        if (g == colle)
            return false;
        if (!g.isEmpty())
            m_champ->insert(g); // nothing taken changes nothing, not even the selection
        return true;
    }
    const QString t = texte_tape(*k);
    return !t.isEmpty() && garde(t) != t; // a refused key changes nothing
}

} // namespace limite_saisie
