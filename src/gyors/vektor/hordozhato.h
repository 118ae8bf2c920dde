#ifndef KORIDO_VEKTOR_HORDOZHATO_H
#define KORIDO_VEKTOR_HORDOZHATO_H

#include "bajtok.h"
#include "generic/cel.h"
#include "tablak.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vektor {

// The portable form, in plain C++ for any processor: the fallback wherever
// no vector form runs. It has no vector vocabulary, so it writes each step
// of the algorithms itself, a machine word at a time.
struct Hordozhato : Futtatas {
  static constexpr const char *nev = "portable";
  static constexpr bool van = true;     // every build has it
  static constexpr bool alapban = true; // every processor runs it
  static bool fut() noexcept { return true; }

  // True for the bytes that separate tokens: space, tab, line feed,
  // vertical tab, form feed, carriage return.
  static constexpr bool ures(char c) noexcept {
    return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
  }

  // The machine's word, in which the plain primitives work: 32 bits on a
  // 32-bit processor, where 64-bit arithmetic takes two instructions and
  // a 64-bit bit scan a library call, else 64.
  using Szo = std::conditional_t<sizeof(void *) < 8, std::uint32_t, std::uint64_t>;
  static constexpr Szo egyek = static_cast<Szo>(0x0101010101010101U);

  // The word at p with its first byte lowest, whatever the byte order: the
  // one place byte order matters.
  static Szo szoTolt(const char *p) noexcept {
    Szo w = bajtokbol<Szo>(p);
    if constexpr (std::endian::native == std::endian::big) {
      w = fordit(w);
    }
    return w;
  }

  // The top bit of every byte of w that is zero, exactly: no borrow crosses
  // bytes.
  static constexpr Szo nullaBajtok(Szo w) noexcept {
    constexpr Szo also7 = egyek * 0x7F;
    return ~(((w & also7) + also7) | w | also7);
  }

  // The top bit of every byte of w that is whitespace: a space, or a byte
  // above 8 and below 14 with its top bit clear. Each byte's sums stay
  // inside it (127 + 14 and 127 + 119 are below 256).
  static constexpr Szo uresBajtok(Szo w) noexcept {
    constexpr Szo also7 = egyek * 0x7F;
    const Szo x = w & also7;
    const Szo kisebb14 = egyek * (0x7F + 14) - x; // top bit: x < 14
    const Szo nagyobb8 = x + egyek * (0x7F - 8);  // top bit: x > 8
    const Szo vezerlo = kisebb14 & nagyobb8 & ~w;
    return (vezerlo | nullaBajtok(w ^ (egyek * ' '))) & (egyek * 0x80);
  }

  // The top bits of the bytes of w, first byte lowest, gathered into its
  // count of low bits: one multiply puts each where it belongs.
  static constexpr Szo gyujt(Szo felsok) noexcept {
    if constexpr (sizeof(Szo) == 8) {
      return static_cast<Szo>(((felsok >> 7) * 0x0102040810204080U) >> 56);
    } else {
      return static_cast<Szo>(((felsok >> 7) * 0x10204080U) >> 28);
    }
  }

  // Bit i set when byte p[i] of the 64 at p is whitespace, a word a step.
  static std::uint64_t ures64(const char *p) noexcept {
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < 64; i += sizeof(Szo)) {
      m |= std::uint64_t{gyujt(uresBajtok(szoTolt(p + i)))} << i;
    }
    return m;
  }

  // The line-end search looks at this many bytes a step: sorvegVan tells
  // whether the step's bytes at p hold a line feed or 0x1A, and sorvegElso
  // where the first is, when there is one. Here a word a step: a byte of
  // w ^ pattern is zero where w has the pattern's byte.
  static constexpr std::size_t sorvegLepes = sizeof(Szo);
  static Szo sorvegSzo(const char *p) noexcept {
    return nullaBajtok((szoTolt(p) & (egyek * tablak::sorvegMaszk)) ^ (egyek * '\n'));
  }
  static bool sorvegVan(const char *p) noexcept { return sorvegSzo(p) != 0; }
  static std::size_t sorvegElso(const char *p) noexcept {
    return static_cast<std::size_t>(alsoBit(sorvegSzo(p))) / 8;
  }

  // The number of set bits of w: the processor's instruction where it has
  // one, else a few word operations in place of the C library's call.
  static constexpr int bitSzam(Szo w) noexcept {
#if defined(__POPCNT__) || defined(__aarch64__) || defined(__powerpc64__) || defined(__s390x__)
    return std::popcount(w);
#else
    w = w - ((w >> 1) & (egyek * 0x55));
    w = (w & (egyek * 0x33)) + ((w >> 2) & (egyek * 0x33));
    w = (w + (w >> 4)) & (egyek * 0x0F);
    return static_cast<int>((w * egyek) >> (8 * sizeof(Szo) - 8));
#endif
  }

  // Writes the position of every set bit of `m` (bit i: position kezdet + i)
  // to `o`, in order, and returns their count. Eight a round with no branch
  // per bit: the writes past the last bit stay below o + 64 and are
  // overwritten later. A word of the mask at a time.
  template <class Hely>
  [[gnu::always_inline]] static std::size_t lapit(Hely *o, std::size_t kezdet,
                                                  std::uint64_t m) noexcept {
    if constexpr (sizeof(Szo) == 8) {
      return lapitSzo(o, kezdet, m);
    } else {
      const std::size_t also = lapitSzo(o, kezdet, static_cast<Szo>(m));
      return also + lapitSzo(o + also, kezdet + 32, static_cast<Szo>(m >> 32));
    }
  }

  template <class Hely>
  [[gnu::always_inline]] static std::size_t lapitSzo(Hely *o, std::size_t kezdet, Szo m) noexcept {
    constexpr Szo felso = Szo{1} << (8 * sizeof(Szo) - 1);
    const auto db = static_cast<std::size_t>(bitSzam(m));
    while (m != 0) {
      for (int j = 0; j < 8; ++j) {
        // The top bit keeps the scan defined once m is used up; while a
        // lower bit is left it changes nothing.
        o[j] = static_cast<Hely>(kezdet + static_cast<unsigned>(alsoBit(m | felso)));
        m &= m - 1;
      }
      o += 8;
    }
    return db;
  }
};

} // namespace vektor

#endif
