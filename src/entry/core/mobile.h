#pragma once
// A mobile number as the reminders keep it: the digits a sender needs. What a
// salon types ("06 12 34 56 78", "06.12.34.56.78", "+33 6 12 34 56 78"), what
// a client card holds and what the queue's older lines hold are read by one
// rule, so that one phone is one number wherever it is compared.
#include <QString>
#include <optional>

#include "shared/core/enreg.h"

namespace mobile {

// The most characters a number takes: its place in the reminder line.
inline constexpr int k_longueur_max = fiche_sms::ligne_mobile.largeur;

// The number as stored: blanks, dots, dashes and slashes dropped; a French
// number written "+33 6…", "+33 06…" or "0033 6…" in its national form "06…"; any other
// "+" and digits kept. What is not part of a number stays, for refus() to name.
QString normalise(const QString &saisi);
// A client card's telephone as a mobile number: its digits, and a "+" before
// them, normalised; empty when it holds no digit ("inconnu").
QString du_telephone(const QString &telephone);
// Why a normalised number cannot be stored, naming it: more than 15
// characters, no digit, or anything but digits and a leading "+". Nothing for a number
// that can be, an empty one included (no reminder).
std::optional<QString> refus(const QString &numero);

} // namespace mobile
