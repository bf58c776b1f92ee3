// Writes the seed corpora of the fuzz targets: a few valid files of each kind,
// made in memory by the book's own writers, each after a block of choices of the
// target's size (all zeros but the bytes that pick the file's use).
//
//   build-fuzz/tests/fuzz/fuzz_graines tests/fuzz/corpus
#include <QDate>
#include <QDir>
#include <cstdio>

#include "clients/core/ges_cli.h"
#include "entry/core/note_semaine.h"
#include "entry/core/reglages.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/sms.h"
#include "fuzz_support.h"
#include "shared/core/contexte.h"
#include "shared/core/parametres.h"

namespace {

QDir g_racine;
int g_ecrits = 0;

// Writes seed `nom` of `cible`: the choices (padded with zeros to `taille`),
// then the file.
void graine(const QString &cible, const QString &nom, size_t taille, QByteArray choix, const QByteArray &fichier)
{
    choix.append(QByteArray(qsizetype(taille) - choix.size(), '\0'));
    g_racine.mkpath(cible);
    QFile f(g_racine.filePath(cible + u'/' + nom));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(choix + fichier) != choix.size() + fichier.size()
        || !f.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    ++g_ecrits;
}

// Choices all zero but the given bytes (index, value).
QByteArray choix(std::initializer_list<std::pair<int, int>> octets)
{
    QByteArray b;
    for (auto [i, v] : octets) {
        if (b.size() <= i)
            b.append(QByteArray(i + 1 - b.size(), '\0'));
        b[i] = char(v);
    }
    return b;
}

void exige(bool ok, const char *quoi)
{
    if (!ok) {
        std::fprintf(stderr, "seed not made: %s\n", quoi);
        std::exit(1);
    }
}

const QDate k_jour(2026, 3, 10); // a Tuesday

// An appointment file of five appointments over two days: one deleted, one
// moved away (blank key), one with a mobile number and a client.
QByteArray rendez_vous()
{
    DisqueMemoire d;
    FichierEnreg f(d.fabrique());
    exige(f.ouvre(QStringLiteral("qo_r0001.wdo"), fiche_rv::longueur).ok(), "rv open");
    const struct {
        int jour, h, m, hf, mf;
        const char *texte;
        const char *client;
        const char *mobile;
    } rvs[] = {{0, 9, 30, 10, 15, "Coupe brushing\nMme Durand", "3", "0612345678"},
               {0, 14, 0, 15, 0, "Couleur", "", ""},
               {1, 8, 0, 8, 45, "Permanente", "12", ""},
               {0, 11, 0, 11, 30, "Annulé", "", ""},
               {1, 17, 15, 18, 0, "Déplacé", "", ""}};
    for (const auto &r : rvs) {
        rv_fichier::Saisie s;
        s.jour = k_jour.addDays(r.jour);
        s.heure_debut = texte::deux_chiffres(r.h);
        s.minute_debut = texte::deux_chiffres(r.m);
        s.heure_fin = texte::deux_chiffres(r.hf);
        s.minute_fin = texte::deux_chiffres(r.mf);
        s.texte = QString::fromUtf8(r.texte);
        s.couleur = 0x80FF80;
        s.duree = QStringLiteral("45");
        s.client = texte::valeur_entier(QString::fromLatin1(r.client));
        s.mobile = QString::fromLatin1(r.mobile);
        exige(rv_fichier::sauve(f, 0, s, 20, {}).ok(), "rv save");
    }
    exige(rv_fichier::efface(f, 4, *f.lit(5)).ok(), "rv delete");
    Enreg e = *f.lit(6);
    e.setTexte(fiche_rv::rv_cle, QString(20, u' '));
    exige(f.ecrit(6, e).ok(), "rv move");
    return d.fichier(QStringLiteral("qo_r0001.wdo"));
}

QByteArray notes()
{
    DisqueMemoire d;
    FichierEnreg f(d.fabrique());
    exige(f.ouvre(QStringLiteral("qo_a0001.wdo"), fiche_rv::longueur).ok(), "notes open");
    for (int s = 0; s < 3; ++s)
        exige(note_semaine::ajoute(f, note_semaine::cle(note_semaine::lundi(k_jour.addDays(7 * s))),
                                   QStringLiteral("Semaine %1\r\nFormation lundi").arg(s), note_semaine::fond_defaut,
                                   note_semaine::texte_defaut, {})
                  .ok(),
              "note");
    return d.fichier(QStringLiteral("qo_a0001.wdo"));
}

QByteArray parametres()
{
    DisqueMemoire d;
    Magasin m(d.fabrique());
    const Parametres p(m, {});
    exige(p.ecrit(k_heure, QStringLiteral("07:12:19:020")).ok(), "parameter");
    exige(p.ecrit(k_horl,
                  reglages::valeur_horl(QStringLiteral("1"), QStringLiteral("4210688"), QStringLiteral("12640511")))
              .ok(),
          "parameter");
    exige(p.ecrit(k_jour_pla, QStringLiteral("0 1 1 1 1 1 2 ")).ok(), "parameter");
    exige(p.ecrit(k_coul_ferie, QStringLiteral("255")).ok(), "parameter");
    exige(p.ecrit(k_site_aide, QStringLiteral("www.example.org")).ok(), "parameter");
    return d.fichier(QStringLiteral("WPEMR_IA.WDO"));
}

// The exchange file as the book leaves it: fresh (header and room record), or
// holding the book's two keys.
QByteArray echange(bool cles)
{
    DisqueMemoire d;
    Magasin m(d.fabrique());
    const Echange x(m);
    exige(x.lit(k_numuser).ok(), "exchange");
    if (cles) {
        exige(x.ecrit(k_numuser, QStringLiteral("0001 Sophie Martin")).ok(), "exchange");
        exige(x.ecrit(k_retour, QStringLiteral("1")).ok(), "exchange");
    }
    return d.fichier(QStringLiteral("W_intlog.wdo"));
}

QByteArray clients()
{
    DisqueMemoire d;
    FichierEnreg f(d.fabrique());
    exige(ges_cli::ouvre_client(f).ok(), "clients");
    const char *noms[][2] = {{"Durand Marie", "Lyon"}, {"Élodie Martin", "Paris"}, {"(NUL) ancien", ""}};
    for (const auto &n : noms) {
        const Resultat<qint32> k = ges_cli::cree_client(f);
        exige(k.ok(), "client");
        Enreg e = *ges_cli::lit_client(f, *k);
        e.setTexte(fiche_client::cli_nom, QString::fromUtf8(n[0]));
        e.setTexte(fiche_client::cli_ville, QString::fromUtf8(n[1]));
        exige(ges_cli::ecrit_client(f, *k, e).ok(), "client");
    }
    return d.fichier(QStringLiteral("W_CAI038.WDO"));
}

// The host program's services: a header holding the count, then the services.
QByteArray prestations()
{
    using namespace fiche_arr;
    Enreg tete(longueur);
    tete.setEntier(arr_nombre, 3);
    QByteArray b = tete.octets();
    const char *services[][2] = {{"Coupe femme", "030 min"}, {"Couleur", "045"}, {"Brushing", "abc"}};
    for (const auto &s : services) {
        Enreg e(longueur);
        e.setTexte(arr_nom, QString::fromLatin1(s[0]));
        e.setTexte(arr_detail, QString::fromLatin1(s[1]));
        b += e.octets();
    }
    return b;
}

// The SMS settings file made by the book, with reminders on and a template;
// the whole file, or its records from 1100 on.
QByteArray reglages_sms(bool depuis_1100)
{
    DisqueMemoire d;
    ContexteLivre ctx(d.fabrique());
    ctx.pause = nullptr;
    exige(ouvre_sms(ctx), "sms settings");
    FichierEnreg &f = ctx.fichiers.sms_init;
    Enreg e(fiche_init20::longueur);
    e.setTexte(fiche_init20::i20_texte, reglages::valeur_param_sms(true, 1, QStringLiteral("60")));
    exige(f.ecrit(reglages::k_enreg_param_sms, e).ok(), "sms settings");
    const auto pieces = reglages::pieces_modele(
        reglages::vers_fichier(QStringLiteral("Rappel : rendez-vous le #DAT# à #HEU#\nSalon Sophie")));
    for (int i = 0; i < reglages::k_nb_pieces; ++i) {
        e.setTexte(fiche_init20::i20_texte, pieces[size_t(i)]);
        exige(f.ecrit(reglages::k_enreg_param_sms + 1 + i, e).ok(), "sms template");
    }
    const QByteArray tout = d.fichier(sms::k_reglages);
    return depuis_1100 ? tout.mid((reglages::k_enreg_param_sms - 1) * fiche_init20::longueur,
                                  (reglages::k_nb_pieces + 1) * fiche_init20::longueur)
                       : tout.left(fiche_init20::longueur);
}

// A queue of three reminders for two mobile numbers, one cancelled.
QByteArray file_sms()
{
    DisqueMemoire d;
    ContexteLivre ctx(d.fabrique());
    ctx.pause = nullptr;
    ctx.jours_decal = QStringLiteral("0 0 0 0 0 0 0 ");
    const reglages::ParamSms p{true, 1, 60};
    for (int i = 0; i < 3; ++i) {
        sms::Rappel r{k_jour.addDays(i),
                      QStringLiteral("09"),
                      QStringLiteral("30"),
                      i == 1 ? QStringLiteral("0698765432") : QStringLiteral("0612345678"),
                      {}};
        r.cle = rv_fichier::cle_sms(r.mobile, r.jour, r.heure, r.minute);
        exige(ajoute_sms(ctx, sms::ligne_rappel(r, p, QStringLiteral("Rappel le #DAT# à #HEU#"), ctx.jours_decal)).ok(),
              "sms queue");
    }
    exige(ouvre_sms(ctx), "sms queue");
    exige(sms::annule_message(ctx.fichiers, 3).ok(), "sms cancel");
    return d.fichier(sms::k_file);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    g_racine = QDir(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath()); // before the change of folder
    prepare_dossier();
    namespace tc = taille_choix;
    const QByteArray rv = rendez_vous(), no = notes(), pa = parametres(), cl = clients(), pr = prestations();
    const QByteArray ec = echange(true), ec_neuf = echange(false), fs = file_sms();
    const QByteArray tete_rv = rv.left(fiche_rv::longueur);
    const QByteArray staff("01 : Sophie Martin\r\n02 : Julie Bernard\r\n03 : Marc Petit\r\n");

    // The record layer: each record length over the appointment file (the
    // length is the third choice).
    for (int l : {0, 2, 4})
        graine(QStringLiteral("enreg"), QStringLiteral("rv_%1").arg(l), tc::enreg, choix({{2, l}}), rv);
    graine(QStringLiteral("enreg"), QStringLiteral("clients"), tc::enreg, choix({{2, 5}}), cl);
    // The day's choices take the day from an entry of the file (third byte 1).
    for (const auto &[cible, taille] :
         {std::pair{QStringLiteral("journee"), tc::journee}, std::pair{QStringLiteral("planning"), tc::planning}}) {
        graine(cible, QStringLiteral("rv"), taille, choix({{2, 1}}), rv);
        graine(cible, QStringLiteral("rv_jour"), taille, {}, rv);
        graine(cible, QStringLiteral("tete"), taille, {}, tete_rv);
    }
    graine(QStringLiteral("recherche"), QStringLiteral("rv"), tc::recherche, {}, rv);
    // Staff member 4, the client and a piece of the text of an entry.
    graine(QStringLiteral("recherche"), QStringLiteral("rv_texte"), tc::recherche,
           choix({{2, 3}, {4, 2}, {14, 1}, {15, 5}}), rv);
    // An entry, then the two after it as the salon's and the host's versions.
    for (int k = 1; k <= 5; ++k)
        graine(QStringLiteral("rendez_vous"), QStringLiteral("rv_%1").arg(k), tc::rendez_vous, choix({{0, k}, {4, k}}),
               rv.mid(k * fiche_rv::longueur, 3 * fiche_rv::longueur));
    graine(QStringLiteral("notes"), QStringLiteral("notes"), tc::notes, choix({{2, 1}}), no);
    graine(QStringLiteral("notes"), QStringLiteral("notes_jour"), tc::notes, {}, no);
    graine(QStringLiteral("parametres"), QStringLiteral("parametres"), tc::parametres, choix({{2, 1}}), pa);
    graine(QStringLiteral("parametres"), QStringLiteral("vide"), tc::parametres, {}, {});
    graine(QStringLiteral("echange"), QStringLiteral("cles"), tc::echange, choix({{2, 1}}), ec);
    graine(QStringLiteral("echange"), QStringLiteral("neuf"), tc::echange, {}, ec_neuf);
    graine(QStringLiteral("collab"), QStringLiteral("crlf"), tc::collab, {}, staff);
    graine(QStringLiteral("collab"), QStringLiteral("lf"), tc::collab, {}, QByteArray(staff).replace("\r\n", "\n"));
    graine(QStringLiteral("clients"), QStringLiteral("clients"), tc::clients, {}, cl);
    // Client 2, and a search of four characters of a listed client.
    graine(QStringLiteral("clients"), QStringLiteral("clients_filtre"), tc::clients, choix({{2, 4}, {26, 4}}), cl);
    graine(QStringLiteral("prestations"), QStringLiteral("prestations"), tc::prestations, choix({{2, 1}}), pr);
    // From record 1100 on, "Fin" storing every value (byte 60); the parameter
    // store holding the input's bytes (byte 59).
    graine(QStringLiteral("reglages"), QStringLiteral("depuis_1100"), tc::reglages, choix({{2, 1}, {60, 15}}),
           reglages_sms(true));
    // The same, the tenth write failing: an SMS record after the parameters.
    graine(QStringLiteral("reglages"), QStringLiteral("depuis_1100_panne"), tc::reglages,
           choix({{1, (9 << 2) | 1}, {2, 1}, {60, 15}}), reglages_sms(true));
    graine(QStringLiteral("reglages"), QStringLiteral("entete"), tc::reglages, {}, reglages_sms(false));
    graine(QStringLiteral("reglages"), QStringLiteral("parametres"), tc::reglages, choix({{59, 1}, {60, 15}}), pa);
    graine(QStringLiteral("sms_file"), QStringLiteral("file"), tc::sms_file, choix({{2, 1}}), fs);
    graine(QStringLiteral("sms_file"), QStringLiteral("file_numero"), tc::sms_file, {}, fs);

    // The appends: each store's own append on its file, and the store's on each
    // layout (the second byte is then the layout).
    const QByteArray fichiers_sortes[8] = {rv, rv, no, pa, ec, cl, fs, rv};
    for (int sorte = 0; sorte < 8; ++sorte)
        graine(QStringLiteral("ajout"), QStringLiteral("sorte_%1").arg(sorte), tc::ajout, choix({{0, sorte}}),
               fichiers_sortes[sorte]);
    const QByteArray fichiers_formes[6] = {rv, pa, ec_neuf, cl, fs, QByteArray("\x02\x00", 2) + QByteArray(38, 'x')};
    for (int forme = 1; forme < 6; ++forme)
        graine(QStringLiteral("ajout"), QStringLiteral("forme_%1").arg(forme), tc::ajout, choix({{1, forme}}),
               fichiers_formes[forme]);
    std::printf("%d seeds written in %s\n", g_ecrits, qPrintable(g_racine.absolutePath()));
    return 0;
}
