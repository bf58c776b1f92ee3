#pragma once
// The two key/value stores: the book's parameters (WPEMR_IA.WDO) and the exchange
// file with the host program (W_intlog.wdo). Neither stays open between accesses.
#include <QString>

// The trimmed value of a parameter key; empty when absent.
QString lit_parametre(const QString &cle);
// Replaces the value of a parameter key, or appends it when absent.
void ecrit_parametre(const QString &cle, const QString &valeur);

// The 40-character value of an exchange key; empty when absent.
QString lit_intlog(const QString &cle);
// Writes the value of an exchange key, appending the key when absent.
void ecrit_intlog(const QString &cle, const QString &valeur);

// Exchange-file keys.
inline const QString k_numuser = QStringLiteral("PEMRO:NUMUSER");
inline const QString k_retour = QStringLiteral("PEMRO:RETOUR");
// Parameter keys.
inline const QString k_heure = QStringLiteral("PEMRO:HEURE");
inline const QString k_horl = QStringLiteral("PEMRO:HORL");
inline const QString k_jour_pla = QStringLiteral("DCA:JOUR:PLA");
inline const QString k_coul_ferie = QStringLiteral("COUL_FERIE");
// The site of the SMS module's help page; set by hand, never written by the book.
inline const QString k_site_aide = QStringLiteral("TRELVO:AIDE");
