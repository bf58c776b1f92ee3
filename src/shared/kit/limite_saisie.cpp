#include "shared/kit/limite_saisie.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "shared/core/texte.h"
#include "shared/kit/limite_boites.h"

namespace {

bool chiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether c, a character of the code page, is of the box's kind at `pos` of its
// text, `suite` the text that then follows c.
bool admis(limite_saisie::Sorte sorte, QChar c, qsizetype pos, QStringView suite)
{
    using limite_saisie::Sorte;
    switch (sorte) {
    case Sorte::texte:
        return true;
    case Sorte::positif:
        return chiffre(c);
    case Sorte::entier:
        // Nothing goes before a minus sign, which only leads.
        if (suite.startsWith(u'-') && pos == 0)
            return false;
        return chiffre(c) || (c == u'-' && pos == 0);
    case Sorte::telephone:
        return chiffre(c) || c == u' ' || c == u'+' || c == u'.' || c == u'-' || c == u'/' || c == u'(' || c == u')';
    }
    return true;
}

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

QString retenu(Sorte sorte, QStringView reste, qsizetype pos, QStringView insere, int place)
{
    QString r;
    for (QChar c : insere) {
        if (!texte::dans_code_page(c.unicode()))
            continue;
        // A number is not made into another by leaving characters out of it.
        if (!admis(sorte, c, pos + r.size(), reste.mid(pos)))
            return {};
        r += c;
    }
    const int libre = std::max(0, place - texte::longueur_stockee(reste));
    r.chop(texte::a_retirer(r, r.size(), libre));
    return r;
}

int place(int limite, QStringView avant)
{
    return std::max(limite, texte::longueur_stockee(avant));
}

QString texte_tape(const QKeyEvent &k)
{
    const QString t = k.text();
    const Qt::KeyboardModifiers m = k.modifiers() & ~Qt::KeypadModifier;
    if (t.isEmpty() || t.at(0).category() == QChar::Other_Control || m == Qt::ControlModifier
        || m == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    return t;
}

void pose(QLineEdit *champ, int limite, Sorte sorte)
{
    auto *l = new LimiteChamp(champ, limite, sorte);
    champ->setValidator(l);
    champ->installEventFilter(l);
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
