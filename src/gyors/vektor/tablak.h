#ifndef KORIDO_VEKTOR_TABLAK_H
#define KORIDO_VEKTOR_TABLAK_H

#include "elrendezes.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// Tables the steps share, built at compile time. Plain arrays, read with no
// accessor: some kernels' code may inline no function built for the
// processor's baseline (see generic/lepesek.h).
namespace vektor::tablak {

// Line feed (0x0A) and 0x1A, the two line ends, differ only in bit 4: a
// byte with it cleared by this mask equals a line feed when it is either.
inline constexpr unsigned char sorvegMaszk = static_cast<unsigned char>(~('\n' ^ 0x1A));
static_assert(sorvegMaszk == 0xEF);

// Row s, entry b: the offsets of the set bits of b as byte s of a 64-bit
// mask, one a byte, in order. A row for each byte spares adding its offset.
struct Offsetek {
  std::uint64_t t[8][256];
};
inline constexpr Offsetek offsetek = [] {
  Offsetek o{};
  for (unsigned s = 0; s < 8; ++s) {
    for (unsigned b = 0; b < 256; ++b) {
      unsigned hany = 0;
      for (unsigned i = 0; i < 8; ++i) {
        if (((b >> i) & 1U) != 0) {
          o.t[s][b] |= std::uint64_t{8 * s + i} << (8 * hany++);
        }
      }
    }
  }
  return o;
}();

// A table of one byte for each byte value b: entry b is f(b).
struct Bajtonkent {
  std::uint8_t t[256];
};
template <class F> constexpr Bajtonkent bajtonkent(F f) noexcept {
  Bajtonkent b{};
  for (unsigned c = 0; c < 256; ++c) {
    b.t[c] = static_cast<std::uint8_t>(f(c));
  }
  return b;
}

// Entry b: how many bits b has set; a lookup, like the offsets.
inline constexpr Bajtonkent darabok = bajtonkent([](unsigned b) { return std::popcount(b); });

// The bytes that separate tokens: space, tab, line feed, vertical tab, form
// feed, carriage return; every other byte, NUL and 0x80-0xFF included,
// belongs to a token. The one definition: the tables below derive from it,
// and the tests check every form's whitespace test against it.
constexpr bool ures(unsigned char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Entry c: 1 when byte c separates tokens, else 0; the portable form's
// lookup a byte.
inline constexpr Bajtonkent uresBajt =
    bajtonkent([](unsigned c) { return ures(static_cast<unsigned char>(c)) ? 1 : 0; });

// A time of n <= idoBelso bytes loaded 16 bytes at once: row n masks the
// text (0xFF over its n bytes) and gives the length byte the value n.
struct alignas(16) IdoSor {
  std::uint8_t maszk[16];
  std::uint8_t hossz[16];
};
struct IdoSorok {
  IdoSor t[elrendezes::idoBelso + 1];
};
// The rows for a load that starts `eltolas` bytes before the time.
constexpr IdoSorok idoSorokEltolva(std::size_t eltolas) noexcept {
  IdoSorok m{};
  for (std::size_t i = 0; i <= elrendezes::idoBelso; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      m.t[i].maszk[eltolas + j] = 0xFF;
    }
    m.t[i].hossz[eltolas + elrendezes::hosszHely] = static_cast<std::uint8_t>(i);
  }
  return m;
}
inline constexpr IdoSorok idoSorok = idoSorokEltolva(0);
// The same for a whole lap loaded from idoHely bytes before its time: the
// mask leaves the number's four bytes zero.
inline constexpr IdoSorok korSorok = idoSorokEltolva(elrendezes::idoHely);

} // namespace vektor::tablak

#endif
