#pragma once
// The next-appointment card "wrv181ff.wdo" read by the host program: a header and
// ten card lines, of which lines 7 and 8 (records 8 and 9) carry the date and the
// start time of the appointment validated last.
#include <QDate>
#include <QString>

#include "shared/core/enreg.h"
#include "shared/core/resultat.h"

class FichierEnreg;

namespace carte_rv {

inline const QString k_nom = QStringLiteral("wrv181ff.wdo");

// Opens the card file on `carte` and writes its header and its ten lines when
// record 1 lacks the "#INIT#" marker (the header dated `aujourdhui`). Returns
// record 1, whose fields the card lines repeat.
Resultat<Enreg> ouvre_rvv_181(FichierEnreg &carte, const QDate &aujourdhui = QDate::currentDate());

// Writes the date in words and "à : hh H mm" into the card.
Statut ecrit_rendez_vous(FichierEnreg &carte, const QString &date_longue, const QString &heure, const QString &minute);

} // namespace carte_rv
