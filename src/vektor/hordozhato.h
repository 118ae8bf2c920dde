#ifndef KORIDO_VEKTOR_HORDOZHATO_H
#define KORIDO_VEKTOR_HORDOZHATO_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vektor {

// The primitives of every form, in plain C++ for any processor: the
// fallback wherever no vector form is chosen, and the base the vector forms
// build on (each replaces what it does better).
struct Hordozhato {
  static constexpr const char *nev = "portable";

  // Runs f's algorithm for kernel K on the arguments `a` in one function of
  // its own, with everything it calls inlined: a form that needs
  // instructions beyond the build's baseline allows them here (its own
  // futtat names them), so the algorithm above is written once. The
  // arguments come by value, in registers, not through a closure in memory.
  template <class K, class F, class... A>
  [[gnu::noinline, gnu::flatten]] static decltype(auto) futtat(F f, A... a) {
    return f.template operator()<K>(a...);
  }

  // True for the bytes that separate tokens: space, tab, line feed,
  // vertical tab, form feed, carriage return.
  static constexpr bool ures(char c) noexcept {
    return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
  }

  // Bit i set when byte p[i] of the 64 at p is whitespace.
  static std::uint64_t ures64(const char *p) noexcept {
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < 64; ++i) {
      m |= static_cast<std::uint64_t>(ures(p[i])) << i;
    }
    return m;
  }

  // The line-end search looks at this many bytes a step: sorvegVan tells
  // whether the step's bytes at p hold a line feed or 0x1A, and sorvegElso
  // where the first is, when there is one. Here a word a step: a byte of
  // w ^ pattern is zero where w has the pattern's byte, and the test is
  // exact for every byte (no borrow crosses bytes), so the first hit is the
  // first match in either byte order.
  static constexpr std::size_t sorvegLepes = 8;
  static std::uint64_t sorvegSzo(const char *p) noexcept {
    constexpr std::uint64_t egyek = 0x0101010101010101U;
    constexpr std::uint64_t also7 = 0x7F7F7F7F7F7F7F7FU;
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    // Line feed (0x0A) and 0x1A differ only in bit 4: cleared, one compare
    // finds both.
    const std::uint64_t x = (w & (egyek * 0xEF)) ^ (egyek * '\n');
    return ~(((x & also7) + also7) | x | also7); // the top bit of each zero byte
  }
  static bool sorvegVan(const char *p) noexcept { return sorvegSzo(p) != 0; }
  static std::size_t sorvegElso(const char *p) noexcept {
    const std::uint64_t m = sorvegSzo(p);
    const int bit =
        std::endian::native == std::endian::little ? std::countr_zero(m) : std::countl_zero(m);
    return static_cast<std::size_t>(bit) / 8;
  }

  // Writes the position of every set bit of `m` (bit i: position kezdet + i)
  // to `o`, in order, and returns their count. Eight a round with no branch
  // per bit: the writes past the last bit stay below o + 64 and are
  // overwritten later.
  template <class Hely>
  [[gnu::always_inline]] static std::size_t lapit(Hely *o, std::size_t kezdet,
                                                  std::uint64_t m) noexcept {
    const auto db = static_cast<std::size_t>(std::popcount(m));
    while (m != 0) {
      for (int j = 0; j < 8; ++j) {
        // The top bit keeps the scan defined once m is used up; while a
        // lower bit is left it changes nothing.
        const std::uint64_t v = m | (std::uint64_t{1} << 63);
        o[j] = static_cast<Hely>(kezdet + static_cast<std::uint32_t>(std::countr_zero(v)));
        m &= m - 1;
      }
      o += 8;
    }
    return db;
  }
};

} // namespace vektor

#endif
