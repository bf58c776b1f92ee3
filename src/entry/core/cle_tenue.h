#pragma once
// Whether an SMS reminder is still held by an appointment: one queued message
// may serve several appointments (one number, one day, one start: one key),
// and it stays queued while any of them holds its key.
#include <QString>

#include "shared/core/resultat.h"

class Magasin;

// Whether a live appointment (its key a day's) of any staff member's file,
// other than entry `num` of the file at `chemin`, holds the SMS key `cle`.
// The files are read, never created nor written, in blocks like the search's;
// a file that cannot be read answers its failure.
Resultat<bool> cle_tenue(const Magasin &m, const QString &cle, const QString &chemin, qint64 num);
