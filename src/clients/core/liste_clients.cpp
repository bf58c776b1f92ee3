/*
 * Builds the client list's entries from raw record bytes. charge scans records 2 to the count plus
 * 1 with a Parcours, keeps each record that entree accepts with its client number (record number
 * minus 1), then asks an OrdreClients for the sorted positions. relit rereads one client by the
 * same test. filtre narrows the sorted list, page cuts it into rows of nb_lignes, and reponse
 * forms the answer text with the client number after a colon.
 */
#include "clients/core/liste_clients.h"

#include <algorithm>
#include <cstring>

#include "clients/core/ordre_clients.h"
#include "shared/core/enreg.h"
#include "shared/core/parcours.h"
#include "shared/core/plis.h"
#include "shared/core/texte.h"

using namespace fiche_client;

namespace liste_clients {

namespace {

// The entry of the client record at `octets`: the name and the town only,
// decoded once the name is known to be listed; nothing for a client deleted by
// the host program ("(NUL)") or without a name.
std::optional<EntreeClient> entree(const char *octets, int numero)
{
    // Both tests read the raw bytes, so a deleted or blank client costs no text decoding.
    const QByteArrayView nom(octets + cli_nom.offset, cli_nom.largeur);
    const QByteArrayView nom_net = texte::octets_nets(nom);
    if (nom.startsWith("(NUL)") || nom_net.isEmpty())
        return std::nullopt;
    const QByteArrayView ville = texte::octets_nets(QByteArrayView(octets + cli_ville.offset, cli_ville.largeur));
    // Sized for the full name field, one blank and the full town field, so the joined bytes are
    // decoded in a single call.
    char ligne[cli_nom.largeur + 1 + cli_ville.largeur];
    std::memcpy(ligne, nom_net.data(), size_t(nom_net.size()));
    ligne[nom_net.size()] = ' ';
    std::memcpy(ligne + nom_net.size() + 1, ville.data(), size_t(ville.size()));
    return EntreeClient{texte::decode_blancs(QByteArrayView(ligne, nom_net.size() + 1 + ville.size())), numero};
}

} // namespace

Resultat<QList<EntreeClient>> charge(FichierEnreg &f, OrdreClients &ordre)
{
    QList<EntreeClient> lus;
    const Resultat<qint64> n = nombre_entrees(f, cli_nombre);
    // A failure reading the count ends the load before any record is scanned.
    if (!n)
        return n.echec();
    // Records 2 to n + 1 are clients 1 to n; record 1 is the header.
    Parcours p(f, 2, *n + 1);
    lus.reserve(p.nombre());
    while (p.suivant())
        if (std::optional<EntreeClient> e = entree(p.octets(), int(p.numero() - 1)))
            lus.append(std::move(*e));
    // The scan's status is checked after the loop, so a read error answers the error and not a
    // partial list.
    if (!p.statut())
        return p.statut().echec();

    QList<EntreeClient> liste;
    liste.reserve(lus.size());
    // trie answers positions in lus, which stays in file order with rising numbers, the order trie
    // needs to reuse its last result.
    for (qsizetype i : ordre.trie(lus))
        liste.append(lus.at(i));
    return liste;
}

Resultat<std::optional<EntreeClient>> relit(FichierEnreg &f, int numero)
{
    // A number below 1 would reach the header record, so it answers no entry.
    if (numero < 1)
        return std::optional<EntreeClient>();
    const Resultat<std::optional<Enreg>> e = f.lit_present(qint64(numero) + 1);
    if (!e)
        return e.echec();
    // A record not present in the file is reported as no entry, the same as a deleted client.
    if (!*e)
        return std::optional<EntreeClient>();
    return entree((*e)->octets().constData(), numero);
}

Resultat<QList<EntreeClient>> charge(FichierEnreg &f)
{
    OrdreClients ordre;
    return charge(f, ordre);
}

QList<EntreeClient> filtre(const QList<EntreeClient> &tous, const QString &recherche)
{
    const QString t = recherche.toUpper();
    if (t.size() < 2)
        return tous;
    // Upper-cased first, as the list always compared ("ß" as "SS"), then folded.
    const QString p = plis::texte(t);
    QList<EntreeClient> r;
    for (const EntreeClient &e : tous)
        if (plis::texte(e.texte.toUpper()).contains(p))
            r.append(e);
    return r;
}

QList<QString> page(const QList<EntreeClient> &liste, int page)
{
    QList<QString> lignes;
    for (int i = 1; i <= nb_lignes; ++i) {
        // Example: page 2, row 3 gives index 2 * 14 + 3 - 1 = 30; an index past the list gives an
        // empty row, so every page has 14 texts.
        const qint64 k = indice(page, i);
        lignes.append(k >= 0 && k < liste.size() ? liste.at(k).texte : QString());
    }
    return lignes;
}

QString reponse(const QString &texte, int numero)
{
    // Example: "DUPONT LYON" and 57 give those 11 characters padded to 80, then ":57", so the
    // number starts right after the 81st character.
    return texte::cadre_texte(texte, largeur_reponse) + u':' + QString::number(numero);
}

} // namespace liste_clients
