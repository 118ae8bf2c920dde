#ifndef KORIDO_VEKTOR_SSE42_H
#define KORIDO_VEKTOR_SSE42_H

#include "sse2.h"
#include "tablak.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <immintrin.h>

namespace vektor {

// x86-64 without AVX2 but with SSE4.2 and population count, as processors
// have had since about 2008-2011 and many Celeron and Pentium ones of recent
// years still are: the byte shuffle of SSSE3 and the widening loads of
// SSE4.1. Picked at run time.
struct Sse42 : Sse2 {
  static constexpr const char *nev = "SSE4.2";

  template <class K, class F, class... A>
  [[gnu::noinline, gnu::flatten, gnu::target("sse4.2,popcnt")]] static decltype(auto)
  futtat(F f, A... a) {
    return f.template operator()<K>(a...);
  }

  // ures64 16 bytes at a time with a lookup by the low four bits
  // (tablak::uresek), as the AVX2 form does 32 at a time.
  [[gnu::target("ssse3")]] static std::uint64_t ures64(const char *p) noexcept {
    const __m128i tabla =
        _mm_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < 64; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
      const __m128i u = _mm_cmpeq_epi8(_mm_shuffle_epi8(tabla, v), v);
      m |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(u))} << i;
    }
    return m;
  }

  // Four offsets of the table, from byte `i` of entry `b` of row `s`,
  // widened to 32 bits: one load that widens as it goes.
  [[gnu::target("sse4.2"), gnu::always_inline]] static __m128i negyOffset(unsigned s, unsigned b,
                                                                          unsigned i) noexcept {
    std::uint32_t negy = 0;
    std::memcpy(&negy, reinterpret_cast<const char *>(&tablak::offsetek[s][b]) + i, 4);
    return _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(negy)));
  }

  // The 32-bit positions of the bits of byte S of a mask, whose bytes are in
  // `bajtok`, to o + d; d grows by their count. The byte comes out of the
  // vector register in one instruction, as in the AVX2 form.
  template <int S, class Hely>
  [[gnu::target("sse4.2,popcnt"), gnu::always_inline]] static void
  bajt32(Hely *o, std::size_t &d, __m128i bajtok, __m128i alap) noexcept {
    const auto b = static_cast<unsigned>(_mm_extract_epi8(bajtok, S));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(o + d), _mm_add_epi32(negyOffset(S, b, 0), alap));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(o + d + 4),
                     _mm_add_epi32(negyOffset(S, b, 4), alap));
    d += tablak::darabok[b];
  }

  // lapit by the offset table, as the AVX2 form does, four positions a store.
  template <class Hely>
  [[gnu::target("sse4.2,popcnt")]] static std::size_t lapit(Hely *o, std::size_t kezdet,
                                                            std::uint64_t m) noexcept {
    std::size_t d = 0;
    if constexpr (sizeof(Hely) == 4) {
      const __m128i alap = _mm_set1_epi32(static_cast<int>(kezdet));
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
      const __m128i alap = _mm_set1_epi64x(static_cast<long long>(kezdet));
      for (unsigned s = 0; s < 8; ++s) {
        const unsigned b = static_cast<unsigned>(m >> (8 * s)) & 0xFFU;
        __m128i ketto = _mm_cvtsi64_si128(static_cast<long long>(tablak::offsetek[s][b]));
        for (int j = 0; j < 4; ++j) { // the next two offsets in its low bytes
          _mm_storeu_si128(reinterpret_cast<__m128i *>(o + d + 2 * j),
                           _mm_add_epi64(_mm_cvtepu8_epi64(ketto), alap));
          ketto = _mm_srli_epi64(ketto, 16);
        }
        d += tablak::darabok[b];
      }
    }
    return d;
  }

  // Line ends 128 bytes a step: a step with no hit costs one test of all
  // eight compares.
  static constexpr std::size_t sorvegLepes = 128;
  [[gnu::target("sse4.2"), gnu::always_inline]] static __m128i sorvegV16(const char *p) noexcept {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    return _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(static_cast<char>(~0x10))),
                          _mm_set1_epi8('\n'));
  }
  [[gnu::target("sse4.2")]] static bool sorvegVan(const char *p) noexcept {
    __m128i van = sorvegV16(p);
    for (std::size_t i = 16; i < sorvegLepes; i += 16) {
      van = _mm_or_si128(van, sorvegV16(p + i));
    }
    return _mm_testz_si128(van, van) == 0;
  }
  static std::size_t sorvegElso(const char *p) noexcept {
    const std::uint64_t elso = sorveg64(p);
    if (elso != 0) {
      return static_cast<std::size_t>(std::countr_zero(elso));
    }
    return 64 + static_cast<std::size_t>(std::countr_zero(sorveg64(p + 64)));
  }
};

} // namespace vektor

#endif
