#include "shared/core/fichier_enreg.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <limits>

#include "shared/core/chemins.h"

std::unique_ptr<QIODevice> fichier_simple(const QString &chemin)
{
    return std::make_unique<QFile>(chemin);
}

QString FichiersVus::cle(const QString &chemin)
{
    // The book finds a name in any letter case: so does this memory.
    return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()).toCaseFolded();
}

FichierEnreg::FichierEnreg(Fabrique fabrique, std::shared_ptr<FichiersVus> vus)
    : m_fabrique(fabrique ? std::move(fabrique) : Fabrique(fichier_simple)),
      m_vus(vus ? std::move(vus) : std::make_shared<FichiersVus>())
{
}

FichierEnreg::FichierEnreg(FichierEnreg &&) noexcept = default;
FichierEnreg &FichierEnreg::operator=(FichierEnreg &&) noexcept = default;

FichierEnreg::~FichierEnreg()
{
    ferme();
}

Statut FichierEnreg::ouvre(const QString &nom, int longueur)
{
    return ouvre(nom, longueur, true);
}

Statut FichierEnreg::ouvre_lecture(const QString &nom, int longueur)
{
    return ouvre(nom, longueur, false);
}

Statut FichierEnreg::ouvre(const QString &nom, int longueur, bool ecriture)
{
    ferme();
    m_nom = nom;
    m_longueur = longueur;
    const QFileInfo info(nom);
    m_chemin = chemin_existant(info.isAbsolute() ? info.absolutePath() : QDir::currentPath(), info.fileName());

    m_ecriture = ecriture;
    ++m_generation;
    // A file seen before in this run is opened only where it still stands: the
    // opening for writing would otherwise make it again.
    const bool vu = m_vus->contient(m_chemin);
    const QIODevice::OpenMode existant = vu ? QIODevice::ExistingOnly : QIODevice::OpenMode();

    if (ecriture) {
        m_dev = m_fabrique(m_chemin);
        if (m_dev->open(QIODevice::ReadWrite | QIODevice::Unbuffered | existant)) {
            m_ouvert = true;
            m_identite = identite_tenue(*m_dev);
            m_vus->ajoute(m_chemin);
            return {};
        }
        m_raison = m_dev->errorString();
    }
    m_dev = m_fabrique(m_chemin);
    if (m_dev->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_ouvert = m_lecture_seule = true;
        m_identite = identite_tenue(*m_dev);
        m_vus->ajoute(m_chemin);
        return {};
    }
    if (m_raison.isEmpty())
        m_raison = m_dev->errorString();
    m_dev.reset();
    if (!QFileInfo::exists(m_chemin)) {
        if (vu)
            return disparait(Echec::Quoi::ouverture);
        // Missing and not to be created here: an empty file that cannot be written.
        m_ouvert = m_lecture_seule = true;
        return {};
    }
    return echec(Echec::Quoi::ouverture, m_raison);
}

Echec FichierEnreg::disparait(Echec::Quoi quoi)
{
    m_dev.reset();
    m_identite.reset();
    m_ouvert = m_lecture_seule = false;
    m_disparu = true;
    m_raison = QFileInfo(m_chemin).dir().exists() ? QStringLiteral("un autre programme l'a effacé du dossier")
                                                  : QStringLiteral("son dossier n'existe plus");
    return echec(quoi, m_raison);
}

void FichierEnreg::ferme()
{
    if (m_dev)
        m_dev->close();
    m_dev.reset();
    m_ouvert = m_lecture_seule = m_disparu = false;
    m_raison.clear();
    m_identite.reset();
}

Statut FichierEnreg::suit_chemin(Echec::Quoi quoi)
{
    const auto rouvre = [this, quoi]() -> Statut {
        const QString nom = m_nom;
        const Statut s = ouvre(nom, m_longueur, m_ecriture);
        if (!s && m_disparu)
            return echec(quoi, m_raison);
        return s;
    };
    if (m_disparu)
        return QFileInfo::exists(m_chemin) ? rouvre() : Statut(echec(quoi, m_raison));
    // A missing file read as empty: opened once another program has made it.
    if (!m_dev)
        return m_ouvert && !m_chemin.isEmpty() && QFileInfo::exists(m_chemin) ? rouvre() : Statut();
    // One look at the path (a stat on POSIX): the file held is still the one
    // named, or it has no identity to compare.
    if (!m_identite)
        return {};
    const std::optional<IdentiteFichier> nommee = identite_nommee(*m_dev);
    if (nommee == m_identite)
        return {};
    if (!nommee && !QFileInfo::exists(m_chemin)) {
        ++m_generation; // what was read came from a file that is no more
        return disparait(quoi);
    }
    return rouvre();
}

QString FichierEnreg::chemin() const
{
    const auto *f = qobject_cast<const QFileDevice *>(m_dev.get());
    return f ? f->fileName() : m_nom;
}

Echec FichierEnreg::echec(Echec::Quoi quoi, const QString &raison) const
{
    return Echec{quoi, m_nom, raison};
}

qint64 FichierEnreg::longueurOctets() const
{
    return m_dev ? m_dev->size() : 0;
}

qint64 FichierEnreg::nbPresents() const
{
    if (m_longueur <= 0)
        return 0;
    return (longueurOctets() + m_longueur - 1) / m_longueur;
}

Statut FichierEnreg::lit_bloc(qint64 premier, qint64 nombre, QByteArray &tampon)
{
    if (Statut s = suit_chemin(); !s) {
        tampon.resize(std::max<qint64>(0, nombre) * m_longueur);
        return s;
    }
    return lit_bloc_tenu(premier, nombre, tampon);
}

Statut FichierEnreg::lit_bloc_tenu(qint64 premier, qint64 nombre, QByteArray &tampon)
{
    const qint64 taille = std::max<qint64>(0, nombre) * m_longueur;
    tampon.resize(taille);
    if (!m_ouvert)
        return echec(Echec::Quoi::lecture, m_raison);
    qint64 lus = 0;
    if (m_dev && premier >= 1 && taille > 0) {
        const qint64 debut = (premier - 1) * m_longueur;
        if (debut < m_dev->size()) {
            if (!m_dev->seek(debut))
                return echec(Echec::Quoi::lecture, m_dev->errorString());
            while (lus < taille) {
                const qint64 n = m_dev->read(tampon.data() + lus, taille - lus);
                if (n < 0)
                    return echec(Echec::Quoi::lecture, m_dev->errorString());
                if (n == 0)
                    break;
                lus += n;
            }
        }
    }
    if (lus < taille)
        std::memset(tampon.data() + lus, 0, size_t(taille - lus));
    return {};
}

Resultat<Enreg> FichierEnreg::lit(qint64 k)
{
    if (Statut s = suit_chemin(); !s)
        return s.echec();
    return lit_tenu(k);
}

Resultat<std::optional<Enreg>> FichierEnreg::lit_present(qint64 k)
{
    if (Statut s = suit_chemin(); !s)
        return s.echec();
    if (!present(k))
        return std::optional<Enreg>();
    Resultat<Enreg> e = lit_tenu(k);
    if (!e)
        return e.echec();
    return std::optional<Enreg>(std::move(*e));
}

Resultat<Enreg> FichierEnreg::lit_tenu(qint64 k)
{
    QByteArray b;
    if (Statut s = lit_bloc_tenu(k, 1, b); !s)
        return s.echec();
    return Enreg(m_longueur, b);
}

Statut FichierEnreg::inscriptible() const
{
    if (!m_ouvert)
        return echec(Echec::Quoi::ecriture, m_raison);
    if (m_lecture_seule)
        return echec(Echec::Quoi::lecture_seule, m_raison);
    return {};
}

Statut FichierEnreg::ecrit(qint64 k, const Enreg &e)
{
    if (Statut s = suit_chemin(Echec::Quoi::ecriture); !s)
        return s;
    return ecrit_tenu(k, e);
}

Statut FichierEnreg::ecrit_tenu(qint64 k, const Enreg &e)
{
    if (Statut s = inscriptible(); !s)
        return s;
    if (k < 1)
        return echec(Echec::Quoi::ecriture, QStringLiteral("numéro d'enregistrement %1").arg(k));
    const QByteArray b = e.octets().left(m_longueur);
    const qint64 debut = (k - 1) * m_longueur;
    // What the record held, so that a write cut short (a full disk, an I/O error)
    // leaves no half-written record behind.
    const qint64 octets_avant = m_dev->size();
    QByteArray avant;
    if (debut < octets_avant) {
        // Without them the record could not be put back: nothing is written.
        const qint64 attendus = std::min<qint64>(m_longueur, octets_avant - debut);
        if (!m_dev->seek(debut))
            return echec(Echec::Quoi::ecriture, m_dev->errorString());
        avant = m_dev->read(attendus);
        if (avant.size() != attendus)
            return echec(Echec::Quoi::lecture, m_dev->errorString());
    }
    if (!m_dev->seek(debut))
        return echec(Echec::Quoi::ecriture, m_dev->errorString());
    if (m_dev->write(b) == b.size())
        return {};
    const Echec e_ecriture = echec(Echec::Quoi::ecriture, m_dev->errorString());
    // Put back as it was; the failure told is the write's own either way.
    if (!avant.isEmpty() && m_dev->seek(debut))
        m_dev->write(avant);
    if (m_dev->size() > octets_avant)
        redimensionne(octets_avant);
    return e_ecriture;
}

Statut FichierEnreg::reecrit(qint64 k, const Enreg &e)
{
    if (Statut s = suit_chemin(Echec::Quoi::ecriture); !s)
        return s;
    if (Statut s = inscriptible(); !s)
        return s;
    if (!present(k))
        return echec(
            Echec::Quoi::ecriture,
            QStringLiteral("l'enregistrement %1 n'y est plus, le fichier n'en a que %2").arg(k).arg(nbPresents()));
    return ecrit_tenu(k, e);
}

bool FichierEnreg::redimensionne(qint64 octets)
{
    if (auto *f = qobject_cast<QFileDevice *>(m_dev.get()))
        return f->resize(octets);
    if (auto *b = qobject_cast<QBuffer *>(m_dev.get())) {
        b->buffer().truncate(octets);
        return true;
    }
    return false;
}

qint64 FichierEnreg::entree_suivante(qint64 compte, qint64 presents)
{
    if (compte < presents || compte > presents + marge_ajout)
        return presents + 1;
    return compte + 1;
}

Resultat<Ajout> FichierEnreg::reserve(ChampEntier compte, qint64 libres)
{
    if (Statut s = suit_chemin(Echec::Quoi::ecriture); !s)
        return s.echec();
    if (Statut s = inscriptible(); !s)
        return s.echec();
    Resultat<Enreg> tete = lit_tenu(1);
    if (!tete)
        return tete.echec();
    const qint64 octets = longueurOctets();
    const qint64 presents = std::max<qint64>(0, nbPresents() - 1 - std::max<qint64>(0, libres));
    const qint64 n = entree_suivante(tete->entier(compte), presents);
    const qint64 plafond = compte.taille == 2 ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
    if (n > plafond)
        return echec(Echec::Quoi::plein, QStringLiteral("%1 entrées").arg(presents));

    Ajout a;
    a.m_f = this;
    a.m_compte = compte;
    a.m_libres = libres;
    a.m_generation = m_generation;
    a.m_numero = n;
    a.m_tete_avant = *tete;
    a.m_octets_avant = octets;
    if (n * m_longueur < octets) {
        // The entry goes over a blank record kept as room: kept to be put back.
        Resultat<Enreg> ancienne = lit_tenu(n + 1);
        if (!ancienne)
            return ancienne.echec();
        a.m_entree_avant = *ancienne;
    }
    Enreg nouvelle = *tete;
    nouvelle.setEntier(compte, qint32(n));
    // A header write that fails has been put back by ecrit_tenu() itself.
    if (Statut s = ecrit_tenu(1, nouvelle); !s)
        return s.echec();
    return a;
}

Statut Ajout::ecrit(const Enreg &e)
{
    if (Statut s = m_f->suit_chemin(Echec::Quoi::ecriture); !s)
        return s;
    if (m_f->generation() != m_generation) {
        // The count went into a file that another program has replaced since:
        // the entry is reserved again in the file now open.
        Resultat<Ajout> a = m_f->reserve(m_compte, m_libres);
        if (!a)
            return a.statut();
        *this = std::move(*a);
    }
    Statut s = m_f->ecrit_tenu(m_numero + 1, e);
    if (!s)
        annule();
    return s;
}

void Ajout::annule()
{
    if (m_f->generation() != m_generation)
        return; // the file has been replaced: the new one holds nothing of this append
    Resultat<Enreg> tete = m_f->lit_tenu(1);
    if (!tete || tete->entier(m_compte) != qint32(m_numero))
        return; // another append came after this one: its count stands
    if (!m_f->ecrit_tenu(1, m_tete_avant))
        return;
    if (m_entree_avant)
        (void)m_f->ecrit_tenu(m_numero + 1, *m_entree_avant);
    if (m_f->longueurOctets() > m_octets_avant)
        m_f->redimensionne(m_octets_avant);
}
