#pragma once
// What every fuzz target shares: the working folder held in memory (each file a
// buffer that fails on demand), the reading of the choices at the start of an
// input, and the checks of a file's bytes before and after a change.
//
// An input is a block of choices (its size is the target's, read byte after
// byte; missing bytes read as 0) followed by the bytes of the file under test.
#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shared/core/enreg.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/identite.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"

// A property the input broke: said on stderr, then abort, so that libFuzzer
// keeps the input as a crash.
#define EXIGE(cond)                                                                                                    \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                          \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// What the files of the memory folder do wrong. One kind of failure at a time:
// a refused opening for writing, the Nth read failing, or the Nth write
// failing (optionally after putting half its bytes).
struct Pannes {
    bool lecture_seule = false;
    int lecture_en_echec = 0;
    int ecriture_en_echec = 0;
    bool ecriture_partielle = false;
    int lectures = 0;
    int ecritures = 0;
    bool declenchee = false; // a read or write failure has happened

    // No read or write is made to fail (a read-only file may still refuse writes).
    bool sans_panne() const { return !lecture_en_echec && !ecriture_en_echec; }
};

// The bytes of a file of the memory folder; a file renamed over its name has
// bytes of its own, and a device keeps those it opened.
using OctetsFichier = std::shared_ptr<QByteArray>;

// A buffer over a file's bytes that fails as its Pannes say. Its identity is
// that of the bytes it holds, and its path names the bytes the folder now has
// under its name (`nomme`).
class TamponDefaillant : public QBuffer, public IdentiteDevice
{
public:
    TamponDefaillant(OctetsFichier octets, Pannes *p, std::function<const QByteArray *()> nomme)
        : QBuffer(octets.get()), m_octets(std::move(octets)), m_p(p), m_nomme(std::move(nomme))
    {
    }
    std::optional<IdentiteFichier> identite_tenue() const override { return identite(m_octets.get()); }
    std::optional<IdentiteFichier> identite_nommee() const override { return identite(m_nomme()); }

    bool open(OpenMode mode) override
    {
        if (m_p->lecture_seule && (mode & QIODevice::WriteOnly)) {
            setErrorString(QStringLiteral("Permission denied"));
            return false;
        }
        return QBuffer::open(mode);
    }

protected:
    qint64 readData(char *data, qint64 len) override
    {
        if (m_p->lecture_en_echec > 0 && ++m_p->lectures == m_p->lecture_en_echec) {
            m_p->declenchee = true;
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        return QBuffer::readData(data, len);
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        if (m_p->ecriture_en_echec > 0 && ++m_p->ecritures == m_p->ecriture_en_echec) {
            m_p->declenchee = true;
            if (m_p->ecriture_partielle && len > 1)
                QBuffer::writeData(data, len / 2);
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        return QBuffer::writeData(data, len);
    }

private:
    static IdentiteFichier identite(const QByteArray *b) { return {0, quint64(reinterpret_cast<quintptr>(b))}; }
    OctetsFichier m_octets;
    Pannes *m_p;
    std::function<const QByteArray *()> m_nomme;
};

// The book's working folder in memory: the bytes of each file by its name (any
// letter case, any folder). A name never given is an empty file.
class Choix;
class DisqueMemoire
{
public:
    DisqueMemoire() = default;
    // Failing as the input's first choices say (see Choix::pannes).
    explicit DisqueMemoire(Choix &c);
    QByteArray &fichier(const QString &nom) { return *octets(nom); }
    // Another program renames a new file holding `octets` over the name: the
    // devices open on the old one keep it.
    void remplace(const QString &nom, const QByteArray &octets)
    {
        m_fichiers[cle(nom)] = std::make_shared<QByteArray>(octets);
    }
    Fabrique fabrique()
    {
        return [this](const QString &chemin) -> std::unique_ptr<QIODevice> {
            return std::make_unique<TamponDefaillant>(octets(chemin), &pannes,
                                                      [this, chemin] { return octets(chemin).get(); });
        };
    }
    Pannes pannes;

private:
    static QString cle(const QString &nom) { return QFileInfo(nom).fileName().toLower(); }
    const OctetsFichier &octets(const QString &nom)
    {
        OctetsFichier &o = m_fichiers[cle(nom)];
        if (!o)
            o = std::make_shared<QByteArray>();
        return o;
    }
    std::map<QString, OctetsFichier> m_fichiers;
};

// The choices at the start of an input, read in order.
class Choix
{
public:
    Choix(const uint8_t *d, size_t n) : m_d(d), m_n(n) {}
    uint8_t octet() { return m_i < m_n ? m_d[m_i++] : 0; }
    bool drapeau() { return octet() & 1; }
    // A value of min..max from two bytes (min for bytes of 0).
    int entre(int min, int max)
    {
        const unsigned v = unsigned(octet()) | unsigned(octet()) << 8;
        return min + int(v % unsigned(max - min + 1));
    }
    // A 32-bit value (4 bytes, little-endian).
    qint32 entier()
    {
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v |= quint32(octet()) << (8 * i);
        return qint32(v);
    }
    // A Windows-1252 text of up to `max` bytes: a length byte, then always `max`
    // bytes, so that the next choices keep their place.
    QString texte(int max)
    {
        const int n = octet() % (max + 1);
        QByteArray b;
        for (int i = 0; i < max; ++i) {
            const char c = char(octet());
            if (i < n)
                b.append(c);
        }
        return texte::decode(b);
    }
    // The failures of the files: the first byte for reads (bit 0 read-only,
    // bit 1 the Nth read fails, N from its high bits), the second for writes
    // (bit 0 the Nth write fails, bit 1 half written, N from its high bits);
    // one kind of failure only, the first one chosen.
    void pannes(Pannes &p)
    {
        const uint8_t l = octet(), e = octet();
        p.lecture_seule = l & 1;
        if (!p.lecture_seule && (l & 2))
            p.lecture_en_echec = 1 + (l >> 2);
        if (!p.lecture_seule && !p.lecture_en_echec && (e & 1)) {
            p.ecriture_en_echec = 1 + (e >> 2);
            p.ecriture_partielle = e & 2;
        }
    }

private:
    const uint8_t *m_d;
    size_t m_n;
    size_t m_i = 0;
};

inline DisqueMemoire::DisqueMemoire(Choix &c)
{
    c.pannes(pannes);
}

// The size of each target's block of choices, for the targets and the seed writer.
namespace taille_choix {
inline constexpr size_t ajout = 64, clients = 32, collab = 2, echange = 72, enreg = 24, journee = 12, notes = 32,
                        parametres = 32, planning = 24, prestations = 12, recherche = 32, reglages = 168,
                        rendez_vous = 5, sms_file = 72;
}

// An input cut into its choices (the first `n_choix` bytes) and its file.
struct Entree {
    Entree(const uint8_t *d, size_t taille, size_t n_choix)
        : choix(d, std::min(taille, n_choix)), fichier(reinterpret_cast<const char *>(d) + std::min(taille, n_choix),
                                                       qsizetype(taille - std::min(taille, n_choix)))
    {
    }
    Choix choix;
    QByteArray fichier;
};

// The process's working folder: a temporary folder holding an empty file of
// every name the book looks for on disk, and the SMS folder, so that the
// lookups by name succeed without reading a directory; the bytes of the files
// come from memory. Called once, from LLVMFuzzerInitialize, which runs before
// libFuzzer reads its arguments: the paths among them (inputs, corpus folders,
// -artifact_prefix=, -exact_artifact_path=, -dict=) are made absolute first.
inline void prepare_dossier(int *argc = nullptr, char ***argv = nullptr)
{
    if (argc && argv) {
        static std::vector<std::string> textes;
        static std::vector<char *> args;
        const std::string ici = QDir::currentPath().toStdString() + '/';
        for (int i = 0; i < *argc; ++i) {
            std::string a = (*argv)[i];
            std::size_t debut = 0;
            if (i > 0 && !a.empty() && a[0] == '-') {
                debut = std::string::npos;
                for (const char *drapeau : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="})
                    if (a.rfind(drapeau, 0) == 0)
                        debut = std::strlen(drapeau);
            }
            if (i > 0 && debut != std::string::npos && debut < a.size() && a[debut] != '/')
                a.insert(debut, ici);
            textes.push_back(a);
        }
        for (std::string &t : textes)
            args.push_back(t.data());
        args.push_back(nullptr);
        *argv = args.data();
    }
    static QTemporaryDir dossier;
    if (!dossier.isValid())
        std::abort();
    const QDir d(dossier.path());
    if (!d.mkpath(QStringLiteral("trelvo")))
        std::abort();
    qputenv("TRELVO_DIR", d.filePath(QStringLiteral("trelvo")).toLocal8Bit());
    QStringList noms{
        QStringLiteral("lien_pladox.txt"),     QStringLiteral("WPEMR_IA.WDO"),        QStringLiteral("W_intlog.wdo"),
        QStringLiteral("W_CAI038.WDO"),        QStringLiteral("w_arr104.wdo"),        QStringLiteral("wrv181ff.wdo"),
        QStringLiteral("trelvo/wmesanev.wdo"), QStringLiteral("trelvo/winit20v.wdo"), QStringLiteral("compte16.wdo")};
    for (int u = 0; u <= 20; ++u) {
        noms.append(QStringLiteral("qo_r%1.wdo").arg(u, 4, 10, QLatin1Char('0')));
        noms.append(QStringLiteral("qo_a%1.wdo").arg(u, 4, 10, QLatin1Char('0')));
    }
    for (const QString &n : noms) {
        QFile f(d.filePath(n));
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
    }
    if (!QDir::setCurrent(d.path()))
        std::abort();
}

// Record k (from 1) of a file's bytes, zeros beyond its end.
inline QByteArray enreg_de(const QByteArray &octets, int longueur, qint64 k)
{
    QByteArray r = octets.mid((k - 1) * longueur, longueur);
    r.append(QByteArray(longueur - r.size(), '\0'));
    return r;
}

// Whole or partial records in a file's bytes.
inline qint64 presents_de(const QByteArray &octets, int longueur)
{
    return (octets.size() + longueur - 1) / longueur;
}

// The count of record 1.
inline qint32 compte_de(const QByteArray &octets, int longueur, ChampEntier compte)
{
    return Enreg(longueur, enreg_de(octets, longueur, 1)).entier(compte);
}

// The records of `avant` (all zeros beyond its end) that differ in `apres`,
// among records premier..dernier.
inline QList<qint64> changes(const QByteArray &avant, const QByteArray &apres, int longueur, qint64 premier,
                             qint64 dernier)
{
    QList<qint64> l;
    for (qint64 k = premier; k <= dernier; ++k)
        if (enreg_de(avant, longueur, k) != enreg_de(apres, longueur, k))
            l.append(k);
    return l;
}

// The first entry (record 2 is entry 1) among `premier`..`dernier` present whose
// field `champ` holds `cle`, 0 when none.
inline qint64 entree_de(const QByteArray &octets, int longueur, ChampTexte champ, const QString &cle, qint64 premier,
                        qint64 dernier)
{
    dernier = std::min<qint64>(dernier, presents_de(octets, longueur) - 1);
    for (qint64 k = std::max<qint64>(1, premier); k <= dernier; ++k)
        if (Enreg(longueur, enreg_de(octets, longueur, k + 1)).texte(champ) == cle)
            return k;
    return 0;
}

// A day for a target over an appointment file: as the input chooses, the day of
// one of the file's appointments (when its key holds a date) or a day from 2000
// on.
inline QDate jour_choisi(Choix &ch, const QByteArray &octets)
{
    const bool du_fichier = ch.drapeau();
    const int n = ch.entre(0, 36524);
    const qint64 presents = presents_de(octets, fiche_rv::longueur) - 1;
    if (du_fichier && presents > 0) {
        const qint64 k = 1 + n % presents;
        const QDate d = RendezVous::depuis(enreg_de(octets, fiche_rv::longueur, k + 1).constData(), k).date();
        if (d.isValid())
            return d;
    }
    return QDate(2000, 1, 1).addDays(n);
}

// Record 1 of `apres` equals that of `avant` but for its count field.
inline bool tete_sauf_compte(const QByteArray &avant, const QByteArray &apres, int longueur, ChampEntier compte)
{
    Enreg a(longueur, enreg_de(avant, longueur, 1)), b(longueur, enreg_de(apres, longueur, 1));
    b.setEntier(compte, a.entier(compte));
    return a.octets() == b.octets();
}

// The bounded append, checked on a file's bytes before and after one append
// that succeeded, whose entries present were `presents` (the records after the
// header, less the blank ones kept as room): the count of record 1 is the new
// entry's number n, which lies after every entry present and at most
// marge_ajout + 1 past them, and follows the stored count C while
// P <= C <= P + marge_ajout; the header's other bytes and every entry present
// are as they were; the file ends with record n + 1 at the furthest.
inline qint64 verifie_ajout(const QByteArray &avant, const QByteArray &apres, int longueur, ChampEntier compte,
                            qint64 presents)
{
    const qint64 c = compte_de(avant, longueur, compte);
    const qint64 n = compte_de(apres, longueur, compte);
    EXIGE(n >= presents + 1);
    EXIGE(n <= presents + 1 + FichierEnreg::marge_ajout);
    EXIGE(n == (c < presents || c > presents + FichierEnreg::marge_ajout ? presents + 1 : c + 1));
    EXIGE(tete_sauf_compte(avant, apres, longueur, compte));
    EXIGE(changes(avant, apres, longueur, 2, presents + 1).isEmpty());
    EXIGE(apres.size() == std::max<qint64>(avant.size(), (n + 1) * longueur));
    return n;
}
