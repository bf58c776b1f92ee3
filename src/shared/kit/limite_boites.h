#pragma once
// The limiters of limite_saisie, one for each kind of box.
#include <QObject>
#include <QString>
#include <QValidator>

#include "shared/kit/limite_saisie.h"

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace limite_saisie {

// The characters a key types into a box, empty when it types none (a key of
// its own, a shortcut).
QString texte_tape(const QKeyEvent &k);

// A one-line box. Every text the box takes goes through validate, a text the
// program sets too, even with the box's signals blocked; a key and a paste are
// weighed before the box takes them, so that a refused key leaves its undo
// history whole and a paste cut or thinned is one step of it.
class LimiteChamp : public QValidator
{
public:
    LimiteChamp(QLineEdit *champ, int limite, Sorte sorte);

    State validate(QString &s, int &pos) const override;
    bool eventFilter(QObject *o, QEvent *e) override;

    mutable bool m_montre = false; // a stored text is being shown

private:
    // What the box keeps of `insere` put in place of its selection.
    QString garde(const QString &insere) const;

    QLineEdit *m_champ;
    int m_limite;
    Sorte m_sorte;
    mutable QString m_avant; // the box's text before the change
};

// A multi-line box: a key is weighed before the box takes it; what a paste or the
// program adds is thinned and cut once the change is made, in the same undo step.
class LimiteZone : public QObject
{
public:
    LimiteZone(QPlainTextEdit *zone, int limite);

    bool eventFilter(QObject *o, QEvent *e) override;

    bool m_montre = false; // a stored text is being shown

private:
    void change();
    // Removes from [debut, fin) the characters not in `garde`, which those
    // characters hold in the same order.
    void retire(qsizetype debut, qsizetype fin, const QString &garde);

    QPlainTextEdit *m_zone;
    int m_limite;
    QString m_avant;        // the box's text before the change
    qsizetype m_debut = -1; // where the characters added by the change stand
    qsizetype m_fin = -1;
    bool m_coupe = false; // the cut is being made
};

} // namespace limite_saisie
