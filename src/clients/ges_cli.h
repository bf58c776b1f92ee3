#pragma once
// The client file W_CAI038.WDO (handle 38), shared with the host program: its
// opening, which creates client 1 "Clients Divers" in an empty file, and the
// appending of a blank client. Every writer reads the record first and writes it
// back whole, so the host program's bytes survive.
#include <QString>

#include "shared/enreg.h"

namespace ges_cli {
// The client record buffer (the client module, the card and the appointment window).
inline Enreg enreg_client{fiche_client::longueur};
// cli_nombre of record 1 as last read or written here.
inline qint32 nb_clients = 0;
// The client created last by this module.
inline qint32 num_cli_cree = 0;
} // namespace ges_cli

// Opens (or reopens) the client file and sets nb_clients; in an empty file it
// creates client 1 and sets num_cli_cree to 1.
void ouvre_client();
// Appends a blank client (code only); num_cli_cree and nb_clients then hold its
// number. Opens the file first when it is not open yet.
void cree_client();

// Client n's record (record n + 1; all zeros past the end of the file), and its
// writing back. Writing refuses n below 1, which would overwrite the header.
Enreg lit_client(int n);
bool ecrit_client(int n, const Enreg &e);

// The client number of an answer of the client list: the numeric value of its
// characters from position 82 on, 0 when there is none ("#CRE#", no choice).
int numero_reponse_client(const QString &reponse);
