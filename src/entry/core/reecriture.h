#pragma once
// A record changed in place. When its write fails midway (a full disk, an I/O
// error), the record is written back as it was read, so that a change cut short
// leaves no half-written record behind.
#include "shared/core/fichier_enreg.h"

// Writes `apres` as record k, whose bytes were `avant` when read. Answers the
// write's failure; the record is then put back as it was, when it lay inside
// the file.
Statut reecrit(FichierEnreg &f, qint64 k, const Enreg &avant, const Enreg &apres);
