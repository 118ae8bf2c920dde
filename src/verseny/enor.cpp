#include "verseny/enor.h"

#include "be_ki/kimenet.h"
#include "gyors/korbajtok.h"
#include "gyors/szavak.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

namespace {

constexpr bool szamjegy(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The value of the token's leading [+-]digits part, 0 when it has none.
// Values beyond 32 bits saturate, so any non-zero digit string stays non-zero.
[[gnu::noinline]] std::int32_t egeszErtekAltalanos(std::string_view s) {
  const char *p = s.data();
  const char *const e = p + s.size();
  bool negativ = false;
  if (p != e && !szamjegy(*p)) {
    if (*p != '+' && *p != '-') {
      return 0;
    }
    negativ = *p == '-';
    ++p;
  }
  constexpr std::int64_t korlat = std::int64_t{1} << 31;
  std::int64_t v = 0;
  for (; p != e && szamjegy(*p); ++p) {
    v = std::min(v * 10 + (*p - '0'), korlat);
  }
  if (negativ) {
    return static_cast<std::int32_t>(-v);
  }
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(v, std::numeric_limits<std::int32_t>::max()));
}

// egeszErtekAltalanos, with the common lap number (one or two digits) and
// the common word (a first byte outside '+' to '9', so no sign or digit)
// first.
inline std::int32_t egeszErtek(std::string_view s) {
  if (s.size() == 1 || s.size() == 2) {
    const auto a = static_cast<unsigned char>(s.front() - '0');
    const auto b = static_cast<unsigned char>(s.back() - '0');
    if (a < 10 && b < 10) {
      return s.size() == 1 ? a : a * 10 + b;
    }
  }
  if (!s.empty() && static_cast<unsigned char>(s.front() - '+') > '9' - '+') {
    return 0;
  }
  return egeszErtekAltalanos(s);
}

// The length of the longest lap number egyszeruKorszam reads.
constexpr std::size_t egyszeruSzamHossz = 2;

// The value of a lap number of one or two digits (nearly every lap), from
// its first two bytes `elso2` as they lie in memory; `nincs` for any other
// token of up to two bytes. After one digit the second byte is the
// whitespace that ends it; after two it would be a digit.
constexpr std::uint8_t nincs = 0xFF;
inline std::uint8_t egyszeruKorszam(std::uint16_t elso2) {
  static constexpr auto ertek = [] {
    std::array<std::uint8_t, 65536> t{};
    t.fill(nincs);
    for (unsigned a = 0; a < 10; ++a) {
      for (unsigned b1 = 0; b1 < 256; ++b1) {
        const unsigned b0 = '0' + a;
        const unsigned i =
            std::endian::native == std::endian::little ? b0 | b1 << 8U : b0 << 8U | b1;
        if (szamjegy(static_cast<char>(b1))) {
          t[i] = static_cast<std::uint8_t>(a * 10 + (b1 - '0'));
        } else if (SzavakAlap::ures(static_cast<char>(b1))) {
          t[i] = static_cast<std::uint8_t>(a);
        }
      }
    }
    return t;
  }();
  return ertek[elso2];
}

// The N laps whose tokens' positions lie at q in the line at sorEleje,
// each with a number of at most egyszeruSzamHossz bytes and a time of at most
// IdoSzoveg::belso, built at cel when every number is one of one or two
// digits; false, building none, when one is not. Where the steps L give
// them, the tokens' lengths lie at hosszak as korokRovidek puts them.
template <class L, std::size_t N, class Hely>
[[gnu::always_inline]] inline bool korokEgyszerre(Korido *cel, const Hely *q, const Hely *hosszak,
                                                  const char *sorEleje) {
  static_assert((nincs & 0x80U) != 0 && 99 < 0x80);
  return [&]<std::size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
    const std::uint8_t szamok[N] = {egyszeruKorszam(korbajtok::elsoKet(sorEleje + q[4 * I]))...};
    // Every valid number is below 0x80, nincs is not: one test for all.
    if (((szamok[I] | ...) & 0x80U) != 0) {
      return false;
    }
    (std::construct_at(cel + I, szamok[I],
                       std::string_view(sorEleje + q[4 * I + 2],
                                        L::hosszakat ? std::size_t{hosszak[4 * I + 2]}
                                                     : std::size_t{q[4 * I + 3]} - q[4 * I + 2]),
                       Korido::Sorbol<L>{}),
     ...);
    return true;
  }
  (std::make_index_sequence<N>{});
}

// The laps of a line from its first lap number on, which is in hand: lap
// number and time pairs, a number left without its time dropped. The hot
// loop of the whole program, built for the steps L of the line's form. It
// takes the tokens in hand four positions at a time, a number and its time,
// so one capacity check serves them all and each lap is built straight into
// the list's storage.
template <class L, class Hely>
[[gnu::always_inline]] inline void korokFelbontLepesekkel(Szavak<Hely> &szavak, KorLista &kor) {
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
      const auto epit = [&](Korido * cel, Korido *const vege) __attribute__((always_inline)) {
        // Where the form checks the lengths of several laps at once, laps
        // go that many a round while all of them have the common shape.
        constexpr std::size_t egyszerre = L::template egyszerreKorok<Hely>;
        if constexpr (egyszerre > 1) {
          const auto korok = static_cast<std::size_t>(vege - cel);
          for (Korido *const csoportokVege = cel + korok / egyszerre * egyszerre;
               cel != csoportokVege; cel += egyszerre, q += 4 * egyszerre) {
            Hely hosszak[4 * egyszerre]; // the lengths, where the step gives them
            if (!L::template korokRovidek<egyszeruSzamHossz, IdoSzoveg::belso>(q, hosszak))
                [[unlikely]] {
              break;
            }
            if (!korokEgyszerre<L, egyszerre>(cel, q, hosszak, sorEleje)) [[unlikely]] {
              break;
            }
          }
        }
        for (; cel != vege; ++cel, q += 4) {
          const std::size_t szamHossz = std::size_t{q[1]} - q[0];
          if (szamHossz > egyszeruSzamHossz) [[unlikely]] {
            break;
          }
          const auto elso2 = korbajtok::elsoKet(sorEleje + q[0]);
          const std::uint8_t szam = egyszeruKorszam(elso2);
          if (szam == nincs) [[unlikely]] {
            break;
          }
          const std::size_t idoHossz = std::size_t{q[3]} - q[2];
          if (idoHossz > IdoSzoveg::belso) [[unlikely]] {
            break;
          }
          std::construct_at(cel, szam, std::string_view(sorEleje + q[2], idoHossz),
                            Korido::Sorbol<L>{});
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
  } while (szavak.utantolt());
}

// korokFelbontLepesekkel in form `forma`, inside its own function.
template <class Hely> void korokFelbont(Szavak<Hely> &szavak, KorLista &kor, vektor::Forma forma) {
  vektor::szerint(
      forma, []<class L>(Szavak<Hely> *sz, KorLista *k) { korokFelbontLepesekkel<L>(*sz, *k); },
      &szavak, &kor);
}

// Splits `sor`, a line of the reader (so followed by readable bytes), into
// `akt`, whose laps are empty: name words, the team as the word before the
// first non-zero number (from the third token on), then lap number and time
// pairs. The line is classified in form `forma`, by `szavak`.
template <class Hely>
void sorFelbont(std::string_view sor, F1 &akt, vektor::Forma forma, Szavak<Hely> &szavak) {
  szavak.kezd(sor, forma, SzavakAlap::Utana::olvashato);
  std::string_view nev;
  if (!szavak.vesz(nev)) {
    return; // no token: name and team stay as they were
  }
  std::string_view csapat;
  if (!szavak.vesz(csapat)) {
    akt.nev.assign(nev);
    return; // one token: the team stays as it was
  }
  // While its words are separated by single spaces, the name is a run of
  // the line, copied once at the end; otherwise it is joined word by word.
  bool osszerakva = false;
  std::string_view st;
  while (szavak.vesz(st) && egeszErtek(st) == 0) {
    const char *const nevUtan = nev.data() + nev.size(); // the byte after the name
    if (!osszerakva && csapat.data() == nevUtan + 1 && *nevUtan == ' ') {
      nev = std::string_view(nev.data(), nev.size() + 1 + csapat.size());
    } else {
      if (!osszerakva) {
        akt.nev.assign(nev);
        osszerakva = true;
      }
      akt.nev += ' ';
      akt.nev += csapat;
    }
    csapat = st;
  }
  if (!osszerakva) {
    akt.nev.assign(nev);
  }
  akt.csapat.assign(csapat);
  if (egeszErtek(st) == 0) {
    return; // no token was left: no laps
  }
  szavak.visszaad(); // the first lap number, in hand again
  korokFelbont(szavak, akt.kor, forma);
}

} // namespace

static_assert(Sorhatarok::ketBajtIg == Szavak<std::uint16_t>::legfeljebb &&
              Sorhatarok::negyBajtIg == Szavak<std::uint32_t>::legfeljebb);

// The name is taken by value as the interface has it; one copy per run.
Enor::Enor(std::string filenev, std::size_t blokk)
    : Enor(std::move(filenev), blokk, Sorhatarok::formaban(vektor::valasztott())) {}

Enor::Enor(std::string filenev, std::size_t blokk, // NOLINT(performance-unnecessary-value-param)
           Sorhatarok hatarok, vektor::Forma valasztott)
    : hatar{std::min(hatarok.kicsi, Sorhatarok::ketBajtIg),
            std::min(hatarok.rovid, Sorhatarok::negyBajtIg)},
      forma(valasztott), f(filenev, blokk, valasztott) {
  if (!f.nyitva()) {
    kilep("Nem talalhato fajl", 1);
  }
}

void Enor::read() {
  if (end) {
    return;
  }
  // The indicator is set only by an earlier read that ran into the end, so
  // the enumeration ends one step after the step that reached it.
  end = f.eof();
  const std::string_view ss = f.sortOlvas();
  // The line is split straight into the current record: its name and team
  // are the carried-over ones until the line replaces them, and its lap list
  // keeps its capacity for the lines to come.
  versenyzo.kor.clear();
  if (!ss.empty()) {
    if (ss.size() <= hatar.kicsi) {
      sorFelbont(ss, versenyzo, forma, kisSzavak);
    } else if (ss.size() <= hatar.rovid) {
      sorFelbont(ss, versenyzo, forma, rovidSzavak);
    } else {
      sorFelbont(ss, versenyzo, forma, hosszuSzavak);
    }
  }
  f.sorKesz();
}
