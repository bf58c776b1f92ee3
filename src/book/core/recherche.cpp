#include "book/core/recherche.h"

#include <QtEndian>
#include <algorithm>
#include <cstddef>
#include <numeric>

#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/motif.h"
#include "shared/core/parcours.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"

namespace {
// The date test on the first six bytes of a key, against the bound as bytes: a
// deleted appointment's dashes never pass, a date passes from the bound on.
bool date_ok(const char *jour, QByteArrayView borne)
{
    const auto *j = reinterpret_cast<const unsigned char *>(jour);
    const auto *b = reinterpret_cast<const unsigned char *>(borne.data());
    if (cle_effacee(jour))
        return false;
    const qsizetype n = std::min<qsizetype>(6, borne.size());
    for (qsizetype i = 0; i < n; ++i)
        if (j[i] != b[i])
            return j[i] > b[i];
    return borne.size() <= 6;
}

// The rank of each byte's character (a NUL byte read as a blank) in the order
// in which texts compare, and the byte of each rank: ranks compare as the
// characters do.
struct Rangs {
    std::array<quint8, 256> rang{};
    std::array<unsigned char, 256> octet{};
};

const Rangs &rangs()
{
    static const Rangs r = [] {
        auto car = [](int b) { return b == 0 ? char16_t(u' ') : texte::caractere(static_cast<unsigned char>(b)); };
        std::array<int, 256> octets;
        std::iota(octets.begin(), octets.end(), 0);
        std::stable_sort(octets.begin(), octets.end(), [&car](int a, int b) { return car(a) < car(b); });
        Rangs t;
        int n = -1;
        for (size_t i = 0; i < octets.size(); ++i) {
            const int b = octets[i];
            if (i == 0 || car(b) != car(octets[i - 1]))
                t.octet[size_t(++n)] = static_cast<unsigned char>(b == 0 ? ' ' : b);
            t.rang[size_t(b)] = quint8(n);
        }
        return t;
    }();
    return r;
}

// The most matches a scan makes room for ahead of them (80 MB).
constexpr size_t k_reserve_max = 4'000'000;

// Records read between two calls of the scan's `pendant`.
constexpr qint64 k_pas_pendant = 1024;

// Appends the text on one line: every line break (carriage return and line
// feed, or either alone) becomes one space.
void ajoute_une_ligne(QString &l, QStringView t)
{
    const qsizetype debut = l.size();
    l.resize(debut + t.size());
    QChar *d = l.data() + debut;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
            ++i;
        *d++ = c == u'\r' || c == u'\n' ? QChar(u' ') : c;
    }
    l.truncate(d - l.constData());
}
} // namespace

QString recherche::borne_date(bool cache_passes, const QDate &aujourdhui)
{
    return cache_passes ? aujourdhui.toString(QStringLiteral("yyMMdd")) : QStringLiteral("000000");
}

QString recherche::texte_filtre(const QString &saisie)
{
    return texte::trim_blancs(saisie).toLower();
}

bool recherche::garde(const QString &cle, const QString &texte_rv, int client_rv) const
{
    const QByteArray jour = texte::encode(cle.left(6)).leftJustified(6, '\0', true);
    const QByteArray t = texte::encode(texte_rv);
    return date_ok(jour.constData(), texte::encode(date_min)) && (client == 0 || client_rv == client)
           && MotifTexte(texte).dans(t.constData(), t.size());
}

Trouve recherche::trouve(QByteArrayView cle, int collab, int num)
{
    Trouve t{};
    const Rangs &r = rangs();
    for (size_t i = 0; i < t.cle.size(); ++i)
        t.cle[i] = r.rang[qsizetype(i) < cle.size() ? static_cast<unsigned char>(cle[qsizetype(i)]) : ' '];
    t.collab = quint8(collab);
    t.numero = quint32(num);
    return t;
}

QString recherche::debut_cle(const Trouve &t)
{
    const Rangs &r = rangs();
    QString s(qsizetype(t.cle.size()), Qt::Uninitialized);
    for (size_t i = 0; i < t.cle.size(); ++i)
        s[qsizetype(i)] = QChar(texte::caractere(r.octet[t.cle[i]]));
    return s;
}

QString recherche::ligne_rech(const Trouve &t, const QString &texte_rv)
{
    return ligne_rech(debut_cle(t), t.collab, int(t.numero), texte_rv);
}

QString recherche::ligne_rech(const QString &cle, int collab, int num, const QString &texte_rv)
{
    const QString t = texte::trim_blancs(texte_rv);
    QString l;
    l.reserve(debut_texte - 1 + t.size());
    l += QStringView(cle).left(13);
    l.resize(13, u' ');
    l += u'|';
    l += QString::number(collab).rightJustified(2, u'0');
    l += u'|';
    l += QString::number(num).rightJustified(6, u'0');
    l += u'|';
    l.resize(debut_texte - 1, u' ');
    ajoute_une_ligne(l, t);
    return l;
}

Resultat<qint64> recherche::parcourt(FichierEnreg &f, int collab)
{
    using namespace fiche_rv;
    const QByteArray borne = texte::encode(date_min);
    const MotifTexte motif(texte);
    const size_t avant = m_trouves.size();
    Resultat<qint64> lu = agendas::parcourt(f, [&](Parcours &p) {
        // Room for as many matches as this file holds records, and as many for
        // each file still to read, taken at once: the results are not copied as
        // they grow, and the room they leave unused is never touched.
        const size_t ici = size_t(p.nombre());
        if (m_trouves.capacity() - m_trouves.size() < ici) {
            const size_t estime = ici * size_t(std::max(1, dernier_collab - collab + 1));
            m_trouves.reserve(m_trouves.size() + std::max(ici, std::min(estime, k_reserve_max)));
        }
        for (qint64 lus = 1; p.suivant(); ++lus) {
            if (pendant && lus % k_pas_pendant == 0)
                pendant();
            const char *o = p.octets();
            if (!date_ok(o + rv_cle.offset, borne) || (client != 0 && p.entier(rv_client) != client)
                || !motif.dans(o + rv_texte.offset, rv_texte.largeur))
                continue;
            m_trouves.push_back(trouve(p.octets(rv_cle), collab, int(p.numero() - 1)));
        }
    });
    // A file whose read failed midway lists none of its matches: the salon is
    // told it could not be read, not shown a part of it as if it were all.
    if (!lu)
        m_trouves.resize(avant);
    return lu;
}

QList<Echec> recherche::cherche_tout(const ContexteLivre &ctx)
{
    vide();
    FichierEnreg f = ctx.fichiers.nouveau(); // its block buffer serves every file
    // Only the staff members the list names are read; reading makes no file.
    const QList<Echec> echecs = agendas::parcourt_tous(f, ctx.collabs(), agendas::Echecs::tous,
                                                       [this, &f](int u, bool &) { return parcourt(f, u).statut(); });
    std::sort(m_trouves.begin(), m_trouves.end(), [](const Trouve &a, const Trouve &b) { return avant(a, b); });
    return echecs;
}

recherche::Etat recherche::etat(const Trouve &t, const Enreg *e, const MotifTexte &motif, int client)
{
    using namespace fiche_rv;
    if (!e)
        return Etat::supprime;
    const char *o = e->octets().constData();
    const QByteArrayView cle(o + rv_cle.offset, rv_cle.largeur);
    if (etat_cle(cle.data()) != EtatCle::vivant)
        return Etat::supprime;
    if (trouve(cle, t.collab, int(t.numero)).cle != t.cle || !motif.dans(o + rv_texte.offset, rv_texte.largeur)
        || (client != 0 && e->entier(rv_client) != client))
        return Etat::modifie;
    return Etat::intact;
}

QString recherche::col_date(const QString &ligne)
{
    using texte::car;
    return car(ligne, 5, 6) + u'-' + car(ligne, 3, 4) + QStringLiteral("-20") + car(ligne, 1, 2);
}

QString recherche::col_heure(const QString &ligne)
{
    return texte::car(ligne, 8, 12);
}
QString recherche::col_texte(const QString &ligne)
{
    return texte::car_depuis(ligne, debut_texte) + u' ';
}
QString recherche::cle(const QString &ligne)
{
    return texte::car(ligne, 1, debut_texte);
}
int recherche::collab(const QString &ligne)
{
    return texte::valeur_entier(texte::car(ligne, 15, 16));
}
int recherche::numero(const QString &ligne)
{
    return texte::valeur_entier(texte::car(ligne, 18, 23));
}

QDate recherche::date(const QString &ligne)
{
    const QString jour = texte::car(ligne, 1, 6);
    for (QChar c : jour)
        if (!c.isDigit())
            return {};
    if (jour.size() != 6)
        return {};
    return QDate(2000 + jour.left(2).toInt(), jour.mid(2, 2).toInt(), jour.mid(4, 2).toInt());
}

QString recherche::nom_collab(const ContexteLivre &ctx, int num)
{
    if (num < 0 || num >= int(ctx.tab_collab_num.size()))
        return {};
    return texte::car_depuis(ctx.tab_collab_num[size_t(num)], 6);
}
