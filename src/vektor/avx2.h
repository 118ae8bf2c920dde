#ifndef KORIDO_VEKTOR_AVX2_H
#define KORIDO_VEKTOR_AVX2_H

#include "../korlista.h"
#include "sse2.h"
#include "tablak.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>
#include <limits>

namespace vektor {

// What x86-64 processors have had since about 2013: AVX2 and population
// count. Picked at run time. The primitives the algorithms call carry the
// target but are not forced inline: an algorithm's own code is built for
// the baseline, and futtat's flattening puts them all into one function
// built with AVX2.
struct Avx2 : Sse2 {
  static constexpr const char *nev = "AVX2";

  template <class K, class F, class... A>
  [[gnu::noinline, gnu::flatten, gnu::target("avx2,popcnt")]] static decltype(auto) futtat(F f,
                                                                                           A... a) {
    return f.template operator()<K>(a...);
  }

  // ures64 32 bytes at a time, with a lookup by the low four bits
  // (tablak::uresek): bytes from 0x80 look up 0 and never match.
  [[gnu::target("avx2")]] static std::uint64_t ures64(const char *p) noexcept {
    const __m256i tabla =
        _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0, ' ', 0, 0,
                         0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < 64; i += 32) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + i));
      const __m256i u = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(tabla, v), v);
      m |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(u))} << i;
    }
    return m;
  }

  // The 32-bit positions of the bits of byte S of a mask, whose bytes are in
  // `bajtok`, to o + d; d grows by their count. The byte comes out of the
  // vector register in one instruction, where shifting a copy of the mask
  // took three.
  template <int S, class Hely>
  [[gnu::target("avx2,popcnt"), gnu::always_inline]] static void
  bajt32(Hely *o, std::size_t &d, __m128i bajtok, __m256i alap) noexcept {
    const auto b = static_cast<unsigned>(_mm_extract_epi8(bajtok, S));
    const __m128i egyek = _mm_cvtsi64_si128(static_cast<long long>(tablak::offsetek[S][b]));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + d),
                        _mm256_add_epi32(_mm256_cvtepu8_epi32(egyek), alap));
    d += tablak::darabok[b];
  }

  // lapit without a scan per bit: each byte of the mask looks up the offsets
  // of its set bits, which are widened and stored eight or four at a time. A
  // fixed amount of work a mask, with no branch on where its bits are.
  template <class Hely>
  [[gnu::target("avx2,popcnt")]] static std::size_t lapit(Hely *o, std::size_t kezdet,
                                                          std::uint64_t m) noexcept {
    std::size_t d = 0;
    if constexpr (sizeof(Hely) == 4) {
      const __m256i alap = _mm256_set1_epi32(static_cast<int>(kezdet));
      const __m128i bajtok = _mm_cvtsi64_si128(static_cast<long long>(m));
      bajt32<0>(o, d, bajtok, alap);
      bajt32<1>(o, d, bajtok, alap);
      bajt32<2>(o, d, bajtok, alap);
      bajt32<3>(o, d, bajtok, alap);
      bajt32<4>(o, d, bajtok, alap);
      bajt32<5>(o, d, bajtok, alap);
      bajt32<6>(o, d, bajtok, alap);
      bajt32<7>(o, d, bajtok, alap);
    } else {
      const __m256i alap = _mm256_set1_epi64x(static_cast<long long>(kezdet));
      for (unsigned s = 0; s < 8; ++s) {
        const unsigned b = static_cast<unsigned>(m >> (8 * s)) & 0xFFU;
        const __m128i egyek = _mm_cvtsi64_si128(static_cast<long long>(tablak::offsetek[s][b]));
        const __m256i elso = _mm256_add_epi64(_mm256_cvtepu8_epi64(egyek), alap);
        const __m256i masodik =
            _mm256_add_epi64(_mm256_cvtepu8_epi64(_mm_srli_epi64(egyek, 32)), alap);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + d), elso);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + d + 4), masodik);
        d += tablak::darabok[b];
      }
    }
    return d;
  }

  // All ones where the 32 bytes at p have a line feed or 0x1A.
  [[gnu::target("avx2"), gnu::always_inline]] static __m256i sorveg32(const char *p) noexcept {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    return _mm256_cmpeq_epi8(_mm256_and_si256(v, _mm256_set1_epi8(static_cast<char>(~0x10))),
                             _mm256_set1_epi8('\n'));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static std::uint64_t maszk(__m256i t) noexcept {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(t))};
  }
  // Line ends 128 bytes a step: a step with no hit costs one test of all
  // four compares.
  static constexpr std::size_t sorvegLepes = 128;
  [[gnu::target("avx2")]] static bool sorvegVan(const char *p) noexcept {
    const __m256i van = _mm256_or_si256(_mm256_or_si256(sorveg32(p), sorveg32(p + 32)),
                                        _mm256_or_si256(sorveg32(p + 64), sorveg32(p + 96)));
    return _mm256_testz_si256(van, van) == 0;
  }
  [[gnu::target("avx2")]] static std::size_t sorvegElso(const char *p) noexcept {
    const std::uint64_t elso = maszk(sorveg32(p)) | maszk(sorveg32(p + 32)) << 32U;
    if (elso != 0) {
      return static_cast<std::size_t>(std::countr_zero(elso));
    }
    const std::uint64_t masodik = maszk(sorveg32(p + 64)) | maszk(sorveg32(p + 96)) << 32U;
    return 64 + static_cast<std::size_t>(std::countr_zero(masodik));
  }

  // The fastest-lap step: among laps whose times all live inline, the first
  // lap of the smallest time, four laps a step with no branch on them, by
  // keys: the first seven bytes of each time in text order. A time's key is
  // never above that of a smaller time, so when just one lap has the
  // smallest key of all, its index is the answer; otherwise (fewer than four
  // laps, or two laps whose times start alike: rare) -1, and the plain search
  // decides.
  [[gnu::target("avx2")]] static std::ptrdiff_t leggyorsabb(const Korido *b,
                                                            const Korido *e) noexcept {
    const auto n = static_cast<std::size_t>(e - b);
    if (n < 4) {
      return -1;
    }
    const __m256i nincs = _mm256_set1_epi64x(std::numeric_limits<std::int64_t>::max());
    // The lanes' laps, in the order negyKulcs gives them.
    const __m256i sorrend = _mm256_setr_epi64x(0, 2, 1, 3);
    Savok s{nincs, _mm256_setzero_si256(), _mm256_setzero_si256()};
    __m256i index = sorrend;
    const __m256i negy = _mm256_set1_epi64x(4);
    const Korido *k = b;
    for (; k + 4 <= e; k += 4) {
      lep(s, negyKulcs(k), index);
      index = _mm256_add_epi64(index, negy);
    }
    if (k != e) {
      // The last one to three laps: the last four, the laps seen already
      // given a key above every real one.
      const auto lattak = static_cast<long long>(k - b);
      index = _mm256_add_epi64(sorrend, _mm256_set1_epi64x(static_cast<long long>(n) - 4));
      const __m256i latott = _mm256_cmpgt_epi64(_mm256_set1_epi64x(lattak), index);
      lep(s, valaszt(negyKulcs(e - 4), nincs, latott), index);
    }
    // The smallest key of all four lanes, in every lane.
    __m256i m = s.kulcs;
    __m256i masik = _mm256_permute4x64_epi64(m, 0x4E); // the halves swapped
    m = valaszt(m, masik, _mm256_cmpgt_epi64(m, masik));
    masik = _mm256_shuffle_epi32(m, 0x4E); // the lanes of each half swapped
    m = valaszt(m, masik, _mm256_cmpgt_epi64(m, masik));
    const __m256i legkisebb = _mm256_cmpeq_epi64(s.kulcs, m);
    const auto savok = static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(legkisebb)));
    const auto ismetelt =
        _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_and_si256(legkisebb, s.ismet)));
    if (std::popcount(savok) != 1 || ismetelt != 0) {
      return -1;
    }
    // The index in the one lane that has it: its two 32-bit halves moved to
    // the bottom.
    const int sav = std::countr_zero(savok);
    const __m256i also = _mm256_permutevar8x32_epi32(
        s.hol, _mm256_setr_epi32(2 * sav, 2 * sav + 1, 0, 0, 0, 0, 0, 0));
    return _mm_cvtsi128_si64(_mm256_castsi256_si128(also));
  }

private:
  // The keys of laps k..k+3, in the order k, k+2, k+1, k+3: a key is the
  // first seven bytes of a time in text order, in the low 56 bits, so that
  // signed 64-bit compares order keys. A lap is 16 bytes, its time's text
  // from byte 4 on, so each 16-byte half of a load holds one lap and a byte
  // shuffle turns its bytes 4..10 around into a key.
  [[gnu::target("avx2"), gnu::always_inline]] static __m256i negyKulcs(const Korido *k) noexcept {
    static_assert(sizeof(Korido) == 16 && offsetof(Korido, ido) == 4);
    constexpr char x = -1; // a shuffle index that gives a zero byte
    const __m256i elso = _mm256_setr_epi8(10, 9, 8, 7, 6, 5, 4, x, x, x, x, x, x, x, x, x, //
                                          10, 9, 8, 7, 6, 5, 4, x, x, x, x, x, x, x, x, x);
    const __m256i masodik = _mm256_setr_epi8(x, x, x, x, x, x, x, x, 10, 9, 8, 7, 6, 5, 4, x, //
                                             x, x, x, x, x, x, x, x, 10, 9, 8, 7, 6, 5, 4, x);
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(k));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(k + 2));
    return _mm256_or_si256(_mm256_shuffle_epi8(a, elso), _mm256_shuffle_epi8(c, masodik));
  }

  // The lanes of `b` where `maszk` is set, the lanes of `a` elsewhere.
  [[gnu::target("avx2"), gnu::always_inline]] static __m256i valaszt(__m256i a, __m256i b,
                                                                     __m256i maszk) noexcept {
    return _mm256_castpd_si256(_mm256_blendv_pd(_mm256_castsi256_pd(a), _mm256_castsi256_pd(b),
                                                _mm256_castsi256_pd(maszk)));
  }

  // What a search lane knows of the laps it has seen: the smallest key, the
  // index of its first lap with that key, and whether a later lap had it
  // again (all ones in a 64-bit lane when so).
  struct Savok {
    __m256i kulcs;
    __m256i hol;
    __m256i ismet;
  };

  // Takes the keys `v` of the laps `index` into `s`. Element-wise selects,
  // not valaszt: GCC builds fewer instructions from them here (valaszt cost
  // 0.75 M more on 20 MB).
  [[gnu::target("avx2"), gnu::always_inline]] static void lep(Savok &s, __m256i v,
                                                              __m256i index) noexcept {
    using V = long long __attribute__((vector_size(32)));
    const V kisebb = reinterpret_cast<V>(_mm256_cmpgt_epi64(s.kulcs, v));
    const V egyenlo = reinterpret_cast<V>(_mm256_cmpeq_epi64(s.kulcs, v));
    const V k = reinterpret_cast<V>(s.kulcs);
    const V h = reinterpret_cast<V>(s.hol);
    const V i = reinterpret_cast<V>(s.ismet);
    s.kulcs = reinterpret_cast<__m256i>(kisebb != 0 ? reinterpret_cast<V>(v) : k);
    s.hol = reinterpret_cast<__m256i>(kisebb != 0 ? reinterpret_cast<V>(index) : h);
    s.ismet = reinterpret_cast<__m256i>((i & ~kisebb) | egyenlo);
  }
};

} // namespace vektor

#endif
