/*
 * Keeps a queue of SMS lines and a settings file in the SMS folder. Record 1 of the queue holds
 * the message count, and message k is record k + 1. Opening both files writes the settings file's
 * first content when its header is missing. Lines are added at the end and cancelled by key or by
 * number, and the text of a cancelled line is set to "**". Reminder lines are sent at the
 * appointment start minus a lead time, on a day moved by the settings and by per-weekday offsets.
 */
#include "sms.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "shared/enreg.h"
#include "shared/fichiers.h"
#include "shared/globales.h"
#include "shared/texte.h"

namespace {

using namespace fiche_sms;

constexpr int k_minutes_jour = 24 * 60;
// Lead times beyond a few years name no sensible moment; they are bounded so that
// the date arithmetic stays in range.
constexpr qint64 k_avance_max = 10'000'000;

FichierEnreg &file_sms() { return canaux::canal(canaux::sms_file); }
FichierEnreg &fichier_reglages() { return canaux::canal(canaux::sms_init); }

Enreg enreg_init20(const QString &t)
{
    Enreg e(fiche_init20::longueur);
    e.setTexte(fiche_init20::i20_texte, t);
    return e;
}

// The settings file's first content: the blank records, record 5 and, last, the
// "#INIT#" header, so that an initialisation cut short is done again next time.
bool initialise_reglages(FichierEnreg &f)
{
    const Enreg blanc = enreg_init20({});
    // Records 2 to k_enreg_init_fin are blanked, and the first failed write stops the whole
    // initialisation with false.
    for (int k = 2; k <= sms::k_enreg_init_fin; ++k)
        if (!f.ecrit(k, blanc))
            return false;
    return f.ecrit(5, enreg_init20(QStringLiteral("60")))
           && f.ecrit(1, enreg_init20(QStringLiteral("#INIT#") + QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"))));
}

bool ouvre_fichiers()
{
    const QString dossier = dossier_sms();
    if (!QDir(dossier).exists())
        return false;
    FichierEnreg &file = file_sms();
    if (!file.ouvre(dossier + sms::k_file, fiche_sms::longueur))
        return false;
    file.lit(1);
    FichierEnreg &init = fichier_reglages();
    if (!init.ouvre(dossier + sms::k_reglages, fiche_init20::longueur))
        return false;
    // Only the first six characters are compared, so the date written after the header is never
    // checked.
    if (init.lit(1).texte(fiche_init20::i20_texte).left(6) != QLatin1String("#INIT#"))
        return initialise_reglages(init);
    return true;
}

// The count of the queue, a negative one taken as 0.
qint64 nombre_messages()
{
    return std::max<qint32>(0, file_sms().lit(1).entier(nb_sms));
}

// Record k + 1 of the queue when it holds message k.
bool message_present(qint64 k)
{
    // With 5 records present, messages 1 to 4 are valid. Message 5 would be record 6.
    return k >= 1 && k + 1 <= file_sms().nbPresents();
}

} // namespace

bool ouvre_sms()
{
    // Each call stores the outcome in g::sms_ok and clears g::chaine_retour.
    g::sms_ok = ouvre_fichiers();
    g::chaine_retour.clear();
    return g::sms_ok;
}

bool ajoute_sms(const QString &texte)
{
    if (!ouvre_sms())
        return false;
    FichierEnreg &f = file_sms();
    // The slot n comes from reserve_entree on the count field, and the message goes to record n +
    // 1.
    const qint64 n = reserve_entree(f, nb_sms);
    Enreg e(longueur);
    e.setTexte(texte_sms, texte);
    e.setEntier(nb_sms, 0);
    e.setEntier(etat_sms, 0);
    // Every record ends in CRLF at fin_ligne, so the queue also reads as lines of text.
    e.setOctets(fin_ligne.offset, QByteArray("\r\n", 2));
    const bool ok = f.ecrit(n + 1, e);
    // Only the append closes the queue channel. The cancelling paths leave it open.
    canaux::ferme(canaux::sms_file);
    return ok;
}

void annule_sms(const QString &cle)
{
    // A blank key is that of an appointment without a reminder: it would match
    // only the lines already cancelled.
    if (texte::trim_blancs(cle).isEmpty() || !ouvre_sms())
        return;
    FichierEnreg &f = file_sms();
    // Records 2 to count + 1 are messages 1 to count. Every line with the key is cancelled, not
    // only the first.
    Parcours p(f, 2, nombre_messages() + 1);
    while (p.suivant()) {
        if (p.texte(ligne_cle) != cle)
            continue;
        Enreg e = p.enreg();
        e.setTexte(texte_sms, QStringLiteral("**"));
        f.ecrit(p.numero(), e);
    }
}

namespace sms {

QString lit_param()
{
    return fichier_reglages().lit(reglages::k_enreg_param_sms).texte(fiche_init20::i20_texte);
}

QString lit_modele()
{
    QString t;
    for (int i = 1; i <= reglages::k_nb_pieces; ++i)
        t += fichier_reglages().lit(reglages::k_enreg_param_sms + i).texte(fiche_init20::i20_texte);
    return t;
}

Moment moment_envoi(const QDate &jour_rv, int heure, int minute, const reglages::ParamSms &p,
                    const QString &jours_decal)
{
    // The send day is the appointment day minus p.choix days. Its weekday then picks the extra
    // shift from jours_decal.
    const QDate d = jour_rv.addDays(-p.choix);
    const int decalage = reglages::decalage(jours_decal, d.dayOfWeek() % 7); // weekday from Sunday = 0
    // The start minus the lead time, counted in minutes from the send day's midnight.
    const qint64 avance = std::clamp<qint64>(texte::arrondi(p.minutes), -k_avance_max, k_avance_max);
    const qint64 t = qint64(heure) * 60 + minute - avance;
    // This is floor division for negative t. At 08:30 with a lead of 600 minutes, t = -90, jours =
    // -1 and reste = 1350, so the SMS is sent at 22:30 the day before.
    const qint64 jours = t >= 0 ? t / k_minutes_jour : -((-t + k_minutes_jour - 1) / k_minutes_jour);
    const qint64 reste = t - jours * k_minutes_jour;
    return {d.addDays(decalage + jours), int(reste / 60), int(reste % 60)};
}

QString remplit_modele(const QString &modele, const QString &heure, const QString &minute, const QDate &jour_rv)
{
    QString t = modele;
    const auto remplace = [&t](QLatin1String code, const QString &valeur) {
        // Only the first occurrence of each code is replaced.
        const qsizetype p = t.indexOf(code);
        if (p >= 0)
            t.replace(p, code.size(), valeur);
    };
    remplace(QLatin1String("#HEU#"), heure + u':' + minute);
    remplace(QLatin1String("#DAT#"), jour_rv.toString(QStringLiteral("dd-MM-yyyy")));
    return t;
}

QString ligne_rappel(const Rappel &r, const reglages::ParamSms &p, const QString &modele, const QString &jours_decal)
{
    const Moment m = moment_envoi(r.jour, texte::valeur_entier(r.heure), texte::valeur_entier(r.minute), p, jours_decal);
    const QString hh = texte::deux_chiffres(m.heure);
    const QString mm = texte::deux_chiffres(m.minute);
    Enreg e(longueur);
    e.setTexte(texte_sms, {});
    // The moment is written as yyyyMMddhhmm, for example 202401152230.
    e.setTexte(ligne_moment, m.jour.toString(QStringLiteral("yyyyMMdd")) + hh + mm);
    e.setTexte(ligne_mobile, r.mobile);
    e.setTexte(ligne_cle, r.cle);
    // This is the minute of the day, for example 1350 for 22:30.
    e.setTexte(ligne_minute, QString::number(m.heure * 60 + m.minute));
    e.setTexte(ligne_envoi, m.jour.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   ") + hh + u':' + mm);
    e.setTexte(ligne_message, remplit_modele(modele, r.heure, r.minute, r.jour));
    // The fields written above fill the record, and its texte_sms field, cut to k_longueur_ligne,
    // is the queued line.
    return e.texte(texte_sms).left(k_longueur_ligne);
}

bool met_en_file(const Rappel &r)
{
    const reglages::ParamSms p = reglages::lit_param_sms(lit_param());
    // When SMS sending is off in the settings, nothing is queued and false is returned.
    if (!p.actif)
        return false;
    return ajoute_sms(ligne_rappel(r, p, lit_modele(), g::jours_decal));
}

QList<Message> messages_du_numero(const QString &numero)
{
    QList<Message> l;
    Parcours p(file_sms(), 2, nombre_messages() + 1);
    while (p.suivant()) {
        if (p.texte(ligne_numero) == numero)
            l.append({p.numero() - 1, p.texte(texte_sms)});
    }
    // The sort is stable, so equal lines keep their order in the file.
    std::stable_sort(l.begin(), l.end(), [](const Message &a, const Message &b) { return a.ligne < b.ligne; });
    return l;
}

QString lit_ligne(qint64 k)
{
    return message_present(k) ? file_sms().lit(k + 1).texte(texte_sms) : QString();
}

void modifie_message(qint64 k, const QString &texte)
{
    if (!message_present(k))
        return;
    Enreg e = file_sms().lit(k + 1);
    e.setTexte(ligne_message, texte);
    file_sms().ecrit(k + 1, e);
}

void annule_message(qint64 k)
{
    if (!message_present(k))
        return;
    Enreg e = file_sms().lit(k + 1);
    // A cancelled message gets state 3 as well as the "**" text that annule_sms sets.
    e.setEntier(etat_sms, 3);
    e.setTexte(texte_sms, QStringLiteral("**"));
    file_sms().ecrit(k + 1, e);
}

} // namespace sms
