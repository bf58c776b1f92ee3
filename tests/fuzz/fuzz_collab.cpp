// The staff list lien_pladox.txt on any bytes, and what the book makes of it:
// the staff names and the board's columns. Checked: at most 20 lines are taken,
// each staff number 0-20 points at a line holding that number, a list that
// cannot be used has its message.
//
// Choices: the files' failures (2 bytes).
#include "book/core/collab.h"
#include "book/core/pemro11_journee.h"
#include "book/core/recherche.h"
#include "fuzz_support.h"
#include "shared/core/contexte.h"

namespace {
constexpr size_t k_choix = taille_choix::collab;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    disque.fichier(QStringLiteral("lien_pladox.txt")) = e.fichier;
    ContexteLivre ctx(disque.fabrique());
    ctx.pause = nullptr;
    QString raison;
    const LectureCollab r = lit_liste_collab(ctx, QStringLiteral("lien_pladox.txt"), &raison);
    EXIGE(r != LectureCollab::absente);
    EXIGE(r != LectureCollab::illisible || disque.pannes.lecture_en_echec);
    EXIGE(ctx.nb_collab >= 0 && ctx.nb_collab <= 20);
    EXIGE(message_collab(r, raison).isEmpty() == (r == LectureCollab::ok));
    for (int n = 0; n <= 20; ++n)
        if (!ctx.tab_collab_num[size_t(n)].isEmpty())
            EXIGE(numero_collab(ctx.tab_collab_num[size_t(n)]) == n);
    if (r == LectureCollab::ok) {
        const qsizetype lignes = e.fichier.count('\n') + (e.fichier.isEmpty() || e.fichier.endsWith('\n') ? 0 : 1);
        EXIGE(ctx.nb_collab == lignes);
    }
    for (int n = -1; n <= 21; ++n)
        (void)recherche::nom_collab(ctx, n);
    const planning::geometrie g = planning::calcule(ctx.nb_collab, 7, 19);
    for (int i = 1; i <= g.nb_collab; ++i)
        EXIGE(g.gauche(i) < g.droite(i));
    return 0;
}
