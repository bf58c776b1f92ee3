/*
 * Turns the settings window's controls into the fixed-column texts of PEMRO:HEURE, PEMRO:HORL,
 * DCA:JOUR:PLA and SMS records 1100 to 1110, and reads fields back out of them. pese runs first on
 * "Fin": it cuts each setting into named fields with the Partie tables, weighs the read, opening,
 * wanted and current texts field by field through choisit, and keeps only the settings whose
 * stored text would change. enregistre then reads every given parameter before writing any, writes
 * them in order and then the SMS records, and puts back what it wrote when a write fails. The file
 * also builds the cancellation question, marks an appointment cancelled and builds the help page's
 * address.
 */
#include "entry/core/reglages.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "entry/core/temps_rv.h"
#include "shared/core/enreg.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/parametres.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"

namespace reglages {

using texte::car;

QString valeur_heure(const std::array<QString, 3> &heures, const QString &duree)
{
    // Each hour outside 0-23 falls back to its own default: heures {"8", "25", "18"} gives
    // "08:12:18:" before the length.
    static constexpr int defauts[3] = {7, 12, 19};
    QString v;
    for (int j = 0; j < 3; ++j) {
        int h = texte::valeur_entier(heures[size_t(j)]);
        if (h < 0 || h > 23)
            h = defauts[j];
        v += texte::deux_chiffres(h) + u':';
    }
    return v + texte::cadre_texte(duree.left(k_largeur_duree), k_largeur_duree);
}

std::optional<QString> refus_duree(const QString &duree)
{
    // One to three digits only, so "1000", "-5" and "1.5" are refused by the pattern; "0" matches
    // it but fails the lower bound.
    static const QRegularExpression minutes(QStringLiteral("^[0-9]{1,3}$"));
    const QString t = texte::trim_blancs(duree);
    if (minutes.match(t).hasMatch() && t.toInt() >= 1 && t.toInt() <= temps_rv::k_duree_max)
        return std::nullopt;
    return QStringLiteral("Le temps standard pour un rendez-vous doit être un nombre entier de minutes, de 1 à %1.")
        .arg(temps_rv::k_duree_max);
}

int heure_de(const QString &valeur, int a, int defaut)
{
    // A blank slice, a sign or any other non-digit gives `defaut`, and so does a number above 23
    // such as "24".
    const QString t = texte::trim_blancs(car(valeur, a, a + 1));
    static const QRegularExpression chiffres(QStringLiteral("^[0-9]+$"));
    if (!chiffres.match(t).hasMatch())
        return defaut;
    const int h = t.toInt();
    return h <= 23 ? h : defaut;
}

QString valeur_horl(const QString &style, const QString &heures, const QString &minutes)
{
    // The ten blanks before "+|M|" keep that marker out of the 10 characters couleur_horl reads
    // after "|H|", as long as the hour colour has no more than 10 characters.
    return style + QStringLiteral("    |H|") + heures + QStringLiteral("          +|M|") + minutes;
}

bool couleur_horl(const QString &valeur, const QString &marque, QString *texte)
{
    // The skip of 3 is the length of "|H|" and "|M|": in "|H|rouge          +|M|bleu" the hour
    // colour read is "rouge".
    const qsizetype p = valeur.indexOf(marque);
    if (p < 0)
        return false;
    *texte = texte::trim_blancs(valeur.mid(p + 3, 10));
    return true;
}

int decalage(const QString &jours_decal, int i)
{
    // car counts from 1 here: i = 0 reads characters 1 and 2, and i = 6 reads 13 and 14.
    return texte::valeur_entier(car(jours_decal, 2 * i + 1, 2 * i + 2));
}

QString valeur_decalage(const std::array<QString, 7> &cellules)
{
    // Only the first 14 of the 34 blanks carry offsets. A cell's number plus a blank, cut to 2,
    // sits at 0-based position 2i, so "3" gives "3 ", "-5" and "12" stay as they are, and "123"
    // becomes "12".
    QString v(34, QLatin1Char(' '));
    for (int i = 0; i < 7; ++i)
        v.replace(2 * i, k_largeur_decalage,
                  (QString::number(texte::valeur_entier(cellules[size_t(i)])) + u' ').left(k_largeur_decalage));
    return v;
}

ParamSms lit_param_sms(const QString &enreg)
{
    ParamSms p;
    // The characters match valeur_param_sms's layout: 1-2 the switch, 5 the send day, and 10-20
    // the lead time, read as a decimal value.
    p.actif = texte::valeur_entier(car(enreg, 1, 2)) != 0;
    p.choix = texte::valeur_entier(car(enreg, 5, 5));
    p.minutes = texte::valeur(car(enreg, 10, 20));
    return p;
}

QString valeur_param_sms(bool actif, int choix, const QString &minutes)
{
    QString v(20, QLatin1Char(' '));
    v.replace(0, 2, actif ? QStringLiteral("1 ") : QStringLiteral("0 "));
    // A negative day is stored as "-". Otherwise only the first character of the number is stored,
    // at index 4, which lit_param_sms reads as character 5.
    v[4] = choix < 0 ? QLatin1Char('-') : QString::number(choix).at(0);
    v.replace(9, k_largeur_minutes,
              texte::cadre_texte(QString::number(texte::valeur_entier(minutes)), k_largeur_minutes));
    return v;
}

QString minutes_affichees(const ParamSms &p)
{
    // This is the text the lead-time box shows at opening; the four-argument valeur_param_sms
    // compares the box's text with it.
    return QString::number(texte::arrondi(p.minutes));
}

QString valeur_param_sms(bool actif, int choix, const QString &minutes, const QString &lu)
{
    QString v = valeur_param_sms(actif, choix, minutes);
    // When the box still shows what the read record would show, characters 10-20 are kept exactly
    // as read, so an untouched lead time is not rewritten in its rounded form.
    if (minutes == minutes_affichees(lit_param_sms(lu)))
        v.replace(9, k_largeur_minutes, texte::cadre_texte(car(lu, 10, 20), k_largeur_minutes));
    return v;
}

std::array<QString, k_nb_pieces> pieces_modele(const QString &modele)
{
    // The trimmed template is cut into ten slices of 20, each padded to 20: text beyond 200
    // characters is dropped, and unused pieces are blank.
    QString t = texte::trim_blancs(modele);
    std::array<QString, k_nb_pieces> pieces;
    for (QString &p : pieces) {
        p = texte::cadre_texte(t.left(20), 20);
        t = t.mid(20);
    }
    return pieces;
}

QString vers_fichier(const QString &texte_boite)
{
    QString t = texte_boite;
    return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString vers_boite(const QString &texte_fichier)
{
    QString t = texte_fichier;
    // Only CR LF pairs are turned back into line feeds, so a lone CR is left as it is.
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString question_annulation(const Enreg &e)
{
    constexpr int k_texte_montre = 80; // characters of the text quoted
    const RendezVous rv = RendezVous::depuis(e, 0);
    QString t = texte::trim_blancs(rv.texte);
    // CR LF is replaced first, so a Windows line break becomes one blank rather than two;
    // simplified then collapses any runs of blanks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    t = t.simplified();
    // A text longer than 80 characters keeps its first 79, trimmed at the end, plus an ellipsis,
    // so the quote is at most 80 characters.
    if (t.size() > k_texte_montre)
        t = t.left(k_texte_montre - 1).trimmed() + u'…';
    QString q = QStringLiteral("Confirmez l'annulation du rendez vous");
    if (rv.date().isValid())
        q += QStringLiteral(" du %1 à %2").arg(rv.date().toString(QStringLiteral("dd/MM/yyyy")), rv.debut);
    else
        q += QStringLiteral(" sans date");
    if (!t.isEmpty())
        q += QStringLiteral(" «\u00A0%1\u00A0»").arg(t);
    return q + QStringLiteral(" ?");
}

Statut annule_rv(FichierEnreg &f, int k, Enreg e)
{
    // Entry 0 and negative entries have no record, so the call writes nothing and answers a write
    // failure on the file's name.
    if (k < 1)
        return Echec{Echec::Quoi::ecriture, f.nom(), QStringLiteral("rendez-vous %1 absent").arg(k)};
    e.setTexte(fiche_rv::rv_cle, k_annule);
    // Entry k lies in record k + 1, the same offset retrouve uses for the SMS queue.
    return f.reecrit(qint64(k) + 1, e);
}

namespace {
// Records 1100 to 1110 of the SMS settings file := `t`; when a write fails, the
// records written before it are put back.
Statut ecrit_sms(FichierEnreg &f, const std::array<QString, 1 + k_nb_pieces> &t)
{
    // n is 11: the settings record and the ten template pieces.
    const int n = int(t.size());
    const int l = fiche_init20::longueur;
    QByteArray avant;
    // All eleven records are read in one block before any write, so the bytes to put back are
    // known; a failed read returns before anything is written.
    if (Statut s = f.lit_bloc(k_enreg_param_sms, n, avant); !s)
        return s;
    const qint64 presents = f.nbPresents(); // of the file now in the folder, followed by the read
    const auto ancien = [&](int i) { return Enreg(l, avant.mid(i * l, l)); };
    for (int i = 0; i < n; ++i) {
        Enreg e(l);
        e.setTexte(fiche_init20::i20_texte, t[size_t(i)]);
        if (Statut s = f.ecrit(k_enreg_param_sms + i, e); !s) {
            // Only records that lay within the file before the writes are restored; records
            // appended past its end had no earlier bytes. Failures while putting records back are
            // ignored.
            for (int j = 0; j < i && k_enreg_param_sms + j <= presents; ++j)
                [[maybe_unused]] const Statut remis = f.ecrit(k_enreg_param_sms + j, ancien(j));
            return s; // the failure told is the one that stopped the writes
        }
    }
    return {};
}
} // namespace

Statut enregistre(const Parametres &p, FichierEnreg &sms_init, const Enregistrement &e)
{
    std::vector<std::pair<QString, QString>> valeurs;
    // The list's order (heure, horl, jours) is the write order; values that are absent are neither
    // read nor written.
    for (const auto &[cle, valeur] : {std::pair{k_heure, &e.heure}, {k_horl, &e.horl}, {k_jour_pla, &e.jours}})
        if (*valeur)
            valeurs.emplace_back(cle, **valeur);
    std::vector<QString> avant;
    // Every current value is read before the first write, so a failed read returns with nothing
    // changed.
    for (const auto &[cle, valeur] : valeurs) {
        const Resultat<QString> lu = p.lit(cle);
        if (!lu)
            return lu.statut();
        avant.push_back(*lu);
    }
    Statut s;
    size_t ecrits = 0;
    // ecrits ends as the number of successful writes: the index of the write that failed, or all
    // of them.
    for (; ecrits < valeurs.size(); ++ecrits) {
        s = p.ecrit(valeurs[ecrits].first, valeurs[ecrits].second);
        if (!s)
            break;
    }
    // The SMS records are written only when every parameter succeeded. If they fail, ecrits equals
    // the number of parameters, so all of them are put back.
    if (s && e.sms)
        s = ecrit_sms(sms_init, *e.sms);
    if (!s) {
        // The parameters written before the failure are put back; the store has
        // already put back the record whose own write failed.
        for (size_t i = 0; i < ecrits; ++i)
            [[maybe_unused]] const Statut r = p.ecrit(valeurs[i].first, avant[i]);
    }
    return s;
}

namespace {

// A field of a stored text, at its place in it.
struct Partie {
    int debut;
    int largeur;
    const char *nom;
};
// Offsets count from 0: "07:12:19:020" has its hours at 0, 3 and 6 and its length at 9, 3 wide.
constexpr Partie k_parties_heure[] = {
    {0, 2, "heure d'ouverture"}, {3, 2, "heure de rupture"}, {6, 2, "heure de fermeture"}, {9, 3, "temps standard"}};
constexpr Partie k_parties_jours[] = {{0, 2, "décalage du dimanche"}, {2, 2, "décalage du lundi"},
                                      {4, 2, "décalage du mardi"},    {6, 2, "décalage du mercredi"},
                                      {8, 2, "décalage du jeudi"},    {10, 2, "décalage du vendredi"},
                                      {12, 2, "décalage du samedi"}};
// This is the layout valeur_param_sms writes: the switch at 0, the day at 4 and the lead time at
// 9, 11 wide.
constexpr Partie k_parties_sms[] = {{0, 2, "rappel activé"}, {4, 1, "jour d'envoi"}, {9, 11, "délai du rappel"}};

// One setting's fields, each as read, as the window opened, as the salon
// leaves it and as the file now holds it.
struct Champs {
    QStringList noms, lu, initial, voulu, maintenant;
};

// The value of each field to store: the file's where only the other program
// changed it, else the window's (a field nobody changed is stored as the
// window shows it, in the form it writes); conflicts are added to `conflits`.
QStringList choisit(const Champs &c, QStringList &conflits)
{
    QStringList choix;
    for (qsizetype i = 0; i < c.noms.size(); ++i) {
        // The salon changed a field when the window's text moved since opening; the host changed
        // it when the file's text moved since it was read. With lu "07", initial "07", voulu "08"
        // and maintenant "09" there is a conflict, and "08" is stored. With voulu "07" the host's
        // "09" is kept. With voulu "09" both agree and no conflict is named.
        const bool par_salon = c.voulu.at(i) != c.initial.at(i);
        const bool par_hote = c.maintenant.at(i) != c.lu.at(i);
        if (par_salon && par_hote && c.voulu.at(i) != c.maintenant.at(i))
            conflits << c.noms.at(i);
        choix << (par_hote && !par_salon ? c.maintenant.at(i) : c.voulu.at(i));
    }
    return choix;
}

QString partie(const QString &t, const Partie &p)
{
    // A text too short for the field is padded, so a missing field compares as blanks rather than
    // as a shorter string.
    return t.mid(p.debut, p.largeur).leftJustified(p.largeur, u' ');
}

template <size_t N>
Champs champs_places(const Partie (&parties)[N], const QString &lu, const QString &initial, const QString &voulu,
                     const QString &maintenant)
{
    Champs c;
    for (const Partie &p : parties) {
        c.noms << QString::fromUtf8(p.nom);
        c.lu << partie(lu, p);
        c.initial << partie(initial, p);
        c.voulu << partie(voulu, p);
        c.maintenant << partie(maintenant, p);
    }
    return c;
}

// The salon's text with each field's chosen value at its place.
template <size_t N>
QString place(const Partie (&parties)[N], QString voulu, const QStringList &choix)
{
    for (size_t i = 0; i < N; ++i) {
        const Partie &p = parties[i];
        // A voulu too short for the field is first extended with blanks, so replace puts the value
        // at its place rather than at the end.
        if (voulu.size() < p.debut + p.largeur)
            voulu = voulu.leftJustified(p.debut + p.largeur, u' ');
        voulu.replace(p.debut, p.largeur, choix.at(qsizetype(i)));
    }
    return voulu;
}

// A text of fixed fields weighed: what to store, nothing when the file's text stands.
template <size_t N>
std::optional<QString> pese_places(const Partie (&parties)[N], const QString &lu, const QString &initial,
                                   const QString &voulu, const QString &maintenant, QStringList &conflits)
{
    const QStringList choix = choisit(champs_places(parties, lu, initial, voulu, maintenant), conflits);
    const QString v = place(parties, voulu, choix);
    // The comparison is with maintenant, not lu, so a setting whose file already holds the result
    // is not written, even when the salon changed it.
    return v == maintenant ? std::nullopt : std::optional<QString>(v);
}

// PEMRO:HORL as its three fields: the style, the hour hand's colour, the
// minute hand's (empty when the value names none).
QStringList champs_horl(const QString &v)
{
    QString heures, minutes;
    couleur_horl(v, QStringLiteral("|H|"), &heures);
    couleur_horl(v, QStringLiteral("|M|"), &minutes);
    // The style is the integer value of the whole text. A colour whose marker is missing stays
    // empty, because couleur_horl leaves its output untouched.
    return {QString::number(texte::valeur_entier(v)), heures, minutes};
}

std::optional<QString> pese_horl(const QString &lu, const QString &initial, const QString &voulu,
                                 const QString &maintenant, QStringList &conflits)
{
    Champs c;
    c.noms = QStringList{QStringLiteral("horloge"), QStringLiteral("couleur de la petite aiguille"),
                         QStringLiteral("couleur de la grande aiguille")};
    c.lu = champs_horl(lu);
    c.initial = champs_horl(initial);
    c.voulu = champs_horl(voulu);
    c.maintenant = champs_horl(maintenant);
    const QStringList choix = choisit(c, conflits);
    // The value is rebuilt in valeur_horl's layout, so a stored text in any other form differs
    // from maintenant and is written even when no field changed.
    const QString v = valeur_horl(choix.at(0), choix.at(1), choix.at(2));
    return v == maintenant ? std::nullopt : std::optional<QString>(v);
}

using Sms = std::array<QString, 1 + k_nb_pieces>;
QString modele_de(const Sms &s)
{
    QString t;
    // Each piece is padded or cut to 20, so the template always compares as one 200-character
    // field, whatever the pieces' lengths.
    for (size_t k = 1; k < s.size(); ++k)
        t += s[k].leftJustified(20, u' ').left(20);
    return t;
}

} // namespace

Pesee pese(const Enregistrement &lu, const Enregistrement &initial, const Enregistrement &voulu,
           const Enregistrement &maintenant)
{
    Pesee p;
    const auto tous = [](const auto &a, const auto &b, const auto &c, const auto &d) { return a && b && c && d; };
    // A setting missing from any of the four is not weighed; it stays absent from a_ecrire and is
    // not written.
    if (tous(lu.heure, initial.heure, voulu.heure, maintenant.heure))
        p.a_ecrire.heure =
            pese_places(k_parties_heure, *lu.heure, *initial.heure, *voulu.heure, *maintenant.heure, p.conflits);
    if (tous(lu.horl, initial.horl, voulu.horl, maintenant.horl))
        p.a_ecrire.horl = pese_horl(*lu.horl, *initial.horl, *voulu.horl, *maintenant.horl, p.conflits);
    if (tous(lu.jours, initial.jours, voulu.jours, maintenant.jours))
        p.a_ecrire.jours =
            pese_places(k_parties_jours, *lu.jours, *initial.jours, *voulu.jours, *maintenant.jours, p.conflits);
    if (tous(lu.sms, initial.sms, voulu.sms, maintenant.sms)) {
        const std::optional<QString> param = pese_places(k_parties_sms, lu.sms->at(0), initial.sms->at(0),
                                                         voulu.sms->at(0), maintenant.sms->at(0), p.conflits);
        Champs c;
        c.noms = QStringList{QStringLiteral("modèle du message")};
        c.lu = QStringList{modele_de(*lu.sms)};
        c.initial = QStringList{modele_de(*initial.sms)};
        c.voulu = QStringList{modele_de(*voulu.sms)};
        c.maintenant = QStringList{modele_de(*maintenant.sms)};
        // The template is weighed as a single field, so a change to any piece is a change of the
        // whole message.
        const QString modele = choisit(c, p.conflits).at(0);
        const bool modele_change = modele != c.maintenant.at(0);
        if (param || modele_change) {
            // The eleven records go together: the one the salon left keeps
            // what the file holds.
            Sms s;
            // When the settings record needs no change, the file's text is written again as it
            // stands; the chosen template is split back into ten 20-character slices.
            s[0] = param.value_or(maintenant.sms->at(0));
            for (int k = 0; k < k_nb_pieces; ++k)
                s[size_t(k) + 1] = modele.mid(20 * k, 20);
            p.a_ecrire.sms = s;
        }
    }
    return p;
}

QUrl adresse_aide(const QString &site_stocke)
{
    // The maker's web site, where the help page lies unless the parameter file
    // names another site.
    static const QString k_site_defaut = QStringLiteral("https://www.pladox.fr");
    static const QString k_page_aide = QStringLiteral("/Trelvo/aide_cai_00001.htm");
    QString site = site_stocke;
    if (!site.isEmpty() && !site.contains(QLatin1String("://")))
        site.prepend(QStringLiteral("https://"));
    QUrl u(site, QUrl::StrictMode);
    const bool web = u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http");
    // An unparsable value, a scheme other than http or https, or a missing host (an empty site
    // included) falls back to the default site.
    if (!u.isValid() || !web || u.host().isEmpty())
        u = QUrl(k_site_defaut);
    // Only the scheme, host and port are kept; the path, query and fragment are always replaced.
    u.setPath(k_page_aide);
    u.setQuery(QString());
    u.setFragment(QString());
    return u;
}

} // namespace reglages
