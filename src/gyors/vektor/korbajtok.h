#ifndef KORIDO_VEKTOR_KORBAJTOK_H
#define KORIDO_VEKTOR_KORBAJTOK_H

#include "bajtok.h"
#include "elrendezes.h"
#include "forma.h"
#include "olvashato.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The byte work on a lap as the lap list stores it (vektor/elrendezes.h):
// its number's first bytes as the parser meets them, and its time's 12
// bytes, which are aligned as the lap's number before them and so are read
// and written as whole words on every processor.
namespace korbajtok {

namespace elrendezes = vektor::elrendezes;

// The 16 bytes from a time's start that the masked load reads.
inline constexpr std::size_t idoOlvas = vektor::olvashato::idoUtan;
static_assert(idoOlvas == 16);

// Copies the bytes of n laps between two places aligned to 8 bytes, apart,
// in form `forma`: by its vectors where it copies by them, else the
// processor's way.
inline void korokMasolFormaban(vektor::Forma forma, void *cel, const void *forras,
                               std::size_t n) noexcept {
  static_assert(elrendezes::korMeret == 16);
  vektor::szerint(
      forma,
      []<class L>(unsigned char *c, const unsigned char *f, std::size_t k) {
        if constexpr (L::masolVektorral) {
          L::masol(c, f, k);
        } else {
          vektor::egysegekMasol(c, f, k);
        }
      },
      static_cast<unsigned char *>(cel), static_cast<const unsigned char *>(forras), n);
}

// The same in this run's form where some form of the build copies by its
// vectors; else the processor's way, with no choice to make.
inline void korokMasol(void *cel, const void *forras, std::size_t n) noexcept {
  if constexpr (vektor::masolFormaban) {
    korokMasolFormaban(vektor::valasztott(), cel, forras, n);
  } else {
    vektor::egysegekMasol(cel, forras, n);
  }
}

// The first two bytes at p as they lie in memory, at any alignment.
inline std::uint16_t elsoKet(const char *p) noexcept { return vektor::bajtokbol<std::uint16_t>(p); }

// The value of a lap number of one or two digits, nearly every lap's, from
// `ket`, the two bytes that end it as they lie in memory: two digits, or a
// whitespace and a digit (in its line, whitespace stands before a token);
// `nincsKorszam` for any other two bytes.
inline constexpr std::uint8_t nincsKorszam = 0xFF;
inline std::uint8_t korszamVegebol(std::uint16_t ket) noexcept {
  static constexpr auto ertek = [] {
    std::array<std::uint8_t, 65536> t{};
    t.fill(nincsKorszam);
    for (unsigned a = 0; a < 256; ++a) {
      for (unsigned b = 0; b < 10; ++b) {
        const unsigned b1 = '0' + b;
        const unsigned i = std::endian::native == std::endian::little ? a | b1 << 8U : a << 8U | b1;
        if (a - '0' < 10) {
          t[i] = static_cast<std::uint8_t>((a - '0') * 10 + b);
        } else if (vektor::tablak::ures(static_cast<unsigned char>(a))) {
          t[i] = static_cast<std::uint8_t>(b);
        }
      }
    }
    return t;
  }();
  return ertek[ket];
}

inline constexpr std::size_t igazitas = 4;
// The pointer in a heap time's first bytes.
inline char *mutato(const unsigned char *t) noexcept {
  return vektor::igazitottbol<char *, igazitas>(t);
}

// The sizeof(T) aligned bytes at p as a number whose order is their text
// order.
template <class T> T sorrendben(const unsigned char *p) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    return vektor::forditottbol<T, igazitas>(p);
  } else {
    return vektor::igazitottbol<T, igazitas>(p);
  }
}

// The 12 bytes of a time as given: the first eight, then four. Whole
// stores, no narrow ones that a later wide load of the same bytes would
// stall on.
inline void ir(unsigned char *t, std::uint64_t eleje, std::uint32_t vege) noexcept {
  vektor::igazitottba<std::uint64_t, igazitas>(t, eleje);
  vektor::igazitottba<std::uint32_t, igazitas>(t + 8, vege);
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
      w0 = vektor::bajtokbol<std::uint64_t>(s);
      // Bytes 8..n-1 are the top n-8 bytes of the last eight.
      w1 = n == 8 ? 0
                  : static_cast<std::uint32_t>(vektor::bajtokbol<std::uint64_t>(s + n - 8) >>
                                               (8 * (16 - n)));
    } else if (n >= 4) {
      w0 = vektor::bajtokbol<std::uint32_t>(s) |
           std::uint64_t{vektor::bajtokbol<std::uint32_t>(s + n - 4)} << (8 * (n - 4));
    } else if (n > 0) {
      w0 = std::uint64_t{static_cast<unsigned char>(s[0])} |
           std::uint64_t{static_cast<unsigned char>(s[n / 2])} << (8 * (n / 2)) |
           std::uint64_t{static_cast<unsigned char>(s[n - 1])} << (8 * (n - 1));
    }
    ir(t, w0, w1 | static_cast<std::uint32_t>(n) << 24); // byte 11: the length
  } else {
    std::memset(t, 0, elrendezes::idoMeret);
    if (n > 0) {
      std::memcpy(t, s, n);
    }
    t[elrendezes::hosszHely] = static_cast<unsigned char>(n);
  }
}

// The steps that code outside any form's own function may use.
using Alap = vektor::Alap;

// helybenTolt with idoOlvas readable bytes at s: where the steps L have it,
// or else the processor's baseline form, one load masked by the length and
// given its length byte, with no branch on it.
// (Forced inline, as every caller on the way from a form's own function:
// built for the baseline, this would call L's steps, never inline them.)
template <class L = Alap>
[[gnu::always_inline]] inline void maszkoltTolt(unsigned char *t, const char *s,
                                                std::size_t n) noexcept {
  if constexpr (L::idoMaszkolva) {
    L::idoTolt(t, s, n);
  } else if constexpr (Alap::idoMaszkolva) {
    Alap::idoTolt(t, s, n);
  } else {
    helybenTolt(t, s, n);
  }
}

// The steps that build the laps of the steps L: L's, else those L names,
// else the baseline form's.
template <class L>
using KorEpito = std::conditional_t<
    L::korMaszkolva, L,
    std::conditional_t<std::is_void_v<typename L::KorEpito>, Alap, typename L::KorEpito>>;

// Whether those build a whole lap at once (korTolt).
template <class L> inline constexpr bool korEgeszben = KorEpito<L>::korMaszkolva;

// The lap of number `szam` and inline time of n <= idoBelso bytes at s in
// one store at k, by the steps KorEpito<L>, where 16 bytes from
// elrendezes::idoHely before s may be read.
template <class L>
[[gnu::always_inline]] inline void korTolt(unsigned char *k, std::int32_t szam, const char *s,
                                           std::size_t n) noexcept {
  KorEpito<L>::korTolt(k, static_cast<std::uint32_t>(szam), s, n);
}

} // namespace korbajtok

#endif
