#pragma once
// A record as a window read it when it opened, and the rule that decides,
// right before the window writes, what goes to the file. Another program (the
// host program, another book) may have written the record meanwhile: it is
// read again, and each field the window writes is compared three ways, as
// read, as the salon wants it, as the file now holds it.
//
// - A field only the other program changed keeps the other program's value.
// - A field only the salon changed takes the salon's.
// - A field both changed, to different values, is a conflict: it is named for
//   the salon, who chooses.
//
// Texts compare with a NUL byte the same as a blank. An appointment's key
// counts as two fields: its day and start ("jour et heure"), and its end,
// compared as the minutes after the start ("durée"), so that a move keeps the
// length and an end moved is no move. Every field the window does not write
// is left as the file holds it.
//
// Before that, the record at the window's place must be the one it opened:
// another program may have written the file anew in another order. At its
// place, an appointment is the same while no more than one of its day and
// start, its text and its client differs from both what was read and what the
// salon wants (deleted or moved away: while its text and client do); a client
// while its code does, or its name and telephone; a note while its week does.
// Otherwise the file is searched for a live record with all of them as read
// (or as the salon wants them), and the write goes where it stands now
// (Ecart::entree); found nowhere, nothing is written.
#include <QString>
#include <QStringList>
#include <optional>

#include "shared/core/enreg.h"
#include "shared/core/resultat.h"

class FichierEnreg;

class Releve
{
public:
    // What the window does with the record.
    enum class Acte {
        enregistre, // writes its fields: only conflicts are asked about
        efface,     // writes a deletion marker: every change of the other program is told
        deplace,    // moves it elsewhere (the board): refused when the other program moved or deleted it
    };
    enum class Etat {
        inchange, // nothing to tell: a_ecrire is ready
        conflit,  // fields to ask about (named in the message)
        efface,   // deleted by the other program (a note: emptied, or another week's now)
        parti,    // moved away to another staff member (its key blanked): never written back
        absent,   // no longer in the file (cut short)
        remplace, // another one stands at its place, and it is nowhere else in the file
    };
    struct Ecart {
        Etat etat = Etat::inchange;
        QString message;      // what the other program did, for the salon; empty when nothing
        QStringList hote;     // the fields the other program changed, by their names
        QStringList conflits; // the fields both changed, by their names
        Enreg maintenant;     // the record as the file now holds it (all zeros when gone)
        // What to write: the file's record with the salon's changes, conflicts
        // settled the salon's way.
        Enreg a_ecrire;
        // Written back as a new entry, not in its record: the file no longer
        // holds the record, or (a note) the record holds another week's note.
        bool nouvelle_entree = false;
        // The entry (record entree + 1) where the record stands now: where
        // a_ecrire goes.
        qint64 entree = 0;

        bool inchange() const { return etat == Etat::inchange; }
    };

    // Appointment k of an appointment file (record k + 1): its key, text,
    // duration, client, day, colour, frame and reminder key.
    static Releve rendez_vous(qint64 k, const Enreg &lu);
    // Client n of the client file (record n + 1): the fields of the card.
    static Releve client(qint64 n, const Enreg &lu);
    // Entry k of a note file (record k + 1): the week of its key, its text and
    // its colours.
    static Releve note(qint64 k, const Enreg &lu);

    // The record as read (or as accepted last), and its entry number.
    const Enreg &lu() const { return m_lu; }
    qint64 entree() const { return m_enreg - 1; }

    // `voulu`: the record as read with the window's fields as the salon leaves
    // them (for a deletion, with its marker; ignored for a move); `maintenant`:
    // the record the file now holds.
    Ecart compare(const Enreg &voulu, const Enreg &maintenant, Acte a = Acte::enregistre) const;
    // Reads the record again in the file now at the path, at its place or
    // wherever the file now holds it, and compares it; gone (absent) when the
    // file holds nothing at its place nor elsewhere, replaced when another
    // record stands at its place.
    Resultat<Ecart> relit(FichierEnreg &f, const Enreg &voulu, Acte a = Acte::enregistre) const;
    // The salon chose to write what `e` offers: the record the file held is now
    // the one read, where it stands, so that the next reading asks only about
    // what changes after it (the window then wants e.a_ecrire).
    void accepte(const Ecart &e)
    {
        m_lu = e.maintenant;
        m_enreg = e.entree + 1;
    }

private:
    enum class Sorte { rendez_vous, client, note };
    Releve(Sorte s, qint64 enreg, const Enreg &lu) : m_sorte(s), m_enreg(enreg), m_lu(lu) {}
    QString objet() const;
    QString message(const QStringList &noms, const Enreg &maintenant) const;
    // How far `e` is from the record read, the salon wanting `salon`: 0 the
    // same, 1 the same changed by another program in one of what tells it
    // apart, 2 the same deleted or moved away; nothing when it is another one.
    std::optional<int> rang(const Enreg &e, const Enreg &salon) const;

    Sorte m_sorte;
    qint64 m_enreg; // the record's number in its file
    Enreg m_lu;
};
