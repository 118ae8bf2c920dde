#ifndef KORIDO_LEGGYORSABB_H
#define KORIDO_LEGGYORSABB_H

#include "korlista.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

#if defined(__x86_64__) && defined(__GNUC__)
#define KORIDO_LEGGYORSABB_AVX2 1
#include <immintrin.h>
#endif

// Finds the first lap with the smallest time among laps whose times all live
// inline, the case of every ordinary race file. The portable search keeps
// the best lap at hand and looks closer only at laps that may beat it; the
// AVX2 one compares keys, the first seven bytes of each time in text order,
// four laps a step. A time's key is never above that of a smaller time, so
// the smallest time has the smallest key, and a lap that alone has it is the
// answer.
struct Leggyorsabb {
  // Which search to use: the best this processor has, or the portable one
  // (so that tests cover it on any machine).
  enum class Ut { legjobb, hordozhato };

  explicit Leggyorsabb(Ut ut = Ut::legjobb) noexcept : gyors(ut == Ut::legjobb && gyorsMegy()) {}

  // The first lap of [b, e) with the smallest time; b != e, and every time
  // inline.
  const Korido *keres(const Korido *b, const Korido *e) const noexcept {
#if defined(KORIDO_LEGGYORSABB_AVX2)
    if (gyors) {
      return keresAvx2(b, e);
    }
#endif
    return keresHordozhato(b, e);
  }

private:
  bool gyors;

  static bool gyorsMegy() noexcept {
#if defined(KORIDO_LEGGYORSABB_AVX2)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
  }

  // The first words of the times decide almost every comparison, so the loop
  // keeps the best one at hand and asks for the full order only when they
  // are equal. Laps go two at a time: when neither first word is at most the
  // best one, neither lap can be faster, which is nearly always so.
  [[gnu::noinline]] static const Korido *keresHordozhato(const Korido *b,
                                                         const Korido *e) noexcept {
    const Korido *t = b;
    std::uint64_t legjobb = t->ido.elsoSzoHelyben();
    const auto osszevet = [&](const Korido *k) {
      const std::uint64_t w = k->ido.elsoSzoHelyben();
      if (w < legjobb || (w == legjobb && t->ido > k->ido)) {
        t = k;
        legjobb = w;
      }
    };
    const Korido *k = b + 1;
    const Korido *const parokVege = k + (e - k) / 2 * 2;
    for (; k != parokVege; k += 2) {
      if (k[0].ido.elsoSzoHelyben() <= legjobb || k[1].ido.elsoSzoHelyben() <= legjobb) {
        osszevet(k);
        osszevet(k + 1);
      }
    }
    if (k != e) {
      osszevet(k);
    }
    return t;
  }

#if defined(KORIDO_LEGGYORSABB_AVX2)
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

  // One pass, four laps a step with no branch on them, each lane keeping
  // what Savok says. When just one lap has the smallest key of all, it is the
  // answer. Otherwise (two laps whose times start alike: a rare case) the
  // portable search decides, as it does for fewer than four laps.
  [[gnu::target("avx2")]] static const Korido *keresAvx2(const Korido *b,
                                                         const Korido *e) noexcept {
    const auto n = static_cast<std::size_t>(e - b);
    if (n < 4) {
      return keresHordozhato(b, e);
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
      return keresHordozhato(b, e);
    }
    // The index in the one lane that has it: its two 32-bit halves moved to
    // the bottom.
    const int sav = std::countr_zero(savok);
    const __m256i also = _mm256_permutevar8x32_epi32(
        s.hol, _mm256_setr_epi32(2 * sav, 2 * sav + 1, 0, 0, 0, 0, 0, 0));
    return b + _mm_cvtsi128_si64(_mm256_castsi256_si128(also));
  }
#endif
};

#endif
