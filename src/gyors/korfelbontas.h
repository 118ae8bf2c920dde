#ifndef KORIDO_KORFELBONTAS_H
#define KORIDO_KORFELBONTAS_H

#include "gyors/egeszertek.h"
#include "gyors/korbajtok.h"
#include "gyors/szavak.h"
#include "gyors/vektor/forma.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

// The lap list is any type `Lista` shaped as the enumerator's: laps of its
// `value_type`, 16 bytes laid out as vektor/elrendezes.h says and built in
// place from their line by `value_type::Sorbol<L>`, appended by
// hozzafuzLegfeljebb and emplace_back.
//
// Internal to the file that includes it, the enumerator's: the compiler then
// sees every caller of the loop and of what it calls, and clones and
// allocates registers across them as in one function.
namespace {

// The longest time a lap keeps inline.
constexpr std::size_t belsoIdo = korbajtok::elrendezes::idoBelso;

// The longest lap number korbajtok::korszamVegebol values.
constexpr std::size_t egyszeruSzamHossz = 2;

// The longest lap number rovidKorszam values.
constexpr std::size_t rovidSzamHossz = 8;

// The value of a lap number of three to eight digits, `hossz` bytes at p
// followed by readable bytes; negative when one of them is not a digit.
// A word at a time, with no loop over the bytes: the token's bytes moved
// to the top of a word of W (32 bits for up to four digits, else 64) and
// '0's put below them, the digits checked at once, then joined two, four
// and eight at a time by multiply-adds.
template <class W>
[[gnu::always_inline]] inline std::int32_t szoKorszam(const char *p, std::size_t hossz) {
  constexpr unsigned bitek = 8 * sizeof(W);
  constexpr W egyek = static_cast<W>(~W{0} / 0xFF); // 0x01 in every byte
  auto w = vektor::elsoAlul<W>(p);
  // (hossz is more than half the word's bytes: the shift is below half.)
  const auto elotte = static_cast<unsigned>(8 * (sizeof(W) - hossz)) & (bitek / 2 - 1);
  w = static_cast<W>(w << elotte | ((0x30 * egyek) & ((W{1} << elotte) - 1)));
  // A byte is a digit when it and the byte 6 above it both lie in 0x30-0x3F
  // (a carry from the byte below only makes a digit fail).
  if ((w & 0xF0 * egyek) != 0x30 * egyek || ((w + 0x06 * egyek) & 0xF0 * egyek) != 0x30 * egyek) {
    return -1;
  }
  W x = w - 0x30 * egyek;
  x = (x * 10 + (x >> 8)) & static_cast<W>(~W{0} / 0xFFFF * 0xFF);
  x = (x * 100 + (x >> 16)) & static_cast<W>(~W{0} / 0xFFFFFFFF * 0xFFFF);
  if (bitek == 64) {
    x = (x * 10000 + (x >> (bitek / 2))) & static_cast<W>(0xFFFFFFFFU);
  }
  return static_cast<std::int32_t>(x);
}

// The value of a lap number of five to eight digits, as szoKorszam. Out of
// line: the rare case, which inlined moved the shape walk's code.
[[gnu::noinline]] std::int32_t hosszuKorszam(const char *p, std::size_t hossz) {
  return szoKorszam<std::uint64_t>(p, hossz);
}

// The value of a lap number of three to eight digits, as szoKorszam: three
// and four, those of every long race, in line.
[[gnu::always_inline]] inline std::int32_t rovidKorszam(const char *p, std::size_t hossz) {
  return hossz <= 4 ? szoKorszam<std::uint32_t>(p, hossz) : hosszuKorszam(p, hossz);
}

// The N laps whose tokens' positions lie at q in the line at sorEleje,
// each with a number of at most egyszeruSzamHossz bytes and a time of at most
// belsoIdo, built at cel when every number is one of one or two
// digits; false, building none, when one is not.
template <class L, std::size_t N, class Hely, class Kor>
[[gnu::always_inline]] inline bool korokEgyszerre(Kor *cel, const Hely *q, const char *sorEleje) {
  static_assert((korbajtok::nincsKorszam & 0x80U) != 0 && 99 < 0x80);
  return [&]<std::size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
    const std::uint8_t szamok[N] = {
        korbajtok::korszamVegebol(korbajtok::elsoKet(sorEleje + q[4 * I + 1] - 2))...};
    // Every valid number is below 0x80, nincsKorszam is not: one test for all.
    if (((szamok[I] | ...) & 0x80U) != 0) {
      return false;
    }
    (std::construct_at(
         cel + I, szamok[I],
         std::string_view(sorEleje + q[4 * I + 2], std::size_t{q[4 * I + 3]} - q[4 * I + 2]),
         typename Kor::template Sorbol<L>{}),
     ...);
    return true;
  }
  (std::make_index_sequence<N>{});
}

// The laps of a line from its first lap number on, which is in hand: lap
// number and time pairs, a number left without its time dropped. The laps
// that korminta.h's shape leaves (every lap, where the form does not find
// them so), built for the steps L of the line's form. It takes the tokens
// in hand four positions at a time, a number and its time, so one capacity
// check serves them all and each lap is built straight into the list's
// storage.
template <class L, class Hely, class Lista>
[[gnu::always_inline]] inline void korokFelbontLepesekkel(Szavak<Hely> &szavak, Lista &kor) {
  using Kor = typename Lista::value_type;
  const char *const sorEleje = szavak.resz(0, 0).data();
  do {
    const Hely *const h = szavak.helyek();
    const std::size_t csoport = szavak.kezben() / 4;
    std::size_t megvan = 0; // laps done
    while (megvan < csoport) {
      // Laps of the common shape: a number of one or two digits and a time
      // short enough to live inline, copied with whole loads (the line is
      // followed by readable bytes, and in it a lap's time comes after the
      // name, the team and the lap's number: more than the four bytes before
      // the time that the lap's load reads).
      const Hely *q = h + 4 * megvan;
      const auto epit = [&](Kor * cel, Kor *const vege) __attribute__((always_inline)) {
        // Where the form checks the lengths of several laps at once, laps
        // go that many a round while all of them have the common shape.
        constexpr std::size_t egyszerre = L::template egyszerreKorok<Hely>;
        if (egyszerre > 1) {
          const auto korok = static_cast<std::size_t>(vege - cel);
          for (Kor *const csoportokVege = cel + korok / egyszerre * egyszerre; cel != csoportokVege;
               cel += egyszerre, q += 4 * egyszerre) {
            if (!L::template korokRovidek<egyszeruSzamHossz, belsoIdo>(q)) [[unlikely]] {
              break;
            }
            if (!korokEgyszerre<L, egyszerre>(cel, q, sorEleje)) [[unlikely]] {
              break;
            }
          }
        }
        for (; cel != vege; ++cel, q += 4) {
          const std::size_t szamHossz = std::size_t{q[1]} - q[0];
          std::int32_t szam = 0;
          if (szamHossz > egyszeruSzamHossz) [[unlikely]] {
            // Three to eight digits: the laps of long races.
            if (szamHossz > rovidSzamHossz) {
              break;
            }
            szam = rovidKorszam(sorEleje + q[0], szamHossz);
            if (szam < 0) {
              break;
            }
          } else {
            const std::uint8_t egyszeru =
                korbajtok::korszamVegebol(korbajtok::elsoKet(sorEleje + q[1] - 2));
            if (egyszeru == korbajtok::nincsKorszam) [[unlikely]] {
              break;
            }
            szam = egyszeru;
          }
          const std::size_t idoHossz = std::size_t{q[3]} - q[2];
          if (idoHossz > belsoIdo) [[unlikely]] {
            break;
          }
          std::construct_at(cel, szam, std::string_view(sorEleje + q[2], idoHossz),
                            typename Kor::template Sorbol<L>{});
        }
        return cel;
      };
      megvan += kor.hozzafuzLegfeljebb(csoport - megvan, epit);
      // Any other lap, the general way.
      if (megvan < csoport) {
        const Hely *const p = h + 4 * megvan;
        kor.emplace_back(egeszErtek(szavak.resz(p[0], p[1])), szavak.resz(p[2], p[3]));
        ++megvan;
      }
    }
    szavak.elhasznal(4 * csoport);
  } while (szavak.template utantolt<L>());
}

} // namespace

#endif
