#ifndef KORIDO_VEKTOR_AVX2_H
#define KORIDO_VEKTOR_AVX2_H

#include <cstddef>
#include <cstdint>

#include "sse2.h"

// What x86-64 processors have had since about 2013: AVX2, population count
// and the bit-manipulation sets BMI1 and BMI2, 32 bytes a compare. Picked
// at run time. Beside the bytes, four 64-bit lanes for the fastest-lap
// search.
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>

namespace vektor {

KORIDO_CEL_ELEJE("avx2,popcnt,bmi,bmi2")

namespace avx2 {

// Vectors as structs: compilers then pass them between the generic steps
// and the primitives without asking for the target's calling convention.
struct V {
  __m256i v;
};

#include "generic/elemenkent.h"

// The vocabulary.
struct Szokincs : Elemenkent<V> {
  // Four 64-bit lanes, lap lists copied by its 32-byte vectors, and no
  // masked lap load (SSE2's steps build its laps, below).
  static constexpr Kepessegek kepes{.savok = true, .tarol = true};
  using V = avx2::V;
  static constexpr std::size_t szel = 32;

  static V tolt(const void *p) noexcept {
    return {_mm256_loadu_si256(static_cast<const __m256i *>(p))};
  }
  static void tarol(void *p, V v) noexcept { _mm256_storeu_si256(static_cast<__m256i *>(p), v.v); }
  // Its laps built by SSE2's steps: one 16-byte load, masked, the number
  // put in.
  using KorEpito = Sse2::Lepesek;
  static V legfeljebb(V a, V b) noexcept {
    return {_mm256_cmpeq_epi8(_mm256_min_epu8(a.v, b.v), a.v)};
  }
  static std::uint64_t maszk(V a, V b) noexcept { return bitek(a) | bitek(b) << 32U; }
  static bool barmely(V v) noexcept { return _mm256_testz_si256(v.v, v.v) == 0; }

  // The offsets widened as they are loaded.
  static void nyolcIr(std::uint16_t *ki, std::size_t d, const std::uint64_t &offsetek,
                      std::size_t kezdet) noexcept {
    const __m128i egyek = _mm_cvtsi64_si128(static_cast<long long>(offsetek));
    const __m128i kezdetek = _mm_set1_epi16(static_cast<short>(kezdet));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(ki + d),
                     _mm_add_epi16(_mm_cvtepu8_epi16(egyek), kezdetek));
  }

  // Four signed 64-bit lanes.
  struct Sav4 {
    __m256i v;
  };
  static Sav4 sav4(const std::int64_t (&t)[4]) noexcept {
    return {_mm256_setr_epi64x(t[0], t[1], t[2], t[3])};
  }
  static Sav4 savIsmet(std::int64_t x) noexcept { return {_mm256_set1_epi64x(x)}; }
  static Sav4 savOsszead(Sav4 a, Sav4 b) noexcept { return {_mm256_add_epi64(a.v, b.v)}; }
  static Sav4 savNagyobb(Sav4 a, Sav4 b) noexcept { return {_mm256_cmpgt_epi64(a.v, b.v)}; }
  static Sav4 savEgyenlo(Sav4 a, Sav4 b) noexcept { return {_mm256_cmpeq_epi64(a.v, b.v)}; }
  // The lanes of b where m is set, those of a elsewhere.
  static Sav4 savValaszt(Sav4 a, Sav4 b, Sav4 m) noexcept {
    return {_mm256_castpd_si256(_mm256_blendv_pd(_mm256_castsi256_pd(a.v), _mm256_castsi256_pd(b.v),
                                                 _mm256_castsi256_pd(m.v)))};
  }
  static Sav4 savVagy(Sav4 a, Sav4 b) noexcept { return {_mm256_or_si256(a.v, b.v)}; }
  // The halves swapped; the two lanes of each half swapped.
  static Sav4 felekCserelve(Sav4 a) noexcept { return {_mm256_permute4x64_epi64(a.v, 0x4E)}; }
  static Sav4 parokCserelve(Sav4 a) noexcept { return {_mm256_shuffle_epi32(a.v, 0x4E)}; }
  // Bit i set where lane i of a compare is.
  static unsigned savMaszk(Sav4 m) noexcept {
    return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(m.v)));
  }
  // Lane 0 of a.
  static std::int64_t savElso(Sav4 a) noexcept {
    return _mm_cvtsi128_si64(_mm256_castsi256_si128(a.v));
  }
  // Lane i of a, i < 4.
  static std::int64_t sav(Sav4 a, int i) noexcept {
    const __m256i also =
        _mm256_permutevar8x32_epi32(a.v, _mm256_setr_epi32(2 * i, 2 * i + 1, 0, 0, 0, 0, 0, 0));
    return _mm_cvtsi128_si64(_mm256_castsi256_si128(also));
  }
  // Within each 16-byte half, byte j of the result is the half's byte t[j]
  // of a, or zero where t[j] has its top bit set.
  static Sav4 felenkentKever(V a, V t) noexcept { return {_mm256_shuffle_epi8(a.v, t.v)}; }

private:
  static std::uint64_t bitek(V v) noexcept {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(v.v))};
  }
};

#include "generic/lepesek.h"

} // namespace avx2

KORIDO_FORMA(Avx2, avx2, false, jellemzok::avx2);

KORIDO_CEL_VEGE

} // namespace vektor

#else
namespace vektor {
KORIDO_FORMA_NELKUL(Avx2, avx2);
}
#endif

#endif
