#pragma once
// A linear scan of records first..last of a record file, read in large blocks
// into the file's own reused buffer. The file follows its path once, at the
// start of the scan (FichierEnreg::suit_chemin). The scan never goes past the
// records present, whatever the bounds asked; a read that fails ends it, and
// statut() then tells why.
#include <QByteArrayView>
#include <QString>
#include <algorithm>

#include "shared/core/fichier_enreg.h"

// The entry count of a header file: the count field of record 1, a negative
// one taken as 0.
Resultat<qint64> nombre_entrees(FichierEnreg &f, ChampEntier compte);

class Parcours
{
public:
    Parcours(FichierEnreg &f, qint64 premier, qint64 dernier);
    // Moves to the next record; false at the end or after a failed read.
    bool suivant();
    // The records the scan visits at most.
    qint64 nombre() const { return std::max<qint64>(0, m_dernier - m_k); }
    // The record number (from 1) of the current record.
    qint64 numero() const { return m_k; }
    // The current record's bytes.
    const char *octets() const { return m_courant; }
    QByteArrayView octets(ChampTexte c) const { return QByteArrayView(m_courant + c.offset, c.largeur); }
    QString texte(ChampTexte c) const { return enreg_texte(octets(c)); }
    qint32 entier(ChampEntier c) const { return enreg_entier(m_courant, c); }
    Enreg enreg() const;
    const Statut &statut() const { return m_statut; }

private:
    FichierEnreg &m_f;
    qint64 m_k;
    Statut m_statut;
    qint64 m_dernier = 0;
    qint64 m_fin_bloc = 0; // first record after the block in the buffer
    const char *m_courant = nullptr;
};
