#pragma once
// The client file W_CAI038.WDO, shared with the host program: its opening, which
// creates client 1 "Clients Divers" in an empty file, the appending of a blank
// client, and the reading and writing of one client. Every writer reads the
// record first and writes it back whole, so the host program's bytes survive.
// Record 1 holds in cli_nombre the number of the last client created; client n
// is record n + 1.
#include <QString>

#include "shared/core/enreg.h"
#include "shared/core/resultat.h"

class FichierEnreg;

namespace ges_cli {

// Opens (or reopens) the client file on `f` and answers its count; in an empty
// file it creates client 1 first.
Resultat<qint32> ouvre_client(FichierEnreg &f);
// Appends a blank client (code only) and answers its number. Opens the file
// first when it is not open yet.
Resultat<qint32> cree_client(FichierEnreg &f);

// Client n's record (record n + 1; all zeros past the end of the file).
Resultat<Enreg> lit_client(FichierEnreg &f, int n);
// Writes client n back. Refused for a number below 1 (the header) or above the
// count of record 1: such a client does not exist, and the host program's next
// new client would take its record.
Statut ecrit_client(FichierEnreg &f, int n, const Enreg &e);

// The client number of an answer of the client list: the numeric value of its
// characters from position 82 on, 0 when there is none ("#CRE#", no choice).
int numero_reponse_client(const QString &reponse);

} // namespace ges_cli
