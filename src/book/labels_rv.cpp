#include "book/labels_rv.h"

#include <QFontMetrics>
#include <QPainter>

#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"

namespace {
// The space left of a label's text.
constexpr int k_retrait = 3;

// A stored text as shown on a label: blanks trimmed, each line break one line.
QString texte_label(const QString &t)
{
    QString s = texte::trim_blancs(t);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}
} // namespace

namespace labels_rv {

QLabel *modele(QWidget *page, const QString &nom, bool retour_ligne)
{
    QLabel *lab = controles::etiquette(page, nom, 0, 0, 615, 285, QString(),
                                       ecran::police(QStringLiteral("MS Sans Serif"), 8.25));
    lab->setWordWrap(retour_ligne);
    lab->setAutoFillBackground(true);
    QPalette p = lab->palette();
    p.setColor(QPalette::Window, ecran::couleur(0xC0C0FF));
    p.setColor(QPalette::WindowText, ecran::couleur(ecran::coul_texte_fenetre));
    lab->setPalette(p);
    lab->hide();
    return lab;
}

cliquable *cree(const QLabel *modele, const QString &nom, const RendezVous &rv, bool cadre, bool avec_debut)
{
    auto *l = new cliquable(modele->parentWidget());
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(modele->alignment());
    l->setWordWrap(modele->wordWrap());
    l->setFont(modele->font());
    l->setAutoFillBackground(true);
    l->setIndent(k_retrait);
    if (cadre) {
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
    }
    QPalette p = modele->palette();
    p.setColor(QPalette::Window, ecran::couleur(rv.couleur));
    l->setPalette(p);
    l->setText(avec_debut ? rv.debut + u' ' + texte_label(rv.texte) : texte_label(rv.texte));
    return l;
}

} // namespace labels_rv

void BoitesRv::pose(const QLabel *modele, const QString &nom, const QList<RendezVous> &rv,
                    const QVector<Couloirs::Etendue> &etendues, const grille_rv::Grille &g, int gauche, int largeur)
{
    retire();
    m_labels.resize(rv.size() + 1);
    m_bord = modele->palette().color(QPalette::WindowText);
    // Narrower than its indent and one character, a label would show nothing.
    const int montre = k_retrait + QFontMetrics(modele->font()).averageCharWidth();
    for (const grille_rv::Case &c : grille_rv::dispose(g, etendues, gauche, largeur)) {
        const RendezVous &r = rv.at(c.index);
        const QRect place = ecran::geo(c.gauche, c.haut, c.largeur, c.bas - c.haut);
        if (place.width() < montre) {
            m_peintes.append({c.index + 1, place, ecran::couleur(r.couleur), r.encadre()});
            continue;
        }
        cliquable *l = labels_rv::cree(modele, nom.arg(c.index + 1), r, r.encadre(), c.debut_cache);
        l->setGeometry(place);
        l->show();
        m_labels[c.index + 1] = l;
    }
}

void BoitesRv::retire()
{
    for (const QPointer<cliquable> &l : std::as_const(m_labels)) {
        if (l) {
            l->hide();
            l->setObjectName(QString());
            l->deleteLater();
        }
    }
    m_labels = {nullptr};
    m_peintes = {};
}

void BoitesRv::peint(QPainter &p) const
{
    // As a label draws itself: its colour, and a single border inside its edges.
    p.save();
    p.setPen(m_bord);
    for (const Peinte &b : m_peintes) {
        p.fillRect(b.r, b.fond);
        if (b.cadre)
            p.drawRect(b.r.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

int BoitesRv::sous(const QPoint &pos) const
{
    for (auto it = m_peintes.crbegin(); it != m_peintes.crend(); ++it)
        if (it->r.contains(pos))
            return it->i;
    return 0;
}
