/*
 * Builds the day list from a staff member's appointment file. First, `repare_compte` brings the
 * count in record 1 up to the records the file really holds. Then the records that follow are read
 * in file order, and those whose key starts with the day's "yymmdd" are kept. `charge_journee`
 * runs this on the shared handle for the current date and puts the lines, their count and the
 * file's count into the globals.
 */
#include "journee.h"

#include "shared/enreg.h"
#include "shared/fichiers.h"
#include "shared/globales.h"
#include "shared/texte.h"

#include <algorithm>

QString cle_jour(const QDate &d)
{
    return d.toString(QStringLiteral("yyMMdd"));
}

QString ligne_jour(const Enreg &rv, qint64 k)
{
    using namespace fiche_rv;
    return texte::car(rv.texte(rv_cle), 1, 19) + QString::number(k).rightJustified(6, u'0') + u':'
        + QString::number(rv.entier(rv_cadre)) + QStringLiteral("xxxxxxxxx:") + QString::number(rv.entier(rv_couleur));
}

qint64 repare_compte(FichierEnreg &f)
{
    Enreg tete = f.lit(1);
    qint64 nb = tete.entier(fiche_rv::rv_nombre);
    // The records the file's length holds, less record 1. For example, 6 records' worth of bytes
    // gives c = 5; a stored count of 3 is raised to 5.
    const double c = double(f.longueurOctets()) / fiche_rv::longueur - 1;
    if (c > double(nb)) {
        nb = texte::arrondi(c);
        tete.setEntier(fiche_rv::rv_nombre, qint32(nb));
        f.ecrit(1, tete);
    }
    return nb;
}

QStringList lignes_du_jour(FichierEnreg &f, const QDate &jour, qint64 *nb)
{
    const qint64 n = repare_compte(f);
    if (nb)
        *nb = n;
    const QByteArray cle = cle_jour(jour).toLatin1();
    QStringList lignes;
    // A negative stored count is clamped to 0 before the bound is formed.
    Parcours p(f, 2, std::max<qint64>(0, n) + 1);
    while (p.suivant()) {
        if (p.octets(fiche_rv::rv_cle).startsWith(cle))
            lignes.append(ligne_jour(p.enreg(), p.numero() - 1));
    }
    return lignes;
}

void charge_journee()
{
    qint64 n = 0;
    const QStringList l = lignes_du_jour(canaux::canal(canaux::rv), g::date_courante.date(), &n);
    g::nb_rv = int(n);
    g::tab_rv_jour = QStringList{QString()} + l;
    g::nb_rv_jour = int(l.size());
    g::chaine_retour = cle_jour(g::date_courante.date());
}
