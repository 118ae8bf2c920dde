#ifndef KORIDO_VEKTOR_TABLAK_H
#define KORIDO_VEKTOR_TABLAK_H

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// Tables the vector forms share, built at compile time.
namespace vektor::tablak {

// Row s, entry b: the offsets of the set bits of b as byte s of a 64-bit
// mask, one a byte, in order. A row for each byte spares adding its offset.
inline constexpr auto offsetek = [] {
  std::array<std::array<std::uint64_t, 256>, 8> t{};
  for (unsigned s = 0; s < 8; ++s) {
    for (unsigned b = 0; b < 256; ++b) {
      unsigned hany = 0;
      for (unsigned i = 0; i < 8; ++i) {
        if (((b >> i) & 1U) != 0) {
          t[s][b] |= std::uint64_t{8 * s + i} << (8 * hany++);
        }
      }
    }
  }
  return t;
}();

// Entry b: how many bits b has set; a lookup, like the offsets.
inline constexpr auto darabok = [] {
  std::array<std::uint8_t, 256> t{};
  for (unsigned b = 0; b < 256; ++b) {
    t[b] = static_cast<std::uint8_t>(std::popcount(b));
  }
  return t;
}();

// Entry for the low four bits of a byte: the one whitespace byte that has
// them (space for 0, tab to carriage return for 9 to 13), 0 elsewhere. A
// byte is whitespace exactly when it equals the entry of its low four bits:
// 0 has other low bits, and no byte from 0x80 equals an entry.
inline constexpr std::array<std::uint8_t, 16> uresek = {' ', 0,    0,    0,    0,    0,    0, 0,
                                                        0,   '\t', '\n', '\v', '\f', '\r', 0, 0};

// A lap time of n <= 11 bytes loaded 16 bytes at once: row n masks the text
// (0xFF over its n bytes) and gives byte 11, the inline form's length byte,
// the value n.
struct alignas(16) IdoSor {
  std::array<std::uint8_t, 16> maszk;
  std::array<std::uint8_t, 16> hossz;
};
inline constexpr std::size_t idoBelso = 11;
inline constexpr auto idoSorok = [] {
  std::array<IdoSor, idoBelso + 1> m{};
  for (std::size_t i = 0; i <= idoBelso; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      m[i].maszk[j] = 0xFF;
    }
    m[i].hossz[idoBelso] = static_cast<std::uint8_t>(i);
  }
  return m;
}();

} // namespace vektor::tablak

#endif
