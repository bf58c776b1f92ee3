#include "shared/kit/limite_saisie.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>
#include <algorithm>

#include "shared/core/texte.h"

namespace {

using texte::longueur_stockee;

// What a change may not go beyond: the limit, or the length before the change
// when a longer stored text was shown.
int place(int limite, int avant)
{
    return std::max(limite, avant);
}

// A one-line box: the change is cut in place, left of the caret, before the box
// takes it (its undo history then starts again). Every text the box takes goes
// through validate, a text the program sets too, even with the box's signals
// blocked: the length before a change is the one validate last saw.
class LimiteChamp : public QValidator
{
public:
    LimiteChamp(QLineEdit *champ, int limite, limite_saisie::Sorte sorte)
        : QValidator(champ), m_limite(limite), m_sorte(sorte), m_avant(longueur_stockee(champ->text()))
    {
    }

    State validate(QString &s, int &pos) const override
    {
        // A box of a whole number refuses what is not one: the box keeps its
        // text as it was before the key or the paste.
        if (!m_montre && !nombre(s))
            return Invalid;
        const int p = place(m_limite, m_avant);
        if (!m_montre && longueur_stockee(s) > p) {
            const qsizetype k = texte::a_retirer(s, pos, p);
            s.remove(pos - k, k);
            pos -= int(k);
            s.chop(texte::a_retirer(s, s.size(), p));
            pos = std::min(pos, int(s.size()));
        }
        m_avant = longueur_stockee(s);
        return Acceptable;
    }

    mutable bool m_montre = false; // a stored text is being shown

private:
    // Whether s is what the box may hold while it is typed: digits, after a
    // leading minus sign where the number may be negative; for a telephone
    // number, digits and the marks that group them.
    bool nombre(QStringView s) const
    {
        using limite_saisie::Sorte;
        auto chiffre = [](QChar c) { return c >= u'0' && c <= u'9'; };
        switch (m_sorte) {
        case Sorte::texte:
            return true;
        case Sorte::entier:
            if (s.startsWith(u'-'))
                s = s.mid(1);
            [[fallthrough]];
        case Sorte::positif:
            return std::all_of(s.cbegin(), s.cend(), chiffre);
        case Sorte::telephone:
            return std::all_of(s.cbegin(), s.cend(), [&chiffre](QChar c) {
                return chiffre(c) || c == u' ' || c == u'+' || c == u'.' || c == u'-';
            });
        }
        return true;
    }

    int m_limite;
    limite_saisie::Sorte m_sorte;
    mutable int m_avant; // the stored length of the box's text before the change
};

// A multi-line box: the characters just added are cut once the change is made,
// in the same undo step.
class LimiteZone : public QObject
{
public:
    LimiteZone(QPlainTextEdit *zone, int limite)
        : QObject(zone), m_zone(zone), m_limite(limite), m_avant(longueur_stockee(zone->toPlainText()))
    {
        connect(zone->document(), &QTextDocument::contentsChange, this, [this](int pos, int, int ajout) {
            if (ajout > 0)
                m_fin = pos + ajout;
        });
        connect(zone->document(), &QTextDocument::contentsChanged, this, &LimiteZone::change);
    }

    bool m_montre = false; // a stored text is being shown

private:
    void change()
    {
        const QString t = m_zone->toPlainText();
        int n = longueur_stockee(t);
        const int p = place(m_limite, m_avant);
        if (!m_montre && !m_coupe && n > p) {
            const qsizetype fin = m_fin < 0 ? t.size() : std::min<qsizetype>(m_fin, t.size());
            const qsizetype k = texte::a_retirer(t, fin, p);
            QTextCursor c(m_zone->document());
            c.setPosition(int(fin - k));
            c.setPosition(int(fin), QTextCursor::KeepAnchor);
            m_coupe = true;
            c.joinPreviousEditBlock();
            c.removeSelectedText();
            c.endEditBlock();
            m_coupe = false;
            n = longueur_stockee(m_zone->toPlainText());
        }
        m_avant = n;
        m_fin = -1;
    }

    QPlainTextEdit *m_zone;
    int m_limite;
    int m_avant;          // the stored length of the box's text before the change
    qsizetype m_fin = -1; // where the characters added by the change end
    bool m_coupe = false; // the cut is being made
};

// Runs `pose` with the limiter's `m_montre` raised, when the box has one.
template <class Limite, class Pose>
void montre_entier(Limite *l, Pose pose)
{
    if (l)
        l->m_montre = true;
    pose();
    if (l)
        l->m_montre = false;
}

} // namespace

namespace limite_saisie {

void pose(QLineEdit *champ, int limite, Sorte sorte)
{
    champ->setValidator(new LimiteChamp(champ, limite, sorte));
}

void pose(QComboBox *liste, int limite)
{
    if (QLineEdit *champ = liste->lineEdit())
        pose(champ, limite);
}

void pose(QPlainTextEdit *zone, int limite)
{
    new LimiteZone(zone, limite);
}

void montre(QLineEdit *champ, const QString &texte)
{
    montre_entier(dynamic_cast<const LimiteChamp *>(champ->validator()), [&] { champ->setText(texte); });
}

void montre(QPlainTextEdit *zone, const QString &texte)
{
    LimiteZone *l = nullptr;
    for (QObject *o : zone->children())
        if (auto *z = dynamic_cast<LimiteZone *>(o))
            l = z;
    montre_entier(l, [&] { zone->setPlainText(texte); });
}

} // namespace limite_saisie
