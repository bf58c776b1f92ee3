#include "shared/core/motif.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "shared/core/plis.h"

#if defined(__GNUC__) // GCC and Clang: their vector extensions (SSE2, NEON...)
#define MOTIF_VECTEURS 1
#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__)
#define MOTIF_X86 1 // SSE2 always; AVX2 and AVX-512 when the processor has them
#include <immintrin.h>
#if !defined(__clang__)
// The 32- and 64-byte ways pass wide vectors between functions that are all
// inlined into one of their width, which GCC accepts; Clang holds it against
// the calling convention, so its builds (the fuzzers') keep to 16 bytes.
#define MOTIF_LARGE 1
#endif
#endif
#endif

#ifdef MOTIF_VECTEURS
// The wide vectors below never cross a call (every function taking or giving
// one is inlined into a function of their width): GCC's warning about passing
// them without that width enabled is beside the point.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace {
// The ways of comparing W bytes at once. Each gives, for W bytes, one bit per
// byte (bit 0 for the first) set where the byte with bit 5 set lies in one of
// two ranges (from a, n past it), or where it is a blank or a NUL byte.
template <int N>
struct Vecteur;
template <>
struct Vecteur<16> {
    using type = unsigned char __attribute__((vector_size(16)));
};
template <>
struct Vecteur<32> {
    using type = unsigned char __attribute__((vector_size(32)));
};

template <int N>
struct Generique {
    using V = typename Vecteur<N>::type;
    static constexpr qsizetype W = N;
    [[gnu::always_inline]] static V charge(const unsigned char *p)
    {
        V v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static quint64 bits(V v);
    [[gnu::always_inline]] static quint64 dans(V x, V a, V na, V b, V nb)
    {
        const V y = x | 0x20;
        return bits(V(V((y - a) <= na) | V((y - b) <= nb)));
    }
    [[gnu::always_inline]] static quint64 blanc(V x) { return bits(V((x == ' ') | (x == 0))); }
};

template <>
inline quint64 Generique<16>::bits(V v)
{
#ifdef MOTIF_X86
    return quint32(_mm_movemask_epi8(__m128i(v)));
#else
    unsigned char o[16];
    std::memcpy(o, &v, sizeof o);
    auto huit = [&o](int k) {
        return ((qFromLittleEndian<quint64>(o + k) & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56;
    };
    return huit(0) | huit(8) << 8;
#endif
}

#ifdef MOTIF_LARGE
template <>
[[gnu::target("avx2")]] inline quint64 Generique<32>::bits(V v)
{
    return quint32(_mm256_movemask_epi8(__m256i(v)));
}

// GCC spells 64-byte comparisons out byte by byte through its vector
// extensions: the intrinsics, whose answers are masks already.
struct Avx512 {
    using V = __m512i;
    static constexpr qsizetype W = 64;
    [[gnu::target("avx512bw")]] static V charge(const unsigned char *p) { return _mm512_loadu_si512(p); }
    [[gnu::target("avx512bw")]] static quint64 dans(V x, V a, V na, V b, V nb)
    {
        const V y = _mm512_or_si512(x, _mm512_set1_epi8(0x20));
        return _mm512_cmple_epu8_mask(_mm512_sub_epi8(y, a), na) | _mm512_cmple_epu8_mask(_mm512_sub_epi8(y, b), nb);
    }
    [[gnu::target("avx512bw")]] static quint64 blanc(V x)
    {
        return _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(' ')) | _mm512_testn_epi8_mask(x, x);
    }
};
#endif

// Where the text of a field ends once the blanks and NUL bytes at its end are
// left out; less than W when the bytes left are too few to tell.
template <class T>
[[gnu::always_inline]] inline qsizetype fin_du_texte(const unsigned char *t, qsizetype taille)
{
    constexpr qsizetype W = T::W;
    for (qsizetype fin = taille; fin >= W; fin -= W) {
        const quint64 pleins = ~T::blanc(T::charge(t + fin - W)) & (~quint64(0) >> (64 - W));
        if (pleins)
            return fin - W + 64 - qCountLeadingZeroBits(pleins);
    }
    return taille % W;
}

// Sifts W positions at a time (taille - n + 1 >= W) for the bytes of the first
// and of the last character (their ranges) at their distance; the positions where both are
// found go to MotifTexte::candidats. The last round takes the last positions,
// some of them seen again.
template <class T>
[[gnu::always_inline]] inline bool tamise(const MotifTexte &m, const unsigned char *t, qsizetype taille, qsizetype n)
{
    constexpr qsizetype W = T::W;
    const qsizetype ecart = n - 1;
    qsizetype positions = taille - ecart;
    // A text that does not end with a blank cannot end in the padding: the
    // positions past it are not sifted (W at least are).
    if (m.rogne())
        positions = std::min(positions, std::max(W, fin_du_texte<T>(t, taille) - ecart));
    const auto &c = m.repetes();
    const auto p0 = T::charge(c[0]), pn0 = T::charge(c[1]), p1 = T::charge(c[2]), pn1 = T::charge(c[3]);
    const auto d0 = T::charge(c[4]), dn0 = T::charge(c[5]), d1 = T::charge(c[6]), dn1 = T::charge(c[7]);
    for (qsizetype i = 0;; i += W) {
        i = std::min(i, positions - W);
        const quint64 trouves =
            T::dans(T::charge(t + i), p0, pn0, p1, pn1) & T::dans(T::charge(t + i + ecart), d0, dn0, d1, dn1);
        if (trouves && m.candidats(t + i, trouves))
            return true;
        if (i == positions - W)
            return false;
    }
}

bool tamise_16(const MotifTexte &m, const unsigned char *t, qsizetype taille, qsizetype n)
{
    return tamise<Generique<16>>(m, t, taille, n);
}

#ifdef MOTIF_LARGE
[[gnu::target("avx2")]] bool tamise_32(const MotifTexte &m, const unsigned char *t, qsizetype taille, qsizetype n)
{
    return tamise<Generique<32>>(m, t, taille, n);
}

[[gnu::target("avx512bw")]] bool tamise_64(const MotifTexte &m, const unsigned char *t, qsizetype taille, qsizetype n)
{
    return tamise<Avx512>(m, t, taille, n);
}
#endif

// The widest comparison of this processor.
int largeur_processeur()
{
#ifdef MOTIF_LARGE
    static const int l = __builtin_cpu_supports("avx512bw") ? 64 : __builtin_cpu_supports("avx2") ? 32 : 16;
    return l;
#else
    return 16;
#endif
}
} // namespace
#endif

MotifTexte::MotifTexte(const QString &cherche, int largeur_max) : m_table(plis::table())
{
    m_vide = cherche.isEmpty();
    for (QChar c : cherche) {
        const int o = plis::octet(c.unicode());
        if (o < 0) {
            m_impossible = true;
            return;
        }
        m_octets.append(char(o));
    }
    if (m_vide)
        return;
    classe(static_cast<unsigned char>(m_octets.front()), m_repetes);
    classe(static_cast<unsigned char>(m_octets.back()), m_repetes + 4);
    m_rogne = m_octets.back() != ' ';
#ifdef MOTIF_VECTEURS
    for (int l : {64, 32, 16}) {
        if (l <= largeur_max && l <= largeur_processeur()) {
            m_largeur = l;
            break;
        }
    }
#else
    Q_UNUSED(largeur_max);
#endif
}

void MotifTexte::classe(unsigned char pli, unsigned char (*v)[64])
{
    // The bytes folding to `pli` with bit 5 set, as ranges [debut, fin].
    std::array<bool, 256> dedans{};
    for (int b = 0; b < 256; ++b)
        if (m_table[b] == pli)
            dedans[size_t(b | 0x20)] = true;
    std::vector<std::pair<int, int>> plages;
    for (int b = 0; b < 256; ++b) {
        if (!dedans[size_t(b)])
            continue;
        if (!plages.empty() && plages.back().second == b - 1)
            plages.back().second = b;
        else
            plages.emplace_back(b, b);
    }
    // Two ranges: the two closest ones joined until they are no more; one range
    // alone is given twice.
    while (plages.size() > 2) {
        size_t k = 0;
        for (size_t i = 1; i + 1 < plages.size(); ++i)
            if (plages[i + 1].first - plages[i].second < plages[k + 1].first - plages[k].second)
                k = i;
        plages[k].second = plages[k + 1].second;
        plages.erase(plages.begin() + qsizetype(k) + 1);
    }
    if (plages.size() == 1)
        plages.push_back(plages.front());
    for (size_t i = 0; i < 2; ++i) {
        std::memset(v[2 * i], plages[i].first, 64);
        std::memset(v[2 * i + 1], plages[i].second - plages[i].first, 64);
    }
}

bool MotifTexte::dans(const char *champ, qsizetype taille) const
{
    if (m_vide)
        return true;
    const qsizetype n = m_octets.size();
    if (m_impossible || n > taille)
        return false;
    const auto *t = reinterpret_cast<const unsigned char *>(champ);
    const qsizetype positions = taille - n + 1; // where the text may start
#ifdef MOTIF_VECTEURS
#ifdef MOTIF_LARGE
    if (m_largeur >= 64 && positions >= 64)
        return tamise_64(*this, t, taille, n);
    if (m_largeur >= 32 && positions >= 32)
        return tamise_32(*this, t, taille, n);
#endif
    if (m_largeur >= 16 && positions >= 16)
        return tamise_16(*this, t, taille, n);
#endif
    for (qsizetype i = 0; i < positions; ++i)
        if (verifie(t + i))
            return true;
    return false;
}

bool MotifTexte::verifie(const unsigned char *t) const
{
    const auto *m = reinterpret_cast<const unsigned char *>(m_octets.constData());
    for (qsizetype j = 0; j < m_octets.size(); ++j)
        if (m_table[t[j]] != m[j])
            return false;
    return true;
}

bool MotifTexte::candidats(const unsigned char *t, quint64 positions) const
{
    for (; positions; positions &= positions - 1)
        if (verifie(t + qCountTrailingZeroBits(positions)))
            return true;
    return false;
}
