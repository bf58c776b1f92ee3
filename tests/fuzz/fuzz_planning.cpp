// The staff day board's loader on an appointment file of any bytes, and what
// the board draws of each appointment: its day line, hover text, box, shadows,
// wrapped text and the hour under a drop. Checked: the loader never writes the
// file and lists exactly the entries 1..count present of the day, in file
// order; the wrapped lines stay inside the column and the box.
//
// Choices: the files' failures (2 bytes), the day (1 + 2), the staff count, the
// day hours, the column (2 each), the line height and character width (2 each),
// the drop height (2).
#include <QDate>

#include "book/core/grille_rv.h"
#include "book/core/pemro11_journee.h"
#include "fuzz_support.h"
#include "shared/core/contexte.h"
#include "shared/core/rendez_vous.h"

namespace {

constexpr size_t k_choix = taille_choix::planning;
using namespace fiche_rv;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    const QDate jour = jour_choisi(e.choix, e.fichier);
    const int nb_collab = e.choix.entre(1, 20);
    const int debut = e.choix.entre(0, 23), fin = e.choix.entre(0, 23);
    const int i = e.choix.entre(1, nb_collab);
    const int haut_ligne = e.choix.entre(1, 400), largeur_car = e.choix.entre(1, 300);
    const int y = e.choix.entre(-1000, 10000);
    disque.fichier(QStringLiteral("qo_r0001.wdo")) = e.fichier;

    ContexteLivre ctx(disque.fabrique());
    ctx.pause = nullptr;
    ctx.num_collab = 1;
    EXIGE(ctx.ouvre_rv().ok());
    qint64 nb = -1;
    const Resultat<QList<RendezVous>> l = planning::charge(ctx.fichiers.rv, jour, &nb);
    EXIGE(disque.fichier(QStringLiteral("qo_r0001.wdo")) == e.fichier);
    EXIGE(l.ok() || !sans_panne);
    if (!l)
        return 0;
    EXIGE(nb == std::max<qint32>(0, compte_de(e.fichier, longueur, rv_nombre)));
    const QByteArray cle = cle_jour(jour).toLatin1();
    QList<qint64> attendus, lus;
    for (qint64 k = 1; k <= std::min<qint64>(nb, presents_de(e.fichier, longueur) - 1); ++k)
        if (enreg_de(e.fichier, longueur, k + 1).startsWith(cle))
            attendus.append(k);
    for (const RendezVous &rv : *l)
        lus.append(rv.numero);
    EXIGE(lus == attendus);

    const planning::geometrie g = planning::calcule(nb_collab, debut, fin);
    const auto largeur = [largeur_car](const QString &t) { return int(t.size()) * largeur_car; };
    int num_texte = 0;
    QVector<planning::rv_ligne> colonne;
    for (const RendezVous &rv : *l) {
        ++num_texte;
        colonne.append(planning::valeurs(rv, num_texte, debut));
        EXIGE(planning::ligne(rv, num_texte).startsWith(rv.ligne_jour()));
        (void)planning::texte_survol(rv);
        const planning::rv_ligne v = planning::valeurs(rv, num_texte, debut);
        const planning::place_case c = planning::place(g, i, 1, v);
        EXIGE(c.z.num_rv == rv.numero && c.z.collab == 1);
        const QString t = planning::texte_case(rv.texte);
        const planning::Mesure m{haut_ligne, largeur_car, [largeur_car](QChar) { return double(largeur_car); }};
        const QVector<planning::ligne_texte> lignes = planning::coupe(t, g, i, v, m);
        for (qsizetype n = 0; n < lignes.size(); ++n) {
            const planning::ligne_texte &lt = lignes.at(n);
            EXIGE(lt.x == g.pos_col[size_t(i - 1)] + 380);
            // Every line but the last is cut at the column's width.
            EXIGE(n + 1 == lignes.size() || lt.texte.size() <= 1 || largeur(lt.texte) <= g.larg_col - 400);
        }
    }
    // The column's boxes: within its hour grid (a band at least), each
    // appointment once, starting inside the column.
    const int bas_grille = planning::y0 + std::max(g.nb_heures, 0) * g.haut_heure;
    QList<int> vus;
    for (const planning::case_colonne &k : planning::cases(g, i, colonne)) {
        EXIGE(k.e.haut >= planning::y0 && k.e.bas > k.e.haut);
        EXIGE(k.e.bas <= std::max(bas_grille, planning::y0 + grille_rv::bande));
        EXIGE(k.e.gauche >= g.gauche(i) + 270 && k.e.gauche < g.droite(i) + grille_rv::ecart
              && k.e.droite > k.e.gauche);
        EXIGE(!vus.contains(k.index));
        vus.append(k.index);
    }
    const int h = planning::heure_sous(y, g, debut);
    EXIGE(h >= 0 && h <= 23);
    return 0;
}
