#pragma once
// The records of appointments of any staff member, read when they are asked for
// from the staff members' appointment files. Each file is opened for reading
// only, through a file object of the reader's own: the book's appointment file
// stays where it is. The files are opened together (ouvre), stay open until
// ferme(), and are watched on disk: a file that another program writes is told
// (sur_changement) once the event loop has seen it, and one that it replaces is
// opened again by its path first. A read opens nothing, so that a painting
// that reads rows never waits on opening a file.
#include <QFileSystemWatcher>
#include <QString>
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>

#include "book/core/recherche.h"
#include "shared/core/fichier_enreg.h"

class LecteurTextes
{
public:
    using Collabs = std::bitset<recherche::dernier_collab + 1>;

    explicit LecteurTextes(Fabrique fabrique = {});
    // Opens and watches the files of the staff members in `collabs`, in place
    // of the files open; a file that cannot be opened keeps its failure for its
    // reads.
    void ouvre(const Collabs &collabs);
    // Appointment `numero` (entry numero, record numero + 1) of staff member
    // `collab` (1 to 20), as the file holds it now; nothing when the file ends
    // before it. The file of a staff member left out of ouvre() is opened here.
    Resultat<std::optional<Enreg>> enreg(int collab, qint64 numero);
    // Whether the changes to staff member `collab`'s file are told: false when
    // the system cannot watch it (what was read from it may then be old).
    bool veille(int collab) const;
    void ferme();

    // Told from the event loop when staff member `collab`'s file has changed
    // on disk since it was read.
    std::function<void(int collab)> sur_changement;

private:
    struct Fichier {
        std::unique_ptr<FichierEnreg> f;
        std::optional<Echec> echec; // why it could not be opened
        QString chemin;             // the path watched, empty when it is not
    };
    Fichier &ouvre(int collab);
    void change(const QString &chemin);

    Fabrique m_fabrique;
    std::array<Fichier, recherche::dernier_collab + 1> m_fichiers;
    QFileSystemWatcher m_veille;
};
