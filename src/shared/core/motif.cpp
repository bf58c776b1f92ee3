#include "shared/core/motif.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

#include "shared/core/texte.h"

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
// byte (bit 0 for the first) set where the byte is one of two values, or where
// it is a blank or a NUL byte.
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
    [[gnu::always_inline]] static quint64 egal(V x, V a, V b) { return bits(V((x == a) | (x == b))); }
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
    [[gnu::target("avx512bw")]] static quint64 egal(V x, V a, V b)
    {
        return _mm512_cmpeq_epi8_mask(x, a) | _mm512_cmpeq_epi8_mask(x, b);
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
// and of the last character at their distance; the positions where both are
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
    const auto p0 = T::charge(c[0]), p1 = T::charge(c[1]), d0 = T::charge(c[2]), d1 = T::charge(c[3]);
    for (qsizetype i = 0;; i += W) {
        i = std::min(i, positions - W);
        const quint64 trouves = T::egal(T::charge(t + i), p0, p1) & T::egal(T::charge(t + i + ecart), d0, d1);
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

MotifTexte::MotifTexte(const QString &minuscules, int largeur_max) : m_table(texte::table_minuscules())
{
    m_vide = minuscules.isEmpty();
    for (QChar c : minuscules) {
        const int o = texte::octet_minuscule(c.unicode());
        if (o < 0) {
            m_impossible = true;
            return;
        }
        m_octets.append(char(o));
    }
    if (m_vide)
        return;
    // The bytes that lower to byte m; the vectors compare with two at most.
    bool deux_au_plus = true;
    auto antecedents = [&](unsigned char m, unsigned char *v) {
        int n = 0;
        for (int b = 0; b < 256; ++b) {
            if (m_table[b] == m) {
                if (n < 2)
                    std::memset(v + 64 * n, b, 64);
                ++n;
            }
        }
        if (n == 1)
            std::memcpy(v + 64, v, 64);
        deux_au_plus = deux_au_plus && n <= 2;
        m_impossible = m_impossible || n == 0;
    };
    antecedents(static_cast<unsigned char>(m_octets.front()), m_repetes[0]);
    antecedents(static_cast<unsigned char>(m_octets.back()), m_repetes[2]);
    m_rogne = m_octets.back() != ' ';
#ifdef MOTIF_VECTEURS
    for (int l : {64, 32, 16}) {
        if (deux_au_plus && l <= largeur_max && l <= largeur_processeur()) {
            m_largeur = l;
            break;
        }
    }
#else
    Q_UNUSED(largeur_max);
    Q_UNUSED(deux_au_plus);
#endif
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
