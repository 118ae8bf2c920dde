#ifndef KORIDO_VEKTOR_SSE42_H
#define KORIDO_VEKTOR_SSE42_H

#include "sse2.h"

#include <cstddef>
#include <cstdint>

// x86-64 without AVX2 but with SSE4.2 and population count, as processors
// have had since about 2008-2011 and many Celeron and Pentium ones of recent
// years still are: the byte shuffle of SSSE3, the widening loads and the
// vector test of SSE4.1. Picked at run time.
#if defined(__GNUC__) && defined(__x86_64__)
#include <cstring>
#include <immintrin.h>

namespace vektor {

KORIDO_CEL_ELEJE("sse4.2,popcnt")

namespace sse42 {

// SSE2's vocabulary, and what these processors do better.
struct Szokincs : sse2::Szokincs {
  static constexpr Kepessegek kepes{.ir12 = true};

  static bool barmely(V v) noexcept { return _mm_testz_si128(v.v, v.v) == 0; }
  static V szammal(V v, std::uint32_t x) noexcept {
    return {_mm_insert_epi32(v.v, static_cast<int>(x), 0)};
  }

  // The offsets widened as they are loaded, four or two a load.
  template <class Hely>
  static void nyolcIr(Hely *ki, std::size_t d, const std::uint64_t &offsetek,
                      std::size_t kezdet) noexcept {
    Hely *const o = ki + d;
    auto *const q = reinterpret_cast<__m128i *>(o);
    if constexpr (sizeof(Hely) == 2) {
      const __m128i kezdetek = _mm_set1_epi16(static_cast<short>(kezdet));
      const __m128i egyek = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(&offsetek));
      _mm_storeu_si128(q, _mm_add_epi16(_mm_cvtepu8_epi16(egyek), kezdetek));
    } else if constexpr (sizeof(Hely) == 4) {
      const __m128i kezdetek = _mm_set1_epi32(static_cast<int>(kezdet));
      _mm_storeu_si128(q, _mm_add_epi32(negyOffset(offsetek, 0), kezdetek));
      _mm_storeu_si128(q + 1, _mm_add_epi32(negyOffset(offsetek, 4), kezdetek));
    } else {
      const __m128i kezdetek = _mm_set1_epi64x(static_cast<long long>(kezdet));
      __m128i ketto = _mm_cvtsi64_si128(static_cast<long long>(offsetek));
      for (int j = 0; j < 4; ++j) { // the next two offsets in its low bytes
        _mm_storeu_si128(q + j, _mm_add_epi64(_mm_cvtepu8_epi64(ketto), kezdetek));
        ketto = _mm_srli_epi64(ketto, 16);
      }
    }
  }

private:
  // Four offset bytes from byte i on, widened to 32 bits by one load.
  static __m128i negyOffset(const std::uint64_t &offsetek, unsigned i) noexcept {
    std::uint32_t negy = 0;
    std::memcpy(&negy, reinterpret_cast<const char *>(&offsetek) + i, 4);
    return _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(negy)));
  }
};

#include "generic/lepesek.h"

} // namespace sse42

KORIDO_FORMA(Sse42, sse42, false, jellemzok::sse42);

KORIDO_CEL_VEGE

} // namespace vektor

#else
namespace vektor {
KORIDO_FORMA_NELKUL(Sse42, sse42);
}
#endif

#endif
