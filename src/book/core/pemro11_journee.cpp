/*
 * Computes the day board's layout in twips, along with the data drawn on it. calcule splits the
 * fixed board width among up to 20 columns and its height among the open hours. valeurs turns an
 * appointment into hours after opening. etendue_colonne, place and cases turn those hours into
 * boxes and shadows, and cases leaves overlaps to grille_rv::dispose. coupe wraps a box's text,
 * and heure_sous maps a drop height back to an hour. charge_colonnes reads each staff member's
 * file in turn through the board's own file. deplace moves an appointment between staff files in
 * guarded steps.
 */
#include "book/core/pemro11_journee.h"

#include <algorithm>
#include <cmath>

#include "book/core/grille_rv.h"
#include "book/core/journee.h"
#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/parcours.h"
#include "shared/core/temps.h"
#include "shared/core/texte.h"

namespace planning {

geometrie calcule(int nb_collab, int heure_debut, int heure_fin)
{
    geometrie g;
    // pos_col has 21 slots, index 0 plus one per column, so more than 20 columns would not fit.
    g.nb_collab = std::clamp(nb_collab, 0, 20);
    if (g.nb_collab > 0)
        g.larg_col = int(texte::arrondi(double(largeur) / g.nb_collab));
    g.nb_heures = heure_fin - heure_debut;
    // With hours 8 to 19, 8000 / 11 = 727.27 gives 727 per hour; no open hours leaves haut_heure
    // at 0.
    if (g.nb_heures > 0)
        g.haut_heure = int(texte::arrondi(double(hauteur) / g.nb_heures));
    for (int i = 1; i <= g.nb_collab; ++i)
        g.pos_col[size_t(i)] = qint32(i) * g.larg_col;
    return g;
}

QString ligne(const RendezVous &rv, int num_texte)
{
    // Appointment 42's hover text is written "000042"; a longer number is kept whole.
    return rv.ligne_jour() + QStringLiteral("#JJ#") + QString::number(num_texte).rightJustified(6, u'0') + u':'
           + rv.debut;
}

QString texte_survol(const RendezVous &rv)
{
    // Made once and changed in place: a crowded day has a thousand of them.
    QStringView t(rv.texte);
    // Only spaces are trimmed here, not tabs or line breaks at the ends.
    while (!t.isEmpty() && t.front() == u' ')
        t = t.sliced(1);
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    QString s;
    s.reserve(rv.debut.size() + 15 + t.size());
    s.append(rv.debut).append(QLatin1String("               ")).append(t);
    // Replacements start here, so the start time in front is never touched; CR LF becomes two
    // spaces.
    const qsizetype debut = s.size() - t.size();
    QChar *c = s.data();
    for (qsizetype i = debut; i < s.size(); ++i)
        if (c[i] == u'\r' || c[i] == u'\n')
            c[i] = u' ';
    return s;
}

QString texte_case(const QString &rv_texte)
{
    const QString t = texte::trim_blancs(rv_texte);
    QString s;
    s.reserve(t.size() + 8);
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) == u'\r') {
            s += QStringLiteral(". ");
            // Whatever character follows a carriage return is dropped: "Mme X\r\ncoupe" gives "Mme
            // X. coupe"; a line feed without a carriage return stays.
            ++i; // the line feed that follows
        } else {
            s += t.at(i);
        }
    }
    return s;
}

Resultat<QList<RendezVous>> charge(FichierEnreg &f, const QDate &jour, qint64 *nb_rv)
{
    // The count comes from nombre_entrees, not repare_compte, so record 1 is neither raised nor
    // written.
    const Resultat<qint64> n = nombre_entrees(f, fiche_rv::rv_nombre);
    if (!n)
        return n.echec();
    if (nb_rv)
        *nb_rv = *n;
    return rv_du_jour(f, *n, jour);
}

rv_ligne valeurs(const RendezVous &rv, int num_texte, int heure_debut)
{
    rv_ligne r;
    // Hours after opening: 1050 hundredths with opening hour 8 gives 2.5.
    r.debut = rv.debut_centiemes / 100.0f - float(heure_debut);
    r.fin = rv.fin_centiemes / 100.0f - float(heure_debut);
    r.num_rv = int(rv.numero);
    r.couleur = rv.couleur;
    r.num_texte = num_texte;
    return r;
}

namespace {
int y_de(const geometrie &g, float heures)
{
    // With 727 per hour, 1.25 hours gives 908.75, rounded to 909, so y is 1909.
    return y0 + int(texte::arrondi(double(float(g.haut_heure) * heures)));
}
} // namespace

etendue etendue_colonne(const geometrie &g, int i, const rv_ligne &r)
{
    // The box starts 270 inside the column's left edge and stops 30 short of its right edge.
    return {g.gauche(i) + 270, g.droite(i) - 30, y_de(g, r.debut), y_de(g, r.fin)};
}

place_case place(int collab, const rv_ligne &r, const etendue &e)
{
    place_case c;
    c.z = {collab, e.gauche, e.haut, e.droite, e.bas, r.num_rv, r.num_texte};
    // The filled box leaves 30 on the right and 45 at the bottom; the shadow strips take that
    // room, offset 30 right and 60 down.
    c.boite = QRect(QPoint(e.gauche, e.haut), QPoint(e.droite - 30, e.bas - 45));
    c.ombre_bas = QRect(QPoint(e.gauche + 30, e.bas - 45), QPoint(e.droite, e.bas - 15));
    c.ombre_droite = QRect(QPoint(e.droite - 30, e.haut + 60), QPoint(e.droite, e.bas - 15));
    return c;
}

bool a_du_texte(const etendue &e, const Mesure &m)
{
    return e.droite - e.gauche - 100 >= m.car;
}

QVector<ligne_texte> coupe(const QString &t, const etendue &e, const Mesure &m)
{
    QVector<ligne_texte> lignes;
    if (!a_du_texte(e, m))
        return lignes;
    // A 2143-wide column gives a box 1843 wide, so lines wrap at 1743.
    const int limite = e.droite - e.gauche - 100;
    int ytext = e.haut;
    const int x = e.gauche + 10;
    // The current line runs from `debut` to `pris` in the text, `largeur` wide.
    qsizetype debut = 0, pris = 0;
    double largeur = 0;
    while (ytext < e.bas - 200 && pris < t.size()) {
        const double avance = m.avance(t.at(pris++));
        largeur += avance;
        // A line always holds at least one character, so a character wider than the limit cannot
        // stall the loop; the character that overflowed starts the next line.
        if (pris - debut > 1 && largeur > limite) {
            lignes.append({t.mid(debut, pris - 1 - debut), x, ytext});
            debut = pris - 1;
            largeur = avance;
            ytext += m.haut_ligne;
        }
    }
    // The rest is added only when the whole text was taken; a text stopped by the box's height
    // loses its tail, and a blank tail is dropped.
    if (pris == t.size()) {
        const QString reste = t.mid(debut);
        if (!texte::trim_blancs(reste).isEmpty())
            lignes.append({reste, x, ytext});
    }
    return lignes;
}

QVector<case_colonne> cases(const geometrie &g, int i, const QVector<rv_ligne> &r)
{
    QVector<Couloirs::Etendue> etendues;
    for (const rv_ligne &l : r) {
        const etendue e = etendue_colonne(g, i, l);
        etendues.append({e.haut, e.bas});
    }
    // The column holds the whole day: both its edges are the day's.
    const grille_rv::Grille grille{y0, y0 + g.nb_heures * g.haut_heure, g.haut_heure};
    const int gauche = g.gauche(i) + 270;
    QVector<case_colonne> c;
    for (const grille_rv::Case &k : grille_rv::dispose(grille, etendues, gauche, g.droite(i) - 30 - gauche))
        c.append({k.index, {k.gauche, k.gauche + k.largeur, k.haut, k.bas}, k.debut_cache});
    return c;
}

int heure_sous(int y, const geometrie &g, int heure_debut)
{
    // With no hour height, any drop gives the opening hour.
    if (g.haut_heure <= 0)
        return std::clamp(heure_debut, 0, 23);
    // floor sends heights above the first hour line to earlier hours: y 900 with hour height 727
    // gives heure_debut - 1.
    const int h = int(std::floor(double(y - y0) / g.haut_heure)) + heure_debut;
    return std::clamp(h, 0, 23);
}

} // namespace planning

namespace planning {

Colonnes charge_colonnes(ContexteLivre &ctx, const QDate &jour)
{
    Colonnes c;
    FichierEnreg &f = ctx.fichiers.rv_tableau;
    for (int i = 1; i <= ctx.nb_collab; ++i) {
        const int num = texte::valeur_entier(ctx.tab_collab[size_t(i)]);
        // Read only: a missing file is an empty column, not a file made.
        const Statut s = f.ouvre_lecture(nom_fichier_collab(QStringLiteral("qo_r"), num), fiche_rv::longueur);
        // Each file read overwrites ctx.nb_rv, so the last file's count remains.
        Resultat<QList<RendezVous>> rv = s ? charge(f, jour, &ctx.nb_rv) : Resultat<QList<RendezVous>>(s.echec());
        if (!rv)
            c.echecs.append(rv.echec());
        // A failed column still appends an empty list, keeping column i at index i.
        c.rv.append(rv.valeur_ou({}));
    }
    // rv starts with the unused empty list at index 0, so last() exists even without staff, and
    // the day list is then empty.
    ctx.tab_rv_jour = c.rv.last();
    return c;
}

Resultat<Deplacement> deplace(ContexteLivre &ctx, int source, const Releve &pris, int cible, const Copie &copie)
{
    const auto relu = [&pris](FichierEnreg &f) { return pris.relit(f, pris.lu(), Releve::Acte::deplace); };
    // The appointment as its staff member's file now holds it: refused before
    // anything is written when another program deleted or moved it.
    ctx.num_collab = source;
    if (Statut s = ctx.ouvre_rv(); !s)
        return s.echec();
    // A changed appointment is a refusal (number 0 with its message), not a failure; nothing has
    // been written yet.
    if (const Resultat<Releve::Ecart> e = relu(ctx.fichiers.rv); !e || !e->inchange())
        return e ? Resultat<Deplacement>(Deplacement{0, e->message}) : Resultat<Deplacement>(e.echec());

    // Its copy goes to the target file at the new hour.
    ctx.num_collab = cible;
    if (Statut s = ctx.ouvre_rv(); !s)
        return s.echec();
    Resultat<Ajout> a = ctx.fichiers.rv.reserve(fiche_rv::rv_nombre);
    if (!a)
        return a.echec();
    // Events run between writing the target's count and writing its blank entry.
    ctx.laisse_evenements();
    if (Statut s = a->ecrit(fiche_rv::vierge()); !s)
        return s.echec();

    // Read again once the events have run, right before the writes.
    FichierEnreg ancien = ctx.fichiers.nouveau();
    Statut s = ancien.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), source), fiche_rv::longueur);
    const Resultat<Releve::Ecart> e = s ? relu(ancien) : Resultat<Releve::Ecart>(s.echec());
    // Checked again after the events; a change since the pick takes back the reserved entry.
    if (!e || !e->inchange()) {
        a->annule();
        return e ? Resultat<Deplacement>(Deplacement{0, e->message}) : Resultat<Deplacement>(e.echec());
    }
    const Resultat<Enreg> c = copie(e->maintenant);
    if (!c) {
        a->annule();
        return c.echec();
    }
    if (Statut ecrit = a->ecrit(*c); !ecrit)
        return ecrit.echec();

    // The old record loses its key once the copy stands in the target file. A
    // write cut short leaves the record as it was (the store puts it back), so
    // the appointment stays in its file while the copy goes.
    Enreg parti = e->maintenant;
    // Only the key field becomes 20 blanks; the rest of the old record is written back as read.
    parti.setTexte(fiche_rv::rv_cle, QString(20, u' '));
    // Entry n is record n + 1.
    if (s = ancien.reecrit(e->entree + 1, parti); !s) {
        a->annule();
        return s.echec();
    }
    const int m = int(a->numero());
    ctx.num_rv = m;
    return Deplacement{m, {}};
}

} // namespace planning
