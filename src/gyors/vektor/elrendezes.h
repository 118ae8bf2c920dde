#ifndef KORIDO_VEKTOR_ELRENDEZES_H
#define KORIDO_VEKTOR_ELRENDEZES_H

#include <cstddef>
#include <cstdint>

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

} // namespace vektor::elrendezes

#endif
