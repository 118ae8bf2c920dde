#ifndef KORIDO_GENERALO_H
#define KORIDO_GENERALO_H

// Deterministic race files for benchmarks; the same seed gives the same bytes.
// Profiles: realistic     1-3 name words, a team, 50-70 laps like 1:31.234
//           accelerating  one or two laps a line, most drivers accelerate
//           longline      a single line of about the requested size

#include <cstdint>
#include <cstdio>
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

inline void nevCsapat(std::string &sor, std::mt19937_64 &r) {
  const auto szavak = 1 + r() % 3;
  for (std::uint64_t i = 0; i < szavak; ++i) {
    sor += valaszt(nevek, r);
    sor += ' ';
  }
  sor += valaszt(csapatok, r);
}

// Appends the next line of `profil` (ending in a line feed) to `sor`; false
// for an unknown profile. `cel` is the whole file's size, for longline.
inline bool sort(std::string_view profil, std::uint64_t cel, std::mt19937_64 &r, std::string &sor) {
  nevCsapat(sor, r);
  if (profil == "realistic") {
    const auto korok = 50 + r() % 21;
    for (std::uint64_t k = 1; k <= korok; ++k) {
      sor += ' ' + std::to_string(k) + ' ';
      ido(sor, 88000 + r() % 6000);
    }
  } else if (profil == "accelerating") {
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
