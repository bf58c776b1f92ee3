#pragma once
// The next-appointment card "wrv181ff.wdo" read by the host program: a header and
// ten card lines, of which lines 7 and 8 (records 8 and 9) carry the date and the
// start time of the appointment validated last.
#include <QDate>
#include <QString>

#include "shared/enreg.h"

namespace carte_rv {

inline const QString k_nom = QStringLiteral("wrv181ff.wdo");

// Opens the card file on its handle and writes its header and its ten lines when
// record 1 lacks the "#INIT#" marker (the header dated `aujourdhui`). Returns
// record 1, whose fields the card lines repeat.
Enreg ouvre_rvv_181(const QDate &aujourdhui = QDate::currentDate());

// Writes the date in words and "à : hh H mm" into the card.
void ecrit_rendez_vous(const QString &date_longue, const QString &heure, const QString &minute);

} // namespace carte_rv
