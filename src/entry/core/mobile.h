#pragma once
// A telephone number as the book keeps it: what a salon types
// ("06 12 34 56 78", "06.12.34.56.78", "+33 (0)6 12 34 56 78"), what a client
// card holds and what the queue's older lines hold are read by one rule, so
// that one phone is one number wherever it is stored or compared, and only a
// number that can receive a message is kept:
// - a French number, 10 digits of which the first is 0;
// - a foreign number, "+" and 8 digits or more, the first not 0, 15
//   characters in all (the place of a number in the reminder line and on a
//   client card).
#include <QString>
#include <optional>

#include "shared/core/enreg.h"

namespace mobile {

// The most characters a number takes: its place in the reminder line, and a
// client card's telephone.
inline constexpr int k_longueur_max = fiche_sms::ligne_mobile.largeur;
static_assert(fiche_client::cli_tel.largeur == k_longueur_max);
// The digits of a foreign number, after its "+".
inline constexpr int k_chiffres_etranger_min = 8;
inline constexpr int k_chiffres_etranger_max = k_longueur_max - 1;

// The number as stored: blanks, dots, dashes and slashes dropped, "00" in
// front read as "+", a "(0)" after the country code dropped; a French number
// written "+33 6…", "+33 06…" or "0033 6…" in its national form "06…". What
// is not part of a number stays, for refus() to see: the result of a text
// that is no number is no number either.
QString normalise(const QString &saisi);
// Whether what was typed, once normalised, is a number that can be stored:
// nothing (no number, no reminder), a French or a foreign number.
bool valable(const QString &saisi);
// Why what was typed cannot be stored, quoting it and saying what a number
// needs; nothing when it can be.
std::optional<QString> refus(const QString &saisi);
// A stored number as the salon reads it: a French one in pairs of digits
// ("06 12 34 56 78"), any other as it is.
QString lisible(const QString &numero);
// A client card's telephone as a mobile number: its digits, a "+" before them
// and a "(0)", normalised; empty when it holds no digit ("inconnu").
QString du_telephone(const QString &telephone);

} // namespace mobile
