#ifndef KORIDO_GENERALO_H
#define KORIDO_GENERALO_H

// Deterministic race files for benchmarks; the same seed gives the same bytes.
// Profiles: realistic     1-3 name words, a team, 50-70 laps like 1:31.234
//           accelerating  one or two laps a line, most drivers accelerate
//           longline      a single line of about the requested size
// and the shapes race files come in, each otherwise as realistic:
//           tenths        1:31.2            hundredths  1:31.23
//           subminute     45.384, 15-40 laps
//           seconds       91.2345           hours       1:01:23.456
//           manylaps      150-400 laps, so lap numbers of three digits
//           crlf          CR LF line ends   tabs        tabs between words
//           mixed         each line one of the shapes above, realistic too

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace generalo {

// Made-up drivers and teams.
inline const char *const nevek[] = {"Ada",  "Bo",   "Cyra",  "Dag",  "Eda",   "Fen",
                                    "Gus",  "Hild", "Ivo",   "Jana", "Kai",   "Lior",
                                    "Mira", "Nils", "Odile", "Pia",  "Quinn", "Rune"};
inline const char *const csapatok[] = {"Zeta",   "Kappa",  "Orion",  "Lyra",     "Vega",
                                       "Nimbus", "Quasar", "Tundra", "Meridian", "Ember"};

template <std::size_t N> inline const char *valaszt(const char *const (&t)[N], std::mt19937_64 &r) {
  return t[r() % N];
}

inline void ido(std::string &ki, std::uint64_t ezred) {
  char b[32];
  std::snprintf(b, sizeof b, "%llu:%02llu.%03llu", static_cast<unsigned long long>(ezred / 60000),
                static_cast<unsigned long long>(ezred / 1000 % 60),
                static_cast<unsigned long long>(ezred % 1000));
  ki += b;
}

// 1-3 name words and a team, `koz` between them.
inline void nevCsapat(std::string &sor, std::mt19937_64 &r, char koz = ' ') {
  const auto szavak = 1 + r() % 3;
  for (std::uint64_t i = 0; i < szavak; ++i) {
    sor += valaszt(nevek, r);
    sor += koz;
  }
  sor += valaszt(csapatok, r);
}

// A shape of race file: its laps a line, how a time is written (from
// thousandths of a second), what stands between words and what ends a line.
struct Alak {
  const char *nev;
  std::uint64_t legkevesebb, legtobb; // laps a line
  std::uint64_t ezredTol, ezredIg;    // the times' range
  void (*ir)(std::string &, std::uint64_t);
  char koz;
  const char *sorveg;
};

inline void tizedek(std::string &ki, std::uint64_t e) {
  ki += std::to_string(e / 60000) + ':';
  ki += static_cast<char>('0' + e / 10000 % 6);
  ki += static_cast<char>('0' + e / 1000 % 10);
  ki += '.';
  ki += static_cast<char>('0' + e / 100 % 10);
}
inline void szazadok(std::string &ki, std::uint64_t e) {
  tizedek(ki, e);
  ki += static_cast<char>('0' + e / 10 % 10);
}
inline void masodpercek(std::string &ki, std::uint64_t e) {
  char b[32];
  std::snprintf(b, sizeof b, "%llu.%03llu", static_cast<unsigned long long>(e / 1000),
                static_cast<unsigned long long>(e % 1000));
  ki += b;
}
inline void negyTizedes(std::string &ki, std::uint64_t e) {
  masodpercek(ki, e);
  ki += static_cast<char>('0' + e % 7);
}
inline void orak(std::string &ki, std::uint64_t e) {
  char b[48];
  std::snprintf(
      b, sizeof b, "%llu:%02llu:%02llu.%03llu", static_cast<unsigned long long>(e / 3600000),
      static_cast<unsigned long long>(e / 60000 % 60),
      static_cast<unsigned long long>(e / 1000 % 60), static_cast<unsigned long long>(e % 1000));
  ki += b;
}

inline const Alak alakok[] = {
    {"realistic", 50, 70, 88000, 94000, ido, ' ', "\n"},
    {"tenths", 50, 70, 88000, 94000, tizedek, ' ', "\n"},
    {"hundredths", 50, 70, 88000, 94000, szazadok, ' ', "\n"},
    {"subminute", 15, 40, 44000, 47000, masodpercek, ' ', "\n"},
    {"seconds", 50, 70, 88000, 94000, negyTizedes, ' ', "\n"},
    {"hours", 50, 70, 3683000, 3689000, orak, ' ', "\n"},
    {"manylaps", 150, 400, 88000, 94000, ido, ' ', "\n"},
    {"crlf", 50, 70, 88000, 94000, ido, ' ', "\r\n"},
    {"tabs", 50, 70, 88000, 94000, ido, '\t', "\n"},
};

// A line of shape `a`.
inline void alakSor(const Alak &a, std::mt19937_64 &r, std::string &sor) {
  nevCsapat(sor, r, a.koz);
  const auto korok = a.legkevesebb + r() % (a.legtobb - a.legkevesebb + 1);
  for (std::uint64_t k = 1; k <= korok; ++k) {
    sor += a.koz;
    sor += std::to_string(k);
    sor += a.koz;
    a.ir(sor, a.ezredTol + r() % (a.ezredIg - a.ezredTol));
  }
  sor += a.sorveg;
}

// Appends the next line of `profil` (ending in a line feed) to `sor`; false
// for an unknown profile. `cel` is the whole file's size, for longline.
inline bool sort(std::string_view profil, std::uint64_t cel, std::mt19937_64 &r, std::string &sor) {
  if (profil == "mixed") {
    alakSor(alakok[r() % std::size(alakok)], r, sor);
    return true;
  }
  for (const Alak &a : alakok) {
    if (profil == a.nev) {
      alakSor(a, r, sor);
      return true;
    }
  }
  nevCsapat(sor, r);
  if (profil == "accelerating") {
    const auto elso = 88000 + r() % 6000;
    sor += " 1 ";
    ido(sor, elso);
    if (r() % 2 == 0) {
      sor += " 2 ";
      ido(sor, elso - 1 - r() % 500 + (r() % 10 == 0 ? 1000 : 0));
    }
  } else if (profil == "longline") {
    for (std::uint64_t k = 1; sor.size() < cel; ++k) {
      sor += ' ' + std::to_string(k) + ' ';
      ido(sor, 88000 + r() % 6000);
    }
  } else {
    return false;
  }
  sor += '\n';
  return true;
}

} // namespace generalo

#endif
