// The parameter store WPEMR_IA.WDO on a file of any bytes: every key the book
// reads, and the parsers of their values (day hours, clock, weekday offsets,
// help site, holiday colour), then one key written and read back. Checked: a
// read finds the first entry among 1..count present holding the key; the
// parsers keep their values in range; a key written is read back with its value
// (unless the damaged file already holds it among entries past its count).
//
// Choices: the files' failures (2 bytes), the key (1 + 1 + 11), the value (17).
#include "entry/core/horloge.h"
#include "entry/core/reglages.h"
#include <optional>

#include "fuzz_support.h"
#include "shared/core/magasin.h"
#include "shared/core/parametres.h"

namespace {

constexpr size_t k_choix = taille_choix::parametres;
const QString k_nom = QStringLiteral("WPEMR_IA.WDO");
using namespace fiche_param;

QString valeur_de(const QByteArray &octets, qint64 k)
{
    return texte::trim_blancs(Enreg(longueur, enreg_de(octets, longueur, k + 1)).texte(par_valeur));
}

// Reads a key as the book does and checks it against the file's bytes; nothing
// when the read failed.
std::optional<QString> lit(const Parametres &p, const QByteArray &octets, const QString &cle, bool sans_panne)
{
    const Resultat<QString> v = p.lit(cle);
    EXIGE(v.ok() || !sans_panne);
    if (!v)
        return std::nullopt;
    const qint64 k = entree_de(octets, longueur, par_cle, texte::cadre_texte(cle, par_cle.largeur), 1,
                               std::max<qint32>(0, compte_de(octets, longueur, par_nombre)));
    EXIGE(*v == (k > 0 ? valeur_de(octets, k) : QString()));
    return *v;
}

// What the book makes of the values it reads.
void interprete(const QString &heure, const QString &horl, const QString &jours, const QString &site,
                const QString &ferie)
{
    for (auto [a, d] : {std::pair{1, 7}, std::pair{4, 12}, std::pair{7, 19}}) {
        const int h = reglages::heure_de(heure, a, d);
        EXIGE(h >= 0 && h <= 23);
    }
    (void)texte::valeur_entier(texte::car(heure, 10, 12));
    (void)horloge::lit_style(horl);
    QString t;
    (void)reglages::couleur_horl(horl, QStringLiteral("|H|"), &t);
    (void)reglages::couleur_horl(horl, QStringLiteral("|M|"), &t);
    for (int i = 0; i < 7; ++i)
        (void)reglages::decalage(jours, i);
    const QUrl u = reglages::adresse_aide(site);
    EXIGE(u.isValid() && (u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http")));
    EXIGE(u.path() == QLatin1String("/Trelvo/aide_cai_00001.htm") && !u.host().isEmpty());
    (void)texte::valeur_entier(ferie);
}

void lit_tout(const Parametres &p, const QByteArray &octets, bool sans_panne)
{
    interprete(lit(p, octets, k_heure, sans_panne).value_or(QString()),
               lit(p, octets, k_horl, sans_panne).value_or(QString()),
               lit(p, octets, k_jour_pla, sans_panne).value_or(QString()),
               lit(p, octets, k_site_aide, sans_panne).value_or(QString()),
               lit(p, octets, k_coul_ferie, sans_panne).value_or(QString()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    const QStringList connues{k_heure, k_horl, k_jour_pla, k_coul_ferie, k_site_aide};
    const bool connue = e.choix.drapeau();
    const QString autre = connues.at(e.choix.octet() % connues.size());
    const QString libre = e.choix.texte(10);
    const QString cle = connue ? autre : libre;
    const QString valeur = e.choix.texte(16);
    disque.fichier(k_nom) = e.fichier;
    const QByteArray &octets = disque.fichier(k_nom);

    Magasin m(disque.fabrique());
    const Parametres p(m, {});
    lit_tout(p, octets, sans_panne);

    const qint64 compte = std::max<qint32>(0, compte_de(octets, longueur, par_nombre));
    const QString cadre = texte::cadre_texte(cle, par_cle.largeur);
    const bool trouvee = entree_de(octets, longueur, par_cle, cadre, 1, compte) > 0;
    const bool perimee =
        !trouvee && entree_de(octets, longueur, par_cle, cadre, compte + 1, presents_de(octets, longueur)) > 0;
    const Statut s = p.ecrit(cle, valeur);
    EXIGE(s.ok() || !sans_panne || disque.pannes.lecture_seule);
    // A key holding NUL is stored as NUL but read as a blank; a blank key is that
    // of the all-zero records the append may leave before the new entry.
    if (s && !perimee && !cle.contains(QChar(0)) && !texte::trim_blancs(cle).isEmpty()) {
        Enreg attendue(longueur);
        attendue.setTexte(par_valeur, valeur);
        const std::optional<QString> relu = lit(p, octets, cle, sans_panne);
        EXIGE(!relu || *relu == texte::trim_blancs(attendue.texte(par_valeur)));
    }
    lit_tout(p, octets, sans_panne);
    return 0;
}
