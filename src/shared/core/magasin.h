#pragma once
// The book's open record files, one object each, shared by the windows: what
// one window opens, the next one reads and writes without reopening. The
// parameter and exchange stores take a file object of their own around each
// access instead (nouveau()).
#include "shared/core/fichier_enreg.h"

class Magasin
{
    // The files opened once in this run, shared by every file object of the
    // book (those below and those of nouveau()): a file one of them opened
    // and another program deleted since is not made again by another.
    std::shared_ptr<FichiersVus> m_vus = std::make_shared<FichiersVus>();

public:
    explicit Magasin(const Fabrique &fabrique = {});

    FichierEnreg rv;         // the appointment file the book works on
    FichierEnreg rv_tableau; // the staff board's reading of each column's file
    FichierEnreg notes;      // a staff member's week notes
    FichierEnreg clients;    // the client file shared with the host program
    FichierEnreg arr;        // the host program's services
    FichierEnreg carte;      // the next-appointment card
    FichierEnreg sms_init;   // the SMS module's settings and template
    FichierEnreg sms_file;   // the SMS queue

    // A file object of its own, closed when it goes.
    FichierEnreg nouveau() const { return FichierEnreg(m_fabrique, m_vus); }
    const Fabrique &fabrique() const { return m_fabrique; }
    // The whole of a text file of the working folder (read-only).
    Resultat<QByteArray> lit_texte(const QString &nom) const;
    void ferme_tout();

private:
    Fabrique m_fabrique;
};
