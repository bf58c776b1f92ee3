#pragma once
// The rules behind the appointment window's services and durations grids: the
// services of the host program's file, what a click adds to the text and to the
// duration, and the client's telephone digits.
#include <QList>
#include <QString>

#include "shared/core/resultat.h"

class FichierEnreg;

namespace prestations {

// The most services the grid can show.
inline constexpr int k_lignes = 501;

struct Prestation {
    QString nom;     // the name, blanks trimmed
    int minutes = 0; // the duration, 0 when the detail does not start with digits
};

// Services 1..nb of the services file (service i is record i + 1): at most
// k_lignes of them, and no more than the records the file holds; a negative
// count reads as none.
Resultat<QList<Prestation>> lit(FichierEnreg &f, int nb);

// The minutes of a service: the value of the first three characters of its detail.
int minutes_detail(const QString &detail);

// The minutes column of the grid: "30 mn  ".
QString texte_minutes(int minutes);

// The appointment text after a service click: the text trimmed of blanks, a line
// break, the service name. An empty text so starts with an empty line.
QString ajoute_texte(const QString &texte, const QString &nom);

// The duration box after a service click: its value plus the service's minutes
// (the leading number of the minutes column), as a plain number.
QString ajoute_minutes(const QString &duree, const QString &colonne_minutes);

// The durations grid: its sixteen texts, row by row, and their text colours
// (0 for the button-text colour).
QString texte_duree(int k); // k = 0..15
qint32 couleur_duree(int k);

// The duration box after a click on a durations cell `s`: "+5"/"-10" adjust it
// (whole minutes), "1h15" sets hours and minutes, any other cell is the duration.
QString duree_cliquee(const QString &duree, const QString &s);

// The client block: name, first address line and town, each trimmed of blanks,
// then the telephone line, which does not show the number.
QString bloc_client(const QString &nom, const QString &adr1, const QString &ville);

} // namespace prestations
