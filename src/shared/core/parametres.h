#pragma once
// The two key/value stores: the book's parameters (WPEMR_IA.WDO) and the exchange
// file with the host program (W_intlog.wdo). Neither stays open between
// accesses: each access opens a file object of its own, so that an access made
// while another one lets window events run cannot close the other's file.
#include <QString>
#include <functional>

#include "shared/core/resultat.h"

class Magasin;

// Parameter keys are 25 characters compared byte for byte; values are read back
// with their blanks trimmed. The parameter accesses let window events run after
// the opening, after an appended header, after an appended entry and after the
// closing (`pause`).
class Parametres
{
public:
    Parametres(const Magasin &m, std::function<void()> pause) : m_magasin(m), m_pause(std::move(pause)) {}

    // The trimmed value of a key; empty when absent.
    Resultat<QString> lit(const QString &cle) const;
    // Replaces the value of a key, or appends it when absent.
    Statut ecrit(const QString &cle, const QString &valeur) const;

private:
    void pause() const
    {
        if (m_pause)
            m_pause();
    }
    const Magasin &m_magasin;
    std::function<void()> m_pause;
};

// Exchange keys are trimmed, cut to 15 characters and upper-cased; values are
// 40 characters, read back whole. A file without its "#INIT#" header gets a
// fresh one (count 0) and a blank record 2. No window events run here.
class Echange
{
public:
    explicit Echange(const Magasin &m) : m_magasin(m) {}

    // The 40-character value of a key; empty when absent.
    Resultat<QString> lit(const QString &cle) const;
    // Writes the value of a key, appending the key when absent.
    Statut ecrit(const QString &cle, const QString &valeur) const;

private:
    const Magasin &m_magasin;
};

// Exchange-file keys.
inline const QString k_numuser = QStringLiteral("PEMRO:NUMUSER");
inline const QString k_retour = QStringLiteral("PEMRO:RETOUR");
// Parameter keys.
inline const QString k_heure = QStringLiteral("PEMRO:HEURE");
inline const QString k_horl = QStringLiteral("PEMRO:HORL");
inline const QString k_jour_pla = QStringLiteral("DCA:JOUR:PLA");
inline const QString k_coul_ferie = QStringLiteral("COUL_FERIE");
// The site of the SMS module's help page; read only, never written by the book.
inline const QString k_site_aide = QStringLiteral("TRELVO:AIDE");
