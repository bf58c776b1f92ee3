/*
 * Finds again, in the SMS queue file, the messages a list shows, before they are changed or
 * cancelled, since the sending module may have moved, sent or changed them in the meantime.
 * retrouve matches each target first at its listed entry, then through one scan of the file for a
 * line alike. modifie_liste and annule_listes act only on the entries retrouve returns, and
 * texte_laisses tells the salon, in French, which messages were left alone. A line counts as the
 * same message when its state and five of its fields match.
 */
#include "entry/core/relecture_sms.h"

#include <QSet>
#include <initializer_list>

#include "shared/core/enreg.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/magasin.h"
#include "shared/core/parcours.h"
#include "shared/core/texte.h"

namespace {

using namespace fiche_sms;

// The view is the field at its offset and width within the line; a short line gives a shorter or
// empty view.
QStringView champ(const QString &ligne, ChampTexte c)
{
    return QStringView(ligne).mid(c.offset, c.largeur);
}

// What the salon is shown of a message: its send day and time, and its number.
QString designe(const sms::Message &m)
{
    QString d = QStringLiteral("du %1 à %2")
                    .arg(texte::trim_blancs(champ(m.ligne, ligne_date).toString()),
                         texte::trim_blancs(champ(m.ligne, ligne_heure).toString()));
    const QString numero = texte::trim_blancs(champ(m.ligne, ligne_mobile).toString());
    // The number is added only when the mobile field is not blank.
    if (!numero.isEmpty())
        d += QStringLiteral(" au ") + numero;
    return d;
}

} // namespace

namespace sms {

bool inchange(const Message &liste, const Message &lu)
{
    if (liste.etat != lu.etat)
        return false;
    // Only the state and these five fields are compared, so other parts of the line may differ and
    // the message still counts as unchanged.
    for (ChampTexte c : {ligne_mobile, ligne_cle, ligne_moment, ligne_envoi, ligne_message})
        if (champ(liste.ligne, c) != champ(lu.ligne, c))
            return false;
    return true;
}

Resultat<Retrouves> retrouve(FichierEnreg &f, const QList<Message> &listes, const QList<qsizetype> &cibles)
{
    const Resultat<qint64> n = nombre_entrees(f, nb_sms);
    if (!n)
        return n.echec();
    // Entry k is record k + 1, so the last entry searched is bounded both by the count the file
    // declares and by the records actually present.
    const qint64 fin = std::min(*n, f.nbPresents() - 1);
    // The targets standing at their place as listed.
    QList<qint64> places(cibles.size(), 0);
    QSet<qint64> prises;
    for (qsizetype c = 0; c < cibles.size(); ++c) {
        const Message &m = listes.at(cibles.at(c));
        // A target listed outside 1..fin, or at an entry another target already holds, is left for
        // the scan.
        if (m.k < 1 || m.k > fin || prises.contains(m.k))
            continue;
        const Resultat<Enreg> e = f.lit(m.k + 1);
        // A failed read stops the whole search and answers that failure.
        if (!e)
            return e.echec();
        if (inchange(m, {m.k, e->texte(texte_sms), e->entier(etat_sms)})) {
            places[c] = m.k;
            prises.insert(m.k);
        }
    }
    // The others, looked for in one scan: a line as listed (its key and send
    // time among what inchange compares) that no other target takes. Lines
    // alike are one message as far as the queue can tell: where the module
    // sent one of several alike, the target takes the line left, wherever it
    // stands, so that it is not left to go out twice. The nearest before the
    // old place first, as lines move up, then the nearest after it.
    QList<qsizetype> cherchees;
    for (qsizetype c = 0; c < cibles.size(); ++c)
        if (places.at(c) == 0)
            cherchees << c;
    if (!cherchees.isEmpty()) {
        QList<QList<qint64>> candidats(cherchees.size());
        // Records 2 to fin + 1 are entries 1 to fin, and a single pass gathers candidates for
        // every target still sought.
        Parcours p(f, 2, fin + 1);
        while (p.suivant()) {
            const qint64 k = p.numero() - 1;
            // Entries taken in the first pass are never offered to another target.
            if (prises.contains(k))
                continue;
            const Message lu{k, p.texte(texte_sms), p.entier(etat_sms)};
            for (qsizetype j = 0; j < cherchees.size(); ++j)
                if (inchange(listes.at(cibles.at(cherchees.at(j))), lu))
                    candidats[j] << k;
        }
        if (!p.statut())
            return p.statut().echec();
        // Targets choose in list order, so of two alike targets the first listed takes the
        // best-ranked line and the second takes the next one.
        for (qsizetype j = 0; j < cherchees.size(); ++j) {
            const qint64 ancienne = listes.at(cibles.at(cherchees.at(j))).k;
            // Entries before the old place rank by their distance back; later entries add fin, so
            // they come after all of those. With ancienne 5 and fin 20, entry 4 ranks 1, entry 3
            // ranks 2 and entry 7 ranks 22.
            const auto rang = [ancienne, fin](qint64 k) { return k < ancienne ? ancienne - k : fin + k - ancienne; };
            qint64 meilleure = 0;
            for (qint64 k : std::as_const(candidats.at(j)))
                if (!prises.contains(k) && (meilleure == 0 || rang(k) < rang(meilleure)))
                    meilleure = k;
            // With no free candidate the place stays 0, and the target is reported in laisses.
            if (meilleure != 0) {
                places[cherchees.at(j)] = meilleure;
                prises.insert(meilleure);
            }
        }
    }
    Retrouves r;
    r.places = places;
    for (qsizetype c = 0; c < cibles.size(); ++c)
        if (places.at(c) == 0)
            r.laisses << listes.at(cibles.at(c));
    return r;
}

Resultat<std::optional<Message>> modifie_liste(Magasin &m, const QList<Message> &listes, qsizetype i,
                                               const QString &texte)
{
    const Resultat<Retrouves> r = retrouve(m.sms_file, listes, {i});
    if (!r)
        return r.echec();
    const qint64 k = r->places.first();
    // A message that was not found is no failure: the empty optional tells the caller it was left
    // alone.
    if (k == 0)
        return std::optional<Message>();
    if (Statut s = modifie_message(m, k, texte); !s)
        return s.echec();
    // A scratch record builds the new list line: the listed line with its message field replaced
    // by the new text, and the state kept as listed.
    Enreg e(longueur);
    e.setTexte(texte_sms, listes.at(i).ligne);
    e.setTexte(ligne_message, texte);
    return std::optional<Message>(Message{k, e.texte(texte_sms), listes.at(i).etat});
}

Statut annule_listes(Magasin &m, const QList<Message> &listes, const QList<qsizetype> &cibles, QList<Message> &laisses,
                     QString *restes)
{
    const Resultat<Retrouves> r = retrouve(m.sms_file, listes, cibles);
    if (!r)
        return r.statut();
    // laisses is filled before the cancellation, so it is set even when annule_messages fails.
    laisses = r->laisses;
    QList<qint64> ks;
    for (qint64 k : r->places)
        if (k != 0)
            ks << k;
    return annule_messages(m, ks, restes);
}

QString texte_laisses(const QList<Message> &laisses, bool annulation)
{
    if (laisses.isEmpty())
        return {};
    QStringList l;
    for (const Message &m : laisses)
        l << designe(m);
    // Three messages read "a, b et c"; a single message is named alone.
    const QString liste = l.size() == 1
                              ? l.first()
                              : l.mid(0, l.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + l.last();
    const QString action = annulation ? QStringLiteral("annulé") : QStringLiteral("modifié");
    // The plural sentence adds an "s" to the participle, giving "annulés" or "modifiés".
    return l.size() == 1 ? QStringLiteral("Le message %1 a été envoyé ou changé par le module SMS depuis son "
                                          "affichage\u00A0: il n'est pas %2.")
                               .arg(liste, action)
                         : QStringLiteral("Les messages %1 ont été envoyés ou changés par le module SMS depuis leur "
                                          "affichage\u00A0: ils ne sont pas %2s.")
                               .arg(liste, action);
}

} // namespace sms
