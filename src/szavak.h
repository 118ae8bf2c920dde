#ifndef KORIDO_SZAVAK_H
#define KORIDO_SZAVAK_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The whitespace-separated tokens of one line, taken from the left like a
// stream's >>: once a take has failed, every later take fails too, and a
// failed take leaves its target unchanged. Whitespace is space, tab, line
// feed, vertical tab, form feed and carriage return; every other byte,
// NUL and 0x80-0xFF included, belongs to a token.
//
// The line is classified 64 bytes at a time into a mask of token
// boundaries (a bit wherever a byte differs in kind from the one before it),
// so a token's start and end each cost a bit scan instead of a loop over its
// bytes.
class Szavak {
public:
  // The tokens of `sor`, which must outlive this object.
  explicit Szavak(std::string_view sor) noexcept
      : eleje(sor.data()), n(sor.size()), allas(maszk(0, 1, eleje, n)) {}

  // The next token into `cel`; false (and `cel` unchanged) when none is left.
  [[gnu::always_inline]] bool vesz(std::string_view &cel) noexcept {
    // Boundaries alternate: a token's first byte, then the byte after it.
    // Past the end of the line every byte counts as whitespace, so a token
    // that has begun always ends, at `n` at the latest.
    if (!kovetkezo()) {
      return false;
    }
    const std::size_t kezd = levesz();
    const std::size_t veg = kovetkezo() ? levesz() : n;
    cel = std::string_view(eleje + kezd, veg - kezd);
    return true;
  }

  // True for the bytes that separate tokens.
  static constexpr bool ures(char c) noexcept {
    return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
  }

private:
  static constexpr std::size_t darab = 64;

  // Where the walk stands: which 64 bytes are classified, and their
  // boundaries not yet taken.
  struct Allas {
    std::size_t kezdet;      // first byte of the classified 64
    std::uint64_t hatarok;   // boundaries not yet taken, bit i: byte kezdet + i
    std::uint64_t elozoUres; // the byte before the 64 is whitespace (or none)
  };

  // True when a boundary is left, with the 64 bytes that hold it classified.
  [[gnu::always_inline]] bool kovetkezo() noexcept {
    while (allas.hatarok == 0) {
      if (allas.kezdet + darab >= n) {
        return false;
      }
      allas = maszk(allas.kezdet + darab, allas.elozoUres, eleje, n);
    }
    return true;
  }

  // Takes the next boundary; kovetkezo() must have said there is one.
  [[gnu::always_inline]] std::size_t levesz() noexcept {
    const std::size_t i = allas.kezdet + static_cast<std::size_t>(std::countr_zero(allas.hatarok));
    allas.hatarok &= allas.hatarok - 1;
    return i;
  }

  // The boundaries among the 64 bytes from `kezdet`.
  static Allas maszk(std::size_t kezdet, std::uint64_t elozoUres, const char *eleje,
                     std::size_t n) noexcept {
    const std::size_t maradt = n - kezdet;
    std::uint64_t ures64 = 0;
    if (maradt >= darab) {
      ures64 = osztalyoz(eleje + kezdet);
    } else {
      char tartalek[darab];
      std::memset(tartalek, ' ', darab);
      if (maradt > 0) {
        std::memcpy(tartalek, eleje + kezdet, maradt);
      }
      ures64 = osztalyoz(tartalek);
    }
    return {kezdet, ures64 ^ ((ures64 << 1) | elozoUres), ures64 >> 63};
  }

  // Bit i set when byte b[i] is whitespace.
  static std::uint64_t osztalyoz(const char *b) noexcept {
#if defined(__SSE2__)
    std::uint64_t m = 0;
    const __m128i szokoz = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i negy = _mm_set1_epi8(4);
    for (std::size_t i = 0; i < darab; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
      // c - '\t' <= 4 as unsigned bytes: tab, line feed, vt, form feed, cr.
      const __m128i t = _mm_sub_epi8(v, tab);
      const __m128i vezerlo = _mm_cmpeq_epi8(_mm_min_epu8(t, negy), t);
      const __m128i u = _mm_or_si128(_mm_cmpeq_epi8(v, szokoz), vezerlo);
      m |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(u))) << i;
    }
    return m;
#else
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < darab; ++i) {
      m |= static_cast<std::uint64_t>(ures(b[i])) << i;
    }
    return m;
#endif
  }

  const char *eleje;
  std::size_t n;
  Allas allas;
};

#endif
