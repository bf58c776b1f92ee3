// The SMS settings file winit20v.wdo on a file of any bytes, whole or from its
// record 1100 on (after a made header): its opening (made afresh without its
// "#INIT#" header), the reminder settings and template, what the settings window
// makes of them and stores on "Fin", and the reminder of an appointment built
// and queued. The parameter store holds the same bytes, or starts empty.
// Checked: the settings written by the window read back the same; the day hours
// and weekday offsets stored read back as typed; a save that succeeds stores
// every value given and touches no other record of the SMS settings file, one
// that fails leaves every value and record present as it was read; a send
// moment is a time of day; a message line is 500 characters.
//
// Choices: the files' failures (2 bytes), the layout (1), the weekday offsets
// (15), the appointment's day (2), start (2 x 4), mobile (11), key (11), the
// window's settings (1 + 1 + 7), the parameter store's bytes (1), the values
// "Fin" stores (1), the hours (3 x 4), the standard length (4), the clock style
// and hand colours (3 + 2 x 11), the weekday cells (7 x 3), the template typed
// or as read (1 + 41).
#include <QDate>

#include <array>

#include "entry/core/reglages.h"
#include "entry/core/sms.h"
#include "fuzz_support.h"
#include "shared/core/contexte.h"
#include "shared/core/magasin.h"
#include "shared/core/parametres.h"

namespace {

constexpr size_t k_choix = taille_choix::reglages;
using namespace fiche_init20;

// Records 1 to 1099 of a settings file already made: the header, blanks.
QByteArray debut_fait()
{
    QByteArray b = texte::encode(texte::cadre_texte(QStringLiteral("#INIT#01-01-2024"), longueur));
    b += QByteArray(longueur * (reglages::k_enreg_param_sms - 2), ' ');
    return b;
}

const QString k_parametres = QStringLiteral("WPEMR_IA.WDO");

// The value of `cle` in a parameter store of bytes `octets`, read without a
// failure.
QString valeur(const QByteArray &octets, const QString &cle)
{
    DisqueMemoire d;
    d.fichier(k_parametres) = octets;
    Magasin m(d.fabrique());
    const Resultat<QString> v = Parametres(m, {}).lit(cle);
    EXIGE(v.ok());
    return *v;
}

// A value as the parameter store keeps it: cut to its field, blanks trimmed.
QString gardee(const QString &v)
{
    Enreg e(fiche_param::longueur);
    e.setTexte(fiche_param::par_valeur, v);
    return texte::trim_blancs(e.texte(fiche_param::par_valeur));
}

// What "Fin" stores, made by the window's own rules from what is typed.
struct Fin {
    std::array<QString, 3> heures; // opening, afternoon page, closing
    QString duree, style, coul_heures, coul_minutes;
    std::array<QString, 7> cellules;
    QString modele; // the template box
};

// The day hours and weekday offsets as the book reads them back.
void verifie_valeurs(const Fin &f, const QString &heure, const QString &jours)
{
    EXIGE(heure.size() == 12);
    const int defauts[3] = {7, 12, 19};
    for (int j = 0; j < 3; ++j) {
        const int h = texte::valeur_entier(f.heures[size_t(j)]);
        EXIGE(reglages::heure_de(heure, 3 * j + 1, defauts[j]) == (h >= 0 && h <= 23 ? h : defauts[j]));
    }
    // A length the window lets through is the one the book reads.
    if (!reglages::refus_duree(f.duree))
        EXIGE(texte::valeur_entier(texte::car(heure, 10, 12)) == texte::trim_blancs(f.duree).toInt());
    EXIGE(jours.size() == 34);
    for (int i = 0; i < 7; ++i)
        EXIGE(reglages::decalage(jours, i) == texte::valeur_entier(f.cellules[size_t(i)]));
}

// "Fin" on the store and the SMS settings: all that is given, or nothing.
void verifie_fin(DisqueMemoire &disque, ContexteLivre &ctx, const reglages::Enregistrement &en, bool sans_panne)
{
    const QByteArray param_avant = disque.fichier(k_parametres);
    const QByteArray sms_avant = disque.fichier(sms::k_reglages);
    const Statut s = reglages::enregistre(ctx.parametres(), ctx.fichiers.sms_init, en);
    const QByteArray &param = disque.fichier(k_parametres);
    const QByteArray &fichier_sms = disque.fichier(sms::k_reglages);
    const bool rien = !en.heure && !en.horl && !en.jours && !en.sms;
    EXIGE(s.ok() || (!sans_panne || disque.pannes.lecture_seule));
    EXIGE(!disque.pannes.lecture_seule || s.ok() == rien);
    if (rien) {
        EXIGE(param == param_avant && fichier_sms == sms_avant);
        return;
    }

    const qint64 compte = std::max<qint32>(0, compte_de(param_avant, fiche_param::longueur, fiche_param::par_nombre));
    for (const auto &[cle, v] : {std::pair{k_heure, &en.heure}, {k_horl, &en.horl}, {k_jour_pla, &en.jours}}) {
        if (!*v)
            continue;
        if (!s) {
            EXIGE(valeur(param, cle) == valeur(param_avant, cle));
            continue;
        }
        // A key left past the count of a damaged store is found again once an
        // append brings it back under the count.
        const QString c = texte::cadre_texte(cle, fiche_param::par_cle.largeur);
        const bool perimee = !entree_de(param_avant, fiche_param::longueur, fiche_param::par_cle, c, 1, compte)
                             && entree_de(param_avant, fiche_param::longueur, fiche_param::par_cle, c, compte + 1,
                                          presents_de(param_avant, fiche_param::longueur));
        EXIGE(perimee || valeur(param, cle) == gardee(**v));
    }

    const int l = fiche_init20::longueur;
    const qint64 premier = reglages::k_enreg_param_sms, dernier = premier + reglages::k_nb_pieces;
    if (!s) {
        EXIGE(changes(sms_avant, fichier_sms, l, 1, presents_de(sms_avant, l)).isEmpty());
        return;
    }
    if (!en.sms) {
        EXIGE(fichier_sms == sms_avant);
        return;
    }
    for (qint64 k = premier; k <= dernier; ++k) {
        Enreg e(l);
        e.setTexte(fiche_init20::i20_texte, (*en.sms)[size_t(k - premier)]);
        EXIGE(enreg_de(fichier_sms, l, k) == e.octets());
    }
    for (qint64 k : changes(sms_avant, fichier_sms, l, 1, presents_de(sms_avant, l)))
        EXIGE(k >= premier && k <= dernier);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    static const QByteArray k_debut = debut_fait();
    disque.fichier(sms::k_reglages) = e.choix.drapeau() ? k_debut + e.fichier : e.fichier;
    const QString jours_decal = e.choix.texte(14);
    sms::Rappel r;
    r.jour = QDate(2000, 1, 1).addDays(e.choix.entre(0, 36524));
    r.heure = e.choix.texte(3);
    r.minute = e.choix.texte(3);
    r.mobile = e.choix.texte(10);
    r.cle = e.choix.texte(10);
    const bool actif = e.choix.drapeau();
    const int choix = e.choix.octet() % 10;
    const QString minutes = e.choix.texte(6);
    const bool parametres = e.choix.drapeau();
    const uint8_t donnes = e.choix.octet();
    Fin f;
    for (QString &h : f.heures)
        h = e.choix.texte(3);
    f.duree = e.choix.texte(reglages::k_largeur_duree);
    f.style = e.choix.texte(2);
    f.coul_heures = e.choix.texte(10);
    f.coul_minutes = e.choix.texte(10);
    for (QString &c : f.cellules)
        c = e.choix.texte(reglages::k_largeur_decalage);
    const bool modele_tape = e.choix.drapeau();
    const QString tape = e.choix.texte(40);
    if (parametres)
        disque.fichier(k_parametres) = e.fichier;

    ContexteLivre ctx(disque.fabrique());
    ctx.pause = nullptr;
    ctx.jours_decal = jours_decal;
    const bool ok = ouvre_sms(ctx);
    EXIGE(ok || !sans_panne || disque.pannes.lecture_seule);
    const Resultat<QString> param = sms::lit_param(ctx.fichiers);
    const Resultat<QString> modele = sms::lit_modele(ctx.fichiers);
    EXIGE((param.ok() && modele.ok()) || !sans_panne || disque.pannes.lecture_seule);
    if (!param || !modele)
        return 0;
    EXIGE(param->size() == longueur && modele->size() == longueur * reglages::k_nb_pieces);

    // The settings window: its fields from the stored values, and back.
    const reglages::ParamSms p = reglages::lit_param_sms(*param);
    const QString boite = reglages::vers_boite(*modele);
    EXIGE(texte::longueur_stockee(boite) == texte::encode(reglages::vers_fichier(boite)).size());
    const auto pieces = reglages::pieces_modele(reglages::vers_fichier(boite));
    for (const QString &piece : pieces)
        EXIGE(piece.size() == longueur);
    for (int i = 0; i < 7; ++i)
        (void)reglages::decalage(jours_decal, i);
    const QString v = reglages::valeur_param_sms(actif, choix, minutes);
    EXIGE(v.size() == longueur);
    const reglages::ParamSms relu = reglages::lit_param_sms(v);
    EXIGE(relu.actif == actif && relu.choix == choix && relu.minutes == texte::valeur_entier(minutes));

    // "Fin": what the window stores of what was typed, each value given or not.
    f.modele = modele_tape ? tape : boite;
    reglages::Enregistrement en;
    const QString heure = reglages::valeur_heure(f.heures, f.duree);
    const QString jours = reglages::valeur_decalage(f.cellules);
    verifie_valeurs(f, heure, jours);
    if (donnes & 1)
        en.heure = heure;
    if (donnes & 2)
        en.horl = reglages::valeur_horl(f.style, f.coul_heures, f.coul_minutes);
    if (donnes & 4)
        en.jours = jours;
    if (donnes & 8) {
        std::array<QString, 1 + reglages::k_nb_pieces> enregs;
        enregs[0] = reglages::valeur_param_sms(actif, choix, minutes, *param);
        const auto morceaux = reglages::pieces_modele(reglages::vers_fichier(f.modele));
        std::copy(morceaux.begin(), morceaux.end(), enregs.begin() + 1);
        en.sms = enregs;
    }
    verifie_fin(disque, ctx, en, sans_panne);

    // The reminder of an appointment.
    const sms::Moment m =
        sms::moment_envoi(r.jour, texte::valeur_entier(r.heure), texte::valeur_entier(r.minute), p, jours_decal);
    EXIGE(m.heure >= 0 && m.heure <= 23 && m.minute >= 0 && m.minute <= 59);
    EXIGE(sms::ligne_rappel(r, p, *modele, jours_decal).size() == sms::k_longueur_ligne);
    const Resultat<bool> mis = sms::met_en_file(ctx, r);
    EXIGE(mis.ok() || !sans_panne || disque.pannes.lecture_seule);
    return 0;
}
