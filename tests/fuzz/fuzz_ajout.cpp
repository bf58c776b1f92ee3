// The bounded append of every header file, on a file of any bytes, through the
// store alone (reserve, then Ajout::ecrit) and through each store's own append:
// a new appointment, a week note, a parameter, an exchange key, a client, an SMS
// and the board's move. Files may refuse writing, fail a read or fail a write
// (half written or not). Checked: the new entry never lands on an entry present
// nor more than marge_ajout + 1 past them, the count never wraps, no other byte
// of the header or of the entries present changes, and an append that fails
// leaves the file exactly as it was.
//
// Choices: the append (1 byte), for an append through the store alone its layout
// (1), the files' failures (2), then its own (for the store alone: the room
// record, the replacement of the file).
#include <QDate>

#include "book/core/pemro11_journee.h"
#include "clients/core/ges_cli.h"
#include "entry/core/note_semaine.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/sms.h"
#include "entry/core/temps_rv.h"
#include "entry/core/transfert_rv.h"
#include "fuzz_support.h"
#include "shared/core/contexte.h"
#include "shared/core/parametres.h"
#include "shared/core/releve.h"

namespace {

constexpr size_t k_choix = taille_choix::ajout;

struct Forme {
    const char *nom;
    int longueur;
    ChampEntier compte;
};
// The header files of the book and a record file with a 2-byte count.
constexpr Forme k_formes[] = {
    {"qo_r0001.wdo", fiche_rv::longueur, fiche_rv::rv_nombre},
    {"WPEMR_IA.WDO", fiche_param::longueur, fiche_param::par_nombre},
    {"W_intlog.wdo", fiche_intlog::longueur, fiche_intlog::il_nombre},
    {"W_CAI038.WDO", fiche_client::longueur, fiche_client::cli_nombre},
    {"wmesanev.wdo", fiche_sms::longueur, fiche_sms::nb_sms},
    {"compte16.wdo", fiche_init20::longueur, ChampEntier{2, 2}},
};

// The file of an append, its bytes before, and the failures of its folder.
struct Cas {
    DisqueMemoire disque;
    QString nom;
    int longueur = 0;
    ChampEntier compte{};
    QByteArray avant;

    Cas(const Forme &f, const QByteArray &octets)
        : nom(QString::fromLatin1(f.nom)), longueur(f.longueur), compte(f.compte)
    {
        disque.fichier(nom) = octets;
        avant = octets;
    }
    const QByteArray &apres() { return disque.fichier(nom); }
    qint64 presents(qint64 libres = 0) const { return std::max<qint64>(0, presents_de(avant, longueur) - 1 - libres); }
    qint32 compte_avant() const { return compte_de(avant, longueur, compte); }
    // An append that succeeded: bounded, and its entry is record n + 1.
    qint64 reussi(qint64 libres = 0)
    {
        EXIGE(!disque.pannes.declenchee);
        return verifie_ajout(avant, apres(), longueur, compte, presents(libres));
    }
    // An append that failed: nothing changed, and it had a reason to fail.
    void echoue()
    {
        EXIGE(apres() == avant);
        EXIGE(disque.pannes.declenchee || disque.pannes.lecture_seule);
    }
};

// reserve + Ajout::ecrit on each header layout, with or without a blank record
// kept as room at the end; the file may be replaced between the two by a new
// one renamed over its name, holding the bytes from before the reservation:
// the entry then goes into the new file, by the same rule.
void par_le_magasin(Cas &c, Choix &ch)
{
    const qint64 libres = ch.octet() % 3 == 2 ? 1 : 0;
    const bool remplace = ch.drapeau();
    const Enreg entree(c.longueur, QByteArray(c.longueur, char(0xA5)));
    FichierEnreg f(c.disque.fabrique());
    EXIGE(f.ouvre(c.nom, c.longueur).ok());
    Resultat<Ajout> a = f.reserve(c.compte, libres);
    if (!a)
        return c.echoue();
    if (remplace)
        c.disque.remplace(c.nom, c.avant);
    if (Statut s = a->ecrit(entree); !s)
        return c.echoue();
    const qint64 n = a->numero();
    EXIGE(c.reussi(libres) == n);
    EXIGE(enreg_de(c.apres(), c.longueur, n + 1) == entree.octets());
}

void rendez_vous(Cas &c, Choix &ch)
{
    rv_fichier::Saisie s;
    s.jour = QDate(2000, 1, 1).addDays(ch.entre(0, 36500));
    s.heure_debut = ch.texte(3);
    s.minute_debut = ch.texte(3);
    s.heure_fin = ch.texte(3);
    s.minute_fin = ch.texte(3);
    s.texte = ch.texte(12);
    s.couleur = ch.entier();
    s.cadre = ch.drapeau();
    s.duree = ch.texte(4);
    s.client = texte::valeur_entier(ch.texte(4));
    s.mobile = ch.texte(4);
    FichierEnreg f(c.disque.fabrique());
    EXIGE(f.ouvre(c.nom, c.longueur).ok());
    const Resultat<rv_fichier::Sauvegarde> r = rv_fichier::sauve(f, 0, s, 20, {});
    if (!r)
        return c.echoue();
    EXIGE(c.reussi() == r->num);
    const Enreg e(c.longueur, enreg_de(c.apres(), c.longueur, r->num + 1));
    EXIGE(e.texte(fiche_rv::rv_cle)
          == temps_rv::cle_rv(s.jour, s.heure_debut, s.minute_debut, s.heure_fin, s.minute_fin)
                 .left(fiche_rv::rv_cle.largeur));
}

void note(Cas &c, Choix &ch)
{
    const QString cle = note_semaine::cle(note_semaine::lundi(QDate(2000, 1, 1).addDays(ch.entre(0, 36500))));
    FichierEnreg f(c.disque.fabrique());
    EXIGE(f.ouvre(c.nom, c.longueur).ok());
    int index = 0;
    const Resultat<Enreg> r = note_semaine::ajoute(f, cle, ch.texte(12), ch.entier(), ch.entier(), {}, &index);
    if (!r)
        return c.echoue();
    EXIGE(c.reussi() == index);
    EXIGE(enreg_de(c.apres(), c.longueur, index + 1) == r->octets());
}

// A key already present is written in place: only its record changes (a last
// record present in part is written whole); written half, only that record
// differs.
void en_place(Cas &c, bool ok)
{
    const QList<qint64> ch = changes(c.avant, c.apres(), c.longueur, 1, presents_de(c.avant, c.longueur) + 1);
    EXIGE(ch.size() <= 1);
    EXIGE(ch.isEmpty() || (ch.first() >= 2 && ch.first() <= presents_de(c.avant, c.longueur)));
    EXIGE(ok || ch.isEmpty() || c.disque.pannes.ecriture_partielle);
    const qint64 fin = (ch.isEmpty() ? presents_de(c.avant, c.longueur) : ch.first()) * c.longueur;
    EXIGE(c.apres().size() >= c.avant.size() && c.apres().size() <= std::max<qint64>(c.avant.size(), fin));
}

void parametre(Cas &c, Choix &ch)
{
    Magasin m(c.disque.fabrique());
    const QString cle = ch.texte(8);
    const Statut s = Parametres(m, {}).ecrit(cle, ch.texte(12));
    if (compte_de(c.apres(), c.longueur, c.compte) == c.compte_avant())
        return en_place(c, s.ok());
    if (!s)
        return c.echoue();
    const qint64 n = c.reussi();
    EXIGE(enreg_de(c.apres(), c.longueur, n + 1).mid(fiche_param::par_cle.offset, fiche_param::par_cle.largeur)
          == texte::encode(texte::cadre_texte(cle, fiche_param::par_cle.largeur)));
}

// The exchange file: a header without its "#INIT#" marker is made afresh first
// (records 1 and 2); the checks hold for a file that has it.
void echange(Cas &c, Choix &ch)
{
    using namespace fiche_intlog;
    Magasin m(c.disque.fabrique());
    const Statut s = Echange(m).ecrit(ch.texte(8), ch.texte(12));
    if (!c.avant.startsWith("#INIT#")) {
        EXIGE(c.apres().size()
              <= std::max<qint64>(c.avant.size(), (c.presents() + 2 + FichierEnreg::marge_ajout) * c.longueur));
        return;
    }
    if (compte_de(c.apres(), c.longueur, c.compte) == c.compte_avant())
        return en_place(c, s.ok());
    if (!s)
        return c.echoue();
    // The blank record left after the entries by the header's making is room for
    // the next key.
    const QByteArray vierge = QByteArray(il_nombre.offset, ' ') + QByteArray(4, '\0');
    const bool libre = presents_de(c.avant, c.longueur) > 1
                       && enreg_de(c.avant, c.longueur, presents_de(c.avant, c.longueur)) == vierge;
    c.reussi(libre ? 1 : 0);
}

void client(Cas &c, Choix &)
{
    FichierEnreg f(c.disque.fabrique());
    const Resultat<qint32> r = ges_cli::cree_client(f);
    if (c.compte_avant() < 1) {
        // The count is first taken back from the clients present, or client 1 made.
        EXIGE(c.apres().size()
              <= std::max<qint64>(c.avant.size(), (c.presents() + 3 + FichierEnreg::marge_ajout) * c.longueur));
        return;
    }
    if (!r)
        return c.echoue();
    EXIGE(c.reussi() == *r);
    const Enreg e(c.longueur, enreg_de(c.apres(), c.longueur, *r + 1));
    EXIGE(e.texte(fiche_client::cli_code).trimmed() == QString::number(*r).rightJustified(4, u'0'));
}

// A message queued: the settings file is already made, the queue is the input.
void message(Cas &c, Choix &ch)
{
    ContexteLivre ctx(c.disque.fabrique());
    ctx.pause = nullptr;
    Enreg tete(fiche_init20::longueur);
    tete.setTexte(fiche_init20::i20_texte, QStringLiteral("#INIT#01-01-2024"));
    c.disque.fichier(sms::k_reglages) = tete.octets();
    const Statut s = ajoute_sms(ctx, ch.texte(12));
    if (!s)
        return c.echoue();
    c.reussi();
}

// The board's move of appointment `num` of staff member 1 to staff member 2
// (or to another hour of the same staff member), both files holding the input,
// the appointment picked as the input holds it: the copy is appended to the
// target, then the source record's key is blanked; a failure takes the copy
// back and leaves the source as it was. A record deleted or moved away is not
// moved: nothing is written.
void deplace(Cas &c, Choix &ch)
{
    if (c.presents() < 1)
        return; // the board moves only appointments present
    const int num = ch.entre(1, int(c.presents()));
    const int heure = ch.entre(0, 23);
    const bool meme = ch.drapeau();
    const QString source = QStringLiteral("qo_r0001.wdo");
    c.disque.fichier(source) = c.avant;
    if (!meme) {
        c.nom = QStringLiteral("qo_r0002.wdo");
        c.disque.fichier(c.nom) = c.avant;
    }
    ContexteLivre ctx(c.disque.fabrique());
    ctx.pause = nullptr;
    Enreg copie(c.longueur, enreg_de(c.avant, c.longueur, num + 1));
    const QDate jour(2026, 3, 10);
    const Resultat<planning::Deplacement> r = planning::deplace(
        ctx, 1, Releve::rendez_vous(num, copie), meme ? 1 : 2,
        [&](const Enreg &maintenant) -> Resultat<Enreg> { return TransfertRv(ctx, maintenant, jour, heure).copie(); });
    const QByteArray &src = c.disque.fichier(source);
    if (r && r->num == 0) {
        EXIGE(etat_cle(copie.octets().constData()) != EtatCle::vivant && !r->refus.isEmpty());
        EXIGE(src == c.avant && c.apres() == c.avant);
        return;
    }
    if (!r) {
        c.echoue();
        // A last record present in part, written half, may have grown with zeros.
        EXIGE(src == c.avant
              || (c.disque.pannes.ecriture_partielle && src.size() > c.avant.size()
                  && src.size() <= presents_de(c.avant, c.longueur) * c.longueur
                  && changes(c.avant, src, c.longueur, 1, presents_de(src, c.longueur)).isEmpty()));
        return;
    }
    EXIGE(etat_cle(copie.octets().constData()) == EtatCle::vivant);
    // The copy: the day, the start and the end set, the rest as it was.
    const Enreg arrivee = TransfertRv(ctx, copie, jour, heure).copie();
    EXIGE(arrivee.texte(fiche_rv::rv_cle).startsWith(QStringLiteral("260310:") + texte::deux_chiffres(heure) + u'H'));
    EXIGE(arrivee.octets().mid(20, 422) == copie.octets().mid(20, 422));
    copie = arrivee;
    Enreg ancien(c.longueur, enreg_de(c.avant, c.longueur, num + 1));
    ancien.setTexte(fiche_rv::rv_cle, QString(20, u' '));
    QByteArray src_attendu = c.avant;
    src_attendu.replace(num * c.longueur, c.longueur, ancien.octets());
    if (meme)
        c.avant = src_attendu; // the same file: its old record blanked, then the append
    EXIGE(c.reussi() == r->num);
    EXIGE(enreg_de(c.apres(), c.longueur, r->num + 1) == copie.octets());
    if (!meme)
        EXIGE(src == src_attendu);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    const int sorte = e.choix.octet() % 8;
    static constexpr int formes_des_sortes[8] = {-1, 0, 0, 1, 2, 3, 4, 0};
    const Forme &forme =
        sorte == 0 ? k_formes[e.choix.octet() % std::size(k_formes)] : k_formes[formes_des_sortes[sorte]];
    Cas c(forme, e.fichier);
    e.choix.pannes(c.disque.pannes);
    switch (sorte) {
    case 0:
        par_le_magasin(c, e.choix);
        break;
    case 1:
        rendez_vous(c, e.choix);
        break;
    case 2:
        note(c, e.choix);
        break;
    case 3:
        parametre(c, e.choix);
        break;
    case 4:
        echange(c, e.choix);
        break;
    case 5:
        client(c, e.choix);
        break;
    case 6:
        message(c, e.choix);
        break;
    case 7:
        deplace(c, e.choix);
        break;
    }
    return 0;
}
