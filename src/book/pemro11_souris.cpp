// The staff day board under the mouse: the hover panel, opening an appointment,
// making a column's staff member current, and moving an appointment to another
// staff member or hour.
#include <QLabel>
#include <QMouseEvent>

#include "book/pemro11.h"
#include "entry/detarv.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/ecran.h"
#include "shared/kit/evenements.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/ouvertures.h"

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
    QPalette p = couleur_survol->palette();
    p.setColor(QPalette::Window, Qt::white);
    couleur_survol->setPalette(p);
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
        QPalette p = couleur_survol->palette();
        p.setColor(QPalette::Window, p1->couleur_en(x, y));
        couleur_survol->setPalette(p);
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
    ctx.num_collab = z.collab;
    ctx.num_rv = z.num_rv;
    switch (mode_courant()) {
    case mode::normal:
        if (Statut s = ctx.ouvre_rv(); !s) {
            mini_97::echec(ctx, this, s.echec());
            break;
        }
        fenetres::ouvre<detarv>(ctx, this);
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
        (void)mini_97::question(ctx, this, 0, QStringLiteral("il y a deja un rendez vous a cet heure !"));
        Label1->hide();
        break;
    }
}

void pemro11::clic_colonne(int i, int y)
{
    const QString &ligne = ctx.tab_collab[size_t(i)];
    const int t = texte::valeur_entier(ligne);
    if (mode_courant() == mode::depot) {
        transfert(t, y);
        return;
    }
    ctx.num_rv = 0;
    if (Statut s = ctx.echange().ecrit(k_numuser, QString::number(t).rightJustified(4, u'0') + u' '
                                                      + texte::car_depuis(ligne, 6));
        !s) {
        mini_97::echec(ctx, this, s.echec());
        return;
    }
    done(Accepted);
}

void pemro11::transfert(int cible, int y)
{
    set_pointeur(Qt::ArrowCursor);
    Label1->clear();
    Label1->hide();
    if (m_pris_rv <= 0)
        return; // nothing was picked since the board opened

    const int source = m_pris_collab, num = m_pris_rv;
    m_pris_collab = m_pris_rv = 0;
    const Resultat<int> copie =
        planning::deplace(ctx, source, num, cible, planning::heure_sous(y, m_geo, ctx.heure_debut));
    if (!copie) {
        mini_97::echec(ctx, this, copie.echec());
        chargement();
        return;
    }
    m_nouveau = *copie;
    fenetres::ouvre<detarv>(ctx, this);
    chargement();
}
