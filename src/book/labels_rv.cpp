#include "book/labels_rv.h"

#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"

namespace labels_rv {

namespace {
// A stored text as shown on a label: blanks trimmed, each line break one line.
QString texte_label(const QString &t)
{
    QString s = texte::trim_blancs(t);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}
} // namespace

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
    l->setIndent(3);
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

QVector<QPointer<cliquable>> pose(const QLabel *modele, const QString &nom, const QList<RendezVous> &rv,
                                  const QVector<Couloirs::Etendue> &etendues, const grille_rv::Grille &g, int gauche,
                                  int largeur)
{
    QVector<QPointer<cliquable>> labels(rv.size() + 1);
    for (const grille_rv::Case &c : grille_rv::dispose(g, etendues, gauche, largeur)) {
        const RendezVous &r = rv.at(c.index);
        cliquable *l = cree(modele, nom.arg(c.index + 1), r, r.encadre(), c.debut_cache);
        l->setGeometry(ecran::geo(c.gauche, c.haut, c.largeur, c.bas - c.haut));
        l->show();
        labels[c.index + 1] = l;
    }
    return labels;
}

void retire(QVector<QPointer<cliquable>> &labels)
{
    for (const QPointer<cliquable> &l : std::as_const(labels)) {
        if (l) {
            l->hide();
            l->setObjectName(QString());
            l->deleteLater();
        }
    }
    labels = {nullptr};
}

} // namespace labels_rv
