#ifndef KORIDO_VEKTOR_AVX2_H
#define KORIDO_VEKTOR_AVX2_H

#include "tablak.h"

#include <cstddef>
#include <cstdint>

// What x86-64 processors have had since about 2013: AVX2 and population
// count, 32 bytes a compare. Picked at run time. Beside the bytes, four
// 64-bit lanes for the fastest-lap search.
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>

namespace vektor {

struct Avx2 {
  static constexpr const char *nev = "avx2";
  static constexpr bool van = true;
  static constexpr bool alapban = false;
  static bool fut() noexcept {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  }

  template <class K, class F, class... A>
  [[gnu::noinline, gnu::flatten, gnu::target("avx2,popcnt")]] static decltype(auto) futtat(F f,
                                                                                           A... a) {
    return f.template operator()<K>(a...);
  }

  using V = __m256i;
  static constexpr std::size_t szel = 32;
  // A step with no line end costs one test of all four compares.
  static constexpr std::size_t sorvegLepes = 128;

  [[gnu::target("avx2")]] static V tolt(const void *p) noexcept {
    return _mm256_loadu_si256(static_cast<const V *>(p));
  }
  [[gnu::target("avx2")]] static V ismet(unsigned char c) noexcept {
    return _mm256_set1_epi8(static_cast<char>(c));
  }
  [[gnu::target("avx2")]] static V egyenlo(V a, V b) noexcept {
    return _mm256_cmpeq_epi8(a, b);
  }
  [[gnu::target("avx2")]] static V es(V a, V b) noexcept {
    return _mm256_and_si256(a, b);
  }
  [[gnu::target("avx2")]] static V vagy(V a, V b) noexcept {
    return _mm256_or_si256(a, b);
  }
  // The 16-byte table in both halves: the shuffle looks up within each.
  [[gnu::target("avx2")]] static V tabla(const tablak::Uresek &t) noexcept {
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i *>(t.t)));
  }
  [[gnu::target("avx2")]] static V also4Kereses(V t, V v) noexcept {
    return _mm256_shuffle_epi8(t, v);
  }
  [[gnu::target("avx2")]] static std::uint64_t maszk(V a, V b) noexcept {
    return bitek(a) | bitek(b) << 32U;
  }
  [[gnu::target("avx2")]] static bool barmely(V v) noexcept {
    return _mm256_testz_si256(v, v) == 0;
  }

  // The mask's byte S comes out of a vector register in one instruction.
  [[gnu::target("avx2")]] static __m128i maszkBajtok(std::uint64_t m) noexcept {
    return _mm_cvtsi64_si128(static_cast<long long>(m));
  }
  template <unsigned S>
  [[gnu::target("avx2")]] static unsigned bajt(__m128i bajtok) noexcept {
    return static_cast<unsigned>(_mm_extract_epi8(bajtok, S));
  }

  // The offsets widened as they are loaded, eight or four a store.
  template <class Hely>
  [[gnu::target("avx2")]] static void
  nyolcIr(Hely *o, const std::uint64_t &offsetek, std::size_t kezdet) noexcept {
    const __m128i egyek = _mm_cvtsi64_si128(static_cast<long long>(offsetek));
    auto *const q = reinterpret_cast<V *>(o);
    if constexpr (sizeof(Hely) == 4) {
      const V alap = _mm256_set1_epi32(static_cast<int>(kezdet));
      _mm256_storeu_si256(q, _mm256_add_epi32(_mm256_cvtepu8_epi32(egyek), alap));
    } else {
      const V alap = _mm256_set1_epi64x(static_cast<long long>(kezdet));
      _mm256_storeu_si256(q, _mm256_add_epi64(_mm256_cvtepu8_epi64(egyek), alap));
      _mm256_storeu_si256(q + 1,
                          _mm256_add_epi64(_mm256_cvtepu8_epi64(_mm_srli_epi64(egyek, 32)), alap));
    }
  }

  // Four signed 64-bit lanes.
  using L = __m256i;
  [[gnu::target("avx2")]] static L sav4(const std::int64_t (&t)[4]) noexcept {
    return _mm256_setr_epi64x(t[0], t[1], t[2], t[3]);
  }
  [[gnu::target("avx2")]] static L savIsmet(std::int64_t x) noexcept {
    return _mm256_set1_epi64x(x);
  }
  [[gnu::target("avx2")]] static L savOsszead(L a, L b) noexcept {
    return _mm256_add_epi64(a, b);
  }
  [[gnu::target("avx2")]] static L savNagyobb(L a, L b) noexcept {
    return _mm256_cmpgt_epi64(a, b);
  }
  [[gnu::target("avx2")]] static L savEgyenlo(L a, L b) noexcept {
    return _mm256_cmpeq_epi64(a, b);
  }
  // The lanes of b where m is set, those of a elsewhere.
  [[gnu::target("avx2")]] static L savValaszt(L a, L b, L m) noexcept {
    return _mm256_castpd_si256(_mm256_blendv_pd(_mm256_castsi256_pd(a), _mm256_castsi256_pd(b),
                                                _mm256_castsi256_pd(m)));
  }
  // The halves swapped; the two lanes of each half swapped.
  [[gnu::target("avx2")]] static L felekCserelve(L a) noexcept {
    return _mm256_permute4x64_epi64(a, 0x4E);
  }
  [[gnu::target("avx2")]] static L parokCserelve(L a) noexcept {
    return _mm256_shuffle_epi32(a, 0x4E);
  }
  // Bit i set where lane i of a compare is.
  [[gnu::target("avx2")]] static unsigned savMaszk(L m) noexcept {
    return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(m)));
  }
  // Lane i of a, i < 4.
  [[gnu::target("avx2")]] static std::int64_t sav(L a, int i) noexcept {
    const L also = _mm256_permutevar8x32_epi32(a, _mm256_setr_epi32(2 * i, 2 * i + 1, 0, 0, 0, 0, 0, 0));
    return _mm_cvtsi128_si64(_mm256_castsi256_si128(also));
  }
  // Within each 16-byte half, byte j of the result is the half's byte t[j]
  // of a, or zero where t[j] has its top bit set.
  [[gnu::target("avx2")]] static V felenkentKever(V a, V t) noexcept {
    return _mm256_shuffle_epi8(a, t);
  }

private:
  [[gnu::target("avx2")]] static std::uint64_t bitek(V v) noexcept {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(v))};
  }
};

} // namespace vektor

#else
namespace vektor {
struct Avx2 {
  static constexpr const char *nev = "avx2";
  static constexpr bool van = false;
};
} // namespace vektor
#endif

#endif
