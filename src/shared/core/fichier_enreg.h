#pragma once
// Shared fixed-length record files. A file is opened for reading and writing
// without locking and created when missing; when that is refused it is opened
// for reading only, keeping the system's reason for every later write. A read
// past the end gives an all-zero record; every write goes to the file at once.
// Every operation answers success or a failure with its reason.
//
// Another program may replace the file by renaming a new one over its name
// (backup tools and synced folders do): before each read of a record, each
// write and each append, and once at the start of a block scan, the file
// checks that its path still names the file it holds, and opens it again by
// its path when it does not.
//
// A missing file is created empty only the first time it is opened in a run.
// One that was there once and that another program deleted since stays
// deleted: opening it, reading it or writing it answers a failure that says
// so, until a file stands at its path again.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "shared/core/enreg.h"
#include "shared/core/identite.h"
#include "shared/core/resultat.h"

class QIODevice;
class Ajout;
class Parcours;

// Makes the device behind a file path: a plain QFile, unless a test gives a file
// that fails on demand or a fuzzer a buffer in memory.
using Fabrique = std::function<std::unique_ptr<QIODevice>(const QString &chemin)>;
// The plain QFile of a path.
std::unique_ptr<QIODevice> fichier_simple(const QString &chemin);

// The files opened once in a run, by their path: the file objects of one book
// share it, so that a file one of them opened is not created again by another.
class FichiersVus
{
public:
    bool contient(const QString &chemin) const { return m_chemins.contains(cle(chemin)); }
    void ajoute(const QString &chemin) { m_chemins.insert(cle(chemin)); }

private:
    static QString cle(const QString &chemin);
    QSet<QString> m_chemins;
};

class FichierEnreg
{
public:
    // Without `vus`, the file object keeps its own: a run is its life.
    explicit FichierEnreg(Fabrique fabrique = {}, std::shared_ptr<FichiersVus> vus = {});
    FichierEnreg(FichierEnreg &&) noexcept;
    FichierEnreg &operator=(FichierEnreg &&) noexcept;
    ~FichierEnreg();

    // Opens `nom` (relative to the working folder, or a full path) with records of
    // `longueur` bytes; when the folder already holds the name in another letter
    // case, that file is opened. Fails when the file can be neither opened nor
    // read, and when it was opened before in this run and has gone since (see
    // above): a missing file that cannot be created reads as empty.
    Statut ouvre(const QString &nom, int longueur);
    // The same for reading only: the file is neither created nor opened for
    // writing (a missing file reads as empty, unless it has gone since it was
    // opened in this run).
    Statut ouvre_lecture(const QString &nom, int longueur);
    void ferme();
    bool ouvert() const { return m_ouvert; }
    // Whether the file was there once in this run and another program deleted it.
    bool disparu() const { return m_disparu; }
    bool lecture_seule() const { return m_lecture_seule; }
    // Success when the file is open for writing; else the failure a write would meet.
    Statut inscriptible() const;
    // The name the file was opened by, for messages.
    const QString &nom() const { return m_nom; }
    QString chemin() const;
    int longueurEnreg() const { return m_longueur; }

    // Whether the path still names the file held open. When another program
    // replaced it (a new file renamed over its name), the file is opened again
    // by its path, as it was opened, and generation() changes. When another
    // program deleted it, the failure of `quoi` says so and nothing is created;
    // a file that stands at the path again, or that was missing at the opening
    // and appeared since, is then opened. A device that cannot tell which file
    // it holds (a buffer in memory) is taken as still named.
    Statut suit_chemin(Echec::Quoi quoi = Echec::Quoi::lecture);
    // Changes at each opening: what was read before it came from another file.
    quint64 generation() const { return m_generation; }

    qint64 longueurOctets() const;
    // Whole or partial records present in the file.
    qint64 nbPresents() const;
    // Whether the file held holds record k, whole or in part.
    bool present(qint64 k) const { return k >= 1 && k <= nbPresents(); }

    // Record k (from 1); all zeros for the part beyond the end of the file.
    // Follows the path first, so that a record read again before a write is the
    // one of the file now in the folder.
    Resultat<Enreg> lit(qint64 k);
    // Record k of the file now at the path: the path followed first, then
    // whether that file holds it; nothing when it does not (a shorter file
    // renamed over the name, a file cut short).
    Resultat<std::optional<Enreg>> lit_present(qint64 k);
    // Records premier..premier+nombre-1 into `tampon` (resized; zeros beyond the
    // end), the path followed first.
    Statut lit_bloc(qint64 premier, qint64 nombre, QByteArray &tampon);
    // Writes the record as record k (k >= 1). A write that fails midway puts the
    // record back as it was and the file back to its length.
    Statut ecrit(qint64 k, const Enreg &e);
    // Writes record k back over the one the file holds: refused, nothing
    // written, when the file no longer holds it (another program cut it short).
    // Only an append writes past the end of a file.
    Statut reecrit(qint64 k, const Enreg &e);

    // The first two steps of an append to a file whose record 1 holds the count
    // in `compte`: the count is raised and written back, and the new entry's
    // number is kept by the answer, which writes the entry (record n + 1) later.
    // With P entries present and a stored count C, the new entry is C + 1 while
    // P <= C <= P + marge_ajout (an append of another program may be in flight);
    // a lower count, or a higher one (damaged), puts it right after the last entry
    // present, so an append never overwrites an entry present in the file. The
    // last `libres` records present, when the owner wrote them blank as room for
    // the next entry, are not counted as entries present.
    Resultat<Ajout> reserve(ChampEntier compte, qint64 libres = 0);
    static constexpr qint64 marge_ajout = 16;
    // The entry number an append takes, from the stored count and the entries present.
    static qint64 entree_suivante(qint64 compte, qint64 presents);

    // A buffer kept with the file for block scans, reused from one scan to the next.
    QByteArray &tampon() { return m_tampon; }

private:
    friend class Ajout;
    friend class Parcours;
    Echec echec(Echec::Quoi quoi, const QString &raison) const;
    Statut ouvre(const QString &nom, int longueur, bool ecriture);
    // The file deleted by another program since it was opened in this run.
    Echec disparait(Echec::Quoi quoi);
    bool redimensionne(qint64 octets);
    // The same operations on the file held, without looking at the path again.
    Statut lit_bloc_tenu(qint64 premier, qint64 nombre, QByteArray &tampon);
    Resultat<Enreg> lit_tenu(qint64 k);
    Statut ecrit_tenu(qint64 k, const Enreg &e);

    Fabrique m_fabrique;
    std::shared_ptr<FichiersVus> m_vus;
    std::unique_ptr<QIODevice> m_dev; // null for a missing file opened for reading only, or one gone
    QString m_nom;
    QString m_chemin; // the path it was opened by
    int m_longueur = 0;
    bool m_ouvert = false;
    bool m_disparu = false;
    bool m_lecture_seule = false;
    bool m_ecriture = false; // opened by ouvre() rather than ouvre_lecture()
    QString m_raison;        // why the file is read-only, or why it could not be opened
    QByteArray m_tampon;
    std::optional<IdentiteFichier> m_identite; // the file held, when its device tells
    quint64 m_generation = 0;
};

// An entry being appended: its count is on disk, its record is not yet written.
class [[nodiscard]] Ajout
{
public:
    qint64 numero() const { return m_numero; }
    // Writes the entry's record. When another program replaced the file since
    // the count was raised, the entry is reserved again in the file now at the
    // path and written there (numero() then gives its new number): nothing goes
    // into the file that left the folder. When the write fails, the count is
    // put back (annule) and the failure returned.
    Statut ecrit(const Enreg &e);
    // Puts record 1 back as it was before the append, the entry's record too when
    // it was a blank one kept as room, and the file back to its old length,
    // unless another append has raised the count since or the file has been
    // replaced (the new one holds nothing of this append).
    void annule();

private:
    friend class FichierEnreg;
    FichierEnreg *m_f = nullptr;
    ChampEntier m_compte{};
    qint64 m_libres = 0;
    quint64 m_generation = 0; // the opening of the file the count was raised in
    qint64 m_numero = 0;
    Enreg m_tete_avant;
    std::optional<Enreg> m_entree_avant; // the room record the entry goes over
    qint64 m_octets_avant = 0;
};
