#ifndef KORIDO_VEKTOR_ELRENDEZES_H
#define KORIDO_VEKTOR_ELRENDEZES_H

#include "bajtok.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The bytes of a lap, as the lap list stores it: the fast paths read laps
// and times as bytes, so their layout is written down once, here.
namespace vektor::elrendezes {

// A lap: the 32-bit lap number, then its time in 12 bytes.
inline constexpr std::size_t korMeret = 16;
inline constexpr std::size_t idoHely = 4; // where the time starts in a lap
inline constexpr std::size_t idoMeret = 12;

// A time of up to `idoBelso` bytes lives inline: its text, zero beyond its
// end, then its length in byte `hosszHely`. A longer one lives on the heap:
// bytes 0..7 point to its block, bytes 8..10 are zero and the length byte
// is `hosszu`.
inline constexpr std::size_t idoBelso = 11;
inline constexpr std::size_t hosszHely = 11;
inline constexpr unsigned char hosszu = 0xFF;

// The first `elsoSzo` bytes of a time decide almost every comparison: the
// key by which searches order times before they look closer.
inline constexpr std::size_t elsoSzo = 8;

static_assert(idoHely + idoMeret == korMeret && hosszHely + 1 == idoMeret);

// A time's bytes are aligned as the lap's number before them: read and
// written as whole words of this alignment on every processor.
inline constexpr std::size_t igazitas = 4;

// The 12 bytes of a time as given: the first eight, then four. Whole
// stores, no narrow ones that a later wide load of the same bytes would
// stall on.
inline void ir(unsigned char *t, std::uint64_t eleje, std::uint32_t vege) noexcept {
  igazitottba<std::uint64_t, igazitas>(t, eleje);
  igazitottba<std::uint32_t, igazitas>(t + 8, vege);
}

// The inline form of a time from its n <= idoBelso bytes at s: the first
// eight bytes of the text, then bytes 8..10 with the length on top. Lap
// times are made once per lap, so the words are assembled in registers
// from a few fixed-size (possibly overlapping) loads: no call.
inline void helybenTolt(unsigned char *t, const char *s, std::size_t n) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t w0 = 0;
    std::uint32_t w1 = 0;
    if (n >= 8) {
      w0 = bajtokbol<std::uint64_t>(s);
      // Bytes 8..n-1 are the top n-8 bytes of the last eight.
      w1 = n == 8
               ? 0
               : static_cast<std::uint32_t>(bajtokbol<std::uint64_t>(s + n - 8) >> (8 * (16 - n)));
    } else if (n >= 4) {
      w0 = bajtokbol<std::uint32_t>(s) | std::uint64_t{bajtokbol<std::uint32_t>(s + n - 4)}
                                             << (8 * (n - 4));
    } else if (n > 0) {
      w0 = std::uint64_t{static_cast<unsigned char>(s[0])} |
           std::uint64_t{static_cast<unsigned char>(s[n / 2])} << (8 * (n / 2)) |
           std::uint64_t{static_cast<unsigned char>(s[n - 1])} << (8 * (n - 1));
    }
    ir(t, w0, w1 | static_cast<std::uint32_t>(n) << 24); // byte 11: the length
  } else {
    std::memset(t, 0, idoMeret);
    if (n > 0) {
      std::memcpy(t, s, n);
    }
    t[hosszHely] = static_cast<unsigned char>(n);
  }
}

} // namespace vektor::elrendezes

#endif
