#include "entry/core/sms.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "entry/core/mobile.h"
#include "entry/core/temps_rv.h"
#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/parcours.h"
#include "shared/core/texte.h"

namespace {

using namespace fiche_sms;

constexpr int k_minutes_jour = 24 * 60;
// Lead times beyond a few years name no sensible moment; they are bounded so that
// the date arithmetic stays in range.
constexpr qint64 k_avance_max = 10'000'000;

Enreg enreg_init20(const QString &t)
{
    Enreg e(fiche_init20::longueur);
    e.setTexte(fiche_init20::i20_texte, t);
    return e;
}

// The settings file's first content: the blank records, record 5 and, last, the
// "#INIT#" header, so that an initialisation cut short is done again next time.
Statut initialise_reglages(FichierEnreg &f)
{
    const Enreg blanc = enreg_init20({});
    for (int k = 2; k <= sms::k_enreg_init_fin; ++k)
        if (Statut s = f.ecrit(k, blanc); !s)
            return s;
    if (Statut s = f.ecrit(5, enreg_init20(QStringLiteral("60"))); !s)
        return s;
    return f.ecrit(
        1, enreg_init20(QStringLiteral("#INIT#") + QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"))));
}

// Both files opened for writing; the settings file initialised.
Statut ouvre_magasin(Magasin &m)
{
    const QString dossier = dossier_sms();
    if (!QDir(dossier).exists())
        return Echec{Echec::Quoi::ouverture, dossier, QStringLiteral("dossier absent")};
    for (auto [f, nom, longueur] : {std::tuple{&m.sms_file, sms::k_file, fiche_sms::longueur},
                                    std::tuple{&m.sms_init, sms::k_reglages, fiche_init20::longueur}}) {
        if (Statut s = f->ouvre(dossier + nom, longueur); !s)
            return s;
        if (Statut s = f->inscriptible(); !s)
            return s;
    }
    const Resultat<Enreg> tete = m.sms_init.lit(1);
    if (!tete)
        return tete.statut();
    if (tete->texte(fiche_init20::i20_texte).left(6) != QLatin1String("#INIT#"))
        return initialise_reglages(m.sms_init);
    return {};
}

// Record k + 1 of the queue now at its path, when it holds message k.
Resultat<std::optional<Enreg>> lit_message(FichierEnreg &f, qint64 k)
{
    if (k < 1)
        return std::optional<Enreg>();
    return f.lit_present(k + 1);
}

} // namespace

bool ouvre_sms(ContexteLivre &ctx)
{
    return sms::ouvre_fichiers(ctx).ok();
}

Statut sms::ouvre_fichiers(ContexteLivre &ctx)
{
    Statut s = ouvre_magasin(ctx.fichiers);
    ctx.sms_ok = s.ok();
    ctx.sms_vu = ctx.sms_vu || QDir(dossier_sms()).exists();
    return s;
}

Statut ajoute_sms(ContexteLivre &ctx, const QString &texte)
{
    Statut s = sms::ouvre_fichiers(ctx);
    if (!s)
        return s;
    FichierEnreg &f = ctx.fichiers.sms_file;
    Resultat<Ajout> a = f.reserve(nb_sms);
    if (a) {
        Enreg e(longueur);
        e.setTexte(texte_sms, texte);
        e.setEntier(nb_sms, 0);
        e.setEntier(etat_sms, 0);
        e.setOctets(fin_ligne.offset, QByteArray("\r\n", 2));
        s = a->ecrit(e);
    } else {
        s = a.statut();
    }
    f.ferme();
    return s;
}

Statut annule_sms(ContexteLivre &ctx, const QString &cle)
{
    // A blank key is that of an appointment without a reminder: it would match
    // only the lines already cancelled.
    if (texte::trim_blancs(cle).isEmpty())
        return {};
    if (Statut s = sms::ouvre_fichiers(ctx); !s)
        return s;
    const Resultat<QList<sms::Message>> l = sms::messages_de_cle(ctx.fichiers, cle);
    if (!l)
        return l.statut();
    // One message at a time: those cancelled before a failure stay cancelled,
    // each one fewer to go out for a deleted appointment.
    sms::Annulation a;
    for (const sms::Message &m : *l)
        if (Statut s = a.annule(ctx.fichiers.sms_file, {m.k}, sms::Annulation::Par::rendez_vous); !s)
            return s;
    return {};
}

namespace sms {

Resultat<QString> lit_param(Magasin &m)
{
    const Resultat<Enreg> e = m.sms_init.lit(reglages::k_enreg_param_sms);
    if (!e)
        return e.echec();
    return e->texte(fiche_init20::i20_texte);
}

Resultat<QString> lit_modele(Magasin &m)
{
    QByteArray b;
    if (Statut s = m.sms_init.lit_bloc(reglages::k_enreg_param_sms + 1, reglages::k_nb_pieces, b); !s)
        return s.echec();
    return enreg_texte(b);
}

Resultat<reglages::ParamSms> param_sms(Magasin &m)
{
    const Resultat<QString> param = lit_param(m);
    if (!param)
        return param.echec();
    return reglages::lit_param_sms(*param);
}

Moment moment_envoi(const QDate &jour_rv, int heure, int minute, const reglages::ParamSms &p,
                    const QString &jours_decal)
{
    const QDate d = jour_rv.addDays(-p.choix);
    const int decalage = reglages::decalage(jours_decal, d.dayOfWeek() % 7); // weekday from Sunday = 0
    // The start minus the lead time, counted in minutes from the send day's midnight.
    const qint64 avance = std::clamp<qint64>(texte::arrondi(p.minutes), -k_avance_max, k_avance_max);
    const qint64 t = qint64(heure) * 60 + minute - avance;
    const qint64 jours = t >= 0 ? t / k_minutes_jour : -((-t + k_minutes_jour - 1) / k_minutes_jour);
    const qint64 reste = t - jours * k_minutes_jour;
    return {d.addDays(decalage + jours), int(reste / 60), int(reste % 60)};
}

QString remplit_modele(const QString &modele, const QString &heure, const QString &minute, const QDate &jour_rv)
{
    QString t = modele;
    const auto remplace = [&t](QLatin1String code, const QString &valeur) {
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
    const Moment m =
        moment_envoi(r.jour, texte::valeur_entier(r.heure), texte::valeur_entier(r.minute), p, jours_decal);
    const QString hh = texte::deux_chiffres(m.heure);
    const QString mm = texte::deux_chiffres(m.minute);
    Enreg e(longueur);
    e.setTexte(texte_sms, {});
    e.setTexte(ligne_moment, m.jour.toString(QStringLiteral("yyyyMMdd")) + hh + mm);
    e.setTexte(ligne_mobile, r.mobile);
    e.setTexte(ligne_cle, r.cle);
    e.setTexte(ligne_minute, QString::number(m.heure * 60 + m.minute));
    e.setTexte(ligne_envoi, m.jour.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   ") + hh + u':' + mm);
    // The start as the key holds it: two digits each.
    e.setTexte(ligne_message,
               remplit_modele(modele, temps_rv::texte_cle(r.heure), temps_rv::texte_cle(r.minute), r.jour));
    return e.texte(texte_sms).left(k_longueur_ligne);
}

Resultat<bool> met_en_file(ContexteLivre &ctx, const Rappel &r)
{
    const Resultat<reglages::ParamSms> p = param_sms(ctx.fichiers);
    if (!p)
        return p.echec();
    if (!p->actif)
        return false;
    const Resultat<QString> modele = lit_modele(ctx.fichiers);
    if (!modele)
        return modele.echec();
    if (Statut s = ajoute_sms(ctx, ligne_rappel(r, *p, *modele, ctx.jours_decal)); !s)
        return s.echec();
    return true;
}

namespace {
// The messages of the queue whose line the test accepts, in queue order.
template <class Test>
Resultat<QList<Message>> messages(FichierEnreg &f, Test test)
{
    const Resultat<qint64> n = nombre_entrees(f, nb_sms);
    if (!n)
        return n.echec();
    QList<Message> l;
    Parcours p(f, 2, *n + 1);
    while (p.suivant()) {
        if (test(p))
            l.append({p.numero() - 1, p.texte(texte_sms), p.entier(etat_sms)});
    }
    if (!p.statut())
        return p.statut().echec();
    return l;
}
} // namespace

QString numero_ligne(const QString &ligne)
{
    return mobile::normalise(texte::car(ligne, ligne_mobile.offset + 1, ligne_mobile.offset + ligne_mobile.largeur));
}

Resultat<QList<Message>> messages_du_numero(Magasin &m, const QString &numero)
{
    // No number lists nothing: the cancelled lines ("**" and blanks) go to none.
    Resultat<QList<Message>> l = messages(m.sms_file, [&numero](const Parcours &p) {
        return !numero.isEmpty() && mobile::normalise(p.texte(ligne_mobile)) == numero;
    });
    if (l)
        std::stable_sort(l->begin(), l->end(), [](const Message &a, const Message &b) { return a.ligne < b.ligne; });
    return l;
}

Resultat<QList<Message>> messages_de_cle(Magasin &m, const QString &cle)
{
    return messages(m.sms_file, [&cle](const Parcours &p) { return p.texte(ligne_cle) == cle; });
}

Resultat<QString> mobile_en_file(const Magasin &m, const QString &cle)
{
    if (texte::trim_blancs(cle).isEmpty())
        return QString();
    // Read only: opening the SMS files for writing would set the settings
    // file up, and showing an appointment writes nothing.
    FichierEnreg f = m.nouveau();
    if (Statut s = f.ouvre_lecture(dossier_sms() + k_file, longueur); !s)
        return s.echec();
    const Resultat<QList<Message>> l = messages(f, [&cle](const Parcours &p) { return p.texte(ligne_cle) == cle; });
    if (!l)
        return l.echec();
    if (l->isEmpty())
        return QString();
    return numero_ligne(l->last().ligne);
}

Resultat<QString> lit_ligne(Magasin &m, qint64 k)
{
    const Resultat<std::optional<Enreg>> e = lit_message(m.sms_file, k);
    if (!e)
        return e.echec();
    if (!*e)
        return QString();
    return (*e)->texte(texte_sms);
}

namespace {
// Reads message k, changes it and writes it back, keeping in `avant` (when
// given) what it held once it is written; nothing when the queue holds no such
// message.
template <class Change>
Statut change_message(FichierEnreg &f, qint64 k, Change change, std::optional<Enreg> *avant = nullptr)
{
    const Resultat<std::optional<Enreg>> lu = lit_message(f, k);
    if (!lu)
        return lu.statut();
    if (!*lu)
        return {};
    Enreg e = **lu;
    change(e);
    Statut s = f.ecrit(k + 1, e);
    if (s && avant)
        *avant = **lu;
    return s;
}

// A message cancelled: "**" in its line, and state 3 when the SMS manager
// cancels it.
void marque_annule(Enreg &e, Annulation::Par par)
{
    if (par == Annulation::Par::gestionnaire)
        e.setEntier(etat_sms, 3);
    e.setTexte(texte_sms, QStringLiteral("**"));
}
} // namespace

Statut modifie_message(Magasin &m, qint64 k, const QString &texte)
{
    return change_message(m.sms_file, k, [&texte](Enreg &e) { e.setTexte(ligne_message, texte); });
}

Statut annule_message(Magasin &m, qint64 k)
{
    return annule_messages(m, {k});
}

Statut annule_messages(Magasin &m, const QList<qint64> &ks, QString *restes)
{
    Annulation a;
    const Statut s = a.annule(m.sms_file, ks, Annulation::Par::gestionnaire);
    if (restes)
        *restes = a.texte_restes();
    return s;
}

Statut Annulation::annule(FichierEnreg &f, const QList<qint64> &ks, Par par)
{
    const size_t avant = m_faits.size();
    Statut s;
    for (qint64 k : ks) {
        std::optional<Enreg> lu;
        s = change_message(
            f, k, [par](Enreg &e) { marque_annule(e, par); }, &lu);
        if (!s)
            break;
        if (lu)
            m_faits.emplace_back(k, std::move(*lu));
    }
    // The failure answered is the one that stopped the cancellations; those
    // that cannot be put back are kept in m_restes.
    if (!s)
        (void)remet_depuis(f, avant);
    return s;
}

Statut Annulation::remet(FichierEnreg &f)
{
    return remet_depuis(f, 0);
}

Statut Annulation::remet_depuis(FichierEnreg &f, size_t debut)
{
    Statut s;
    // Every message is put back that can be, the first failure answered.
    for (size_t i = debut; i < m_faits.size(); ++i) {
        const auto &[k, lu] = m_faits[i];
        if (Statut e = f.ecrit(k + 1, lu); !e) {
            m_restes.push_back(m_faits[i]);
            if (s)
                s = e;
        }
    }
    m_faits.resize(debut);
    return s;
}

QString Annulation::texte_restes() const
{
    if (m_restes.empty())
        return {};
    QStringList l;
    for (const auto &[k, lu] : m_restes) {
        const QString mobile = texte::trim_blancs(lu.texte(ligne_mobile));
        QString d = QStringLiteral("du %1 à %2")
                        .arg(texte::trim_blancs(lu.texte(ligne_date)), texte::trim_blancs(lu.texte(ligne_heure)));
        if (!mobile.isEmpty())
            d += QStringLiteral(" au ") + mobile;
        l << d;
    }
    const QString liste = l.size() == 1
                              ? l.first()
                              : l.mid(0, l.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + l.last();
    return m_restes.size() == 1
               ? QStringLiteral("Le message %1, annulé, ne peut pas être remis en file\u00A0: il ne partira pas.")
                     .arg(liste)
               : QStringLiteral(
                     "Les messages %1, annulés, ne peuvent pas être remis en file\u00A0: ils ne partiront pas.")
                     .arg(liste);
}

} // namespace sms
