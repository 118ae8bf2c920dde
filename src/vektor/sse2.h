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

// x86-64's baseline, which every such processor has: 16-byte compares. On
// 32-bit x86, whose baseline lacks it, picked at run time.
struct Sse2 : Hordozhato {
  static constexpr const char *nev = "SSE2";

  template <class K, class F, class... A>
  [[gnu::noinline, gnu::flatten, gnu::target("sse2")]] static decltype(auto) futtat(F f, A... a) {
    return f.template operator()<K>(a...);
  }

  // ures64 in four 16-byte steps: a space, or c - '\t' <= 4 as unsigned
  // bytes (tab, line feed, vertical tab, form feed, carriage return).
  [[gnu::target("sse2")]] static std::uint64_t ures64(const char *p) noexcept {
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

  // lapit by the offset table (tablak::offsetek): each byte of the mask
  // looks up the offsets of its set bits, widened with zeros and stored
  // four at a time, with no branch on where its bits are.
  template <class Hely>
  [[gnu::target("sse2")]] static std::size_t lapit(Hely *o, std::size_t kezdet,
                                                   std::uint64_t m) noexcept {
    const __m128i nulla = _mm_setzero_si128();
    std::size_t d = 0;
    for (unsigned s = 0; s < 8; ++s) {
      const unsigned b = static_cast<unsigned>(m >> (8 * s)) & 0xFFU;
      const __m128i egyek = _mm_unpacklo_epi8(
          _mm_loadl_epi64(reinterpret_cast<const __m128i *>(&tablak::offsetek[s][b])), nulla);
      const __m128i also = _mm_unpacklo_epi16(egyek, nulla);
      const __m128i felso = _mm_unpackhi_epi16(egyek, nulla);
      auto *const q = reinterpret_cast<__m128i *>(o + d);
      if constexpr (sizeof(Hely) == 4) {
        const __m128i alap = _mm_set1_epi32(static_cast<int>(kezdet));
        _mm_storeu_si128(q, _mm_add_epi32(also, alap));
        _mm_storeu_si128(q + 1, _mm_add_epi32(felso, alap));
      } else {
        const __m128i alap = _mm_set1_epi64x(static_cast<long long>(kezdet));
        _mm_storeu_si128(q, _mm_add_epi64(_mm_unpacklo_epi32(also, nulla), alap));
        _mm_storeu_si128(q + 1, _mm_add_epi64(_mm_unpackhi_epi32(also, nulla), alap));
        _mm_storeu_si128(q + 2, _mm_add_epi64(_mm_unpacklo_epi32(felso, nulla), alap));
        _mm_storeu_si128(q + 3, _mm_add_epi64(_mm_unpackhi_epi32(felso, nulla), alap));
      }
      d += tablak::darabok[b];
    }
    return d;
  }

  // The line ends among 16 bytes, as their movemask.
  [[gnu::target("sse2")]] static std::uint32_t sorveg16(const char *p) noexcept {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i t = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(static_cast<char>(~0x10))),
                                     _mm_set1_epi8('\n'));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(t));
  }
  // Line ends 64 bytes a step, in four 16-byte compares.
  static constexpr std::size_t sorvegLepes = 64;
  [[gnu::target("sse2")]] static std::uint64_t sorveg64(const char *p) noexcept {
    return std::uint64_t{sorveg16(p)} | std::uint64_t{sorveg16(p + 16)} << 16U |
           std::uint64_t{sorveg16(p + 32)} << 32U | std::uint64_t{sorveg16(p + 48)} << 48U;
  }
  [[gnu::target("sse2")]] static bool sorvegVan(const char *p) noexcept { return sorveg64(p) != 0; }
  [[gnu::target("sse2")]] static std::size_t sorvegElso(const char *p) noexcept {
    return elsoBit(sorveg64(p)); // a word at a time on 32-bit x86
  }

  // The inline form of a lap time of n <= 11 bytes from the 16 readable
  // bytes at s: one load, masked by the length and given its length byte,
  // with no branch on it. Writes the 12 bytes at t.
  [[gnu::target("sse2")]] static void idoTolt(unsigned char *t, const char *s,
                                              std::size_t n) noexcept {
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
