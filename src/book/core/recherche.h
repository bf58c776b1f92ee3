#pragma once
// The rules of the appointment search, without a window: which records of the
// staff members' appointment files match, each match kept as the few bytes that
// place and order it (`Trouve`), the matches sorted as their result lines sort
// as text (date, start, staff number, appointment number), and the result line
// of a match with the pieces of it that the result table shows.
//
// The result line `ligne_rech` (characters from 1): 1-13 the start of the key
// (date "yymmdd", ":", start hour, "H", start minutes, ":"), "|", the staff
// number in two digits, "|", the appointment number in six digits, "|", spaces
// up to character 99, then from character 100 the appointment's text trimmed, on
// one line.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "shared/core/agendas.h"
#include "shared/core/enreg.h"
#include "shared/core/motif.h"
#include "shared/core/pages.h"
#include "shared/core/resultat.h"

class ContexteLivre;
class FichierEnreg;

// One match: the first 13 characters of its key, its staff member and its
// number in that staff member's file; its text stays in the file. The key's
// characters are kept as their ranks in the order of characters, so that the
// bytes of `cle` and `collab`, then `numero`, compare as the result lines do.
struct Trouve {
    std::array<quint8, 13> cle;
    quint8 collab;
    quint32 numero;
};
static_assert(offsetof(Trouve, collab) == 13 && sizeof(Trouve) == 20);
// The matches of a search, in memory given back to the system when they go.
using Trouves = std::vector<Trouve, AllocateurPages<Trouve>>;

class recherche
{
public:
    static constexpr int premier_collab = agendas::premier_collab;
    static constexpr int dernier_collab = agendas::dernier_collab;
    static constexpr int debut_texte = 100; // where the text starts in a result line

    // The filters. `texte` is compared lower-cased with the lower-cased text of
    // each appointment (empty: every text), on the stored bytes (MotifTexte);
    // `client` 0 takes every client; records whose date "yymmdd" comes before
    // `date_min` (as text) are left out.
    QString texte;
    int client = 0;
    QString date_min = QStringLiteral("000000");

    // Called now and then while the files are read (every few thousand
    // records), so that a window can keep itself painted.
    std::function<void()> pendant;

    // The lower date bound: today's "yymmdd" when past appointments are hidden.
    static QString borne_date(bool cache_passes, const QDate &aujourdhui);
    // The search text as the filter takes it: blanks trimmed, lower case.
    static QString texte_filtre(const QString &saisie);

    // Whether an appointment with this key, text and client matches the filters,
    // by the rule the scan applies to the stored bytes (key and text are taken
    // in Windows-1252). Deleted appointments never do: dashed keys are skipped,
    // and blanked keys come before any date.
    bool garde(const QString &cle, const QString &texte_rv, int client_rv) const;

    // The result line of appointment `num` of staff member `collab`, and of a match.
    static QString ligne_rech(const QString &cle, int collab, int num, const QString &texte_rv);
    static QString ligne_rech(const Trouve &t, const QString &texte_rv);

    // The match of appointment `num` of staff member `collab` whose key (its
    // stored bytes) begins with `cle`.
    static Trouve trouve(QByteArrayView cle, int collab, int num);
    // Characters 1 to 13 of a match's key.
    static QString debut_cle(const Trouve &t);

    // What became of a match's record since the search.
    enum class Etat {
        intact,   // its key still begins as the match's, its text and client still pass the filters
        modifie,  // its key now begins otherwise, or its text or client no longer pass the filters
        supprime, // its key dashed or blank, or the file now ends before it
    };
    // The state of match `t` against its record as the file holds it now (null
    // when the file ends before it), `motif` the search text and `client` the
    // client searched for (0 for every client).
    static Etat etat(const Trouve &t, const Enreg *e, const MotifTexte &motif, int client = 0);
    // Whether a comes before b in the order of their result lines. The key's 13
    // ranks and the staff number are 14 bytes in a row, compared as two
    // big-endian words (bytes 0-7 and 6-13), then the appointment number.
    static bool avant(const Trouve &a, const Trouve &b)
    {
        const auto *pa = reinterpret_cast<const unsigned char *>(&a);
        const auto *pb = reinterpret_cast<const unsigned char *>(&b);
        const quint64 a0 = qFromBigEndian<quint64>(pa), b0 = qFromBigEndian<quint64>(pb);
        if (a0 != b0)
            return a0 < b0;
        const quint64 a1 = qFromBigEndian<quint64>(pa + 6), b1 = qFromBigEndian<quint64>(pb + 6);
        if (a1 != b1)
            return a1 < b1;
        return a.numero < b.numero;
    }

    // Empties the results and gives their memory back.
    void vide() { Trouves().swap(m_trouves); }
    // Adds the matches of an open appointment file (count in record 1) of staff
    // member `collab`; returns the count read. A read that fails adds none.
    Resultat<qint64> parcourt(FichierEnreg &f, int collab);
    // Reads the file of each staff member 1 to 20 in turn, through a file object
    // of the search's own opened for reading only (a missing file is created
    // empty first), adds its matches and sorts them. Nothing of the book changes:
    // its appointment file stays where it is. Answers the files that could not
    // be read (their matches are missing; the others' are there).
    QList<Echec> cherche_tout(const ContexteLivre &ctx);
    // The results, sorted once cherche_tout has run.
    const Trouves &trouves() const { return m_trouves; }
    // Hands the results over, leaving none here.
    Trouves prend() { return std::exchange(m_trouves, {}); }

    // Pieces of a result line.
    static QString col_date(const QString &ligne);  // "05-03-2015"
    static QString col_heure(const QString &ligne); // "09H30"
    static QString col_texte(const QString &ligne); // the text and one space
    static QString cle(const QString &ligne);       // characters 1 to 100
    static int collab(const QString &ligne);
    static int numero(const QString &ligne);
    static QDate date(const QString &ligne); // invalid when the key holds no date
    // The staff member's name: characters 6 on of the staff line of that number.
    static QString nom_collab(const ContexteLivre &ctx, int num);

private:
    Trouves m_trouves;
};
