// The client file W_CAI038.WDO on a file of any bytes: its opening (which makes
// client 1 in an empty file and takes a damaged count back from the clients
// present), a client read and written back, the client list, its search filter
// (case and accents aside), its pages and its answers. Checked: a client is
// never written above the count, below 1 nor past the records present; the list
// holds exactly the named clients among 1..count present, in French order; the
// filter keeps the list's order; an answer gives its client number back.
//
// Choices: the files' failures (2 bytes), the client (2), the search (1 + 9 + 2),
// the page (2), the new name (11).
#include <QCollator>
#include <QLocale>
#include <limits>

#include "clients/core/ges_cli.h"
#include "clients/core/liste_clients.h"
#include "fuzz_support.h"
#include "shared/core/plis.h"

namespace {

constexpr size_t k_choix = taille_choix::clients;
const QString k_nom = QStringLiteral("W_CAI038.WDO");
using namespace fiche_client;

void ouverture(DisqueMemoire &disque, FichierEnreg &f, const QByteArray &avant, bool sans_panne)
{
    const Resultat<qint32> r = ges_cli::ouvre_client(f);
    const QByteArray &apres = disque.fichier(k_nom);
    EXIGE(r.ok() || !sans_panne || disque.pannes.lecture_seule);
    if (!r)
        return;
    const qint32 c = compte_de(avant, longueur, cli_nombre);
    const qint64 presents = presents_de(avant, longueur) - 1;
    if (c > 0 || f.lecture_seule()) {
        EXIGE(*r == c && apres == avant);
    } else if (presents >= 1
               && !texte::trim_blancs(Enreg(longueur, enreg_de(avant, longueur, 2)).texte(cli_nom)).isEmpty()) {
        EXIGE(*r == std::min<qint64>(presents, std::numeric_limits<qint32>::max()));
        EXIGE(tete_sauf_compte(avant, apres, longueur, cli_nombre));
        EXIGE(changes(avant, apres, longueur, 2, presents + 1).isEmpty());
    } else {
        EXIGE(*r == 1);
        EXIGE(tete_sauf_compte(avant, apres, longueur, cli_nombre));
        EXIGE(changes(avant, apres, longueur, 3, presents + 1).isEmpty());
    }
}

// Client n read, renamed and written back: refused outside 1..count.
void client(DisqueMemoire &disque, FichierEnreg &f, Choix &ch, bool sans_panne)
{
    const QByteArray avant = disque.fichier(k_nom);
    const qint64 presents = presents_de(avant, longueur);
    const int n = ch.entre(-2, int(presents) + 3);
    const Resultat<Enreg> e = ges_cli::lit_client(f, n);
    EXIGE(e.ok() || !sans_panne);
    if (!e)
        return;
    EXIGE(e->octets() == (n >= 0 ? enreg_de(avant, longueur, n + 1) : QByteArray(longueur, '\0')));
    Enreg modifie = *e;
    modifie.setTexte(cli_nom, ch.texte(10));
    const Statut s = ges_cli::ecrit_client(f, n, modifie);
    const QByteArray &apres = disque.fichier(k_nom);
    const qint32 c = compte_de(avant, longueur, cli_nombre);
    // Outside the count, or past the records the file holds: refused.
    if (n < 1 || n > c || n + 1 > presents) {
        EXIGE(!s && apres == avant);
        return;
    }
    EXIGE(s.ok() || !sans_panne || f.lecture_seule());
    const QList<qint64> ch_ = changes(avant, apres, longueur, 1, std::max(presents, qint64(n) + 1));
    EXIGE(ch_.isEmpty() || ch_ == QList<qint64>{n + 1});
    if (s)
        EXIGE(enreg_de(apres, longueur, n + 1) == modifie.octets());
}

void liste(FichierEnreg &f, const QByteArray &octets, Choix &ch, bool sans_panne)
{
    const Resultat<QList<EntreeClient>> l = liste_clients::charge(f);
    EXIGE(l.ok() || !sans_panne);
    if (!l)
        return;
    // The named clients among 1..count present.
    const qint64 fin = std::min<qint64>(std::max<qint32>(0, compte_de(octets, longueur, cli_nombre)),
                                        presents_de(octets, longueur) - 1);
    QList<int> attendus, lus;
    for (qint64 k = 1; k <= fin; ++k) {
        const QString nom = Enreg(longueur, enreg_de(octets, longueur, k + 1)).texte(cli_nom);
        if (!nom.startsWith(QLatin1String("(NUL)")) && !texte::trim_blancs(nom).isEmpty())
            attendus.append(int(k));
    }
    QCollator ordre(QLocale(QLocale::French, QLocale::France));
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 0; i < l->size(); ++i) {
        lus.append(l->at(i).numero);
        EXIGE(!l->at(i).texte.isEmpty());
        if (i > 0)
            EXIGE(ordre.compare(l->at(i - 1).texte, l->at(i).texte) <= 0);
    }
    std::sort(lus.begin(), lus.end());
    EXIGE(lus == attendus);

    // The search: typed, or a piece of a listed client's text.
    const bool tape = ch.drapeau();
    const QString saisie = ch.texte(8);
    const int debut = ch.octet(), longueur_ = ch.octet() % 6;
    const QString recherche = tape || l->isEmpty() ? saisie : l->at(debut % l->size()).texte.mid(debut % 7, longueur_);
    const QList<EntreeClient> r = liste_clients::filtre(*l, recherche);
    qsizetype j = 0;
    for (const EntreeClient &c : r) {
        while (j < l->size() && l->at(j).numero != c.numero)
            ++j;
        EXIGE(j < l->size()); // a subsequence of the list, in its order
        ++j;
        // Case and accents aside.
        EXIGE(recherche.toUpper().size() < 2
              || plis::texte(c.texte.toUpper()).contains(plis::texte(recherche.toUpper())));
    }
    if (recherche.toUpper().size() < 2)
        EXIGE(r.size() == l->size());
    const int page = ch.entre(-1, int(r.size() / liste_clients::nb_lignes) + 1);
    const QList<QString> lignes = liste_clients::page(r, page);
    EXIGE(lignes.size() == liste_clients::nb_lignes);
    for (const EntreeClient &c : r) {
        const QString rep = liste_clients::reponse(c.texte, c.numero);
        EXIGE(ges_cli::numero_reponse_client(rep) == c.numero);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    disque.fichier(k_nom) = e.fichier;
    FichierEnreg f(disque.fabrique());
    ouverture(disque, f, e.fichier, sans_panne);
    if (!f.ouvert())
        return 0;
    client(disque, f, e.choix, sans_panne);
    liste(f, disque.fichier(k_nom), e.choix, sans_panne);
    return 0;
}
