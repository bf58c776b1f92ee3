// The week notes of a staff member (qo_a####.wdo) on a file of any bytes: the
// lookup of a week's note and its rewriting. Checked: the note found is the
// first entry among 1..count present whose key starts with the week's key, none
// when no such entry; the editor's save, weighed against the record read again,
// changes its text and colours only.
//
// Choices: the files' failures (2 bytes), the week (1 + 2: from an entry's key
// or a day of 2000-2099), the new text (17), the colours (8).
#include <QDate>

#include "entry/core/note_semaine.h"
#include "fuzz_support.h"
#include "shared/core/contexte.h"
#include "shared/core/releve.h"

namespace {

constexpr size_t k_choix = taille_choix::notes;
using namespace fiche_rv;

QString cle_choisie(Choix &ch, const QByteArray &octets)
{
    const bool du_fichier = ch.drapeau();
    const int n = ch.entre(0, 36524);
    const qint64 presents = presents_de(octets, longueur) - 1;
    if (du_fichier && presents > 0)
        return Enreg(longueur, enreg_de(octets, longueur, 2 + n % presents)).texte(rv_cle).left(9);
    return note_semaine::cle(note_semaine::lundi(QDate(2000, 1, 1).addDays(n)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    const QString cle = cle_choisie(e.choix, e.fichier);
    const QString texte_note = e.choix.texte(16);
    const qint32 fond = e.choix.entier(), couleur = e.choix.entier();
    disque.fichier(QStringLiteral("qo_a0001.wdo")) = e.fichier;
    const QByteArray &octets = disque.fichier(QStringLiteral("qo_a0001.wdo"));

    ContexteLivre ctx(disque.fabrique());
    ctx.pause = nullptr;
    ctx.num_collab = 1;
    EXIGE(ctx.ouvre_notes().ok());
    FichierEnreg &f = ctx.fichiers.notes;
    const Resultat<note_semaine::trouvee> t = note_semaine::cherche(f, cle);
    EXIGE(t.ok() || !sans_panne);
    if (!t)
        return 0;
    const QByteArray voulue = texte::encode(cle);
    const qint64 fin = std::min<qint64>(std::max<qint32>(0, compte_de(e.fichier, longueur, rv_nombre)),
                                        presents_de(e.fichier, longueur) - 1);
    qint64 attendu = 0;
    for (qint64 k = 1; voulue.size() == 9 && k <= fin && attendu == 0; ++k)
        if (enreg_de(e.fichier, longueur, k + 1).startsWith(voulue))
            attendu = k;
    EXIGE(t->index == attendu);
    if (t->index == 0)
        return 0;
    EXIGE(t->enreg.octets() == enreg_de(e.fichier, longueur, t->index + 1));

    // The editor's save: what it wants, weighed against the record read again
    // (unchanged since the lookup), then written.
    const Enreg voulu = note_semaine::remplit(t->enreg, texte::encode(texte_note), fond, couleur);
    Releve releve = Releve::note(t->index, t->enreg);
    const Resultat<Releve::Ecart> ecart = releve.relit(f, voulu);
    EXIGE(ecart.ok() || !sans_panne);
    if (!ecart)
        return 0;
    EXIGE(ecart->inchange() && ecart->hote.isEmpty() && ecart->conflits.isEmpty());
    EXIGE(ecart->maintenant.octets() == t->enreg.octets());
    const Resultat<Enreg> r = note_semaine::reecrit(f, t->index, ecart->a_ecrire, {});
    EXIGE(r.ok() || !sans_panne || disque.pannes.lecture_seule);
    EXIGE(changes(e.fichier, octets, longueur, 1, presents_de(octets, longueur)).size() <= 1);
    if (r) {
        // The text as typed, where it differs from the stored one by more than
        // NUL bytes for blanks.
        Enreg attendue = voulu;
        QByteArray tape = voulu.octets(rv_texte), stocke = t->enreg.octets(rv_texte);
        if (tape.replace('\0', ' ') == stocke.replace('\0', ' '))
            attendue.setOctets(rv_texte, t->enreg.octets(rv_texte));
        EXIGE(r->octets() == attendue.octets());
        EXIGE(enreg_de(octets, longueur, t->index + 1) == attendue.octets());
    }
    return 0;
}
