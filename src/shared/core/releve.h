#pragma once
// A record as a window read it when it opened, and the rule that tells, when the
// window is about to write it back, what another program (the host program) did
// to it in the meantime: nothing, a change to a field the window writes, a
// deletion, or the record gone from the file (cut short). Only the window's own
// fields count: its save keeps every other field as the file then holds it.
#include <QString>

#include "shared/core/enreg.h"
#include "shared/core/resultat.h"

class FichierEnreg;

class Releve
{
public:
    enum class Etat { inchange, change, efface, absent };
    struct Ecart {
        Etat etat = Etat::inchange;
        QString message;  // what the other program did, for the salon; empty when nothing
        Enreg maintenant; // the record as the file now holds it (all zeros when gone)
        // Written back as a new entry, not in its record: the file no longer
        // holds the record, or (a note) the record holds another key.
        bool nouvelle_entree = false;

        bool inchange() const { return etat == Etat::inchange; }
        // The message and the salon's choice: write what the window holds over
        // it (Valider), or leave the file as it is, nothing written (Annuler).
        QString question() const;
    };

    // Appointment k of an appointment file (record k + 1): its key, text,
    // duration, client, day, colour, frame and reminder key.
    static Releve rendez_vous(qint64 k, const Enreg &lu);
    // Client n of the client file (record n + 1): the fields of the card.
    static Releve client(qint64 n, const Enreg &lu);
    // Entry k of a note file (record k + 1): the week of its key, its text and
    // its colours.
    static Releve note(qint64 k, const Enreg &lu);

    // What the record now in the file, `maintenant`, tells against the one read.
    Ecart compare(const Enreg &maintenant) const;
    // Reads the record again and compares it; gone (absent) when the file no
    // longer holds it.
    Resultat<Ecart> relit(FichierEnreg &f) const;

private:
    enum class Sorte { rendez_vous, client, note };
    Releve(Sorte s, qint64 enreg, const Enreg &lu) : m_sorte(s), m_enreg(enreg), m_lu(lu) {}
    bool efface(const Enreg &e) const;
    QString objet() const;
    QString changements(const Enreg &maintenant, bool sans_jour) const;

    Sorte m_sorte;
    qint64 m_enreg; // the record's number in its file
    Enreg m_lu;
};
