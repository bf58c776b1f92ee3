// The services file w_arr104.wdo on a file of any bytes, with the count the book
// takes from its record 1 or any other: the services grid's rows and what a
// click on one adds. Checked: at most 501 services, never more than the records
// present, each with its name trimmed and the minutes of its detail.
//
// Choices: the files' failures (2 bytes), the count (1 + 2), the duration box (5).
#include "entry/core/prestations.h"
#include "fuzz_support.h"
#include "shared/core/contexte.h"

namespace {
constexpr size_t k_choix = taille_choix::prestations;
using namespace fiche_arr;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    disque.fichier(QStringLiteral("w_arr104.wdo")) = e.fichier;
    const bool du_fichier = e.choix.drapeau();
    const int autre = e.choix.entre(-5, 600);
    const QString duree = e.choix.texte(4);

    ContexteLivre ctx(disque.fabrique());
    ctx.pause = nullptr;
    EXIGE(ctx.ouvre_arr().ok());
    const int nb = du_fichier ? compte_de(e.fichier, longueur, arr_nombre) : autre;
    const Resultat<QList<prestations::Prestation>> l = prestations::lit(ctx.fichiers.arr, nb);
    EXIGE(l.ok() || !sans_panne);
    if (!l)
        return 0;
    const qint64 attendu = std::max<qint64>(
        0, std::min<qint64>(std::clamp(nb, 0, prestations::k_lignes), presents_de(e.fichier, longueur) - 1));
    EXIGE(l->size() == attendu);
    for (qsizetype i = 0; i < l->size(); ++i) {
        const Enreg r(longueur, enreg_de(e.fichier, longueur, i + 2));
        EXIGE(l->at(i).nom == texte::trim_blancs(r.texte(arr_nom)));
        EXIGE(l->at(i).minutes == prestations::minutes_detail(r.texte(arr_detail)));
        EXIGE(l->at(i).minutes >= -99 && l->at(i).minutes <= 999);
        const QString colonne = prestations::texte_minutes(l->at(i).minutes);
        (void)prestations::ajoute_minutes(duree, colonne);
        (void)prestations::ajoute_texte(duree, l->at(i).nom);
    }
    return 0;
}
