#ifndef KORIDO_KORMINTA_H
#define KORIDO_KORMINTA_H

#include "gyors/korbajtok.h"
#include "gyors/vektor/bajtok.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

// The laps of the common shape, found by the shape of their times rather
// than through the positions of every token: a lap is a whitespace byte, a
// number of one or two digits, one whitespace byte and a time of eight bytes
// (1:31.234). 64 bytes at a time, the whitespace mask alone gives every
// token of eight bytes at once, and a few shifts of it check that they are
// the times of laps of that shape, one after the other. Each lap is then
// built from its fixed offsets, independently of the others.
//
// Internal to the file that includes it, as the lap loop is (see
// korfelbontas.h).
namespace {

namespace minta {

constexpr std::size_t idoHossz = 8;
// A time of a lap of the shape starts 3 bytes after the lap's whitespace
// (a one-digit number), or 4; its own whitespace follows it.
constexpr std::size_t legrovidebb = 3 + idoHossz;
// A step of 64 bytes holds the ends of at most this many laps: they stand
// 11 bytes apart at least (room for more is none: the walk ends there).
constexpr std::size_t ablakKorok = 6;
static_assert((ablakKorok - 1) * legrovidebb < 64 && ablakKorok * legrovidebb >= 64);

// Whether the line's last token may be a time of the shape: eight bytes
// after whitespace, at the line's end. A line's laps mostly share one shape,
// so a line whose last token is another goes token by token from its first
// byte, its bytes classified once (a wrong guess costs time only).
[[gnu::always_inline]] inline bool vegenIdo(std::string_view sor) noexcept {
  const std::size_t n = sor.size();
  return n <= idoHossz ||
         (vektor::tablak::ures(static_cast<unsigned char>(sor[n - 1 - idoHossz])) &&
          !vektor::tablak::ures(static_cast<unsigned char>(sor[n - 1])));
}

// The tokens of exactly eight bytes whose first byte lies among the 64
// bytes whose whitespace is `ures` (bit i: byte i), each as the bit of its
// first byte: eight bytes that are not whitespace, between two that are.
// `elotte` has the whitespace of the byte before the 64 in its top bit,
// `utana` that of the 64 after them (their first nine bytes count).
[[gnu::always_inline]] inline std::uint64_t nyolcasok(std::uint64_t elotte, std::uint64_t ures,
                                                      std::uint64_t utana) noexcept {
  // Bit t: bytes t to t + 1, t + 3, t + 7 are not whitespace, each step
  // taking the next word's low bits in.
  const std::uint64_t nem = ~ures;
  const std::uint64_t nemUtana = ~utana;
  const std::uint64_t ketto = nem & (nem >> 1 | nemUtana << 63);
  const std::uint64_t kettoUtana = nemUtana & nemUtana >> 1;
  const std::uint64_t negy = ketto & (ketto >> 2 | kettoUtana << 62);
  const std::uint64_t negyUtana = kettoUtana & kettoUtana >> 2;
  const std::uint64_t nyolc = negy & (negy >> 4 | negyUtana << 60);
  return nyolc & (ures << 1 | elotte >> 63) & (ures >> idoHossz | utana << (64 - idoHossz));
}

// Of the 64 bytes whose whitespace is `ures` (bit i: byte i), byte 0
// whitespace: bit t set for each time of a lap of the shape from byte 0 on,
// one lap after the other, as far as every one has the shape (the ends and
// the starts compared as korokLepesenkent does, byte 0 the first start).
[[gnu::always_inline]] inline std::uint64_t ablakIdok(std::uint64_t ures) noexcept {
  // (The times whose whitespace after them lies in the 64 bytes.)
  const std::uint64_t t =
      nyolcasok(~std::uint64_t{0}, ures, ~std::uint64_t{0}) & ~std::uint64_t{0} >> idoHossz;
  const std::uint64_t vegek = 1 | t << idoHossz;
  const std::uint64_t lanc = ((t >> 3 | t >> 4) & ures) ^ vegek;
  return t & (lanc ^ (lanc - 1)) >> idoHossz;
}

// A window of 64 bytes from a lap's start holds at most this many laps:
// their times start from byte 3 and end inside it, 11 bytes apart at least.
constexpr std::size_t ablakbanKorok = 5;
static_assert(3 + (ablakbanKorok - 1) * legrovidebb <= 63 - idoHossz &&
              3 + ablakbanKorok * legrovidebb > 63 - idoHossz);

} // namespace minta

// korokMintabol's walk (see there) in steps. The bytes after the line must
// be readable (see olvashato.h), and the lap loads read up to four bytes
// before a lap's time, which the line has.
//
// The line is taken 64 bytes at a time from p, each step's masks from its
// own bytes and those of its neighbours, so no step waits on the laps of the
// one before. Each lap starts at the whitespace 3 bytes before its time (a
// one-digit number), or at that 4 before it (two), which must be p or the
// end of the lap before: the starts and the ends are compared as masks, and
// the laps that end at or before the first place where they differ keep the
// shape. (That the number's last byte, 2 before the time, is a digit, so not
// whitespace, is checked as each lap is built.)
template <class L, class Lista>
[[gnu::always_inline]] inline std::size_t korokLepesenkent(const char *e, std::size_t n,
                                                           std::size_t p, Lista &kor) {
  using Kor = typename Lista::value_type;
  using namespace minta;
  const char *const alap = e + p;  // the walk's first byte
  const std::size_t hossz = n - p; // and the bytes from it
  // The whitespace of the 64 bytes from alap + k: past the line's end all.
  const auto ures = [ alap, hossz ](std::size_t k) __attribute__((always_inline)) {
    if (k >= hossz) {
      return ~std::uint64_t{0};
    }
    std::uint64_t u = L::ures64(alap + k);
    if (hossz - k < 64) {
      u |= ~std::uint64_t{0} << (hossz - k);
    }
    return u;
  };
  // The whitespace of this step's bytes and of the next one's, the times of
  // the step before and of this one.
  std::uint64_t u0 = ures(0);
  std::uint64_t u1 = ures(64);
  std::uint64_t elozoIdok = 0;
  std::uint64_t idok = nyolcasok(~std::uint64_t{0}, u0, u1);
  std::uint64_t kezdoVeg = 1; // p: where the first lap starts
  std::uint64_t elozoJok = 0; // the ends of the laps the step before took
  // (Every walk ends at a fault, at the line's end at the latest: the bound
  // only makes that plain.)
  std::size_t k = 0;
  for (; k <= hossz; k += 64) {
    const std::uint64_t u2 = ures(k + 128);
    const std::uint64_t kovetkezoIdok = nyolcasok(u0, u1, u2);
    const std::uint64_t kezdetek =
        (idok >> 3 | kovetkezoIdok << 61 | idok >> 4 | kovetkezoIdok << 60) & u0;
    const std::uint64_t vegek = idok << idoHossz | elozoIdok >> (64 - idoHossz);
    const std::uint64_t hibak = kezdetek ^ (vegek | kezdoVeg);
    // The laps that end in this step, up to the first fault; their times
    // start 8 bytes before their ends, perhaps in the step before.
    const std::uint64_t jok = vegek & (hibak ^ (hibak - 1));
    const char *const idoAlap = alap + k - idoHossz;
    std::uint64_t maradt = 0; // the laps of jok not built
    kor.hozzafuzLegfeljebb(
        ablakKorok, [&](Kor * cel, Kor *const hatar) __attribute__((always_inline)) {
          for (std::uint64_t m = jok; m != 0; m &= m - 1, ++cel) {
            const char *const ido = idoAlap + vektor::alsoBit(m);
            // (The number's last byte is 2 before its time.)
            const std::uint8_t szam = korbajtok::korszamVegebol(korbajtok::elsoKet(ido - 3));
            if (szam == korbajtok::nincsKorszam || cel == hatar) [[unlikely]] {
              maradt = m;
              break;
            }
            std::construct_at(cel, szam, std::string_view(ido, idoHossz),
                              typename Kor::template Sorbol<L>{});
          }
          return cel;
        });
    // A step with no lap's end ends the walk too: laps of the shape are
    // shorter than a step, so the steps it goes through have some.
    if (hibak != 0 || maradt != 0 || jok == 0) {
      // The walk ends after the last lap built: in this step, or in the
      // step before (none before the first).
      const std::uint64_t epult = jok & ~maradt;
      if (epult != 0) {
        return p + k + vektor::felsoBit(epult);
      }
      return k == 0 ? p : p + k - 64 + vektor::felsoBit(elozoJok);
    }
    elozoJok = jok;
    kezdoVeg = 0;
    elozoIdok = idok;
    idok = kovetkezoIdok;
    u0 = u1;
    u1 = u2;
  }
  return k == 0 ? p : p + k - 64 + vektor::felsoBit(elozoJok);
}

// The same window by window, each from the end of the last lap taken: the
// fewest instructions, but each window waits on the one before (its masks,
// then its laps' ends).
template <class L, class Lista>
[[gnu::always_inline]] inline std::size_t korokAblakonkent(const char *e, std::size_t n,
                                                           std::size_t p, Lista &kor) {
  using Kor = typename Lista::value_type;
  using namespace minta;
  while (n - p >= legrovidebb) {
    const char *const w = e + p;
    std::uint64_t ures = L::ures64(w);
    if (const std::size_t maradt = n - p; maradt < 64) {
      ures |= ~std::uint64_t{0} << maradt; // past the line's end
    }
    const std::uint64_t jok = ablakIdok(ures);
    if (jok == 0) {
      break;
    }
    bool mind = true;
    std::size_t utolso = 0; // the time of the last lap built
    kor.hozzafuzLegfeljebb(
        ablakbanKorok, [&](Kor * cel, Kor *const hatar) __attribute__((always_inline)) {
          for (std::uint64_t m = jok; m != 0; m &= m - 1, ++cel) {
            const std::size_t t = vektor::alsoBit(m);
            const std::uint8_t szam = korbajtok::korszamVegebol(korbajtok::elsoKet(w + t - 3));
            if (szam == korbajtok::nincsKorszam || cel == hatar) [[unlikely]] {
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

// Appends to `kor` the laps of the common shape that follow position `p` of
// the n bytes at e, a whitespace byte just before a lap number, as far as
// every lap has the shape; returns the position after the last lap taken
// (its time's whitespace, or n), p when it took none: by the walk the
// processor takes (vektor::MintaJaras).
template <class L, class Lista>
[[gnu::always_inline]] inline std::size_t korokMintabol(const char *e, std::size_t n, std::size_t p,
                                                        Lista &kor, vektor::Lepesenkent /*jaras*/) {
  return korokLepesenkent<L>(e, n, p, kor);
}
template <class L, class Lista>
[[gnu::always_inline]] inline std::size_t korokMintabol(const char *e, std::size_t n, std::size_t p,
                                                        Lista &kor, vektor::Ablakonkent /*jaras*/) {
  return korokAblakonkent<L>(e, n, p, kor);
}
template <class L, class Lista>
[[gnu::always_inline]] inline std::size_t korokMintabol(const char *e, std::size_t n, std::size_t p,
                                                        Lista &kor) {
  return korokMintabol<L>(e, n, p, kor, vektor::MintaJaras{});
}

} // namespace

#endif
