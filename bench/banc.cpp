#include "banc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "enfants.h"
#include "mesure.h"
#include "operations.h"
#include "rapport.h"
#include "salon.h"
#include "vocabulaire.h"

namespace banc {

namespace {

using mesure::Travail;
using rapport::duree;
using rapport::nombre;

constexpr int k_max_resultats = 1000000; // the search whose peak memory is bounded
constexpr int k_mo_demarrage = 60;
constexpr int k_mo_recherche = 150;
constexpr int k_mo_fenetre_pic = 100;  // the search window's peak above the book's memory before it
constexpr int k_mo_fenetre_apres = 30; // the memory left above it once the window has closed
constexpr int k_clients_croissance = 200;
// A key in the grid costs nothing that grows with the results: the grid of the
// common word against that of the rare one.
constexpr double k_but_touche = 3;
constexpr int k_outils_petit = 20, k_outils_grand = 20000; // records of the settings' list
// A day of staff member 1 crowded with appointments over one another, against an
// ordinary day: the day view opened, came back to and left through Valider within
// this many times the ordinary day, its memory within so many MB above the
// ordinary day's, and given back but for so many once the day is left.
const QList<int> k_charges{20, 200, 1000};
constexpr double k_but_charge = 3;
constexpr int k_mo_charge_pic = 30, k_mo_charge_apres = 5;
constexpr int k_collab_charge = 5, k_rv_charge = 20000, k_clients_charge = 2000;
// The staff board's day turn on such a day, within this many times the ordinary day.
constexpr double k_but_tableau_charge = 1.5;
// The week view clicked on screen: what a week's appointments add to an empty
// week, within this many times the read() of the staff member's file.
constexpr double k_but_semaine = 2;

void dit(const QString &s)
{
    std::fprintf(stderr, "%s\n", qPrintable(s));
    std::fflush(stderr);
}

void imprime(const QString &s)
{
    std::fputs(s.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

QString mot(const QByteArray &m)
{
    return QString::fromLatin1(m);
}

QString oui_non(bool b)
{
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}

// What the search window's child printed: the time of each text's first search
// and its median after, the results, and the memory around the window.
struct FenetreRecherche {
    struct Texte {
        double premier = 0, mediane = 0;
        qint64 trouves = -1;
        double touche = -1; // a letter typed in the grid of the results, -1 when not timed
    };
    QList<Texte> textes;
    qint64 avant = 0, pic = 0, apres = 0;
};

bool lit_fenetre(const QByteArray &sortie, qsizetype nb_textes, FenetreRecherche &f)
{
    f.textes.resize(nb_textes);
    for (const QByteArray &l : sortie.split('\n')) {
        const QList<QByteArray> m = l.split(' ');
        if (m.value(0) == "mot" && m.size() == 5 && m.at(1).toLongLong() < nb_textes)
            f.textes[m.at(1).toLongLong()] = {m.at(2).toDouble(), m.at(3).toDouble(), m.at(4).toLongLong()};
        else if (m.value(0) == "touche" && m.size() == 3 && m.at(1).toLongLong() < nb_textes)
            f.textes[m.at(1).toLongLong()].touche = m.at(2).toDouble();
        else if (m.size() == 2 && (m.at(0) == "avant" || m.at(0) == "pic" || m.at(0) == "apres"))
            (m.at(0) == "avant" ? f.avant : m.at(0) == "pic" ? f.pic : f.apres) = m.at(1).toLongLong();
    }
    return f.avant > 0 && f.pic > 0 && f.apres > 0
           && std::all_of(f.textes.begin(), f.textes.end(),
                          [](const FenetreRecherche::Texte &t) { return t.trouves >= 0; });
}

// A salon in its own temporary folder, removed with it.
struct SalonTemporaire {
    Salon s;
    QList<JourCharge> charges;
    QTemporaryDir dir;
    BilanSalon bilan;
    QString dossier() const { return dir.path(); }
    QStringList fichiers() const { return salon::fichiers_rv(dir.path(), s.collab); }

    bool genere(QString &erreur)
    {
        if (!dir.isValid()) {
            erreur = QStringLiteral("no temporary folder: ") + dir.errorString();
            return false;
        }
        QElapsedTimer t;
        t.start();
        if (!salon::genere(dir.path(), s, bilan, erreur, charges))
            return false;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        dit(QStringLiteral("salon of %1 staff x %2 appointments, %3 clients: %4 MB written in %5")
                .arg(s.collab)
                .arg(nombre(s.rv_par_collab), nombre(s.clients))
                .arg(double(bilan.octets) / (1 << 20), 0, 'f', 0)
                .arg(duree(ms)));
        return true;
    }
};

class Banc
{
public:
    explicit Banc(const Reglages &r) : m_r(r), m_depart(QDir::currentPath()) {}
    int lance();

private:
    bool principal();
    bool fenetre_recherche(const QString &dossier, const QStringList &fichiers, const BilanSalon &bilan);
    bool lance_fenetre(const QString &dossier, int fois, const QStringList &textes, FenetreRecherche &f);
    bool memoire_recherche();
    bool liste_outils();
    bool jour_charge();
    bool semaine_a_l_ecran(const QString &dossier, const QStringList &un);
    bool croissance();

    // The pieces of work that a measurement runs side by side.
    Travail lit(const QStringList &fichiers) const
    {
        return [fichiers] { return mesure::lit_fichiers(fichiers); };
    }
    Travail grep(const QByteArray &m, const QStringList &fichiers);
    Travail demarrage(const QString &mode, const QString &dossier, qint64 &pic);
    QList<double> medianes(const QList<Travail> &t);
    bool sort_du_salon();

    QProcessEnvironment env(const QString &dossier) const;
    void ligne_rapport(const QString &op, double ms, const QString &etalon, double ms_etalon, double but);
    void ligne_memoire(const QString &op, qint64 ko, const QString &etalon, qint64 ko_etalon, int mo_max);
    // Memory against the book's own before the window opened, within `mo_plus` above it.
    void ligne_memoire_sur(const QString &op, qint64 ko, qint64 ko_avant, int mo_plus);
    void lignes_memoire_fenetre(const QString &quoi, const FenetreRecherche &f);

    const Reglages &m_r;
    const QString m_depart; // the working folder the benchmark was started in
    QString m_erreur;
    QList<QStringList> m_lignes;
    bool m_manque = false;
};

// The book's children run offscreen, with the SMS folder of the salon.
QProcessEnvironment Banc::env(const QString &dossier) const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("TRELVO_DIR"), QDir(dossier).filePath(QStringLiteral("trelvo")));
    return e;
}

Travail Banc::grep(const QByteArray &m, const QStringList &fichiers)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    const QStringList args = QStringList{QStringLiteral("-c"), QStringLiteral("-F"), mot(m)} + fichiers;
    return [this, env, args] {
        const mesure::Enfant e = mesure::lance(QStringLiteral("grep"), args, env, {}, 600000, {0, 1});
        if (!e.ok)
            m_erreur = e.erreur;
        return e.ok ? qint64(e.sortie.size()) : -1;
    };
}

// The start-up of the book (or of the bare window) in `dossier`, from the child's
// start to its exit after the first paint; its peak memory goes to `pic`.
Travail Banc::demarrage(const QString &mode, const QString &dossier, qint64 &pic)
{
    return [this, mode, dossier, variables = env(dossier), &pic] {
        const mesure::Enfant e = mesure::lance(m_r.programme, {mode}, variables, dossier, 120000);
        if (!e.ok || e.vmhwm_ko == 0) {
            m_erreur = e.ok ? mode + QStringLiteral(": ended before its first paint") : e.erreur;
            return qint64(-1);
        }
        pic = std::max(pic, e.vmhwm_ko);
        return qint64(1);
    };
}

QList<double> Banc::medianes(const QList<Travail> &t)
{
    const QList<double> m = mesure::medianes(t, m_r.fois, m_erreur);
    if (m.isEmpty() && m_erreur.isEmpty())
        m_erreur = QStringLiteral("a measurement failed");
    return m;
}

// The book's files are closed and the working folder left before a salon goes.
bool Banc::sort_du_salon()
{
    if (operations::quitte(m_depart))
        return true;
    m_erreur = QStringLiteral("cannot enter ") + m_depart;
    return false;
}

void Banc::ligne_rapport(const QString &op, double ms, const QString &etalon, double ms_etalon, double but)
{
    const double r = ms_etalon > 0 ? ms / ms_etalon : 0;
    const bool atteint = ms_etalon > 0 && r <= but;
    m_manque = m_manque || !atteint;
    m_lignes.append({op, duree(ms), etalon, duree(ms_etalon), rapport::rapport(r),
                     QStringLiteral("<= ") + QString::number(but) + u'x', oui_non(atteint)});
}

void Banc::ligne_memoire(const QString &op, qint64 ko, const QString &etalon, qint64 ko_etalon, int mo_max)
{
    const bool atteint = ko <= qint64(mo_max) * 1024;
    m_manque = m_manque || !atteint;
    m_lignes.append({op, rapport::memoire(ko), etalon, ko_etalon > 0 ? rapport::memoire(ko_etalon) : QString(),
                     ko_etalon > 0 ? rapport::rapport(double(ko) / double(ko_etalon)) : QString(),
                     QStringLiteral("<= %1 MB").arg(mo_max), oui_non(atteint)});
}

void Banc::ligne_memoire_sur(const QString &op, qint64 ko, qint64 ko_avant, int mo_plus)
{
    const bool atteint = ko - ko_avant <= qint64(mo_plus) * 1024;
    m_manque = m_manque || !atteint;
    m_lignes.append({op, rapport::memoire(ko), QStringLiteral("the book before the search"), rapport::memoire(ko_avant),
                     rapport::rapport(double(ko) / double(std::max<qint64>(1, ko_avant))),
                     QStringLiteral("<= +%1 MB").arg(mo_plus), oui_non(atteint)});
}

void Banc::lignes_memoire_fenetre(const QString &quoi, const FenetreRecherche &f)
{
    ligne_memoire_sur(QStringLiteral("peak memory, %1, window open").arg(quoi), f.pic, f.avant, k_mo_fenetre_pic);
    ligne_memoire_sur(QStringLiteral("memory, %1, window closed").arg(quoi), f.apres, f.avant, k_mo_fenetre_apres);
}

bool Banc::lance_fenetre(const QString &dossier, int fois, const QStringList &textes, FenetreRecherche &f)
{
    const mesure::Enfant e =
        mesure::lance(m_r.programme, QStringList{enfants::fenetre_recherche, QString::number(fois)} + textes,
                      env(dossier), dossier, 1800000);
    if (!e.ok) {
        m_erreur = e.erreur;
        return false;
    }
    if (!lit_fenetre(e.sortie, textes.size(), f)) {
        m_erreur =
            QStringLiteral("the search window's child printed no times or memory: ") + QString::fromLocal8Bit(e.sortie);
        return false;
    }
    return true;
}

// The search window of the book, from the click to the painted grid, over every
// date (past appointments shown): the common word, first in the book and then
// again, and the rare word; grep over the same files in the same run.
bool Banc::fenetre_recherche(const QString &dossier, const QStringList &fichiers, const BilanSalon &bilan)
{
    dit(QStringLiteral("search window..."));
    const QByteArray courant = vocabulaire::mot_courant, rare = vocabulaire::mot_rare;
    // The book's first search meets the staff files as a salon's computer holds
    // them after a night or other work: out of the system's cache.
    const bool froid = mesure::hors_cache(fichiers);
    if (!froid)
        dit(QStringLiteral("the staff files cannot be dropped from the system's cache: the book's first search "
                           "finds them there"));
    FenetreRecherche f;
    if (!lance_fenetre(dossier, m_r.fois, {mot(courant), mot(rare)}, f))
        return false;
    const QList<double> t = medianes({grep(courant, fichiers), grep(rare, fichiers)});
    if (t.isEmpty())
        return false;
    for (auto [i, attendu] : {std::pair{0, bilan.rv_avec_mot_courant}, std::pair{1, bilan.rv_avec_mot_rare}}) {
        if (f.textes.at(i).trouves != attendu) {
            m_erreur = QStringLiteral("the search window found %1 appointments with \"%2\"; the salon holds %3")
                           .arg(f.textes.at(i).trouves)
                           .arg(mot(i == 0 ? courant : rare))
                           .arg(attendu);
            return false;
        }
    }
    const QString etalon = QStringLiteral("LC_ALL=C grep -c -F, %1 files").arg(fichiers.size());
    const FenetreRecherche::Texte &c = f.textes.at(0), &r = f.textes.at(1);
    ligne_rapport(QStringLiteral("search window \"%1\", all dates, the book's first (%2 found), typed in the window "
                                 "just opened, %3")
                      .arg(mot(courant), nombre(c.trouves),
                           froid ? QStringLiteral("the files out of the cache") : QStringLiteral("the files cached")),
                  c.premier, etalon, t[0], 2);
    ligne_rapport(QStringLiteral("search window \"%1\", all dates, again").arg(mot(courant)), c.mediane, etalon, t[0],
                  2);
    ligne_rapport(QStringLiteral("search window \"%1\", all dates, again (%2 found)").arg(mot(rare), nombre(r.trouves)),
                  r.mediane, etalon, t[1], 1.5);
    if (c.touche < 0 || r.touche < 0) {
        m_erreur = QStringLiteral("the search window's child timed no letter in its grid");
        return false;
    }
    ligne_rapport(QStringLiteral("a letter in the grid of \"%1\" (%2 rows), to the painted window")
                      .arg(mot(courant), nombre(c.trouves)),
                  c.touche,
                  QStringLiteral("the same in the grid of \"%1\" (%2 rows)").arg(mot(rare), nombre(r.trouves)),
                  r.touche, k_but_touche);
    lignes_memoire_fenetre(QStringLiteral("search window \"%1\"").arg(mot(courant)), f);
    return true;
}

bool Banc::principal()
{
    SalonTemporaire st;
    st.s = {m_r.collab, m_r.rv_par_collab, m_r.clients, true, QDate::currentDate()};
    if (!st.genere(m_erreur))
        return false;
    const QString dossier = st.dossier();
    if (!operations::entre(dossier)) {
        m_erreur = QStringLiteral("the staff list of the generated salon cannot be read");
        return false;
    }
    const QStringList tous = st.fichiers();
    const QStringList un{tous.first()};
    const QDate jour = st.s.aujourdhui;
    const QString fichiers_txt = QStringLiteral("%1 files").arg(tous.size());

    // Search: the rare word, then the absent one, each next to grep and read().
    for (const QByteArray &m : {vocabulaire::mot_rare, vocabulaire::mot_absent}) {
        const qint64 attendu = m == vocabulaire::mot_rare ? st.bilan.rv_avec_mot_rare : 0;
        dit(QStringLiteral("search \"%1\"...").arg(mot(m)));
        qsizetype trouves = -1;
        const QList<double> t =
            medianes({[&] { return qint64(trouves = operations::cherche(mot(m))); }, grep(m, tous), lit(tous)});
        if (t.isEmpty())
            return false;
        if (trouves != attendu) {
            m_erreur = QStringLiteral("the search found %1 appointments with \"%2\"; the salon holds %3")
                           .arg(trouves)
                           .arg(mot(m))
                           .arg(attendu);
            return false;
        }
        const QString op = QStringLiteral("search \"%1\", all staff (%2 found)").arg(mot(m), nombre(trouves));
        ligne_rapport(op, t[0], QStringLiteral("LC_ALL=C grep -c -F, %1").arg(fichiers_txt), t[1], 1.5);
        ligne_rapport(QString(), t[0], QStringLiteral("read() of the %1").arg(fichiers_txt), t[2], 2);
    }

    // Day list, week and board: each next to the read of the files it needs.
    dit(QStringLiteral("day list, week view, staff board..."));
    qsizetype n_jour = 0, n_semaine = 0, n_tableau = 0;
    QList<double> t = medianes({[&] { return qint64(n_jour = operations::liste_du_jour(1, jour)); }, lit(un),
                                [&] { return qint64(n_semaine = operations::semaine(1, jour)); }, lit(un),
                                [&] { return qint64(n_tableau = operations::tableau(jour)); }, lit(tous)});
    if (t.isEmpty())
        return false;
    const QString lit_un = QStringLiteral("read() of the one file");
    ligne_rapport(QStringLiteral("day list, staff 1, today (%1 appointments)").arg(n_jour), t[0], lit_un, t[1], 2);
    ligne_rapport(QStringLiteral("week view, staff 1, 7 days (%1)").arg(n_semaine), t[2], lit_un, t[3], 2);
    ligne_rapport(QStringLiteral("staff board, today, %1 staff (%2)").arg(m_r.collab).arg(n_tableau), t[4],
                  QStringLiteral("read() of the %1").arg(fichiers_txt), t[5], 2);
    if (!semaine_a_l_ecran(dossier, un))
        return false;

    dit(QStringLiteral("client list..."));
    qsizetype n_clients = 0;
    t = medianes(
        {[&] { return qint64(n_clients = operations::liste_clients()); }, lit({salon::fichier_clients(dossier)})});
    if (t.isEmpty())
        return false;
    ligne_rapport(QStringLiteral("client list (%1 listed)").arg(nombre(n_clients)), t[0],
                  QStringLiteral("read() of the client file"), t[1], 5);

    dit(QStringLiteral("start-up..."));
    qint64 pic_livre = 0, pic_fenetre = 0;
    t = medianes({demarrage(enfants::livre, dossier, pic_livre), demarrage(enfants::fenetre, dossier, pic_fenetre)});
    if (t.isEmpty())
        return false;
    ligne_rapport(QStringLiteral("start-up to the painted day view"), t[0], QStringLiteral("bare Qt Widgets window"),
                  t[1], 1.5);
    ligne_memoire(QStringLiteral("peak memory at start"), pic_livre, QStringLiteral("bare Qt Widgets window"),
                  pic_fenetre, k_mo_demarrage);
    if (!fenetre_recherche(dossier, tous, st.bilan))
        return false;
    return sort_du_salon();
}

// The week view clicked on screen in a started book, from the day view to the
// painted week: what today's week costs beyond an empty week (the same scan of
// the file, the same pages), next to the read() of the staff member's file.
bool Banc::semaine_a_l_ecran(const QString &dossier, const QStringList &un)
{
    dit(QStringLiteral("week view clicked on screen..."));
    const mesure::Enfant e =
        mesure::lance(m_r.programme, {enfants::semaine, QString::number(m_r.fois)}, env(dossier), dossier, 600000);
    const QList<QByteArray> m = e.sortie.mid(e.sortie.indexOf("semaine ")).split('\n').value(0).split(' ');
    if (!e.ok || m.size() != 4) {
        m_erreur = e.ok ? QStringLiteral("the week view's child printed no times: ") + QString::fromLocal8Bit(e.sortie)
                        : e.erreur;
        return false;
    }
    const QList<double> t = medianes({lit(un)});
    if (t.isEmpty())
        return false;
    const double semaine = m.at(1).toDouble(), vide = m.at(2).toDouble();
    ligne_rapport(QStringLiteral("week view clicked on screen, today's week (%1 appointments, %2) less an empty "
                                 "week (%3)")
                      .arg(QString::fromLatin1(m.at(3)), duree(semaine), duree(vide)),
                  semaine - vide, QStringLiteral("read() of the one file"), t[0], k_but_semaine);
    return true;
}

// The peak memory of a search that finds every appointment of a salon that holds
// 1,000,000 of them (fewer when the benchmark's salon is smaller), alone, then in
// the search window (its Clients button with no client chosen).
bool Banc::memoire_recherche()
{
    SalonTemporaire st;
    const int collab = std::min(2, m_r.collab);
    const qint64 total = std::min<qint64>(k_max_resultats, qint64(m_r.collab) * m_r.rv_par_collab);
    st.s = {collab, int(total / collab), 2, false, QDate::currentDate()};
    if (!st.genere(m_erreur))
        return false;
    const qint64 attendu = qint64(st.s.rv_par_collab) * collab;
    dit(QStringLiteral("peak memory of a search with %1 results...").arg(nombre(attendu)));
    const mesure::Enfant e = mesure::lance(m_r.programme, {enfants::recherche, st.dossier(), QString()},
                                           env(st.dossier()), st.dossier(), 1800000);
    if (!e.ok || e.vmhwm_ko == 0) {
        m_erreur = e.ok ? QStringLiteral("the search child printed no peak memory") : e.erreur;
        return false;
    }
    const qint64 trouves = e.sortie.mid(e.sortie.indexOf("results ") + 8).split('\n').value(0).toLongLong();
    if (trouves != attendu) {
        m_erreur = QStringLiteral("the search of every appointment found %1 of %2").arg(trouves).arg(attendu);
        return false;
    }
    ligne_memoire(QStringLiteral("peak memory, search with %1 results (one run, %2)").arg(nombre(trouves), duree(e.ms)),
                  e.vmhwm_ko, {}, 0, k_mo_recherche);

    dit(QStringLiteral("memory of the search window with %1 results...").arg(nombre(attendu)));
    FenetreRecherche f;
    if (!lance_fenetre(st.dossier(), 0, {QString()}, f))
        return false;
    if (f.textes.at(0).trouves != attendu) {
        m_erreur =
            QStringLiteral("the search window listed %1 appointments of %2").arg(f.textes.at(0).trouves).arg(attendu);
        return false;
    }
    lignes_memoire_fenetre(
        QStringLiteral("search window, %1 results (%2)").arg(nombre(attendu), duree(f.textes.at(0).premier)), f);
    return true;
}

// The settings window's list of appointment records (its "Outils" button), from
// the click to the painted window, on a staff member with 20,000 records next
// to one with 20.
bool Banc::liste_outils()
{
    QList<double> temps;
    QList<qint64> lignes;
    for (int n : {k_outils_grand, k_outils_petit}) {
        SalonTemporaire st;
        st.s = {1, n, 2, true, QDate::currentDate()};
        if (!st.genere(m_erreur))
            return false;
        dit(QStringLiteral("settings' record list, %1 records...").arg(nombre(n)));
        const mesure::Enfant e = mesure::lance(m_r.programme, {enfants::outils, QString::number(m_r.fois)},
                                               env(st.dossier()), st.dossier(), 600000);
        const QList<QByteArray> m = e.sortie.mid(e.sortie.indexOf("outils ")).split('\n').value(0).split(' ');
        if (!e.ok || m.size() != 4) {
            m_erreur = e.ok ? QStringLiteral("the settings window's child printed no times") : e.erreur;
            return false;
        }
        // The list leaves out deleted entries only: one moved away on the staff
        // board (a blank key) is still a row, as it always was.
        const qint64 attendu = st.bilan.rv_vivants + st.bilan.rv_deplaces;
        if (m.at(3).toLongLong() != attendu) {
            m_erreur = QStringLiteral("the settings' list showed %1 rows; the file holds %2 entries not deleted")
                           .arg(QString::fromLatin1(m.at(3)))
                           .arg(attendu);
            return false;
        }
        temps.append(m.at(2).toDouble());
        lignes.append(m.at(3).toLongLong());
    }
    ligne_rapport(QStringLiteral("settings' record list (Outils), %1 records (%2 rows)")
                      .arg(nombre(k_outils_grand), nombre(lignes.at(0))),
                  temps.at(0), QStringLiteral("the same, %1 records").arg(k_outils_petit), temps.at(1), 1.5);
    return true;
}

// The day view, the week view and the staff board of a day of staff member 1
// crowded with 20, 200 and 1,000 appointments over one another, next to those
// of an ordinary day of the same salon (today), each built and painted.
bool Banc::jour_charge()
{
    SalonTemporaire st;
    st.s = {std::min(k_collab_charge, m_r.collab), std::min(k_rv_charge, m_r.rv_par_collab),
            std::min(k_clients_charge, m_r.clients), true, QDate::currentDate()};
    for (qsizetype i = 0; i < k_charges.size(); ++i)
        st.charges.append({7 * int(i + 1), k_charges.at(i)}); // the same weekday, a week apart
    if (!st.genere(m_erreur))
        return false;
    const QStringList ops{"jour", "retour", "valider", "semaine", "tableau"};
    const QStringList noms{QStringLiteral("day view opened"), QStringLiteral("back to the day (reload)"),
                           QStringLiteral("Valider on the day"), QStringLiteral("week view"),
                           QStringLiteral("staff board")};
    QList<QList<double>> ordinaire(ops.size()), charge(ops.size());
    QList<qint64> pics, apres;
    qint64 avant = 0;
    for (qsizetype i = 0; i < k_charges.size(); ++i) {
        dit(QStringLiteral("a day of %1 appointments over one another...").arg(nombre(k_charges.at(i))));
        const mesure::Enfant e = mesure::lance(
            m_r.programme, {enfants::jour_charge, QString::number(m_r.fois), QString::number(7 * (i + 1))},
            env(st.dossier()), st.dossier(), 600000);
        if (!e.ok) {
            m_erreur = e.erreur;
            return false;
        }
        qint64 memoire[3] = {0, 0, 0};
        for (const QByteArray &l : e.sortie.split('\n')) {
            const QList<QByteArray> m = l.split(' ');
            const qsizetype k = ops.indexOf(QString::fromLatin1(m.value(0)));
            if (k >= 0 && m.size() == 3) {
                ordinaire[k].append(m.at(1).toDouble());
                charge[k].append(m.at(2).toDouble());
            } else if (m.size() == 2 && (m.at(0) == "avant" || m.at(0) == "pic" || m.at(0) == "apres")) {
                memoire[m.at(0) == "avant" ? 0 : m.at(0) == "pic" ? 1 : 2] = m.at(1).toLongLong();
            }
        }
        if (std::any_of(charge.begin(), charge.end(), [i](const QList<double> &t) { return t.size() != i + 1; })
            || memoire[0] == 0 || memoire[1] == 0 || memoire[2] == 0) {
            m_erreur = QStringLiteral("the crowded day's child printed no times or memory: ")
                       + QString::fromLocal8Bit(e.sortie);
            return false;
        }
        avant = std::max(avant, memoire[0]);
        pics.append(memoire[1] - memoire[0]);
        apres.append(memoire[2] - memoire[0]);
    }

    QStringList entetes{QStringLiteral("operation"), QStringLiteral("ordinary day")};
    for (int n : k_charges)
        entetes << nombre(n) << QStringLiteral("ratio");
    entetes << QStringLiteral("goal") << QStringLiteral("met");
    QList<QStringList> lignes;
    // The day view's own three and the board have a goal; the week is shown.
    const QList<double> buts{k_but_charge, k_but_charge, k_but_charge, 0, k_but_tableau_charge};
    for (qsizetype k = 0; k < ops.size(); ++k) {
        const bool but = buts.at(k) > 0;
        QStringList l{noms.at(k), duree(mesure::mediane(ordinaire[k]))};
        bool atteint = true;
        for (qsizetype i = 0; i < k_charges.size(); ++i) {
            // Against the ordinary day timed beside it, in the same run.
            const double r = ordinaire[k][i] > 0 ? charge[k][i] / ordinaire[k][i] : 0;
            l << duree(charge[k][i]) << rapport::rapport(r);
            atteint = atteint && r <= buts.at(k);
        }
        l << (but ? QStringLiteral("<= %1x").arg(buts.at(k)) : QString()) << (but ? oui_non(atteint) : QString());
        m_manque = m_manque || (but && !atteint);
        lignes.append(l);
    }
    for (const auto &[nom, ko, mo] :
         {std::tuple{QStringLiteral("peak memory above the ordinary day"), pics, k_mo_charge_pic},
          std::tuple{QStringLiteral("memory kept once the day is left"), apres, k_mo_charge_apres}}) {
        QStringList l{nom, rapport::memoire(avant)};
        bool atteint = true;
        for (qint64 v : ko) {
            l << QStringLiteral("%1%2").arg(v < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                                            rapport::memoire(std::abs(v)))
              << QString();
            atteint = atteint && v <= qint64(mo) * 1024;
        }
        l << QStringLiteral("<= +%1 MB").arg(mo) << oui_non(atteint);
        m_manque = m_manque || !atteint;
        lignes.append(l);
    }
    imprime(QStringLiteral("\nA day of staff member 1 with 20, 200 and 1,000 appointments over one another, next to "
                           "an ordinary day (today) timed beside each (%1 staff x %2 appointments, median of %3 runs; "
                           "memory: the book on the ordinary day, then above it)\n")
                .arg(st.s.collab)
                .arg(nombre(st.s.rv_par_collab))
                .arg(m_r.fois));
    imprime(rapport::tableau(entetes, lignes));
    return true;
}

// The same operations on salons of growing size, with fewer staff members, so
// that the times show how they grow with the files.
bool Banc::croissance()
{
    const QList<int> &tailles = m_r.croissance;
    const int collab = std::min(m_r.collab_croissance, m_r.collab);
    const QStringList noms{QStringLiteral("search \"%1\"").arg(mot(vocabulaire::mot_rare)),
                           QStringLiteral("search \"%1\"").arg(mot(vocabulaire::mot_absent)),
                           QStringLiteral("grep -c -F %1").arg(mot(vocabulaire::mot_rare)),
                           QStringLiteral("read() of the %1 files").arg(collab),
                           QStringLiteral("day list"),
                           QStringLiteral("week view"),
                           QStringLiteral("read() of one file"),
                           QStringLiteral("staff board day turn"),
                           QStringLiteral("start-up to the painted day view")};
    QList<QList<double>> temps(noms.size());
    for (int n : tailles) {
        SalonTemporaire st;
        st.s = {collab, n, k_clients_croissance, true, QDate::currentDate()};
        if (!st.genere(m_erreur))
            return false;
        if (!operations::entre(st.dossier())) {
            m_erreur = QStringLiteral("the staff list of the generated salon cannot be read");
            return false;
        }
        dit(QStringLiteral("growth: %1 appointments per staff member...").arg(nombre(n)));
        const QStringList tous = st.fichiers();
        const QDate jour = st.s.aujourdhui;
        qint64 pic = 0;
        const QList<double> t = medianes({
            [] { return qint64(operations::cherche(mot(vocabulaire::mot_rare))); },
            [] { return qint64(operations::cherche(mot(vocabulaire::mot_absent))); },
            grep(vocabulaire::mot_rare, tous),
            lit(tous),
            [jour] { return qint64(operations::liste_du_jour(1, jour)); },
            [jour] { return qint64(operations::semaine(1, jour)); },
            lit({tous.first()}),
            [jour] { return qint64(operations::tableau(jour)); },
            demarrage(enfants::livre, st.dossier(), pic),
        });
        if (t.isEmpty())
            return false;
        for (qsizetype i = 0; i < t.size(); ++i)
            temps[i].append(t[i]);
        if (!sort_du_salon())
            return false;
    }

    QStringList entetes{QStringLiteral("operation")};
    for (int n : tailles)
        entetes.append(nombre(n));
    QList<QStringList> lignes, par_mille;
    for (qsizetype i = 0; i < noms.size(); ++i) {
        QStringList l{noms.at(i)}, p{noms.at(i)};
        for (qsizetype k = 0; k < tailles.size(); ++k) {
            l.append(duree(temps[i][k]));
            p.append(duree(temps[i][k] * 1000 / tailles.at(k)));
        }
        lignes.append(l);
        if (i + 1 < noms.size()) // the start-up is mostly fixed work
            par_mille.append(p);
    }
    imprime(QStringLiteral("\nGrowth with the appointments per staff member, %1 staff members, %2 clients "
                           "(median of %3 runs; the client list does not change and is left out)\n")
                .arg(collab)
                .arg(k_clients_croissance)
                .arg(m_r.fois));
    imprime(rapport::tableau(entetes, lignes));
    imprime(QStringLiteral("\nThe same per 1,000 appointments per staff member (flat when the time grows linearly)\n"));
    imprime(rapport::tableau(entetes, par_mille));
    return true;
}

int Banc::lance()
{
    imprime(QStringLiteral("Salon: %1 staff members x %2 appointments, %3 clients; warm cache, median of %4 runs "
                           "after one untimed\n\n")
                .arg(m_r.collab)
                .arg(nombre(m_r.rv_par_collab), nombre(m_r.clients))
                .arg(m_r.fois));
    if (!principal() || !memoire_recherche() || !liste_outils()) {
        dit(QStringLiteral("pemro_bench: ") + m_erreur);
        return echec;
    }
    imprime(rapport::tableau({QStringLiteral("operation"), QStringLiteral("median"), QStringLiteral("yardstick"),
                              QStringLiteral("median"), QStringLiteral("ratio"), QStringLiteral("goal"),
                              QStringLiteral("met")},
                             m_lignes, {2}));
    if (!jour_charge()) {
        dit(QStringLiteral("pemro_bench: ") + m_erreur);
        return echec;
    }
    imprime(m_manque ? QStringLiteral("\nSome goals are missed.\n") : QStringLiteral("\nEvery goal is met.\n"));
    if (!m_r.croissance.isEmpty() && !croissance()) {
        dit(QStringLiteral("pemro_bench: ") + m_erreur);
        return echec;
    }
    return m_manque ? but_manque : tous_atteints;
}

} // namespace

int lance(const Reglages &r)
{
    return Banc(r).lance();
}

int ecrit_salon(const QString &dossier, const Reglages &r)
{
    const Salon s{r.collab, r.rv_par_collab, r.clients, true, QDate::currentDate()};
    BilanSalon bilan;
    QString erreur = dossier + QStringLiteral(": cannot be created");
    if (QDir().mkpath(dossier) && salon::genere(dossier, s, bilan, erreur)) {
        dit(QStringLiteral("salon written in %1 (%2 MB)")
                .arg(dossier)
                .arg(double(bilan.octets) / (1 << 20), 0, 'f', 0));
        return tous_atteints;
    }
    dit(QStringLiteral("pemro_bench: ") + erreur);
    return echec;
}

} // namespace banc
