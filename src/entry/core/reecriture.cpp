#include "entry/core/reecriture.h"

Statut reecrit(FichierEnreg &f, qint64 k, const Enreg &avant, const Enreg &apres)
{
    const bool dans_le_fichier = k >= 1 && k <= f.nbPresents();
    Statut s = f.ecrit(k, apres);
    if (!s && s.echec().quoi == Echec::Quoi::ecriture && dans_le_fichier) {
        // The failure answered is the write's own: the salon is told of it
        // whether or not the record could be put back.
        [[maybe_unused]] const Statut remis = f.ecrit(k, avant);
    }
    return s;
}
