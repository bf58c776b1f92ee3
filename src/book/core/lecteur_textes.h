#pragma once
// The records of appointments of any staff member, read when they are asked for
// from the staff members' appointment files. Each file is opened for reading
// only, through a file object of the reader's own: the book's appointment file
// stays where it is. The files stay open until ferme().
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "book/core/recherche.h"
#include "shared/core/fichier_enreg.h"

class LecteurTextes
{
public:
    explicit LecteurTextes(Fabrique fabrique = {});
    // Appointment `numero` (entry numero, record numero + 1) of staff member
    // `collab` (1 to 20), as the file holds it now; nothing when the file ends
    // before it.
    Resultat<std::optional<Enreg>> enreg(int collab, qint64 numero);
    void ferme();

private:
    Fabrique m_fabrique;
    std::array<std::unique_ptr<FichierEnreg>, recherche::dernier_collab + 1> m_fichiers;
};
