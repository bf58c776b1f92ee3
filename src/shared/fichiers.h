#pragma once
// Shared fixed-length record files: opened read-write without locking, created
// when missing, read past the end as all-zero records, every write on disk at once.
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <memory>

#include "enreg.h"

class FichierEnreg
{
public:
    FichierEnreg() = default;
    FichierEnreg(const FichierEnreg &) = delete;
    FichierEnreg &operator=(const FichierEnreg &) = delete;
    ~FichierEnreg() { ferme(); }

    // Opens `nom` (relative to the working folder, or a full path) with records of
    // `longueur` bytes, creating the file when it does not exist. When the folder
    // already holds the name in another letter case, that file is opened.
    bool ouvre(const QString &nom, int longueur);
    void ferme();
    bool ouvert() const { return m_fichier.isOpen(); }
    int longueurEnreg() const { return m_longueur; }
    QString chemin() const { return m_fichier.fileName(); }

    // Record k (from 1); all zeros for the part beyond the end of the file.
    Enreg lit(qint64 k);
    // Writes the record as record k; false when it could not be written.
    bool ecrit(qint64 k, const Enreg &e);
    qint64 longueurOctets() const;
    // Whole or partial records present in the file.
    qint64 nbPresents() const;

    // Records premier..premier+nombre-1 in one read (zeros beyond the end).
    QByteArray litBloc(qint64 premier, qint64 nombre);

private:
    QFile m_fichier;
    int m_longueur = 0;
};

// Reads records first..last of a file in large blocks for a linear scan.
class Parcours
{
public:
    Parcours(FichierEnreg &f, qint64 premier, qint64 dernier);
    bool suivant(); // moves to the next record; false at the end
    qint64 numero() const { return m_k; }
    Enreg enreg() const;
    // Field reading without building an Enreg.
    QString texte(ChampTexte c) const;
    // The field's bytes as stored, for fast comparisons in long scans.
    QByteArrayView octets(ChampTexte c) const { return QByteArrayView(courant() + c.offset, c.largeur); }
    qint32 entier(ChampEntier c) const;

private:
    const char *courant() const;
    FichierEnreg &m_f;
    qint64 m_k;
    qint64 m_dernier;
    qint64 m_debutBloc = 0;
    QByteArray m_bloc;
};

// First two steps of an append to a file whose record 1 holds the count: the
// count is raised by one and written back; returns the new entry's number n,
// whose record is n + 1. A negative count is taken as 0. The caller keeps n in a
// local, may let events run, then fills and writes record n + 1.
qint64 reserve_entree(FichierEnreg &f, ChampEntier compte);

// The process-wide file handles, by their fixed numbers.
namespace canaux {
inline constexpr int rv = 15;
inline constexpr int notes = 16;
inline constexpr int sms_init = 20;
inline constexpr int param = 25;
inline constexpr int cai020 = 28;
inline constexpr int clients = 38;
inline constexpr int sms_file = 41;
inline constexpr int arr = 104;
inline constexpr int rv_tableau = 115;
inline constexpr int carte = 181;

FichierEnreg &canal(int numero);
void ferme(int numero);
void ferme_tout();
} // namespace canaux

// The name of a staff member's file: prefix + number in four digits + ".wdo".
QString nom_fichier_collab(const QString &prefixe, int num);

// The three openers of the shared module.
void ouvre_rv();
void ouvre_notes();
void ouvre_arr();

// Finds `nom` in `dossier` in any letter case; returns the path to use.
QString chemin_existant(const QString &dossier, const QString &nom);

// The folder of the SMS module's files: c:\trelvo\ on Windows; elsewhere
// $TRELVO_DIR when set, else ~/trelvo/. Ends with a separator.
QString dossier_sms();
