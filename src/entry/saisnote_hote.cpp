// The note written back over what another program did to it while the editor
// was open.
#include "entry/core/note_semaine.h"
#include "entry/saisnote.h"
#include "shared/core/contexte.h"
#include "shared/kit/relecture.h"

Resultat<std::optional<Enreg>> saisnote::ecrit_note(const QString &saisie)
{
    FichierEnreg &f = ctx.fichiers.notes;
    const QString texte = rv_fichier::texte_stocke(saisie);
    using Ecrite = Resultat<std::optional<Enreg>>;
    const auto ecrite = [](const Resultat<Enreg> &e) { return e ? Ecrite(std::optional(*e)) : Ecrite(e.echec()); };
    const auto ajoute = [&] {
        int n = 0;
        const Resultat<Enreg> e = note_semaine::ajoute(f, m_cle, texte, m_fond, m_texte, ctx.pause, &n);
        ctx.num_note = n;
        return ecrite(e);
    };
    if (!m_releve || ctx.num_note == 0)
        return ajoute();
    const Enreg voulu =
        note_semaine::remplit(m_releve->lu(), rv_fichier::octets_texte(saisie, m_texte_lu), m_fond, m_texte);
    const Resultat<relecture::Reponse> lu =
        relecture::relit(ctx, this, *m_releve, f, voulu, Releve::Acte::enregistre, relecture::enregistrer(true));
    if (!lu)
        return lu.echec();
    if (!lu->ecrire) {
        const Releve::Ecart &e = lu->ecart;
        m_ecrit = e.etat == Releve::Etat::conflit ? e.maintenant.texte(fiche_rv::rv_texte) : QString();
        return std::optional<Enreg>();
    }
    // No longer this week's note: this one goes to a new entry, when there is
    // one to write (an emptied note leaves nothing).
    if (lu->ecart.nouvelle_entree)
        return texte.isEmpty() ? Ecrite(std::optional(Enreg(fiche_rv::longueur))) : ajoute();
    ctx.num_note = int(lu->ecart.entree); // where the file now holds the week's note
    return ecrite(note_semaine::reecrit(f, ctx.num_note, lu->ecart.a_ecrire, ctx.pause));
}
