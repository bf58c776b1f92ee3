/*
 * Derives and checks an appointment's times from the window's texts, counting in minutes through
 * texte::valeur_entier. calcul_fin and calcul_duree get the end from a duration, or the duration
 * from both ends. refus_textes and refus_heures turn malformed or inconsistent times into the
 * message shown before anything is saved. texte_cle, cle_rv, jour_an and duree_a_sauver give the
 * forms the record stores.
 */
#include "entry/core/temps_rv.h"

#include "shared/core/rendez_vous.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "shared/core/texte.h"

namespace temps_rv {

namespace {
int minutes(const QString &heure, const QString &minute)
{
    return texte::valeur_entier(heure) * 60 + texte::valeur_entier(minute);
}
} // namespace

Fin calcul_fin(const QString &heure, const QString &minute, const QString &duree, int duree_rv, int plafond)
{
    Fin f;
    f.duree = duree;
    const double v = texte::valeur(duree);
    int d = texte::valeur_entier(duree);
    // A duration below duree_rv is raised to it, then capped at plafond. The box text is replaced
    // only when the value changed: "10" with duree_rv 15 becomes "15".
    if (v < duree_rv)
        d = duree_rv;
    d = std::min(d, plafond);
    if (d != v)
        f.duree = QString::number(d);

    qint64 h = texte::valeur_entier(heure);
    qint64 m = qint64(texte::valeur_entier(minute)) + d;
    // Whole hours carry over: 10:50 plus 30 minutes gives m = 80, so h = 11 and m = 20. The hour
    // is not wrapped at 24, only clamped to int before formatting.
    if (m >= 60) {
        h += m / 60;
        m %= 60;
    }
    f.heure = texte::deux_chiffres(
        int(std::clamp<qint64>(h, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    f.minute = texte::deux_chiffres(int(m));
    return f;
}

QString calcul_duree(const QString &heure_debut, const QString &minute_debut, const QString &heure_fin,
                     const QString &minute_fin)
{
    // The sum is computed in 64 bits so that large typed values cannot overflow. An end before the
    // start gives a negative count: 10:00 to 09:30 is "-30".
    const qint64 d = qint64(texte::valeur_entier(heure_fin)) * 60 + texte::valeur_entier(minute_fin)
                     - (qint64(texte::valeur_entier(heure_debut)) * 60 + texte::valeur_entier(minute_debut));
    return QString::number(d);
}

Temps a_l_ouverture(const RendezVous &rv)
{
    // A stored duration of 0 counts as none, so it is worked out from the four times.
    const QString duree = rv.duree != 0
                              ? QString::number(rv.duree)
                              : calcul_duree(rv.heure_debut(), rv.minute_debut(), rv.heure_fin(), rv.minute_fin());
    return {rv.heure_debut(), rv.minute_debut(), rv.heure_fin(), rv.minute_fin(), duree};
}

QString texte_cle(const QString &t)
{
    static const QRegularExpression deux(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{2}")));
    // Exactly two digits pass unchanged; anything else is read and clamped, so "123" is formatted
    // from 99.
    if (deux.match(t).hasMatch())
        return t;
    return texte::deux_chiffres(std::clamp(texte::valeur_entier(t), 0, 99));
}

std::optional<QString> refus_textes(const QString &heure_debut, const QString &minute_debut, const QString &heure_fin,
                                    const QString &minute_fin)
{
    static const QRegularExpression nombre(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,2}")));
    struct Temps {
        const QString &texte;
        const char *nom; // as the message names it
        int max;
        const char *accepte;
    };
    const Temps temps[4] = {
        {heure_debut, "L'heure de début", 23, "un nombre de 0 à 23"},
        {minute_debut, "La minute de début", 59, "un nombre de 0 à 59"},
        {heure_fin, "L'heure de fin", 99, "un nombre de 0 à 99"},
        {minute_fin, "La minute de fin", 59, "un nombre de 0 à 59"},
    };
    for (const Temps &t : temps) {
        const QString net = texte::trim_blancs(t.texte);
        // The first text in window order that is not one or two digits within its maximum is the
        // one reported; only the end hour may go up to 99.
        if (nombre.match(net).hasMatch() && net.toInt() <= t.max)
            continue;
        const QString nom = QString::fromUtf8(t.nom);
        const QString faute = net.isEmpty() ? nom + QStringLiteral(" est vide")
                                            : nom + QStringLiteral(" «\u00A0%1\u00A0» n'est pas valable").arg(net);
        return faute + QStringLiteral("\u00A0: tapez ") + QString::fromUtf8(t.accepte)
               + QStringLiteral(".\n\nRien n'est enregistré.");
    }
    return std::nullopt;
}

std::optional<QString> refus_heures(const QString &heure_debut, const QString &minute_debut, const QString &heure_fin,
                                    const QString &minute_fin, int plafond)
{
    if (auto refus = refus_textes(heure_debut, minute_debut, heure_fin, minute_fin))
        return refus;
    const QString debut = texte_cle(heure_debut) + u'H' + texte_cle(minute_debut);
    const QString fin = texte_cle(heure_fin) + u'H' + texte_cle(minute_fin);
    const int duree = minutes(heure_fin, minute_fin) - minutes(heure_debut, minute_debut);
    // Equal start and end, as in 09:30 to 09:30, give 0 and are refused just like an end before
    // the start.
    if (duree <= 0)
        return QStringLiteral("Le rendez-vous finit à %1, pas après son début à %2.\n\nRien n'est enregistré.")
            .arg(fin, debut);
    if (duree > plafond)
        return QStringLiteral("Le rendez-vous de %1 à %2 dure %3 minutes\u00A0: %4 au plus.\n\nRien n'est "
                              "enregistré.")
            .arg(debut, fin)
            .arg(duree)
            .arg(plafond);
    return std::nullopt;
}

QString cle_rv(const QDate &jour, const QString &heure_debut, const QString &minute_debut, const QString &heure_fin,
               const QString &minute_fin)
{
    return ::cle_jour(jour) + u':' + texte_cle(heure_debut) + u'H' + texte_cle(minute_debut) + u':'
           + texte_cle(heure_fin) + u'H' + texte_cle(minute_fin) + QStringLiteral("  ");
}

int jour_an(const QDate &jour)
{
    // This is an ordering value, not the day of the year: 31 January gives 62 and 1 February gives
    // 63.
    return jour.month() * 31 + jour.day();
}

int duree_a_sauver(const QString &duree, int duree_rv, int plafond)
{
    const int d = texte::valeur_entier(duree);
    // A duration outside 0..plafond falls back to duree_rv instead of being clamped.
    return d < 0 || d > plafond ? duree_rv : d;
}

} // namespace temps_rv
