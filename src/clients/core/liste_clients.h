#pragma once
// The rules of the client list, apart from its window: the entries read from the
// client file, their order, the search filter, the pages and the answer.
#include <QList>
#include <QString>
#include <optional>

#include "shared/core/resultat.h"

class FichierEnreg;
class OrdreClients;

struct EntreeClient {
    QString texte; // trimmed name, a blank, trimmed town
    int numero = 0;
};

namespace liste_clients {

inline constexpr int nb_lignes = 14;       // rows per page
inline constexpr int largeur_reponse = 80; // the entry's part of an answer

// Every listed client of the open client file (neither "(NUL)" nor a blank
// name), in French alphabetical order with case ignored; a scan bounded by the
// records present. `ordre` keeps the order of the last reading, so that a list
// read again sorts only what changed (the book keeps one in its context).
Resultat<QList<EntreeClient>> charge(FichierEnreg &f, OrdreClients &ordre);
Resultat<QList<EntreeClient>> charge(FichierEnreg &f);

// Client `numero` as the open client file now holds it: its entry, or nothing
// when it is no longer one to list (deleted by the host program, blank, or
// gone from the file).
Resultat<std::optional<EntreeClient>> relit(FichierEnreg &f, int numero);

// The entries matching the search text: all of them below 2 characters, else
// those whose upper-cased text contains the upper-cased search text, whatever
// the accents ("GERARD" finds "GÉRARD", "écu" "ECULLY"), in order.
QList<EntreeClient> filtre(const QList<EntreeClient> &tous, const QString &recherche);

// Index in the filtered list of row i (1 to 14) of page `page`.
inline int indice(int page, int ligne)
{
    return page * nb_lignes + ligne - 1;
}
// The last page of a list of n entries (0 when it is empty).
inline int derniere_page(qsizetype n)
{
    return n > 0 ? int((n - 1) / nb_lignes) : 0;
}
// The 14 row texts of a page, "" past the end.
QList<QString> page(const QList<EntreeClient> &liste, int page);

// The answer for a chosen client: the text padded or cut to 80, ":" and the number.
QString reponse(const QString &texte, int numero);
// The answer of Escape in the search box.
inline QString reponse_echap()
{
    return QString(85, u' ');
}
inline const QString reponse_creation = QStringLiteral("#CRE#");

} // namespace liste_clients
