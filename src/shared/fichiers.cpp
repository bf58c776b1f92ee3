/*
 * Gives each file number a single FichierEnreg, opened unbuffered and read-write. It reads whole
 * fixed-length records by number from 1, padding past the end with zeros, and writes one record at
 * a time, flushed at once. Parcours scans a range of records through large blocks, and
 * reserve_entree raises the entry count held in record 1.
 */
#include "fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>

#include "evenements.h"
#include "globales.h"

namespace {
constexpr qint64 k_bloc = 1 << 20; // bytes read at once by a scan
}

QString chemin_existant(const QString &dossier, const QString &nom)
{
    QDir d(dossier);
    // The exact name is tried first, then the first listed file whose name matches in any letter
    // case. With none, the name as given is used, so that opening creates it.
    if (d.exists(nom))
        return d.filePath(nom);
    const QStringList noms = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : noms) {
        if (n.compare(nom, Qt::CaseInsensitive) == 0)
            return d.filePath(n);
    }
    return d.filePath(nom);
}

bool FichierEnreg::ouvre(const QString &nom, int longueur)
{
    ferme();
    const QFileInfo info(nom);
    const QString dossier = info.isAbsolute() ? info.absolutePath() : QDir::currentPath();
    m_fichier.setFileName(chemin_existant(dossier, info.fileName()));
    m_longueur = longueur;
    // ReadWrite creates a missing file; Unbuffered sends each write straight to the system.
    return m_fichier.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void FichierEnreg::ferme()
{
    if (m_fichier.isOpen())
        m_fichier.close();
}

QByteArray FichierEnreg::litBloc(qint64 premier, qint64 nombre)
{
    QByteArray b;
    if (nombre <= 0 || premier < 1)
        return b;
    const qint64 taille = nombre * m_longueur;
    if (ouvert() && m_fichier.seek((premier - 1) * m_longueur))
        b = m_fichier.read(taille);
    // A short or failed read, or a closed file, still yields exactly nombre records, with the
    // missing part as zeros.
    if (b.size() < taille)
        b.append(QByteArray(taille - b.size(), '\0'));
    return b;
}

Enreg FichierEnreg::lit(qint64 k)
{
    return Enreg(m_longueur, litBloc(k, 1));
}

bool FichierEnreg::ecrit(qint64 k, const Enreg &e)
{
    if (!ouvert() || k < 1)
        return false;
    if (!m_fichier.seek((k - 1) * m_longueur))
        return false;
    const QByteArray b = e.octets().left(m_longueur);
    const bool ok = m_fichier.write(b) == b.size();
    m_fichier.flush();
    return ok;
}

qint64 FichierEnreg::longueurOctets() const
{
    return ouvert() ? m_fichier.size() : 0;
}

qint64 FichierEnreg::nbPresents() const
{
    if (m_longueur <= 0)
        return 0;
    // Rounds up: a file of 2.5 records counts 3.
    return (longueurOctets() + m_longueur - 1) / m_longueur;
}

Parcours::Parcours(FichierEnreg &f, qint64 premier, qint64 dernier)
    : m_f(f), m_k(premier - 1), m_dernier(std::min(dernier, f.nbPresents()))
{
}

bool Parcours::suivant()
{
    ++m_k;
    if (m_k > m_dernier)
        return false;
    const int l = m_f.longueurEnreg();
    if (m_bloc.isEmpty() || m_k >= m_debutBloc + m_bloc.size() / l) {
        // A block holds up to 1 MiB of records but never goes past m_dernier, and holds at least
        // one record when a record is larger than k_bloc.
        const qint64 n = std::max<qint64>(1, std::min(k_bloc / l, m_dernier - m_k + 1));
        m_debutBloc = m_k;
        m_bloc = m_f.litBloc(m_k, n);
    }
    return true;
}

const char *Parcours::courant() const
{
    return m_bloc.constData() + (m_k - m_debutBloc) * m_f.longueurEnreg();
}

Enreg Parcours::enreg() const
{
    return Enreg(m_f.longueurEnreg(), QByteArray(courant(), m_f.longueurEnreg()));
}

QString Parcours::texte(ChampTexte c) const
{
    QByteArray b(courant() + c.offset, c.largeur);
    b.replace('\0', ' ');
    return texte::decode(b);
}

qint32 Parcours::entier(ChampEntier c) const
{
    const auto *p = reinterpret_cast<const uchar *>(courant()) + c.offset;
    return c.taille == 2 ? qint32(qFromLittleEndian<qint16>(p)) : qFromLittleEndian<qint32>(p);
}

qint64 reserve_entree(FichierEnreg &f, ChampEntier compte)
{
    Enreg tete = f.lit(1);
    // A count of 7 becomes 8, written back at once; the new entry is 8, in record 9.
    const qint64 n = std::max<qint32>(0, tete.entier(compte)) + qint64(1);
    tete.setEntier(compte, qint32(n));
    f.ecrit(1, tete);
    return n;
}

namespace canaux {
namespace {
std::map<int, std::unique_ptr<FichierEnreg>> &table()
{
    static std::map<int, std::unique_ptr<FichierEnreg>> t;
    return t;
}
} // namespace

FichierEnreg &canal(int numero)
{
    // operator[] makes an empty slot on first use, which is filled with a closed file. Entries are
    // never erased, so references to a handle stay valid until the end of the program.
    auto &p = table()[numero];
    if (!p)
        p = std::make_unique<FichierEnreg>();
    return *p;
}

void ferme(int numero)
{
    auto it = table().find(numero);
    if (it != table().end())
        it->second->ferme();
}

void ferme_tout()
{
    for (auto &[n, f] : table())
        f->ferme();
}
} // namespace canaux

QString nom_fichier_collab(const QString &prefixe, int num)
{
    // With "qo_r" and 7 it gives "qo_r0007.wdo".
    return prefixe + QString::number(num).rightJustified(4, u'0') + QStringLiteral(".wdo");
}

void ouvre_rv()
{
    canaux::canal(canaux::rv).ouvre(nom_fichier_collab(QStringLiteral("qo_r"), g::num_collab), fiche_rv::longueur);
}

void ouvre_notes()
{
    // Closes the notes handle and lets events run before and after reopening it; the note file
    // uses the appointment record length.
    canaux::ferme(canaux::notes);
    laisse_evenements();
    canaux::canal(canaux::notes).ouvre(nom_fichier_collab(QStringLiteral("qo_a"), g::num_collab), fiche_rv::longueur);
    laisse_evenements();
}

void ouvre_arr()
{
    canaux::canal(canaux::arr).ouvre(QStringLiteral("w_arr104.wdo"), fiche_arr::longueur);
}

QString dossier_sms()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\trelvo\\");
#else
    const QString env = qEnvironmentVariable("TRELVO_DIR");
    const QString d = env.isEmpty() ? QDir::homePath() + QStringLiteral("/trelvo") : env;
    return d.endsWith(u'/') ? d : d + u'/';
#endif
}
