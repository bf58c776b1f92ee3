#include "shared/core/motif.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

#include "shared/core/texte.h"

#if defined(__GNUC__) // GCC and Clang: their vector extensions (SSE2, AVX2, NEON...)
#define MOTIF_VECTEURS 1
#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__)
#define MOTIF_X86 1 // SSE2 always; AVX2 when the processor has it
#include <immintrin.h>
#endif
#endif

#ifdef MOTIF_VECTEURS
namespace {
using V16 = unsigned char __attribute__((vector_size(16)));
using V32 = unsigned char __attribute__((vector_size(32)));

// One bit per byte of a comparison's answer (bytes all ones or all zeros), the
// lowest bit for the first byte.
inline quint32 bits(V16 v)
{
#ifdef MOTIF_X86
    return quint32(_mm_movemask_epi8(__m128i(v)));
#else
    unsigned char o[16];
    std::memcpy(o, &v, sizeof o);
    auto huit = [&o](int k) {
        return quint32(((qFromLittleEndian<quint64>(o + k) & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56);
    };
    return huit(0) | huit(8) << 8;
#endif
}

#ifdef MOTIF_X86
[[gnu::target("avx2")]] inline quint32 bits(V32 v)
{
    return quint32(_mm256_movemask_epi8(__m256i(v)));
}
#endif

// The end of the text of a field whose last `taille` bytes may be blanks or NUL
// bytes: the field's length without them, or less than a vector's width when the
// bytes left are too few to tell.
template <class V>
[[gnu::always_inline]] inline qsizetype fin_du_texte(const unsigned char *t, qsizetype taille)
{
    constexpr qsizetype W = sizeof(V);
    V blanc, nul;
    std::memset(&blanc, ' ', W);
    std::memset(&nul, 0, W);
    for (qsizetype fin = taille; fin >= W; fin -= W) {
        V x;
        std::memcpy(&x, t + fin - W, W);
        const quint32 pleins = ~bits(V((x == blanc) | (x == nul))) & quint32((quint64(1) << W) - 1);
        if (pleins)
            return fin - W + 32 - qCountLeadingZeroBits(pleins);
    }
    return taille % W;
}

// Sifts sizeof(V) positions at a time for the bytes of the first and of the last
// character at their distance; the positions where both are found go to
// MotifTexte::candidats. The last round takes the last positions, some of them
// seen again.
template <class V>
[[gnu::always_inline]] inline bool tamise(const MotifTexte &m, const unsigned char *t, qsizetype taille,
                                          qsizetype n, bool rogne, const unsigned char (&c)[4][32])
{
    constexpr qsizetype W = sizeof(V);
    const qsizetype ecart = n - 1;
    qsizetype positions = taille - n + 1; // at least W
    // A text that does not end with a blank cannot end in the blanks at the end
    // of the field: positions past them are not sifted (but W at least are).
    if (rogne)
        positions = std::min(positions, std::max(W, fin_du_texte<V>(t, taille) - ecart));
    V p0, p1, d0, d1;
    std::memcpy(&p0, c[0], W);
    std::memcpy(&p1, c[1], W);
    std::memcpy(&d0, c[2], W);
    std::memcpy(&d1, c[3], W);
    for (qsizetype i = 0;; i += W) {
        i = std::min(i, positions - W);
        V a, b;
        std::memcpy(&a, t + i, W);
        std::memcpy(&b, t + i + ecart, W);
        const quint32 trouves = bits(V(((a == p0) | (a == p1)) & ((b == d0) | (b == d1))));
        if (trouves && m.candidats(t + i, trouves))
            return true;
        if (i == positions - W)
            return false;
    }
}

bool tamise_16(const MotifTexte &m, const unsigned char *t, qsizetype taille, qsizetype n, bool rogne,
               const unsigned char (&c)[4][32])
{
    return tamise<V16>(m, t, taille, n, rogne, c);
}

#ifdef MOTIF_X86
[[gnu::target("avx2")]] bool tamise_32(const MotifTexte &m, const unsigned char *t, qsizetype taille, qsizetype n,
                                       bool rogne, const unsigned char (&c)[4][32])
{
    return tamise<V32>(m, t, taille, n, rogne, c);
}

const bool k_avx2 = __builtin_cpu_supports("avx2");
#endif
} // namespace
#endif

MotifTexte::MotifTexte(const QString &minuscules) : m_table(texte::table_minuscules())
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
    // The bytes that lower to byte m, at most two kept.
    auto antecedents = [this](unsigned char m, std::array<unsigned char, 2> &v) {
        int n = 0;
        for (int b = 0; b < 256; ++b) {
            if (m_table[b] == m) {
                if (n < 2)
                    v[size_t(n)] = static_cast<unsigned char>(b);
                ++n;
            }
        }
        if (n == 1)
            v[1] = v[0];
        m_simple = m_simple && n <= 2;
        m_impossible = m_impossible || n == 0;
    };
    m_rogne = m_octets.back() != ' ';
    std::array<unsigned char, 2> premier{}, dernier{};
    antecedents(static_cast<unsigned char>(m_octets.front()), premier);
    antecedents(static_cast<unsigned char>(m_octets.back()), dernier);
    const unsigned char c[4] = {premier[0], premier[1], dernier[0], dernier[1]};
    for (int k = 0; k < 4; ++k)
        std::memset(m_repetes[k], c[k], sizeof m_repetes[k]);
}

bool MotifTexte::dans(const char *champ, qsizetype taille) const
{
    if (m_vide)
        return true;
    if (m_impossible || m_octets.size() > taille)
        return false;
    return cherche(reinterpret_cast<const unsigned char *>(champ), taille);
}

bool MotifTexte::verifie(const unsigned char *t) const
{
    const auto *m = reinterpret_cast<const unsigned char *>(m_octets.constData());
    for (qsizetype j = 0; j < m_octets.size(); ++j)
        if (m_table[t[j]] != m[j])
            return false;
    return true;
}

bool MotifTexte::candidats(const unsigned char *t, quint32 positions) const
{
    for (; positions; positions &= positions - 1)
        if (verifie(t + qCountTrailingZeroBits(positions)))
            return true;
    return false;
}

bool MotifTexte::cherche(const unsigned char *t, qsizetype taille) const
{
    const qsizetype n = m_octets.size();
    const qsizetype positions = taille - n + 1; // where the text may start
#ifdef MOTIF_VECTEURS
    if (m_simple) {
#ifdef MOTIF_X86
        if (k_avx2 && positions >= 32)
            return tamise_32(*this, t, taille, n, m_rogne, m_repetes);
#endif
        if (positions >= 16)
            return tamise_16(*this, t, taille, n, m_rogne, m_repetes);
    }
#endif
    for (qsizetype i = 0; i < positions; ++i)
        if (verifie(t + i))
            return true;
    return false;
}
