// The SMS settings file winit20v.wdo on a file of any bytes, whole or from its
// record 1100 on (after a made header): its opening (made afresh without its
// "#INIT#" header), the reminder settings and template, what the settings window
// makes of them, and the reminder of an appointment built and queued. Checked:
// the settings written by the window read back the same; a send moment is a
// time of day; a message line is 500 characters.
//
// Choices: the files' failures (2 bytes), the layout (1), the weekday offsets
// (15), the appointment's day (2), start (2 x 4), mobile (11), key (11), the
// window's settings (1 + 1 + 7).
#include <QDate>

#include "entry/core/reglages.h"
#include "entry/core/sms.h"
#include "fuzz_support.h"
#include "shared/core/contexte.h"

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

    // The reminder of an appointment.
    const sms::Moment m =
        sms::moment_envoi(r.jour, texte::valeur_entier(r.heure), texte::valeur_entier(r.minute), p, jours_decal);
    EXIGE(m.heure >= 0 && m.heure <= 23 && m.minute >= 0 && m.minute <= 59);
    EXIGE(sms::ligne_rappel(r, p, *modele, jours_decal).size() == sms::k_longueur_ligne);
    const Resultat<bool> mis = sms::met_en_file(ctx, r);
    EXIGE(mis.ok() || !sans_panne || disque.pannes.lecture_seule);
    return 0;
}
