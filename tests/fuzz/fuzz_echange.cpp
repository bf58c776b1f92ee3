// The exchange file W_intlog.wdo on a file of any bytes: the keys the book
// reads, one key written and read back; and the next-appointment card
// wrv181ff.wdo (the same layout) written over the same bytes. Checked: a read
// finds the first entry among 1..count present holding the key; a key written
// is read back with its value (unless the damaged file already holds it among
// entries past its count); the card writes its header and ten lines only.
//
// Choices: the files' failures (2 bytes), the key (1 + 1 + 11), the value (17),
// the card's date and time (3 x 11).
#include "entry/core/carte_rv.h"
#include <optional>

#include "fuzz_support.h"
#include "shared/core/magasin.h"
#include "shared/core/parametres.h"

namespace {

constexpr size_t k_choix = taille_choix::echange;
const QString k_nom = QStringLiteral("W_intlog.wdo");
using namespace fiche_intlog;

QString cle_de(const QString &cle)
{
    return texte::cadre_texte(cle.trimmed(), il_cle.largeur).toUpper();
}

// Reads a key as the book does and checks it against the file's bytes; nothing
// when the read failed.
std::optional<QString> lit(const Echange &x, const QByteArray &octets, const QString &cle, bool sans_panne,
                           bool lecture_seule)
{
    const Resultat<QString> v = x.lit(cle);
    EXIGE(v.ok() || !sans_panne);
    if (!v)
        return std::nullopt;
    if (!octets.startsWith("#INIT#")) {
        EXIGE(lecture_seule && v->isEmpty());
        return *v;
    }
    const qint64 k = entree_de(octets, longueur, il_cle, cle_de(cle), 1,
                               std::max<qint32>(0, compte_de(octets, longueur, il_nombre)));

    EXIGE(*v == (k > 0 ? Enreg(longueur, enreg_de(octets, longueur, k + 1)).texte(il_valeur) : QString()));
    return *v;
}

// The card: records 1 to 11 at most change, and only when it is written.
void carte(DisqueMemoire &disque, const QByteArray &octets, Choix &ch, bool sans_panne)
{
    const QString nom = carte_rv::k_nom;
    disque.fichier(nom) = octets;
    const QString date = ch.texte(10), heure = ch.texte(10), minute = ch.texte(10);
    FichierEnreg f(disque.fabrique());
    const Statut s = carte_rv::ecrit_rendez_vous(f, date, heure, minute);
    EXIGE(s.ok() || !sans_panne || disque.pannes.lecture_seule);
    const QByteArray &apres = disque.fichier(nom);
    EXIGE(changes(octets, apres, longueur, 12, presents_de(apres, longueur)).isEmpty());
    EXIGE(apres.size() <= std::max<qint64>(octets.size(), 11 * longueur));
    if (s)
        EXIGE(apres.startsWith("#INIT#") && apres.size() >= 9 * longueur);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    const bool ro = disque.pannes.lecture_seule;
    const bool connue = e.choix.drapeau();
    const QString autre = e.choix.octet() % 2 ? k_numuser : k_retour;
    const QString libre = e.choix.texte(10);
    const QString cle = connue ? autre : libre;
    const QString valeur = e.choix.texte(16);
    disque.fichier(k_nom) = e.fichier;
    const QByteArray &octets = disque.fichier(k_nom);

    Magasin m(disque.fabrique());
    const Echange x(m);
    lit(x, octets, k_numuser, sans_panne, ro);
    lit(x, octets, k_retour, sans_panne, ro);

    // The key as the file will hold it once the header is made (it may be now).
    const bool init = octets.startsWith("#INIT#");
    const qint64 compte = init ? std::max<qint32>(0, compte_de(octets, longueur, il_nombre)) : 0;
    const bool trouvee = init && entree_de(octets, longueur, il_cle, cle_de(cle), 1, compte) > 0;
    // A header made afresh leaves a blank entry 1 and the old records after it.
    const bool perimee =
        !trouvee
        && entree_de(octets, longueur, il_cle, cle_de(cle), init ? compte + 1 : 2, presents_de(octets, longueur)) > 0;
    const Statut s = x.ecrit(cle, valeur);
    EXIGE(s.ok() || !sans_panne || ro);
    const QString k = cle_de(cle);
    // Keys that round-trip through the file's code page and hold no NUL and some
    // character are found again.
    const bool fidele = k.size() == il_cle.largeur && texte::decode(texte::encode(k)) == k && !k.contains(QChar(0))
                        && !k.trimmed().isEmpty();
    if (s && !perimee && fidele) {
        Enreg attendue(longueur);
        attendue.setTexte(il_valeur, valeur);
        const std::optional<QString> relu = lit(x, octets, cle, sans_panne, ro);
        EXIGE(!relu || *relu == attendue.texte(il_valeur));
    }
    carte(disque, e.fichier, e.choix, sans_panne);
    return 0;
}
