// The record layer on a file of any bytes: opening, lengths, single reads, block
// reads and scans, then the count repair of an appointment file. Checked: every
// read gives the file's bytes (zeros past the end), a scan visits exactly the
// records asked that are present and agrees with single reads, and the repair
// raises the count to the records present, never lowers it, never wraps, and
// changes no other byte (none at all in a file open for reading only).
//
// Choices: the files' failures (2 bytes), the record length (1), the records
// read (2 each), the block read (4), the scan bounds (4).
#include <cmath>
#include <limits>

#include "book/core/journee.h"
#include "fuzz_support.h"
#include "shared/core/parcours.h"

namespace {

constexpr size_t k_choix = taille_choix::enreg;
constexpr int k_longueurs[] = {fiche_init20::longueur, fiche_intlog::longueur, fiche_param::longueur,
                               fiche_arr::longueur,    fiche_rv::longueur,     fiche_client::longueur};

void lectures(FichierEnreg &f, const QByteArray &octets, Choix &ch, bool sans_panne)
{
    const int l = f.longueurEnreg();
    const qint64 presents = presents_de(octets, l);
    EXIGE(f.longueurOctets() == octets.size());
    EXIGE(f.nbPresents() == presents);

    for (int i = 0; i < 3; ++i) {
        const qint64 k = ch.entre(-2, int(presents) + 3);
        const Resultat<Enreg> e = f.lit(k);
        EXIGE(e.ok() || !sans_panne);
        if (e)
            EXIGE(e->octets() == (k >= 1 ? enreg_de(octets, l, k) : QByteArray(l, '\0')));
    }

    const qint64 premier = ch.entre(-2, int(presents) + 3);
    const qint64 nombre = ch.entre(-1, 40);
    QByteArray bloc;
    if (Statut s = f.lit_bloc(premier, nombre, bloc); s) {
        EXIGE(bloc.size() == std::max<qint64>(0, nombre) * l);
        for (qint64 i = 0; i < nombre; ++i)
            EXIGE(bloc.mid(i * l, l) == (premier >= 1 ? enreg_de(octets, l, premier + i) : QByteArray(l, '\0')));
    } else {
        EXIGE(!sans_panne);
    }

    const qint64 debut = ch.entre(-2, int(presents) + 3);
    const qint64 fin = ch.drapeau() ? std::numeric_limits<qint32>::max() : ch.entre(-2, int(presents) + 3);
    Parcours p(f, debut, fin);
    qint64 attendu = std::max<qint64>(1, debut);
    while (p.suivant()) {
        EXIGE(p.numero() == attendu);
        EXIGE(p.numero() <= presents && p.numero() <= fin);
        EXIGE(QByteArray(p.octets(), l) == enreg_de(octets, l, p.numero()));
        EXIGE(p.enreg().octets() == enreg_de(octets, l, p.numero()));
        ++attendu;
    }
    EXIGE(!p.suivant());
    if (p.statut())
        EXIGE(attendu == std::max(std::max<qint64>(1, debut), std::min(fin, presents) + 1));
    else
        EXIGE(!sans_panne);
}

// The count of an appointment file raised to its records after the header
// (its length / 512 - 1, half to even), never lowered.
void repare(DisqueMemoire &disque, bool sans_panne)
{
    const QString nom = QStringLiteral("qo_r0001.wdo");
    const QByteArray avant = disque.fichier(nom);
    FichierEnreg f(disque.fabrique());
    EXIGE(f.ouvre(nom, fiche_rv::longueur).ok());
    Statut ecriture;
    const Resultat<qint64> n = repare_compte(f, &ecriture);
    const QByteArray &apres = disque.fichier(nom);
    if (!n) {
        EXIGE(!sans_panne);
        EXIGE(apres == avant);
        return;
    }
    const qint64 stocke = compte_de(avant, fiche_rv::longueur, fiche_rv::rv_nombre);
    const double c = double(avant.size()) / fiche_rv::longueur - 1;
    const qint64 attendu =
        c > double(stocke) ? std::min<qint64>(qint64(std::nearbyint(c)), std::numeric_limits<qint32>::max()) : stocke;
    EXIGE(*n == attendu);
    EXIGE(*n >= stocke && *n <= std::numeric_limits<qint32>::max());
    if (f.lecture_seule() || c <= double(stocke)) {
        EXIGE(apres == avant);
        return;
    }
    if (!ecriture) {
        EXIGE(!sans_panne);
        return;
    }
    EXIGE(tete_sauf_compte(avant, apres, fiche_rv::longueur, fiche_rv::rv_nombre));
    EXIGE(compte_de(apres, fiche_rv::longueur, fiche_rv::rv_nombre) == *n);
    EXIGE(changes(avant, apres, fiche_rv::longueur, 2, presents_de(avant, fiche_rv::longueur) + 1).isEmpty());
    EXIGE(apres.size() == std::max<qint64>(avant.size(), fiche_rv::longueur));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    const int l = k_longueurs[e.choix.octet() % std::size(k_longueurs)];
    disque.fichier(QStringLiteral("qo_r0001.wdo")) = e.fichier;
    {
        FichierEnreg f(disque.fabrique());
        EXIGE(f.ouvre(QStringLiteral("qo_r0001.wdo"), l).ok());
        EXIGE(f.lecture_seule() == disque.pannes.lecture_seule);
        lectures(f, e.fichier, e.choix, sans_panne);
        EXIGE(disque.fichier(QStringLiteral("qo_r0001.wdo")) == e.fichier);
    }
    repare(disque, sans_panne);
    return 0;
}
