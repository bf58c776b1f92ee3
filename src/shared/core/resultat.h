#pragma once
// What a file operation answers: success, or a failure naming the file, what
// was being done and the system's reason. A caller that drops the answer gets a
// compiler warning.
#include <QString>
#include <optional>
#include <utility>

struct Echec {
    enum class Quoi {
        ouverture,     // the file could not be opened at all
        lecture,       // a read failed
        ecriture,      // a write failed (full disk, I/O error)
        lecture_seule, // the file is open for reading only
        plein,         // the record count cannot grow any further
    };
    Quoi quoi = Quoi::lecture;
    QString fichier; // the name the book opened it by
    QString raison;  // the system's words

    // The sentence shown to the salon: names the file and gives the reason.
    QString message() const;
    // True when the failure is about writing (the file stays readable).
    bool ecriture() const { return quoi != Quoi::ouverture && quoi != Quoi::lecture; }
};

class [[nodiscard]] Statut
{
public:
    Statut() = default;
    Statut(Echec e) : m_echec(std::move(e)) {}
    bool ok() const { return !m_echec; }
    explicit operator bool() const { return ok(); }
    const Echec &echec() const { return *m_echec; }

private:
    std::optional<Echec> m_echec;
};

template <class T>
class [[nodiscard]] Resultat
{
public:
    Resultat(T valeur) : m_valeur(std::move(valeur)) {}
    Resultat(Echec e) : m_echec(std::move(e)) {}
    bool ok() const { return m_valeur.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &operator*() const & { return *m_valeur; }
    T &operator*() & { return *m_valeur; }
    T &&operator*() && { return std::move(*m_valeur); }
    const T *operator->() const { return &*m_valeur; }
    T *operator->() { return &*m_valeur; }
    // The value, or `repli` after a failure.
    T valeur_ou(T repli) const { return m_valeur ? *m_valeur : std::move(repli); }
    const Echec &echec() const { return m_echec; }
    Statut statut() const { return ok() ? Statut() : Statut(m_echec); }

private:
    std::optional<T> m_valeur;
    Echec m_echec;
};
