// The SMS queue wmesanev.wdo on a file of any bytes, as the SMS manager and
// the appointment window read and change it: the messages of one mobile
// number, one message read, changed and cancelled, the number of one key's
// last message, the reminders of one key cancelled, a former reminder
// cancelled as a deleted appointment's, and the manager's messages found again
// after the SMS module removed or marked a line. Checked: the messages listed
// are exactly those among 1..count present addressed to the whole number,
// sorted by their line; a message absent is read as nothing and never
// written; each change touches its own records only; a listed message is found
// only where a line stands as it was listed, never twice.
//
// Choices: the files' failures (2 bytes), the number (1 + 2 + 11), the message
// (2), the new text (11), the key (1 + 2 + 21), the number of the former
// reminder (1 + 11), what the module does (1 + 2).
#include "entry/core/ancien_rappel.h"
#include "entry/core/mobile.h"
#include "entry/core/relecture_sms.h"
#include "entry/core/sms.h"
#include "fuzz_support.h"
#include "shared/core/contexte.h"

namespace {

constexpr size_t k_choix = taille_choix::sms_file;
using namespace fiche_sms;

QString ligne_de(const QByteArray &octets, qint64 k, ChampTexte c)
{
    return Enreg(longueur, enreg_de(octets, longueur, k + 1)).texte(c);
}

qint64 fin_de(const QByteArray &octets)
{
    return std::min<qint64>(std::max<qint32>(0, compte_de(octets, longueur, nb_sms)),
                            presents_de(octets, longueur) - 1);
}

// A text of the choices, or the field of a message of the file.
QString choisi(Choix &ch, const QByteArray &octets, ChampTexte c, int max)
{
    const bool du_fichier = ch.drapeau();
    const int k = ch.entre(1, 1000);
    const QString t = ch.texte(max);
    const qint64 presents = presents_de(octets, longueur) - 1;
    return du_fichier && presents > 0 ? ligne_de(octets, 1 + k % presents, c) : t;
}

// Only record k + 1 may differ (written whole when present in part).
void seul(const QByteArray &avant, const QByteArray &apres, qint64 k)
{
    const QList<qint64> ch = changes(avant, apres, longueur, 1, std::max(presents_de(avant, longueur), k + 1));
    EXIGE(ch.isEmpty() || ch == QList<qint64>{k + 1});
    EXIGE(apres.size() >= avant.size() && apres.size() <= std::max<qint64>(avant.size(), (k + 1) * longueur));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    disque.fichier(sms::k_reglages) = texte::encode(texte::cadre_texte(QStringLiteral("#INIT#01-01-2024"), 20));
    disque.fichier(sms::k_file) = e.fichier;
    const QByteArray &octets = disque.fichier(sms::k_file);
    const QString numero = mobile::normalise(choisi(e.choix, e.fichier, ligne_mobile, 10));
    const qint64 k = e.choix.entre(-2, int(presents_de(e.fichier, longueur)) + 2);
    const QString nouveau = e.choix.texte(10);
    const QString cle = choisi(e.choix, e.fichier, ligne_cle, 20);

    ContexteLivre ctx(disque.fabrique());
    ctx.pause = nullptr;
    const bool ouvert = ouvre_sms(ctx);
    EXIGE(ouvert || !sans_panne || disque.pannes.lecture_seule);
    if (!ctx.fichiers.sms_file.ouvert())
        return 0;

    const Resultat<QList<sms::Message>> l = sms::messages_du_numero(ctx.fichiers, numero);
    EXIGE(l.ok() || !sans_panne);
    if (l) {
        QList<qint64> attendus, lus;
        for (qint64 j = 1; j <= fin_de(octets); ++j)
            if (!numero.isEmpty() && mobile::normalise(ligne_de(octets, j, ligne_mobile)) == numero)
                attendus.append(j);
        for (qsizetype i = 0; i < l->size(); ++i) {
            lus.append(l->at(i).k);
            EXIGE(l->at(i).ligne == ligne_de(octets, l->at(i).k, texte_sms));
            if (i > 0)
                EXIGE(l->at(i - 1).ligne < l->at(i).ligne
                      || (l->at(i - 1).ligne == l->at(i).ligne && l->at(i - 1).k < l->at(i).k));
        }
        std::sort(lus.begin(), lus.end());
        EXIGE(lus == attendus);
    }

    const bool present = k >= 1 && k + 1 <= presents_de(octets, longueur);
    const Resultat<QString> ligne = sms::lit_ligne(ctx.fichiers, k);
    EXIGE(ligne.ok() || !sans_panne);
    if (ligne)
        EXIGE(*ligne == (present ? ligne_de(octets, k, texte_sms) : QString()));

    // The number a reopened appointment shows: the last message still under
    // the key, read without writing.
    QByteArray avant = octets;
    const Resultat<QString> mobile = sms::mobile_en_file(ctx.fichiers, cle);
    EXIGE(mobile.ok() || !sans_panne);
    EXIGE(octets == avant);
    if (mobile) {
        QString attendu;
        for (qint64 j = 1; j <= fin_de(octets) && !texte::trim_blancs(cle).isEmpty(); ++j)
            if (ligne_de(octets, j, ligne_cle) == cle)
                attendu = mobile::normalise(ligne_de(octets, j, ligne_mobile));
        EXIGE(*mobile == attendu);
    }

    Statut s = sms::modifie_message(ctx.fichiers, k, nouveau);
    EXIGE(s.ok() || !sans_panne || disque.pannes.lecture_seule);
    if (!present)
        EXIGE(octets == avant);
    seul(avant, octets, k);
    avant = octets;
    s = sms::annule_message(ctx.fichiers, k);
    if (!present)
        EXIGE(octets == avant);
    seul(avant, octets, k);
    if (s && present)
        EXIGE(ligne_de(octets, k, texte_sms).startsWith(QLatin1String("** ")));

    // The reminders of one key cancelled: only their records change.
    avant = octets;
    s = annule_sms(ctx, cle);
    EXIGE(s.ok() || !sans_panne || disque.pannes.lecture_seule);
    EXIGE(octets.size() >= avant.size());
    for (const qint64 j : changes(avant, octets, longueur, 1, presents_de(octets, longueur))) {
        EXIGE(j >= 2 && j - 1 <= fin_de(avant));
        EXIGE(ligne_de(avant, j - 1, ligne_cle) == cle && !texte::trim_blancs(cle).isEmpty());
    }

    // A deleted appointment's former reminder: only messages under its key to
    // its number (or to none) are cancelled, "**" and their state as it was;
    // the staff files are empty, so none is held elsewhere.
    const QString numero_lu = mobile::normalise(e.choix.drapeau() ? QString() : e.choix.texte(11));
    avant = octets;
    const bool efface_ok = !AncienRappel::annule_efface(ctx, cle, numero_lu).has_value();
    EXIGE(efface_ok || !sans_panne || disque.pannes.lecture_seule);
    EXIGE(octets.size() >= avant.size());
    for (const qint64 j : changes(avant, octets, longueur, 1, presents_de(octets, longueur))) {
        EXIGE(j >= 2 && j - 1 <= fin_de(avant));
        EXIGE(ligne_de(avant, j - 1, ligne_cle) == cle && !texte::trim_blancs(cle).isEmpty());
        const QString n = mobile::normalise(ligne_de(avant, j - 1, ligne_mobile));
        EXIGE(n.isEmpty() || numero_lu.isEmpty() || n == numero_lu);
        const Enreg apres(longueur, enreg_de(octets, longueur, j));
        EXIGE(apres.texte(texte_sms).startsWith(QLatin1String("** ")));
        EXIGE(apres.entier(etat_sms) == Enreg(longueur, enreg_de(avant, longueur, j)).entier(etat_sms));
    }

    // The manager's messages of the number, then the module removes a line or
    // marks one: each is found only at a line that holds it as listed.
    if (!ouvre_sms(ctx) && !ctx.fichiers.sms_file.ouvert())
        return 0;
    const Resultat<QList<sms::Message>> listes = sms::messages_du_numero(ctx.fichiers, numero);
    if (!listes)
        return 0;
    const bool retire = e.choix.drapeau();
    const qint64 j = e.choix.entre(1, int(std::max<qint64>(1, presents_de(octets, longueur) - 1)));
    QByteArray &module = disque.fichier(sms::k_file);
    if (j + 1 <= presents_de(octets, longueur)) {
        if (retire) {
            module.remove(j * longueur, longueur);
        } else {
            Enreg m(longueur, enreg_de(octets, longueur, j + 1));
            m.setEntier(etat_sms, m.entier(etat_sms) ^ 1);
            module.replace(j * longueur, longueur, m.octets().left(module.mid(j * longueur, longueur).size()));
        }
    }
    QList<qsizetype> toutes;
    for (qsizetype i = 0; i < listes->size(); ++i)
        toutes << i;
    const Resultat<sms::Retrouves> r = sms::retrouve(ctx.fichiers.sms_file, *listes, toutes);
    EXIGE(r.ok() || !sans_panne);
    if (!r)
        return 0;
    EXIGE(r->places.size() == listes->size());
    QList<qint64> vues;
    qsizetype laisses = 0;
    for (qsizetype i = 0; i < listes->size(); ++i) {
        const qint64 k = r->places.at(i);
        if (k == 0) {
            ++laisses;
            continue;
        }
        EXIGE(!vues.contains(k) && k >= 1 && k <= fin_de(octets));
        vues << k;
        const Enreg lu(longueur, enreg_de(octets, longueur, k + 1));
        EXIGE(sms::inchange(listes->at(i), {k, lu.texte(texte_sms), lu.entier(etat_sms)}));
    }
    EXIGE(laisses == r->laisses.size());
    return 0;
}
