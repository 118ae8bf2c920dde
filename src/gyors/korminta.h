#ifndef KORIDO_KORMINTA_H
#define KORIDO_KORMINTA_H

#include "gyors/egeszertek.h"
#include "gyors/korbajtok.h"
#include "gyors/szavak.h"
#include "gyors/vektor/bajtok.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

// The laps of the common shape, found by the shape of their times rather
// than through the positions of every token: a lap is a whitespace byte, a
// number of one or two digits, one whitespace byte and a time of eight bytes
// (1:31.234). In a window of 64 bytes from the whitespace before a lap, the
// whitespace mask alone gives every token of eight bytes at once, and with
// a few shifts of it checks that they are the times of laps of that shape,
// one after the other from the window's first byte. Each lap is then built
// from its fixed offsets, independently of the others.
//
// Internal to the file that includes it, as the lap loop is (see
// korfelbontas.h).
namespace {

namespace minta {

constexpr std::size_t idoHossz = 8;
// A time of a lap of the shape starts 3 bytes after the lap's whitespace
// (a one-digit number), or 4; its own whitespace follows it.
constexpr std::size_t legrovidebb = 3 + idoHossz;
// A window holds at most this many laps: times start from byte 3 and end
// inside it, 11 bytes apart at least (room for more is none: the walk ends
// there).
constexpr std::size_t ablakKorok = 5;
constexpr std::size_t utolsoIdo = 63 - idoHossz;
static_assert(3 + (ablakKorok - 1) * legrovidebb <= utolsoIdo &&
              3 + ablakKorok * legrovidebb > utolsoIdo);

// The value of the lap number whose last byte is the second of `ket`, the
// two bytes before the whitespace before its time, as they lie in memory:
// two digits, or a whitespace and a digit; `nincs` for anything else.
constexpr std::uint8_t nincs = 0xFF;
inline std::uint8_t korszam(std::uint16_t ket) {
  static constexpr auto ertek = [] {
    std::array<std::uint8_t, 65536> t{};
    t.fill(nincs);
    for (unsigned a = 0; a < 256; ++a) {
      for (unsigned b = 0; b < 10; ++b) {
        const unsigned b1 = '0' + b;
        const unsigned i = std::endian::native == std::endian::little ? a | b1 << 8U : a << 8U | b1;
        if (szamjegy(static_cast<char>(a))) {
          t[i] = static_cast<std::uint8_t>((a - '0') * 10 + b);
        } else if (SzavakAlap::ures(static_cast<char>(a))) {
          t[i] = static_cast<std::uint8_t>(b);
        }
      }
    }
    return t;
  }();
  return ertek[ket];
}

// The place of the lowest set bit of m != 0: a word at a time on a 32-bit
// processor, where a 64-bit scan is a library call, and by a table where
// there is no scan at all. (Builtins only: this is built for each form's
// target.)
[[gnu::always_inline]] inline std::size_t alsoBit(std::uint64_t m) noexcept {
#if defined(KORIDO_NINCS_BITMUVELET)
  return vektor::reszlet::deBruijnSorrend.t[((m & (0 - m)) * vektor::reszlet::deBruijn) >> 58];
#else
  if constexpr (sizeof(void *) < 8) {
    const auto also = static_cast<std::uint32_t>(m);
    return also != 0
               ? static_cast<std::size_t>(__builtin_ctz(also))
               : 32 + static_cast<std::size_t>(__builtin_ctz(static_cast<std::uint32_t>(m >> 32)));
  } else {
    return static_cast<std::size_t>(__builtin_ctzll(m));
  }
#endif
}

// Of the 64 bytes whose whitespace is `ures` (bit i: byte i), byte 0
// whitespace: bit t set for each time of a lap of the shape from byte 0 on,
// one lap after the other, as far as every one has the shape. Bit t is the
// time's first byte; its number is the byte before t - 1, or the two.
[[gnu::always_inline]] inline std::uint64_t idok(std::uint64_t ures) noexcept {
  // Tokens of exactly eight bytes: eight bytes that are not whitespace,
  // between two that are.
  const std::uint64_t nem = ~ures;
  std::uint64_t nyolc = nem & nem >> 1;
  nyolc &= nyolc >> 2;
  nyolc &= nyolc >> 4;
  const std::uint64_t t = nyolc & ures << 1 & ures >> idoHossz;
  // Each lap starts at the whitespace 3 bytes before its time (one digit),
  // or at that 4 before it (two): it must be the first byte or the end of
  // the lap before. So a fault wherever a start is not such an end, or an
  // end (but the last) is no start; the laps that end at or before the
  // first fault keep their shape. (That the number's last byte, 2 before
  // the time, is a digit, so not whitespace, is for the caller to check.)
  const std::uint64_t vegek = 1 | t << idoHossz;
  const std::uint64_t lanc = ((t >> 3 | t >> 4) & ures) ^ vegek;
  return t & (lanc ^ (lanc - 1)) >> idoHossz;
}

} // namespace minta

// Appends to `kor` the laps of the common shape that follow position `p` of
// the n bytes at e, a whitespace byte just before a lap number: window by
// window, as far as every lap has the shape. Returns the position after the
// last lap taken (its time's whitespace, or n), p when it took none. The
// bytes after the line must be readable (see olvashato.h), and the lap
// loads read up to four bytes before a lap's time, which the line has.
template <class L, class Lista>
[[gnu::always_inline]] inline std::size_t korokMintabol(const char *e, std::size_t n, std::size_t p,
                                                        Lista &kor) {
  using Kor = typename Lista::value_type;
  using namespace minta;
  while (n - p >= legrovidebb) {
    const char *const w = e + p;
    std::uint64_t ures = L::ures64(w);
    if (const std::size_t maradt = n - p; maradt < 64) {
      ures |= ~std::uint64_t{0} << maradt; // past the line's end
    }
    const std::uint64_t jok = idok(ures);
    if (jok == 0) {
      break;
    }
    bool mind = true;
    std::size_t utolso = 0; // the time of the last lap built
    kor.hozzafuzLegfeljebb(
        ablakKorok, [&](Kor * cel, Kor *const hatar) __attribute__((always_inline)) {
          for (std::uint64_t m = jok; m != 0; m &= m - 1, ++cel) {
            const std::size_t t = alsoBit(m);
            const std::uint8_t szam = korszam(korbajtok::elsoKet(w + t - 3));
            if (szam == nincs || cel == hatar) [[unlikely]] {
              mind = false;
              break;
            }
            std::construct_at(cel, szam, std::string_view(w + t, idoHossz),
                              typename Kor::template Sorbol<L>{});
            utolso = t;
          }
          return cel;
        });
    if (!mind) {
      // A lap number of another shape: the laps taken end before it.
      return utolso == 0 ? p : p + utolso + idoHossz;
    }
    p += utolso + idoHossz;
  }
  return p;
}

} // namespace

#endif
