#ifndef KORIDO_VEKTOR_SSE2_H
#define KORIDO_VEKTOR_SSE2_H

#include <cstddef>
#include <cstdint>

#include "generic/cel.h"

// x86's 16-byte compares: the baseline of x86-64, and on 32-bit x86, whose
// baseline lacks them, picked at run time.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <emmintrin.h>

namespace vektor {

KORIDO_CEL_ELEJE("sse2")

namespace sse2 {

// A vector, as a struct: compilers then pass it between the generic steps
// and the primitives without asking for the target's calling convention.
struct V {
  __m128i v;
};

#include "generic/elemenkent.h"

// The vocabulary.
struct Szokincs : Elemenkent<V> {
  static constexpr Kepessegek kepes{.ir16 = true};
  using V = sse2::V;
  static constexpr std::size_t szel = 16;

  static V tolt(const void *p) noexcept {
    return {_mm_loadu_si128(static_cast<const __m128i *>(p))};
  }
  // The address must be a multiple of 16; the aligned load faults otherwise.
  static V igazitva(const void *p) noexcept {
    return {_mm_load_si128(static_cast<const __m128i *>(p))};
  }
  // a <= b exactly where min(a, b) == a.
  static V legfeljebb(V a, V b) noexcept { return {_mm_cmpeq_epi8(_mm_min_epu8(a.v, b.v), a.v)}; }
  static std::uint64_t maszk(V a, V b, V c, V d) noexcept {
    // Byte 3 of c becomes bit 32 + 3 = 35. Each part is widened to 64 bits first, since shifting a
    // 32-bit value by 32 or more is undefined.
    return std::uint64_t{bitek(a)} | std::uint64_t{bitek(b)} << 16U |
           std::uint64_t{bitek(c)} << 32U | std::uint64_t{bitek(d)} << 48U;
  }
  // Looks at the top bit of each byte alone, enough for compare results; a byte of 0x01 would go
  // unnoticed.
  static bool barmely(V v) noexcept { return _mm_movemask_epi8(v.v) != 0; }

  // Eight offsets widened with zeros, plus kezdet, stored as positions.
  static void nyolcIr(std::uint16_t *ki, std::size_t d, const std::uint64_t &offsetek,
                      std::size_t kezdet) noexcept {
    const __m128i ketbajtos = _mm_unpacklo_epi8(
        _mm_loadl_epi64(reinterpret_cast<const __m128i *>(&offsetek)), _mm_setzero_si128());
    const __m128i kezdetek = _mm_set1_epi16(static_cast<short>(kezdet));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(ki + d), _mm_add_epi16(ketbajtos, kezdetek));
  }

  static void ir16(unsigned char *t, V v) noexcept {
    _mm_storeu_si128(reinterpret_cast<__m128i *>(t), v.v);
  }
  static V szammal(V v, std::uint32_t x) noexcept {
    return {_mm_or_si128(v.v, _mm_cvtsi32_si128(static_cast<int>(x)))};
  }

private:
  static std::uint32_t bitek(V v) noexcept {
    return static_cast<std::uint16_t>(_mm_movemask_epi8(v.v));
  }
};

#include "generic/lepesek.h"

} // namespace sse2

KORIDO_FORMA(Sse2, sse2, jellemzok::sse2Alapban, jellemzok::sse2);

KORIDO_CEL_VEGE

} // namespace vektor

#else
namespace vektor {
KORIDO_FORMA_NELKUL(Sse2, sse2);
}
#endif

#endif
