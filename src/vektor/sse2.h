#ifndef KORIDO_VEKTOR_SSE2_H
#define KORIDO_VEKTOR_SSE2_H

#include "hordozhato.h"
#include "tablak.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>

namespace vektor {

// x86-64's baseline, which every such processor has: 16-byte compares.
struct Sse2 : Hordozhato {
  static constexpr const char *nev = "SSE2";

  // ures64 in four 16-byte steps: a space, or c - '\t' <= 4 as unsigned
  // bytes (tab, line feed, vertical tab, form feed, carriage return).
  static std::uint64_t ures64(const char *p) noexcept {
    std::uint64_t m = 0;
    const __m128i szokoz = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i negy = _mm_set1_epi8(4);
    for (std::size_t i = 0; i < 64; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
      const __m128i t = _mm_sub_epi8(v, tab);
      const __m128i vezerlo = _mm_cmpeq_epi8(_mm_min_epu8(t, negy), t);
      const __m128i u = _mm_or_si128(_mm_cmpeq_epi8(v, szokoz), vezerlo);
      m |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(u))) << i;
    }
    return m;
  }

  // The line ends among 16 bytes, as their movemask.
  static std::uint32_t sorveg16(const char *p) noexcept {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i t = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(static_cast<char>(~0x10))),
                                     _mm_set1_epi8('\n'));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(t));
  }
  // Line ends 64 bytes a step, in four 16-byte compares.
  static constexpr std::size_t sorvegLepes = 64;
  static std::uint64_t sorveg64(const char *p) noexcept {
    return std::uint64_t{sorveg16(p)} | std::uint64_t{sorveg16(p + 16)} << 16U |
           std::uint64_t{sorveg16(p + 32)} << 32U | std::uint64_t{sorveg16(p + 48)} << 48U;
  }
  static bool sorvegVan(const char *p) noexcept { return sorveg64(p) != 0; }
  static std::size_t sorvegElso(const char *p) noexcept {
    return static_cast<std::size_t>(std::countr_zero(sorveg64(p)));
  }

  // The inline form of a lap time of n <= 11 bytes from the 16 readable
  // bytes at s: one load, masked by the length and given its length byte,
  // with no branch on it. Writes the 12 bytes at t.
  static void idoTolt(unsigned char *t, const char *s, std::size_t n) noexcept {
    const auto *const sor = reinterpret_cast<const __m128i *>(&tablak::idoSorok[n]);
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
    const __m128i r = _mm_or_si128(_mm_and_si128(v, _mm_load_si128(sor)), _mm_load_si128(sor + 1));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(t), r);
    const auto w1 = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(r, 8)));
    std::memcpy(t + 8, &w1, 4);
  }
};

} // namespace vektor

#endif
