#include "formak.h"
#include "gyors/leggyorsabb.h"
#include "referencia.h"
#include "vedett.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Laps numbered 1, 2, ... or, where given, by `szamok`.
KorLista lista(const std::vector<std::string> &idok, const std::vector<std::int32_t> &szamok = {}) {
  KorLista l;
  for (std::size_t i = 0; i < idok.size(); ++i) {
    l.emplace_back(i < szamok.size() ? szamok[i] : static_cast<std::int32_t>(i + 1), idok[i]);
  }
  return l;
}

// Checks every search on `l` against the reference.
void ellenoriz(const KorLista &l) {
  const Korido *const vart = referencia::elsoLegkisebb(l);
  for (const vektor::Forma forma : futoFormak()) {
    SCOPED_TRACE(vektor::nev(forma));
    const Korido *talalt = Leggyorsabb(forma).keres(l.begin(), l.end());
    EXPECT_EQ(talalt - l.begin(), vart - l.begin());
  }
}

TEST(Leggyorsabb, FindsTheFirstLapOfTheSmallestTime) {
  struct Eset {
    const char *nev;
    std::vector<std::string> idok;
    std::vector<std::int32_t> szamok = {};
  };
  const std::string nul("1:30.00\0", 8);
  const std::string nul11("1:01:23.44\0", 11);
  const Eset esetek[] = {
      {"one lap", {"1:31.2"}},
      {"three laps, the last", {"1:31.2", "1:31.1", "1:30.9"}},
      {"four laps, the first", {"1:29.0", "1:31.1", "1:30.9", "1:30.0"}},
      {"a tie keeps the earlier lap", {"1:31", "1:30", "1:32", "1:30", "1:30", "1:33"}},
      {"the same first seven bytes",
       {"1:30.009", "1:30.001", "1:30.005", "1:31", "1:30.001", "1:30.000", "2"}},
      {"bytes past the eighth decide",
       {"1:30.00009", "1:30.00001", "1:30.00005", "1:31", "1:30.00001", "9", "9", "9", "9"}},
      {"a prefix is smaller", {"1:30.5", "1:30.", "1:30.55", "1:30", "1:31", "1:30.0"}},
      {"a trailing NUL is larger", {nul, "1:30.00", nul, "9", "9", "9", "9"}},
      {"eleven bytes, alike in eight",
       {"1:01:23.456", "1:01:23.449", nul11, "1:01:24.000", "1:01:23.44", "1:01:23.449", nul11}},
      {"high bytes order above ASCII", {"\xff", "\x80", "z", "\x7f", "\xfe\xff", "\x80"}},
      {"empty times come first", {"1", "", "2", "", "3", "4", "5", "6", "7"}},
      {"a later lap of the same lane with the same key",
       {"1:30.009", "9", "9", "9", "1:30.001", "9", "9", "9"}},
      {"the smallest in the last, partial group",
       {"9", "8", "7", "6", "5", "4", "3", "2", "1:30", "1:3", "1:29"}},
      // The lap number stands just before the time: it is no part of a key.
      {"a negative lap number does not decide",
       {"1:31", "1:30", "1:32", "1:33", "1:34"},
       {-1, 2, -2147483647 - 1, 4, -5}},
      {"a lap number beyond 24 bits does not decide",
       {"1:31", "1:30", "1:32", "1:33", "1:34"},
       {1, 2147483647, 16777216, 4, 5}},
  };
  for (const Eset &e : esetek) {
    SCOPED_TRACE(e.nev);
    ellenoriz(lista(e.idok, e.szamok));
  }
}

// Lists of every length up to 40 (each way a last group can end) from a few
// close times, so that ties of the key and of the whole time come often: in
// the second set the smallest times all share their first seven bytes.
TEST(Leggyorsabb, AgreesWithTheReferenceOnRandomLists) {
  std::mt19937 r(7);
  const std::vector<std::string> keszletek[] = {
      {"1:30.1", "1:30.10", "1:30.12", "1:30.2", "1:30", "1:30.1234", "1:29.99", "1:30.19", "2:00",
       "0"},
      {"1:30.1234", "1:30.123", "1:30.12", std::string("1:30.12\0", 8), "1:30.2", "1:31"},
  };
  for (const std::vector<std::string> &idok : keszletek) {
    for (std::size_t n = 1; n <= 40; ++n) {
      for (int ismetles = 0; ismetles < 50; ++ismetles) {
        std::vector<std::string> v;
        for (std::size_t i = 0; i < n; ++i) {
          v.push_back(idok[r() % idok.size()]);
        }
        SCOPED_TRACE(testing::Message() << "n=" << n << " round " << ismetles);
        ellenoriz(lista(v));
      }
    }
  }
}

#if defined(__unix__)
// Laps at the very start and at the very end of readable memory, between
// pages nothing may touch: a search that reads a lap before the first or
// past the last dies here. The second set's times agree in their first
// seven bytes, so that the search looks at them twice.
TEST(Leggyorsabb, ReadsNoLapOutsideTheList) {
  const VedettLap lap;
  ASSERT_TRUE(lap.kesz());
  const std::vector<std::vector<std::string>> keszletek = {
      {"1:31", "1:30", "1:32", "1:29", "1:33", "1:28", "1:34", "1:35"},
      {"1:01:23.5", "1:01:23.4", "1:01:23.45", "1:01:23.4", "1:01:23.3", "1:01:23.39", "1:01:23.3",
       "1:01:23.2"},
  };
  for (const std::vector<std::string> &idok : keszletek) {
    for (std::size_t n = 1; n <= idok.size(); ++n) {
      for (const bool elol : {true, false}) {
        SCOPED_TRACE(testing::Message()
                     << n << " laps from " << idok[0] << " at the " << (elol ? "start" : "end"));
        auto *const b =
            reinterpret_cast<Korido *>(elol ? lap.eleje() : lap.vege() - n * sizeof(Korido));
        for (std::size_t i = 0; i < n; ++i) {
          std::construct_at(b + i, static_cast<std::int32_t>(i + 1), std::string_view(idok[i]));
        }
        const Korido *const vart = std::min_element(
            b, b + n, [](const Korido &x, const Korido &y) { return x.ido < y.ido; });
        for (const vektor::Forma forma : futoFormak()) {
          SCOPED_TRACE(vektor::nev(forma));
          EXPECT_EQ(Leggyorsabb(forma).keres(b, b + n), vart);
        }
        std::destroy(b, b + n);
      }
    }
  }
}
#endif

} // namespace
