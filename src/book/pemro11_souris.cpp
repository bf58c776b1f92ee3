// The staff day board under the mouse: the hover panel, opening an appointment,
// making a column's staff member current, and moving an appointment to another
// staff member or hour.
#include <QLabel>
#include <QMouseEvent>

#include "book/pemro11.h"
#include "shared/kit/ecran.h"
#include "shared/core/enreg.h"
#include "shared/kit/evenements.h"
#include "shared/fichiers.h"
#include "shared/globales.h"
#include "shared/magasins.h"
#include "shared/kit/mini_97.h"
#include "shared/core/texte.h"

pemro11::mode pemro11::mode_courant()
{
    switch (pointeur()) {
    case Qt::UpArrowCursor:
        return mode::choix;
    case Qt::WhatsThisCursor:
        return mode::depot;
    default:
        return mode::normal; // the arrow, or whatever shape nothing has set yet
    }
}

void pemro11::montre_indice(const QString &texte)
{
    Label1->setText(texte);
    Label1->show();
}

void pemro11::efface_panneau()
{
    Label6->clear();
    Label8->clear();
    QPalette p = Label7->palette();
    p.setColor(QPalette::Window, Qt::white);
    Label7->setPalette(p);
}

void pemro11::mouseMoveEvent(QMouseEvent *e)
{
    // Over the window itself, outside the drawing and the controls.
    if (!childAt(e->position().toPoint()))
        efface_panneau();
    QDialog::mouseMoveEvent(e);
}

void pemro11::survol(int x, int y)
{
    // Every box under the pointer is applied: the last one drawn wins.
    for (const planning::zone &z : std::as_const(m_zones)) {
        if (!z.contient(x, y))
            continue;
        if (z.num_texte > 0 && z.num_texte < m_textes.size()) {
            const QString &t = m_textes.at(z.num_texte);
            Label6->setText(texte::car_depuis(t, 21));
            Label8->setText(t.left(5));
        }
        QPalette p = Label7->palette();
        p.setColor(QPalette::Window, p1->couleur_en(x, y));
        Label7->setPalette(p);
    }
}

void pemro11::clic_trans()
{
    if (mode_courant() != mode::normal) {
        set_pointeur(Qt::ArrowCursor);
        Label1->hide();
        return;
    }
    set_pointeur(Qt::UpArrowCursor);
    montre_indice(QStringLiteral("Cliquez sur le rendez-vous à transférer"));
}

void pemro11::clic(int x, int y)
{
    for (const planning::zone &z : std::as_const(m_zones)) {
        if (z.contient(x, y)) {
            clic_case(z);
            return;
        }
    }
    // A free place: the column under the point. On the border of two columns a
    // drop goes to the left one, a change of staff member to the right one.
    int colonne = 0;
    for (int i = 1; i <= m_geo.nb_collab; ++i) {
        if (m_geo.gauche(i) <= x && x <= m_geo.droite(i)) {
            colonne = i;
            if (mode_courant() == mode::depot)
                break;
        }
    }
    if (colonne > 0)
        clic_colonne(colonne, y);
}

void pemro11::clic_case(const planning::zone &z)
{
    g::num_collab = z.collab;
    g::num_rv = z.num_rv;
    switch (mode_courant()) {
    case mode::normal:
        ouvre_rv();
        ouvre_fiche(this);
        chargement();
        break;
    case mode::choix:
        m_pris_collab = z.collab;
        m_pris_rv = z.num_rv;
        montre_indice(QStringLiteral("Cliquez sur le planning ou deplacer le rendez vous !"));
        set_pointeur(Qt::WhatsThisCursor);
        break;
    case mode::depot:
        set_pointeur(Qt::ArrowCursor);
        mini_97::question(this, 0, QStringLiteral("il y a deja un rendez vous a cet heure !"));
        Label1->hide();
        break;
    }
}

void pemro11::clic_colonne(int i, int y)
{
    const QString &ligne = g::tab_collab[size_t(i)];
    const int t = texte::valeur_entier(ligne);
    if (mode_courant() == mode::depot) {
        transfert(t, y);
        return;
    }
    g::num_rv = 0;
    ecrit_intlog(k_numuser, QString::number(t).rightJustified(4, u'0') + u' ' + texte::car_depuis(ligne, 6));
    done(Accepted);
}

void pemro11::cre_rv_utilis()
{
    ouvre_rv();
    FichierEnreg &f = canaux::canal(canaux::rv);
    const qint64 m = reserve_entree(f, fiche_rv::rv_nombre);
    m_nouveau = int(m);
    laisse_evenements();
    f.ecrit(m + 1, fiche_rv::vierge());
}

void pemro11::transfert(int cible, int y)
{
    set_pointeur(Qt::ArrowCursor);
    Label1->clear();
    Label1->hide();
    if (m_pris_rv <= 0)
        return; // nothing was picked since the board opened

    // The appointment to move, from its staff member's file.
    const int source = m_pris_collab;
    const qint64 k = qint64(m_pris_rv) + 1;
    g::num_collab = source;
    ouvre_rv();
    Enreg copie = canaux::canal(canaux::rv).lit(k);
    m_pris_collab = m_pris_rv = 0;

    // Its copy goes to the target file at the hour of the row under the click.
    g::num_collab = cible;
    cre_rv_utilis();
    const int m = m_nouveau;
    g::num_rv = m;
    const QString cle = copie.texte(fiche_rv::rv_cle);
    copie.setTexte(fiche_rv::rv_cle, cle.left(7) + texte::deux_chiffres(planning::heure_sous(y, m_geo, g::heure_debut))
                                         + cle.mid(9));
    const bool copie_ecrite = canaux::canal(canaux::rv).ecrit(qint64(m) + 1, copie);

    // The old record loses its key once the copy stands in the target file.
    if (copie_ecrite) {
        FichierEnreg ancien;
        if (ancien.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), source), fiche_rv::longueur)) {
            Enreg rv = ancien.lit(k);
            rv.setTexte(fiche_rv::rv_cle, QString(20, u' '));
            ancien.ecrit(k, rv);
        }
    }

    ouvre_fiche(this);
    chargement();
}
