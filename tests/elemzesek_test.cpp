#include "verseny/elemzesek.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

struct GyorsuloEset {
  std::vector<std::string> idok;
  bool vart;
};

// Strictly faster each time, in text order over unsigned bytes: the first
// eight bytes decide most pairs, and times alike there (longer ones, or ones
// that differ only in trailing NULs) are decided by the rest. Times longer
// than the inline eleven bytes put the list on its other path.
const GyorsuloEset gyorsuloEsetek[] = {
    {{}, false},
    {{"1:31.2"}, true},
    {{"1:31.2", "1:30.9", "1:29.0"}, true},
    {{"1:31.2", "1:31.2"}, false},
    {{"1:31.2", "1:30.9", "1:31.0"}, false},
    {{"1:31.2", "1:30.9", "1:30.9"}, false},
    {{"1:29.4001", "1:29.4000"}, true},
    {{"1:29.4000", "1:29.4001"}, false},
    {{"1:29.4000", "1:29.4000"}, false},
    {{"1:29.400", "1:29.4"}, true}, // a proper prefix is smaller
    {{"1:29.4", "1:29.400"}, false},
    {{std::string("1:29.4\0", 7), "1:29.4"}, true},
    {{"1:29.4", std::string("1:29.4\0", 7)}, false},
    {{"\xC3\xA9", "z"}, true}, // bytes above 0x7F are above ASCII
    {{"z", "\xC3\xA9"}, false},
    {{"1:29.40000002", "1:29.40000001"}, true},
    {{"1:29.40000001", "1:29.40000002"}, false},
    {{"1:31.2", "1:29.40000001", "1:29.4"}, true},
    {{"1:31.2", "1:29.40000001", "1:29.40000001"}, false},
};

TEST(Gyorsulo, EveryLapStrictlyFasterThanTheOneBefore) {
  for (const GyorsuloEset &e : gyorsuloEsetek) {
    KorLista l;
    std::string sor;
    for (const std::string &ido : e.idok) {
      l.emplace_back(static_cast<std::int32_t>(l.size() + 1), ido);
      sor += " [" + ido + "]";
    }
    SCOPED_TRACE(sor);
    EXPECT_EQ(gyorsulo_e(l), e.vart);
  }
}

struct LeggyorsabbEset {
  std::vector<std::pair<std::int32_t, std::string>> korok;
  std::size_t vart; // the place of the lap returned
};

// The first lap with the smallest time, by text order; its stored number
// comes back, not its place. Heap times put the list on its other path.
const LeggyorsabbEset leggyorsabbEsetek[] = {
    {{{3, "1:31.0"}}, 0},
    {{{1, "1:31.0"}, {2, "1:30.5"}, {3, "1:30.5"}}, 1},
    {{{1, "1:31.0"}, {2, "1:30.9"}, {3, "1:30.1"}}, 2},
    {{{1, "1:30.0"}, {2, "1:31.0"}, {3, "1:29.0"}}, 2},
    {{{1, "59.9"}, {2, "1:02.3"}}, 1},
    {{{1, "1:30.0"}, {2, "1:30"}}, 1},
    {{{-3, "1:29"}, {0, "1:30"}}, 0},
    {{{1, "1:30.12345678"}, {2, "1:30.12345677"}, {3, "1:30.2"}}, 1},
    {{{1, "1:30.2"}, {2, "1:30.12345678"}, {3, "1:30.12345678"}}, 1},
};

TEST(FastestLapTime, FirstLapWithTheSmallestTime) {
  for (const LeggyorsabbEset &e : leggyorsabbEsetek) {
    KorLista l;
    std::string sor;
    for (const auto &[szam, ido] : e.korok) {
      l.emplace_back(szam, ido);
      sor += " (" + std::to_string(szam) + ", " + ido + ")";
    }
    SCOPED_TRACE(sor);
    const Korido t = fastestLapTime(l);
    EXPECT_EQ(t.korszam, e.korok[e.vart].first);
    EXPECT_EQ(t.ido.nezet(), e.korok[e.vart].second);
    EXPECT_EQ(l.size(), e.korok.size()); // the caller's list is untouched
  }
}

} // namespace
