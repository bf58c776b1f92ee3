/*
 * Generates a salon's files from seeded random draws over the vocabulary lists. genere first
 * writes the staff list, the exchange and parameter files and the SMS folder, then one appointment
 * file per staff member, then the client file. Each file of fixed-length records goes through an
 * Ecrivain, and its first record is a header holding the record count. The appointment and client
 * writers add what they produce into one BilanSalon, which the benchmark's checks read.
 */
#include "salon.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "shared/core/enreg.h"
#include "shared/core/plis.h"
#include "vocabulaire.h"

namespace {

using vocabulaire::Listes;

// ---- record bytes

void pose(char *r, ChampTexte c, QByteArrayView v)
{
    enreg_pose_texte(r, c, v);
}

void pose(char *r, ChampEntier c, qint32 v)
{
    enreg_pose_entier(r, c, v);
}

// Writes records of one length through a large buffer, so that a file of
// hundreds of megabytes takes a few large writes.
class Ecrivain
{
public:
    Ecrivain(const QString &chemin, int longueur, QString &erreur)
        : m_fichier(chemin), m_longueur(longueur), m_erreur(erreur)
    {
        // About 8 MiB of records per block, never fewer than one: 512-byte records give 16384 per
        // block, and a record larger than 8 MiB gives 1.
        m_par_bloc = std::max(1, (8 << 20) / longueur);
        m_tampon.resize(qsizetype(m_par_bloc) * longueur);
        // A failed open only records the error: records are still built, but vide tries no write
        // once m_ok is false, and termine returns false.
        if (!m_fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
            echec();
    }
    // The next record, all zero bytes.
    char *suivant()
    {
        // A full block is written out before its first slot is reused, so each returned record
        // must be filled before the next call to suivant or termine.
        if (m_n == m_par_bloc)
            vide();
        char *r = m_tampon.data() + qsizetype(m_n++) * m_longueur;
        std::memset(r, 0, size_t(m_longueur));
        return r;
    }
    bool termine()
    {
        // Writes the last partial block and flushes it; call it once, after the last record. The
        // result is false if the open, any write or the flush failed.
        vide();
        if (m_ok && !m_fichier.flush())
            echec();
        m_fichier.close();
        return m_ok;
    }
    qint64 octets() const { return m_octets; }

private:
    void vide()
    {
        const qint64 n = qint64(m_n) * m_longueur;
        if (m_ok && n > 0 && m_fichier.write(m_tampon.constData(), n) != n)
            echec();
        m_octets += n;
        m_n = 0;
    }
    void echec()
    {
        m_ok = false;
        // Later steps check m_ok first, so the message names the first failure.
        m_erreur = m_fichier.fileName() + QStringLiteral(": ") + m_fichier.errorString();
    }

    QFile m_fichier;
    int m_longueur;
    // Refers to the caller's string, which must outlive the writer.
    QString &m_erreur;
    int m_par_bloc = 1;
    int m_n = 0;
    QByteArray m_tampon;
    bool m_ok = true;
    qint64 m_octets = 0;
};

// ---- chance

class Hasard
{
public:
    // All draws come from one 64-bit Mersenne Twister with a fixed seed, so a seed gives the same
    // draws on each run with the same standard library. Adding or reordering a draw changes
    // everything drawn after it.
    explicit Hasard(quint64 graine) : m_g(graine) {}
    // Both bounds are inclusive: entre(3, 36) draws one of 34 values.
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_g); }
    bool sur_cent(int n) { return entre(0, 99) < n; }
    // Picks uniformly from the list, which must not be empty.
    const QByteArray &parmi(const QList<QByteArray> &l) { return l.at(entre(0, int(l.size()) - 1)); }

private:
    std::mt19937_64 m_g;
};

void chiffres(std::string &t, int n, int largeur)
{
    char b[16];
    // Appends n padded with zeros to largeur digits: (5, 2) gives "05"; a width of 1 adds no
    // padding.
    std::snprintf(b, sizeof b, "%0*d", largeur, n);
    t += b;
}

void ajoute(std::string &t, QByteArrayView v)
{
    t.append(v.data(), size_t(v.size()));
}

// A mobile number of ten digits, "06" and eight more.
std::string mobile(Hasard &h)
{
    // The prefix is "06" for 70 draws in 100 and "07" otherwise.
    std::string m = h.sur_cent(70) ? "06" : "07";
    chiffres(m, h.entre(0, 99999999), 8);
    return m;
}

// ---- appointments

struct Rdv {
    // Set for one draw in 100 by ecrit_rv; the rare word then goes among the services.
    bool rare = false;
    int client = 0;
    std::string mobile; // empty without a reminder
    // Minutes, a multiple of 5 from 15 to 180.
    int duree = 0;
};

// Whether the text holds `mot` (lower-case ASCII letters) whatever the case and
// the accents of its letters.
bool contient_minuscule(const std::string &t, QByteArrayView mot)
{
    // Each text byte is folded through the plis table and compared with the word's byte, so `mot`
    // must already be in folded form.
    const unsigned char *pli = plis::table();
    const auto egal = [pli](char a, char b) { return char(pli[static_cast<unsigned char>(a)]) == b; };
    return std::search(t.begin(), t.end(), mot.begin(), mot.end(), egal) != t.end();
}

// The text a staff member types for an appointment: who, what, the colour
// formula, the time it takes, remarks; lines end with carriage return and line feed.
std::string texte_rv(Hasard &h, const Listes &L, const Rdv &rv)
{
    std::string t;
    t.reserve(512);
    // Between parts: a CR LF for 12 draws in 100, otherwise a comma and a space; nothing before
    // the first part.
    auto separe = [&] {
        if (!t.empty())
            t += h.sur_cent(12) ? "\r\n" : ", ";
    };
    // A titled surname for 70 draws in 100, a first name with an initial for 15, and no name for
    // the other 15.
    if (h.sur_cent(70)) {
        const int titre = h.entre(0, 9);
        t += titre < 6 ? "Mme " : titre < 9 ? "M. " : "Melle ";
        ajoute(t, h.parmi(L.noms));
    } else if (h.sur_cent(50)) {
        ajoute(t, h.parmi(h.sur_cent(65) ? L.prenoms_femmes : L.prenoms_hommes));
        t += ' ';
        t += h.parmi(L.noms).at(0);
        t += '.';
    }
    separe();
    std::vector<const QByteArray *> quoi;
    // One to three services. The rare word can then take any of their positions or the end, and
    // all are joined by " + ".
    for (int i = h.entre(1, 3); i > 0; --i)
        quoi.push_back(&h.parmi(L.prestations));
    if (rv.rare)
        quoi.insert(quoi.begin() + h.entre(0, int(quoi.size())), &vocabulaire::mot_rare);
    for (size_t i = 0; i < quoi.size(); ++i) {
        if (i > 0)
            t += " + ";
        ajoute(t, *quoi[i]);
    }
    // For 40 draws in 100, a formula such as "couleur 7.3" followed by a shade.
    if (h.sur_cent(40)) {
        separe();
        t += "couleur ";
        chiffres(t, h.entre(1, 10), 1);
        t += '.';
        chiffres(t, h.entre(0, 66), 1);
        t += ' ';
        ajoute(t, h.parmi(L.nuances));
    }
    if (h.sur_cent(25)) {
        separe();
        ajoute(t, h.parmi(L.produits));
    }
    // The duration follows without a separator: 45 gives " (45 min)", 65 gives " (1h05)" and 120
    // gives " (2h)".
    if (h.sur_cent(50)) {
        t += " (";
        if (rv.duree < 60) {
            chiffres(t, rv.duree, 1);
            t += " min)";
        } else {
            chiffres(t, rv.duree / 60, 1);
            t += 'h';
            if (rv.duree % 60)
                chiffres(t, rv.duree % 60, 2);
            t += ')';
        }
    }
    // The client number is written only when the appointment has a client, for 40 draws in 100.
    if (rv.client > 0 && h.sur_cent(40)) {
        separe();
        t += "cl. n\xB0 ";
        chiffres(t, rv.client, 1);
    }
    if (!rv.mobile.empty() && h.sur_cent(50)) {
        separe();
        t += "t\xE9l. ";
        // The mobile is split into pairs: "0612345678" becomes "06 12 34 56 78".
        for (size_t i = 0; i < rv.mobile.size(); i += 2)
            t.append(i ? " " : "").append(rv.mobile, i, 2);
    }
    // Target length: 30 to 90 bytes for 55 draws in 100, 90 to 220 for 35, and 220 to 402 for 10.
    // Notes are added until the text reaches it.
    const int forme = h.entre(0, 99);
    const size_t cible = size_t(forme < 55 ? h.entre(30, 90) : forme < 90 ? h.entre(90, 220) : h.entre(220, 402));
    while (t.size() < cible) {
        separe();
        ajoute(t, h.parmi(L.notes));
    }
    // The text is cut to the field's width. Trailing spaces, CRs and commas are then removed, so a
    // separator cut in half does not end the text.
    t.resize(std::min<size_t>(t.size(), size_t(fiche_rv::rv_texte.largeur)));
    while (!t.empty() && (t.back() == ' ' || t.back() == '\r' || t.back() == ','))
        t.pop_back();
    return t;
}

// The dates of one staff member's appointments: `jours` days centred on today,
// each day the same share of the appointments; the file holds them roughly in
// the order they were booked, a few weeks ahead at most.
std::vector<int> jours_des_rv(Hasard &h, qint64 n, int jours)
{
    // Dates are first spread evenly: n = 10 over 4 days gives 0,0,0,1,1,2,2,2,3,3. Each slot is
    // then swapped with one 0 to 80 places later (at most the last), so dates mostly rise but are
    // shuffled locally. An empty list skips the loop.
    std::vector<int> j(static_cast<size_t>(n));
    for (qint64 i = 0; i < n; ++i)
        j[size_t(i)] = int(i * jours / n);
    for (size_t i = 0; i + 1 < j.size(); ++i)
        std::swap(j[i], j[std::min(j.size() - 1, i + size_t(h.entre(0, 80)))]);
    return j;
}

struct Jour {
    QByteArray cle; // "yymmdd"
    // Month times 31 plus day: 15 March gives 108.
    int jour_an = 0;
};

// `n` appointments of `jour` over one another: each starts in the hour from
// 9:00 and lasts an hour and a half, so that every two overlap.
void ecrit_charge(Ecrivain &e, const QDate &jour, int n, BilanSalon &bilan)
{
    using namespace fiche_rv;
    const QByteArray date = jour.toString(QStringLiteral("yyMMdd")).toLatin1();
    for (int i = 0; i < n; ++i) {
        char *r = e.suivant();
        // Start minutes cycle from 9:00 to 9:59: i = 61 gives 09H01 to 10H31, with the key
        // "yymmdd:09H01:10H31".
        const int debut = 9 * 60 + i % 60, fin = debut + 90;
        std::string cle(date.constData(), 6);
        for (int m : {debut, fin}) {
            cle += ':';
            chiffres(cle, m / 60, 2);
            cle += 'H';
            chiffres(cle, m % 60, 2);
        }
        // Texts run "Import 1", "Import 2" and so on; client and frame stay zero as suivant left
        // them.
        std::string t = "Import ";
        chiffres(t, i + 1, 1);
        pose(r, rv_cle, QByteArrayView(cle.data(), qsizetype(cle.size())));
        pose(r, rv_texte, QByteArrayView(t.data(), qsizetype(t.size())));
        pose(r, rv_duree, 90);
        pose(r, rv_jour_an, jour.month() * 31 + jour.day());
        pose(r, rv_couleur, 0xC0E0FF);
        pose(r, rv_libre, {});
        pose(r, rv_cle_sms, {});
        pose(r, rv_fin, "\r\n");
        // Counted as living, but never counted for the rare or common word.
        ++bilan.rv_vivants;
    }
}

bool ecrit_rv(const QString &chemin, const Salon &s, int collab, const QList<Jour> &jours,
              const QList<JourCharge> &charges, BilanSalon &bilan, QString &erreur)
{
    using namespace fiche_rv;
    const Listes &L = vocabulaire::listes();
    // One seed per staff member, so each file differs from the others yet comes out the same on
    // each run.
    Hasard h(0x5A1011u * 1000003u + quint64(collab));
    static const qint32 couleurs[] = {
        qint32(0x80000005u), 0x00C0FF, 0xFFC0C0, 0xC0FFC0, 0x80FFFF, 0xFF80FF, 0xC0E0FF, 0x0080FF, 0xFFFF80, 0xE0E0E0};
    Ecrivain e(chemin, longueur, erreur);
    int n_charges = 0;
    // Only staff member 1 carries the crowded days, so only its header adds them to the spread
    // appointments.
    for (const JourCharge &c : charges)
        n_charges += collab == 1 ? c.rv : 0;
    // The header record holds the file's total appointment count.
    pose(e.suivant(), rv_nombre, s.rv_par_collab + n_charges);
    for (int j : jours_des_rv(h, s.rv_par_collab, int(jours.size()))) {
        char *r = e.suivant();
        const Jour &jour = jours.at(j);
        Rdv rv;
        rv.rare = h.entre(0, 99) == 0;
        // Client 1 is the "Clients Divers" record of ecrit_clients, so 60 draws in 100 pick a
        // client from 2 to `clients`. With one client or none, no draw is made.
        rv.client = s.clients > 1 && h.sur_cent(60) ? h.entre(2, s.clients) : 0;
        rv.duree = 5 * h.entre(3, 36);
        // Starts fall every 5 minutes from 7:00 to 18:30. A draw of 20 gives 8:40; with a duration
        // of 95 it ends at 10:15, with the key "yymmdd:08H40:10H15".
        const int debut = 7 * 60 + 5 * h.entre(0, 138);
        const int fin = debut + rv.duree;
        std::string cle(jour.cle.constData(), 6);
        cle += ':';
        chiffres(cle, debut / 60, 2);
        cle += 'H';
        chiffres(cle, debut % 60, 2);
        cle += ':';
        chiffres(cle, fin / 60, 2);
        cle += 'H';
        chiffres(cle, fin % 60, 2);
        std::string sms;
        if (h.sur_cent(35)) {
            rv.mobile = mobile(h);
            // The SMS key is the mobile, the date and the start hour and minute, taken from fixed
            // positions of the key (0 to 5, 7 to 8, 10 to 11). It is built before any deletion
            // changes the key, so deleted appointments keep it.
            sms = rv.mobile + cle.substr(0, 6) + cle.substr(7, 2) + cle.substr(10, 2);
        }

        // Without deletions no draw is made here, so later draws shift and the texts differ from a
        // salon with deletions. Of 1000 draws, 10 mark the key deleted, 5 cancelled and 5 blank.
        const int efface = s.effaces ? h.entre(0, 999) : 1000;
        if (efface < 10)
            cle = "----------"; // deleted in the appointment window
        else if (efface < 15)
            cle = std::string(20, '-'); // cancelled from the settings list
        else if (efface < 20)
            cle.clear(); // moved away on the staff board
        pose(r, rv_cle, QByteArrayView(cle.data(), qsizetype(cle.size())));
        // The text is drawn after the key and the deletion draw; this order fixes the output.
        const std::string t = texte_rv(h, L, rv);
        pose(r, rv_texte, QByteArrayView(t.data(), qsizetype(t.size())));
        pose(r, rv_duree, rv.duree);
        pose(r, rv_client, rv.client);
        pose(r, rv_jour_an, jour.jour_an);
        pose(r, rv_couleur, couleurs[h.entre(0, int(std::size(couleurs)) - 1)]);
        pose(r, rv_cadre, h.sur_cent(15) ? 1 : 0);
        pose(r, rv_libre, {});
        pose(r, rv_cle_sms, QByteArrayView(sms.data(), qsizetype(sms.size())));
        pose(r, rv_fin, "\r\n");
        // Only blank keys count as moved. Dashed keys count nowhere, and only intact keys count as
        // living and for the words.
        bilan.rv_deplaces += efface >= 15 && efface < 20 ? 1 : 0;
        if (efface >= 20) {
            ++bilan.rv_vivants;
            bilan.rv_avec_mot_rare += rv.rare ? 1 : 0;
            // The rare word is counted from the flag; the common one by searching the finished
            // text with case and accents folded.
            bilan.rv_avec_mot_courant += contient_minuscule(t, vocabulaire::mot_courant) ? 1 : 0;
        }
    }
    // Crowded days go after all the spread appointments, at the end of staff member 1's file,
    // dated from the salon's today.
    if (collab == 1)
        for (const JourCharge &c : charges)
            ecrit_charge(e, s.aujourdhui.addDays(c.jours), c.rv, bilan);
    const bool ok = e.termine();
    bilan.octets += e.octets();
    return ok;
}

// ---- clients

bool ecrit_clients(const QString &chemin, const Salon &s, BilanSalon &bilan, QString &erreur)
{
    using namespace fiche_client;
    const Listes &L = vocabulaire::listes();
    // A fixed seed of its own, so the client file does not depend on the appointment files' draws.
    Hasard h(0xC11E47u);
    QList<QByteArray> noms;
    // Surnames are upper-cased once, before the loop, for the client names.
    for (const QByteArray &n : L.noms)
        noms.append(QString::fromLatin1(n).toUpper().toLatin1());

    Ecrivain e(chemin, longueur, erreur);
    pose(e.suivant(), cli_nombre, s.clients);
    for (int n = 1; n <= s.clients; ++n) {
        char *r = e.suivant();
        // These text fields are set empty on every record, record 1 included, before any of them
        // is filled.
        for (ChampTexte c : {cli_adr1, cli_adr2, cli_ville, cli_texte1, cli_tel, cli_texte2, cli_texte3, cli_texte6,
                             cli_divers1, cli_texte7, cli_divers2, cli_texte8})
            pose(r, c, {});
        // A four-digit code: 7 gives "0007", while 10000 and above keep all their digits.
        pose(r, cli_code, QByteArray::number(n).rightJustified(4, '0'));
        pose(r, cli_entier1, 9);
        if (n == 1) { // what the book writes into an empty client file
            pose(r, cli_nom, "Clients Divers");
            continue;
        }
        pose(r, cli_texte4, {});
        pose(r, cli_texte5, {});
        // Category 1 for 55 draws in 100, otherwise 2, 3 or 4 alike. Categories 1 and 2 take a
        // woman's first name, and the category picks the title: 1 Madame, 2 Melle, 3 Monsieur, 4
        // none.
        const int categ = h.entre(1, 100) <= 55 ? 1 : h.entre(2, 4);
        const bool femme = categ <= 2;
        QByteArray nom = h.parmi(noms) + ' ' + h.parmi(femme ? L.prenoms_femmes : L.prenoms_hommes);
        // Of 1000 draws, 10 names get the "(NUL) " prefix and 5 become blank.
        const int etat = h.entre(0, 999);
        if (etat < 10)
            nom = "(NUL) " + nom; // deleted by the host program
        else if (etat < 15)
            nom.clear();
        pose(r, cli_nom, nom);
        pose(r, cli_adr1, QByteArray::number(h.entre(1, 180)) + ' ' + h.parmi(L.rues));
        if (h.sur_cent(10))
            pose(r, cli_adr2, h.sur_cent(50) ? "B\xE2timent B" : "R\xE9sidence les Pins");
        pose(r, cli_ville, h.parmi(L.villes));
        // A mobile for 60 draws in 100, otherwise "0478" followed by six digits; both are written
        // in pairs, as in the appointment texts.
        std::string tel = h.sur_cent(60) ? mobile(h) : "0478" + std::to_string(h.entre(100000, 999999));
        std::string tel_ecrit;
        for (size_t i = 0; i < tel.size(); i += 2)
            tel_ecrit.append(i ? " " : "").append(tel, i, 2);
        pose(r, cli_tel, QByteArrayView(tel_ecrit.data(), qsizetype(tel_ecrit.size())));
        pose(r, cli_categ, categ);
        static const char *const titres[] = {"", "Madame", "Melle", "Monsieur", ""};
        pose(r, cli_titre, titres[categ]);
        // A birth date for 70 draws in 100; days stop at 28 so every month has them.
        if (h.sur_cent(70)) {
            std::string d;
            chiffres(d, h.entre(1, 28), 2);
            d += '/';
            chiffres(d, h.entre(1, 12), 2);
            d += '/';
            chiffres(d, h.entre(1935, 2020), 4);
            pose(r, cli_naiss, QByteArrayView(d.data(), qsizetype(d.size())));
        }
    }
    const bool ok = e.termine();
    bilan.octets += e.octets();
    return ok;
}

// ---- the small files

bool ecrit_fichier(const QString &chemin, const QByteArray &octets, QString &erreur)
{
    QFile f(chemin);
    // Open, write every byte, then flush: the first step that fails stops the chain, and its error
    // text is reported.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size() && f.flush())
        return true;
    erreur = chemin + QStringLiteral(": ") + f.errorString();
    return false;
}

QByteArray enreg_intlog(QByteArrayView cle, QByteArrayView valeur, qint32 nombre)
{
    using namespace fiche_intlog;
    // Bytes of the record that are not set stay zero.
    QByteArray r(longueur, '\0');
    pose(r.data(), il_cle, cle);
    pose(r.data(), il_libre1, {});
    pose(r.data(), il_valeur, valeur);
    pose(r.data(), il_libre2, {});
    pose(r.data(), il_libre3, {});
    pose(r.data(), il_nombre, nombre);
    return r;
}

// The exchange file after the host program has named staff member 1.
QByteArray echange(const QByteArray &nom_collab1)
{
    // Two records: the init one with number 1, then the one naming staff member 1 under code 0001.
    return enreg_intlog("#INIT#", {}, 1) + enreg_intlog("PEMRO:NUMUSER", "0001 " + nom_collab1, 0);
}

// The parameter file as the first start leaves it: the day hours' default.
QByteArray parametres()
{
    using namespace fiche_param;
    // A header record holding count 1, then the single default hour record.
    QByteArray tete(longueur, '\0');
    pose(tete.data(), par_nombre, 1);
    QByteArray heure(longueur, '\0');
    pose(heure.data(), par_valeur, "07:12:19:020");
    pose(heure.data(), par_cle, "PEMRO:HEURE");
    return tete + heure;
}

} // namespace

namespace salon {

QStringList fichiers_rv(const QString &dossier, int collab)
{
    // A collab of 3 gives qo_r0001.wdo, qo_r0002.wdo and qo_r0003.wdo.
    QStringList l;
    for (int i = 1; i <= collab; ++i)
        l.append(QDir(dossier).filePath(QStringLiteral("qo_r%1.wdo").arg(i, 4, 10, QLatin1Char('0'))));
    return l;
}

QString fichier_clients(const QString &dossier)
{
    return QDir(dossier).filePath(QStringLiteral("W_CAI038.WDO"));
}

bool genere(const QString &dossier, const Salon &s, BilanSalon &bilan, QString &erreur,
            const QList<JourCharge> &charges)
{
    const Listes &L = vocabulaire::listes();
    const QDir d(dossier);
    bilan = {};

    QByteArray equipe;
    QList<QByteArray> noms;
    for (int i = 1; i <= s.collab; ++i) {
        // Staff names come from fixed indices rather than random draws: members 1 and 2 take
        // women's names at 7 and 14 (modulo the list size), and member 3 takes a man's name at 15.
        noms.append(i % 3 ? L.prenoms_femmes.at((i * 7) % L.prenoms_femmes.size())
                          : L.prenoms_hommes.at((i * 5) % L.prenoms_hommes.size()));
        // Lines such as "03 : name" ending with CR LF, the number on two digits.
        equipe += QByteArray::number(i).rightJustified(2, '0') + " : " + noms.last() + "\r\n";
    }
    // Stops at the first failed file and leaves the files already written.
    if (!ecrit_fichier(d.filePath(QStringLiteral("lien_pladox.txt")), equipe, erreur)
        || !ecrit_fichier(d.filePath(QStringLiteral("W_intlog.wdo")), echange(noms.value(0)), erreur)
        || !ecrit_fichier(d.filePath(QStringLiteral("WPEMR_IA.WDO")), parametres(), erreur))
        return false;
    // mkpath also succeeds when the folder already exists.
    if (!d.mkpath(QStringLiteral("trelvo"))) { // the SMS module's folder
        erreur = d.filePath(QStringLiteral("trelvo")) + QStringLiteral(": cannot be created");
        return false;
    }

    // One day per 8 appointments, clamped to 1 through 8784: 50000 gives 6250 days, starting 3125
    // days before today.
    const int jours = int(std::clamp<qint64>(s.rv_par_collab / rv_par_jour, 1, 2 * 12 * 366));
    QList<Jour> j;
    const QDate premier = s.aujourdhui.addDays(-(jours / 2));
    for (int i = 0; i < jours; ++i) {
        const QDate x = premier.addDays(i);
        j.append({x.toString(QStringLiteral("yyMMdd")).toLatin1(), x.month() * 31 + x.day()});
    }
    const QStringList f = fichiers_rv(dossier, s.collab);
    // Staff files are written in order, and the first failure ends the generation before the
    // client file is written.
    for (int i = 1; i <= s.collab; ++i)
        if (!ecrit_rv(f.at(i - 1), s, i, j, charges, bilan, erreur))
            return false;
    return ecrit_clients(fichier_clients(dossier), s, bilan, erreur);
}

} // namespace salon
