#ifndef KORIDO_SORVEGE_H
#define KORIDO_SORVEGE_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define KORIDO_SORVEGE_AVX2 1
#include <immintrin.h>
#endif

// Finds the bytes that end a line of a text file read in text mode: the line
// feed, and 0x1A, which ends the whole input. One pass finds whichever comes
// first, so the reader needs no second look for 0x1A, and the speed does not
// hang on how well the platform's C library wrote memchr.
//
// Line feed (0x0A) and 0x1A differ only in bit 4, so every form clears that
// bit and looks for 0x0A: one compare finds both.
//
// The search reads whole words past the end of the bytes it is given, up to
// `tul` bytes: the caller's buffer must hold them (their values do not
// matter). So no call has a loop over single bytes at its end.
struct Sorvege {
  // The bytes past the end that a search may read.
  static constexpr std::size_t tul = 128;

  // Which search to use: the best this processor has, or the plainer ones
  // (so that tests cover them on any machine).
  enum class Ut { legjobb, alap, hordozhato };

  // The search this processor is to use for `ut`.
  explicit Sorvege(Ut ut = Ut::legjobb) noexcept : mod(valaszt(ut)) {}

  // The offset of the first line feed or 0x1A among the n bytes at p, or n
  // when there is none.
  std::size_t keres(const char *p, std::size_t n) const noexcept {
#if defined(KORIDO_SORVEGE_AVX2)
    if (mod == Mod::avx2) {
      return keresAvx2(p, n);
    }
#endif
#if defined(__SSE2__)
    if (mod == Mod::sse2) {
      return keresSse2(p, n);
    }
#endif
    return keresSzavankent(p, n);
  }

private:
  enum class Mod { szavankent, sse2, avx2 };
  Mod mod;

  static Mod valaszt(Ut ut) noexcept {
    if (ut == Ut::hordozhato) {
      return Mod::szavankent;
    }
#if defined(KORIDO_SORVEGE_AVX2)
    if (ut == Ut::legjobb && __builtin_cpu_supports("avx2")) {
      return Mod::avx2;
    }
#endif
#if defined(__SSE2__)
    return Mod::sse2;
#else
    return Mod::szavankent;
#endif
  }

  static std::size_t legfeljebb(std::size_t talalat, std::size_t n) noexcept {
    return talalat < n ? talalat : n;
  }

  // Eight bytes a step on any processor: a byte of x ^ pattern is zero where
  // x has the pattern's byte. The test is exact for every byte (no borrow
  // crosses bytes), so the first hit is the first match in either byte order.
  static std::size_t keresSzavankent(const char *p, std::size_t n) noexcept {
    constexpr std::uint64_t egyek = 0x0101010101010101U;
    constexpr std::uint64_t also7 = 0x7F7F7F7F7F7F7F7FU;
    const auto nulla = [](std::uint64_t x) {
      // The top bit of each byte that is zero.
      return ~(((x & also7) + also7) | x | also7);
    };
    for (std::size_t i = 0; i < n; i += 8) {
      std::uint64_t w = 0;
      std::memcpy(&w, p + i, sizeof w);
      const std::uint64_t m = nulla((w & (egyek * 0xEF)) ^ (egyek * '\n'));
      if (m != 0) {
        const int bit =
            std::endian::native == std::endian::little ? std::countr_zero(m) : std::countl_zero(m);
        return legfeljebb(i + static_cast<std::size_t>(bit) / 8, n);
      }
    }
    return n;
  }

#if defined(__SSE2__)
  // 64 bytes a step in four 16-byte compares, then the first hit's place.
  static std::size_t keresSse2(const char *p, std::size_t n) noexcept {
    const __m128i bit4 = _mm_set1_epi8(static_cast<char>(~0x10));
    const __m128i lf = _mm_set1_epi8('\n');
    const auto talal = [&](std::size_t i) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
      return static_cast<std::uint32_t>(
          _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, bit4), lf)));
    };
    for (std::size_t i = 0; i < n; i += 64) {
      const std::uint64_t m = std::uint64_t{talal(i)} | std::uint64_t{talal(i + 16)} << 16U |
                              std::uint64_t{talal(i + 32)} << 32U |
                              std::uint64_t{talal(i + 48)} << 48U;
      if (m != 0) {
        return legfeljebb(i + static_cast<std::size_t>(std::countr_zero(m)), n);
      }
    }
    return n;
  }
#endif

#if defined(KORIDO_SORVEGE_AVX2)
  // All ones where the 32 bytes at p have a line feed or 0x1A.
  [[gnu::target("avx2"), gnu::always_inline]] static __m256i talal32(const char *p) noexcept {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    return _mm256_cmpeq_epi8(_mm256_and_si256(v, _mm256_set1_epi8(static_cast<char>(~0x10))),
                             _mm256_set1_epi8('\n'));
  }
  // The 32 bits of a talal32 result.
  [[gnu::target("avx2"), gnu::always_inline]] static std::uint64_t maszk(__m256i t) noexcept {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(t))};
  }
  // 128 bytes a step, picked at run time: a step with no hit costs one test
  // of all four compares.
  [[gnu::target("avx2")]] static std::size_t keresAvx2(const char *p, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n; i += 128) {
      const __m256i a = talal32(p + i);
      const __m256i b = talal32(p + i + 32);
      const __m256i c = talal32(p + i + 64);
      const __m256i d = talal32(p + i + 96);
      const __m256i van = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
      if (_mm256_testz_si256(van, van) == 0) {
        const std::uint64_t elso = maszk(a) | maszk(b) << 32U;
        if (elso != 0) {
          return legfeljebb(i + static_cast<std::size_t>(std::countr_zero(elso)), n);
        }
        const std::uint64_t masodik = maszk(c) | maszk(d) << 32U;
        return legfeljebb(i + 64 + static_cast<std::size_t>(std::countr_zero(masodik)), n);
      }
    }
    return n;
  }
#endif
};

#endif
