/*
 * Writes the demo salon through the book's own record files. ecrit() runs the Ecrivain steps in a
 * fixed order: staff list and current staff member, appointments, week note, services, clients,
 * then, if asked, the SMS reminders. Each step is skipped once an earlier one has recorded an
 * error, and that first error is what ecrit() returns. Appointments are a hand-written list for
 * staff member 1 around `jour`, plus days from four templates over four weeks that avoid every
 * staff member and day the list already holds. cree() runs ecrit() inside a hidden sibling folder,
 * then renames that folder into place.
 */
#include "demo/salon.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QSet>
#include <QTemporaryDir>
#include <QTime>
#include <algorithm>
#include <array>

#include "clients/core/ges_cli.h"
#include "entry/core/note_semaine.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/sms.h"
#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/feries.h"
#include "shared/core/magasin.h"
#include "shared/core/parametres.h"

namespace salon_demo {

namespace {

// One appointment to book: `collab` is the staff number 1 to 3 and picks that member's file as
// index collab - 1, and the times are parsed with the "hh'H'mm" format.
struct Rv {
    int collab;
    QDate jour;
    QString debut, fin; // "hhHmm"
    QString texte;
    qint32 couleur; // red in the low byte
    bool cadre = false;
};

// The standard appointment length of a new salon (PEMRO:HEURE), in minutes.
constexpr int k_duree_standard = 20;

// The day `k` working days (Monday to Saturday) after `jour`, or before it when
// `k` is negative.
QDate jour_ouvre(QDate jour, int k)
{
    // `pas` moves one day at a time toward `k`, and only non-Sunday days count. Holidays are not
    // skipped here. For example, from a Saturday with k = 1, Sunday does not count and Monday is
    // returned. With k = 0 the loop never runs and `jour` comes back as it is, even when it is a
    // Sunday.
    const int pas = k < 0 ? -1 : 1;
    while (k != 0) {
        jour = jour.addDays(pas);
        if (jour.dayOfWeek() != Qt::Sunday)
            k -= pas;
    }
    return jour;
}

// Sophie Martin's week around `jour`, her colleagues' `jour`, and what a search
// of "coupe" finds in the coming days (after today, where a search that hides
// past appointments still shows them).
QList<Rv> semaine_a_la_main(const QDate &jour)
{
    // j(k) is the working day k days from `jour`. The entries with a trailing 1 set `cadre`.
    const auto j = [&jour](int k) { return jour_ouvre(jour, k); };
    // Counting from the later of `jour` and today keeps these "coupe" appointments in the future
    // even when `jour` is in the past. For example, if `jour` is last Tuesday and today is
    // Wednesday, `demain` is Thursday. If today is Saturday, `demain` is Monday.
    const QDate demain = jour_ouvre(std::max(jour, QDate::currentDate()), 1);
    // Every (collab, day) pair listed here, including the ones for staff 2 and 3 and the `demain`
    // days, goes into semaines_autour's `pris` set. That keeps template days off those dates.
    return {
        {1, jour, "08H30", "09H15", "Mme Durand\r\nCouleur + coupe", 0xC0C0FF},
        {1, jour, "10H00", "11H00", "M. Lefèvre - coupe homme", 0xC0FFC0, 1},
        {1, jour, "11H15", "11H45", "Léa - brushing", 0x80FFFF},
        {1, jour, "14H00", "15H30", "Mme Moreau\r\nMèches, soin et brushing long", 0xFFC0C0},
        {1, jour, "16H30", "17H00", "Emma - frange", 0xC0E0FF, 1},
        {1, j(-1), "09H00", "10H30", "Mme Garcia\r\nCouleur", 0xC0C0FF},
        {1, j(-1), "14H00", "15H00", "M. Roux", 0xC0FFC0, 1},
        {1, j(1), "08H30", "09H15", "Chloé - frange", 0xC0E0FF, 1},
        {1, j(1), "16H00", "18H00", "Mme Petit - mèches, soin", 0xFFC0C0},
        {1, j(3), "11H00", "12H00", "Paul", 0xC0FFFF},
        {1, j(4), "09H00", "12H00", "Mariage Martin : chignons", 0xFFC0FF, 1},
        {2, jour, "09H30", "10H15", "Mme Roux\r\ncoupe", 0x8080FF, 1},
        {2, jour, "16H00", "17H00", "M. Petit", 0xFFC080},
        {3, jour, "10H00", "10H30", "Frange", 0x80FFFF},
        {3, jour, "15H00", "16H30", "Léa - couleur", 0xC0FFC0},
        {2, demain, "09H30", "10H15", "Mme Durand\r\nCoupe brushing", 0xC0C0FF},
        {1, demain, "10H00", "10H30", "COUPE enfant", 0xC0FFC0},
        {3, jour_ouvre(demain, 3), "14H15", "14H45", "M. Petit coupe barbe", 0x80FFFF},
    };
}

// The days of the weeks around: four models, taken in turn by staff member and day.
struct Modele {
    // Plain C strings that become QString when an Rv is built from them in semaines_autour.
    const char *debut, *fin, *texte;
    qint32 couleur;
    bool cadre;
};
// Four template days holding two to four appointments each. They are indexed by (collab + i + 7) %
// 4 in semaines_autour.
const std::array<QList<Modele>, 4> k_modeles{{
    {{"09H00", "09H45", "Mme Bernard - coupe brushing", 0xC0C0FF, 0},
     {"10H30", "11H30", "Mme Garcia\r\nCouleur", 0xFFC0C0, 0},
     {"14H00", "14H30", "M. Roux - coupe homme", 0xC0FFC0, 1},
     {"16H00", "17H00", "Inès - brushing", 0x80FFFF, 0}},
    {{"08H30", "09H30", "Mme Lefèvre\r\nPermanente", 0xFFC0FF, 0},
     {"11H00", "11H30", "Paul - coupe enfant", 0xC0FFFF, 1},
     {"15H00", "16H30", "Mme Martin\r\nMèches et soin", 0xFFC0C0, 0}},
    {{"09H30", "10H15", "Mme Petit - coupe femme", 0xC0C0FF, 0},
     {"13H30", "14H00", "M. Moreau - barbe", 0xC0FFC0, 0},
     {"17H00", "18H00", "Chloé - couleur", 0xC0E0FF, 1}},
    {{"10H00", "10H45", "Mme Durand - brushing", 0x80FFFF, 0},
     {"14H30", "15H30", "Mme Roux\r\nCouleur + coupe", 0xC0C0FF, 0}},
}};

// The appointments of the weeks around `jour`, from the week before its week to
// two weeks after, for the three staff members: working days that are not
// holidays, leaving alone every day that holds an appointment booked by hand
// and Sophie Martin's week of `jour`.
QList<Rv> semaines_autour(const QDate &jour, const QList<Rv> &a_la_main)
{
    // The staff member and Julian day of every hand-booked appointment. A template day is never
    // added on top of one of these.
    QSet<std::pair<int, qint64>> pris;
    for (const Rv &r : a_la_main)
        pris.insert({r.collab, r.jour.toJulianDay()});
    // Days are counted from the week start given by note_semaine::lundi, so i = 0..6 is the week
    // of `jour`.
    const QDate lundi = note_semaine::lundi(jour);
    QList<Rv> rv;
    for (int collab = 1; collab <= 3; ++collab) {
        // 28 days: i = -7..-1 is the week before, and 7..20 the two weeks after.
        for (int i = -7; i < 21; ++i) {
            const QDate d = lundi.addDays(i);
            const bool semaine_de_jour = i >= 0 && i < 7;
            // A day is skipped if it is a Sunday, a holiday of its own year, a hand-booked day for
            // that member, or any day of staff member 1 in the week of `jour`. The last case
            // leaves that week to the hand list alone.
            if (d.dayOfWeek() == Qt::Sunday || est_ferie(d, feries_annee(d.year()))
                || pris.contains({collab, d.toJulianDay()}) || (collab == 1 && semaine_de_jour))
                continue;
            // The + 7 keeps the index at 1 or more, since i starts at -7. Consecutive days rotate
            // through the templates, and members differ on the same day. For example, collab 1 at
            // i = -7 takes template 1, and collab 2 at i = 0 takes 9 % 4 = 1.
            for (const Modele &m : k_modeles[size_t((collab + i + 7) % 4)])
                rv.append({collab, d, m.debut, m.fin, m.texte, m.couleur, m.cadre});
        }
    }
    // Grouped by staff member, each in date order.
    return rv;
}

// A client row; each field is written to the matching cli_ field of a new client record.
struct Client {
    QString nom, adresse, ville, telephone;
};

// Writes the salon file by file; the first failure is kept.
class Ecrivain
{
public:
    // An empty Fabrique falls back to fichier_simple, so every step opens its files through the
    // same device factory.
    explicit Ecrivain(const Fabrique &fabrique) : m_fabrique(fabrique ? fabrique : Fabrique(fichier_simple)) {}

    void collaborateurs();
    void rendez_vous(const QDate &jour);
    void note(const QDate &jour);
    void prestations();
    void clients();
    void rappels(const QDate &jour);

    // Empty as long as every step so far has succeeded.
    const QString &erreur() const { return m_erreur; }

private:
    // Only the first message is kept. Later failures, often caused by the first, cannot hide the
    // real cause.
    void echoue(const QString &quoi)
    {
        if (m_erreur.isEmpty())
            m_erreur = quoi;
    }
    // A Statut that tests false carries an Echec whose message becomes the error.
    void verifie(const Statut &s)
    {
        if (!s)
            echoue(s.echec().message());
    }

    Fabrique m_fabrique;
    QString m_erreur;
};

// The staff list, and Sophie Martin the current staff member.
void Ecrivain::collaborateurs()
{
    // The staff list is written as raw bytes with CRLF line ends, one "NN : name" line per member.
    const QString nom = QStringLiteral("lien_pladox.txt");
    const std::unique_ptr<QIODevice> liste = m_fabrique(nom);
    const QByteArray octets("01 : Sophie Martin\r\n02 : Julie Bernard\r\n03 : Marc Petit\r\n");
    if (!liste->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        echoue(Echec{Echec::Quoi::ouverture, nom, liste->errorString()}.message());
        return;
    }
    // A short write counts as a failure just like an error.
    if (liste->write(octets) != octets.size()) {
        echoue(Echec{Echec::Quoi::ecriture, nom, liste->errorString()}.message());
        return;
    }
    // The list is closed before the record store writes the current staff member.
    liste->close();
    const Magasin magasin(m_fabrique);
    verifie(Echange(magasin).ecrit(k_numuser, QStringLiteral("0001 Sophie Martin")));
}

// Books every appointment through the appointment window's own save, each staff
// member's file opened once.
void Ecrivain::rendez_vous(const QDate &jour)
{
    // All three staff files are opened before any booking, so each file is opened once for the
    // whole loop.
    std::array<FichierEnreg, 3> fichiers{FichierEnreg(m_fabrique), FichierEnreg(m_fabrique), FichierEnreg(m_fabrique)};
    // Opening stops at the first failure.
    for (int collab = 1; collab <= 3 && m_erreur.isEmpty(); ++collab)
        verifie(
            fichiers[size_t(collab - 1)].ouvre(nom_fichier_collab(QStringLiteral("qo_r"), collab), fiche_rv::longueur));
    const QList<Rv> a_la_main = semaine_a_la_main(jour);
    // The hand list is booked first. The generated weeks receive it so they can skip its days.
    for (const QList<Rv> &liste : {a_la_main, semaines_autour(jour, a_la_main)}) {
        for (const Rv &r : liste) {
            // Booking stops at the first recorded error.
            if (!m_erreur.isEmpty())
                return;
            const QTime debut = QTime::fromString(r.debut, QStringLiteral("hh'H'mm"));
            const QTime fin = QTime::fromString(r.fin, QStringLiteral("hh'H'mm"));
            rv_fichier::Saisie saisie;
            saisie.jour = r.jour;
            // The two-character halves of "hhHmm": "08H30" gives "08" and "30".
            saisie.heure_debut = r.debut.left(2);
            saisie.minute_debut = r.debut.right(2);
            saisie.heure_fin = r.fin.left(2);
            saisie.minute_fin = r.fin.right(2);
            saisie.texte = r.texte;
            saisie.couleur = r.couleur;
            saisie.cadre = r.cadre;
            // The length in minutes: 08H30 to 09H15 is 2700 s, so "45".
            saisie.duree = QString::number(debut.secsTo(fin) / 60);
            verifie(rv_fichier::sauve(fichiers[size_t(r.collab - 1)], 0, saisie, k_duree_standard, {}).statut());
        }
    }
}

// Sophie Martin's note of the week of `jour`.
void Ecrivain::note(const QDate &jour)
{
    FichierEnreg notes(m_fabrique);
    // The week note goes in staff member 1's "qo_a" file, with the appointment record length.
    verifie(notes.ouvre(nom_fichier_collab(QStringLiteral("qo_a"), 1), fiche_rv::longueur));
    // The note is added only if the file opened.
    if (m_erreur.isEmpty())
        verifie(note_semaine::ajoute(notes, note_semaine::cle(note_semaine::lundi(jour)),
                                     QStringLiteral("Commander la couleur 6.34\r\nJeudi : formation"),
                                     note_semaine::fond_defaut, note_semaine::texte_defaut, {})
                    .statut());
}

// The host program's services: name and minutes.
void Ecrivain::prestations()
{
    FichierEnreg arr(m_fabrique);
    // In the services file, record 1 is a header and each service follows it.
    verifie(arr.ouvre(QStringLiteral("w_arr104.wdo"), fiche_arr::longueur));
    const QList<std::pair<QString, QString>> services{
        {"Coupe femme", "030"}, {"Brushing", "015"}, {"Couleur", "045"}, {"Conseil", ""}, {"Permanente", "090"}};
    Enreg tete(fiche_arr::longueur);
    // The header holds the service count, here 5.
    tete.setEntier(fiche_arr::arr_nombre, int(services.size()));
    if (m_erreur.isEmpty())
        verifie(arr.ecrit(1, tete));
    // Service i goes to record i + 2, so the five services fill records 2 to 6. "Conseil" keeps an
    // empty minutes field.
    for (int i = 0; i < services.size() && m_erreur.isEmpty(); ++i) {
        Enreg e(fiche_arr::longueur);
        e.setTexte(fiche_arr::arr_nom, services[i].first);
        e.setTexte(fiche_arr::arr_detail, services[i].second);
        verifie(arr.ecrit(i + 2, e));
    }
}

// The clients, created one by one as the appointment window does.
void Ecrivain::clients()
{
    using namespace fiche_client;
    FichierEnreg f(m_fabrique);
    // If the client file does not open, the loop below returns at once, because the error is
    // already recorded.
    verifie(ges_cli::ouvre_client(f).statut());
    const QList<Client> clients{{"Bernard Léa", "", "69100 Villeurbanne", ""},
                                {"Durand Marie", "12 rue des Lilas", "69003 Lyon", "06 12 34 56 78"},
                                {"Garcia Inès", "", "69008 Lyon", ""},
                                {"Lefèvre Camille", "", "69500 Bron", ""},
                                {"Martin Anne", "", "69003 Lyon", ""},
                                {"Moreau Julien", "", "69007 Lyon", ""},
                                {"Petit Chloé", "", "69003 Lyon", ""},
                                {"Roux Thomas", "", "69300 Caluire", ""}};
    for (const Client &c : clients) {
        if (!m_erreur.isEmpty())
            return;
        // Each client first gets a new number from cree_client. That record is then read back,
        // filled in and written.
        const Resultat<qint32> n = ges_cli::cree_client(f);
        // A failed creation carries its Echec on to `e`, so one check covers both calls.
        Resultat<Enreg> e = n ? ges_cli::lit_client(f, *n) : Resultat<Enreg>(n.echec());
        if (!e) {
            echoue(e.echec().message());
            return;
        }
        e->setTexte(cli_nom, c.nom);
        e->setTexte(cli_adr1, c.adresse);
        e->setTexte(cli_ville, c.ville);
        e->setTexte(cli_tel, c.telephone);
        // The record is written back under the number cree_client returned.
        verifie(ges_cli::ecrit_client(f, *n, *e));
    }
}

// Three reminders for one mobile number, two of them sent at the same minute.
void Ecrivain::rappels(const QDate &jour)
{
    ContexteLivre ctx(m_fabrique);
    // Without the SMS files no reminder can be queued, so this step stops here.
    if (!ouvre_sms(ctx)) {
        echoue(QStringLiteral("les fichiers SMS ne s'ouvrent pas"));
        return;
    }
    const QString date = jour.toString(QStringLiteral("dd-MM-yyyy"));
    const struct {
        int heure, minute;
        QString texte;
    } rappels[] = {
        {8, 30, QStringLiteral("Rappel : coupe demain a 08:30")},
        {10, 0, QStringLiteral("Bonjour, nous vous rappelons votre rendez-vous du %1 a 10:30.").arg(date)},
        {10, 0, QStringLiteral("Bonjour, nous vous rappelons votre rendez-vous du %1 a 10:30. Le salon").arg(date)},
    };
    // The reminders are dated the working day before `jour`.
    const QDate veille = jour_ouvre(jour, -1);
    for (const auto &r : rappels) {
        if (!m_erreur.isEmpty())
            break;
        // Zero-padded: hour 8 gives "08" and minute 0 gives "00".
        const QString h = QString::number(r.heure).rightJustified(2, u'0');
        const QString m = QString::number(r.minute).rightJustified(2, u'0');
        // Each key is the mobile number, then the yyMMdd day, then hhmm. The two 10:00 reminders
        // therefore share one key.
        const QString cle = mobile() + veille.toString(QStringLiteral("yyMMdd")) + h + m;
        verifie(ajoute_sms(ctx, sms::ligne_rappel({veille, h, m, mobile(), cle}, {}, r.texte, {})));
    }
    // Reached after a `break` as well, so the SMS files are closed even after a failure.
    ctx.fichiers.ferme_tout();
}

// The working folder while it lives.
class DossierCourant
{
public:
    // The previous folder is recorded before switching, so the destructor can return to it. `m_ok`
    // is false when the switch fails.
    explicit DossierCourant(const QString &dossier) : m_ancien(QDir::currentPath())
    {
        m_ok = QDir::setCurrent(dossier);
    }
    // Runs whether or not the switch succeeded.
    ~DossierCourant() { QDir::setCurrent(m_ancien); }
    DossierCourant(const DossierCourant &) = delete;
    DossierCourant &operator=(const DossierCourant &) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_ancien;
    bool m_ok = false;
};

Creation echec(const QString &quoi)
{
    return {Issue::echec, quoi};
}

} // namespace

// The steps run in this order; the first failing step's message is the result.
QString ecrit(const QDate &jour, bool rappels, const Fabrique &fabrique)
{
    Ecrivain e(fabrique);
    e.collaborateurs();
    if (e.erreur().isEmpty())
        e.rendez_vous(jour);
    if (e.erreur().isEmpty())
        e.note(jour);
    if (e.erreur().isEmpty())
        e.prestations();
    if (e.erreur().isEmpty())
        e.clients();
    if (e.erreur().isEmpty() && rappels)
        e.rappels(jour);
    return e.erreur();
}

Creation cree(const QString &dossier, const QDate &jour, const Fabrique &fabrique)
{
    // The absolute path lets the parent and folder name be derived below.
    const QDir cible(QDir(dossier).absolutePath());
    // An existing path is left alone unless it is a directory with no entries at all. Hidden and
    // system entries count as entries. A plain file at that path is also left alone.
    if (QFileInfo::exists(cible.path())
        && !(cible.exists() && cible.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)))
        return {Issue::laisse, {}};
    const QString parent = QFileInfo(cible.path()).path();
    // Creates any missing parents, so the draft folder can sit beside the target.
    if (!QDir().mkpath(parent))
        return echec(QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(parent));
    // The draft is a hidden ".name-XXXXXX" folder in the same parent as the target, so the final
    // rename stays inside one directory. Until autoremove is turned off, every early return
    // deletes it.
    QTemporaryDir brouillon(QDir(parent).filePath(u'.' + cible.dirName() + QStringLiteral("-XXXXXX")));
    if (!brouillon.isValid())
        return echec(QStringLiteral("Le dossier « %1 » ne peut pas être créé : %2")
                         .arg(brouillon.path(), brouillon.errorString()));
    {
        // The braces end the change of working folder before the permissions change and the
        // rename.
        const DossierCourant ici(brouillon.path());
        if (!ici.ok())
            return echec(QStringLiteral("Le dossier « %1 » ne peut pas être ouvert.").arg(brouillon.path()));
        // Reminders are never queued here (rappels is false).
        if (const QString erreur = ecrit(jour, false, fabrique); !erreur.isEmpty())
            return echec(erreur);
    }
    // A temporary folder is its owner's alone; the salon's folder is open to
    // reading, as a folder made by hand.
    const auto lecture = QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto traverse = QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // Read and traverse for everyone, write for the owner only.
    if (!QFile::setPermissions(brouillon.path(), lecture | traverse | QFileDevice::WriteUser))
        return echec(QStringLiteral("Les droits du dossier « %1 » ne peuvent pas être changés.").arg(brouillon.path()));
    // An existing target is empty at this point. It is removed first because the rename does not
    // replace an existing folder.
    if ((cible.exists() && !QDir().rmdir(cible.path())) || !QDir().rename(brouillon.path(), cible.path()))
        return echec(QStringLiteral("Le dossier « %1 » ne peut pas prendre la place de « %2 ».")
                         .arg(brouillon.path(), cible.path()));
    // The draft is now the salon folder, so it must not be deleted when `brouillon` goes out of
    // scope.
    brouillon.setAutoRemove(false);
    return {Issue::cree, {}};
}

} // namespace salon_demo
