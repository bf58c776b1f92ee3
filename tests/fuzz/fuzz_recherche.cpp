// The appointment search on an appointment file of any bytes, with filters
// chosen or taken from the file: the scan of one staff member's file, the scan
// of all twenty, the sorted results, the pieces of each result line, whether
// an appointment holds an SMS key, and the result table's rows.
// Checked: the scan keeps exactly the entries 1..count present that the
// search's rule (garde) keeps, its matches sorted give the result lines sorted
// as text, and the search of all files finds the same in the staff member's
// file, sorted; each line gives back its staff member, entry and day, and the
// table's row of each match shows that line, its record read again and found
// unchanged; an SMS key is held when another live entry than the one named has it.
//
// Choices: the files' failures (2 bytes), the staff member (2), the client
// filter (1 + 2 + 4), the lower date (1 + 2), the text (1 + 2 + 2 + 9).
#include <QDate>
#include <algorithm>

#include "book/core/modele_recherche.h"
#include "book/core/recherche.h"
#include "entry/core/cle_tenue.h"
#include "fuzz_support.h"
#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/rendez_vous.h"

namespace {

constexpr size_t k_choix = taille_choix::recherche;
using namespace fiche_rv;

RendezVous rv_de(const QByteArray &octets, qint64 k)
{
    return RendezVous::depuis(enreg_de(octets, longueur, k + 1).constData(), k);
}

// The filters: each chosen, or taken from an entry of the file. The lower date
// is a day, as the search window gives it (digits only).
recherche filtres(Choix &ch, const QByteArray &octets)
{
    const qint64 presents = presents_de(octets, longueur) - 1;
    recherche r;
    const uint8_t sorte_client = ch.octet() % 3;
    const int k_client = ch.entre(0, 1000);
    const qint32 client = ch.entier();
    if (sorte_client == 1)
        r.client = client;
    else if (sorte_client == 2 && presents > 0)
        r.client = rv_de(octets, 1 + k_client % presents).client;

    const uint8_t sorte_date = ch.octet() % 3;
    const int n = ch.entre(0, 36524);
    if (sorte_date == 1)
        r.date_min = recherche::borne_date(true, QDate(2000, 1, 1).addDays(n));
    else if (sorte_date == 2 && presents > 0 && rv_de(octets, 1 + n % presents).date().isValid())
        r.date_min = recherche::borne_date(true, rv_de(octets, 1 + n % presents).date());

    const bool du_fichier = ch.drapeau();
    const int k_texte = ch.entre(0, 1000), debut = ch.entre(0, 401);
    const QString tape = ch.texte(8);
    if (du_fichier && presents > 0)
        r.texte = recherche::texte_filtre(rv_de(octets, 1 + k_texte % presents).texte.mid(debut, 1 + k_texte % 8));
    else
        r.texte = recherche::texte_filtre(tape);
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    const int collab = e.choix.entre(1, 20);
    recherche r = filtres(e.choix, e.fichier);
    const QString nom = nom_fichier_collab(QStringLiteral("qo_r"), collab);
    disque.fichier(nom) = e.fichier;

    FichierEnreg f(disque.fabrique());
    EXIGE(f.ouvre(nom, longueur).ok());
    const Resultat<qint64> n = r.parcourt(f, collab);
    EXIGE(n.ok() || !sans_panne);
    if (!n)
        return 0;
    EXIGE(*n == compte_de(e.fichier, longueur, rv_nombre));
    Trouves trouves = r.trouves();
    std::sort(trouves.begin(), trouves.end(), [](const Trouve &a, const Trouve &b) { return recherche::avant(a, b); });
    QStringList lignes;
    for (const Trouve &t : trouves) {
        EXIGE(t.collab == collab && t.numero >= 1 && t.numero <= *n);
        lignes.append(recherche::ligne_rech(t, rv_de(e.fichier, t.numero).texte));
    }
    QStringList attendues;
    for (qint64 k = 1; k <= std::min<qint64>(std::max<qint64>(0, *n), presents_de(e.fichier, longueur) - 1); ++k) {
        const RendezVous rv = rv_de(e.fichier, k);
        if (r.garde(rv.cle, rv.texte, rv.client))
            attendues.append(recherche::ligne_rech(rv.cle, collab, int(k), rv.texte));
    }
    std::sort(attendues.begin(), attendues.end());
    EXIGE(lignes == attendues);
    for (const QString &l : lignes) {
        EXIGE(recherche::collab(l) == collab);
        const int k = recherche::numero(l);
        EXIGE(k >= 1 && k <= *n);
        EXIGE(recherche::date(l) == rv_de(e.fichier, k).date());
        (void)recherche::col_date(l);
        (void)recherche::col_heure(l);
        (void)recherche::col_texte(l);
        EXIGE(recherche::cle(l) == l.left(recherche::debut_texte));
    }

    // The search of every staff member's file, the others empty.
    ContexteLivre ctx(disque.fabrique());
    ctx.pause = nullptr;
    for (int u = 1; u <= 20; ++u)
        ctx.tab_collab_num[size_t(u)] = QString::number(u).rightJustified(2, u'0') + QStringLiteral(" : Nom");
    recherche tout = r;
    const QList<Echec> echecs = tout.cherche_tout(ctx);
    EXIGE(echecs.isEmpty() || !sans_panne);
    if (echecs.isEmpty()) {
        EXIGE(tout.trouves().size() == trouves.size());
        for (size_t i = 0; i < trouves.size(); ++i) {
            const Trouve &a = tout.trouves()[i], &b = trouves[i];
            EXIGE(a.cle == b.cle && a.collab == b.collab && a.numero == b.numero);
        }
    }

    // Whether a live appointment holds an SMS key (the last entry's): the
    // scan of the twenty files finds exactly the entries 1..count present
    // whose key is neither deleted (six dashes) nor moved away (blanks or NUL
    // bytes throughout) and whose SMS key is those bytes, the entry named
    // left out.
    {
        const qint64 fin = std::min<qint64>(std::max<qint64>(0, *n), presents_de(e.fichier, longueur) - 1);
        const QString cle = fin >= 1 ? rv_de(e.fichier, fin).cle_sms : QStringLiteral("0611223344");
        const QByteArray octets = texte::encode(cle).leftJustified(rv_cle_sms.largeur, ' ', true);
        QList<qint64> tenants;
        for (qint64 k = 1; k <= fin; ++k) {
            const QByteArray r = enreg_de(e.fichier, longueur, k + 1);
            const QByteArray k20 = r.left(rv_cle.largeur);
            const bool efface = k20.startsWith("------");
            const bool parti = std::all_of(k20.begin(), k20.end(), [](char c) { return c == ' ' || c == '\0'; });
            if (!efface && !parti && r.mid(rv_cle_sms.offset, rv_cle_sms.largeur) == octets)
                tenants.append(k);
        }
        // No message queued under the key to another number: the files are read.
        const Resultat<bool> tenue = cle_tenue(ctx.fichiers, cle, QStringLiteral("0611223344"), {}, nom, fin);
        EXIGE(tenue.ok() || !sans_panne);
        if (tenue)
            EXIGE(*tenue == (tenants.size() > (tenants.contains(fin) ? 1 : 0)));
    }

    // The result table's rows of the staff member's matches: each line read again through
    // the model's own files, or marked when its record cannot be read.
    ModeleRecherche m(ctx);
    bool lu_en_echec = false;
    m.sur_echec = [&lu_en_echec](const Echec &) { lu_en_echec = true; };
    m.montre(std::move(trouves), r.texte);
    for (int i = 0; i < int(lignes.size()); ++i) {
        const QString l = m.ligne_gardee(i);
        EXIGE(l == lignes.at(i)
              || (lu_en_echec && l == recherche::ligne_rech(*m.trouve(i), ModeleRecherche::texte_illisible())));
        EXIGE(m.index(i, 2).data().toString() == recherche::col_texte(l));
        EXIGE(m.index(i, 0).data().toString() == recherche::col_date(l));
        // Nothing written since the search: the record is as its match saw it.
        const ModeleRecherche::Rangee rg = m.relit_rangee(i);
        EXIGE(rg.echec ? !sans_panne : rg.etat == recherche::Etat::intact);
    }
    EXIGE(!lu_en_echec || !sans_panne);
    EXIGE(!m.index(int(lignes.size()), 0).data().isValid());
    return 0;
}
