#include "verseny/korlista.h"

#include "formak.h"
#include "gyors/korbajtok.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// The laps of a list as plain values, to compare with what was put in.
std::vector<std::pair<std::int32_t, std::string>> tartalom(const KorLista &l) {
  std::vector<std::pair<std::int32_t, std::string>> ki;
  for (const Korido &k : l) {
    ki.emplace_back(k.korszam, std::string(k.ido.nezet()));
  }
  return ki;
}

KorLista listaBol(const std::vector<std::pair<std::int32_t, std::string>> &korok) {
  KorLista l;
  for (const auto &[szam, ido] : korok) {
    l.emplace_back(szam, ido);
  }
  return l;
}

const std::string hosszu(40, 'h'); // a time that lives on the heap

struct ListaEset {
  const char *nev;
  std::vector<std::pair<std::int32_t, std::string>> korok;
};

// Inline times only, heap times only and both mixed, short and past the
// first growths, so that block copies and lap-by-lap copies both run.
std::vector<ListaEset> esetek() {
  std::vector<ListaEset> e = {
      {"empty", {}},
      {"one inline", {{1, "1:31.2"}}},
      {"one heap", {{1, hosszu}}},
      {"inline then heap", {{1, "1:31.2"}, {2, hosszu + "2"}}},
      {"heap then inline", {{1, hosszu}, {2, ""}, {3, std::string(IdoSzoveg::belso, 'x')}}},
      {"just past inline", {{1, std::string(IdoSzoveg::belso + 1, 'y')}, {2, "1:31.2"}}},
  };
  // At the edge of the list's own room, on either side.
  for (const std::size_t n : {KorLista::belsoKorok, KorLista::belsoKorok + 1}) {
    ListaEset szel{n == KorLista::belsoKorok ? "its own room, full" : "one past its own room", {}};
    for (std::size_t i = 0; i < n; ++i) {
      szel.korok.emplace_back(static_cast<std::int32_t>(i), "1:3" + std::to_string(i % 10));
    }
    e.push_back(szel);
    szel.nev = n == KorLista::belsoKorok ? "its own room, full, a heap time last"
                                         : "one past its own room, a heap time last";
    szel.korok.back().second = hosszu;
    e.push_back(szel);
  }
  ListaEset sok{"many, a heap time in the middle", {}};
  for (std::int32_t i = 0; i < 1000; ++i) {
    sok.korok.emplace_back(i, i == 500 ? hosszu : "1:" + std::to_string(i));
  }
  e.push_back(sok);
  ListaEset soksima{"many inline", {}};
  for (std::int32_t i = 0; i < 1000; ++i) {
    soksima.korok.emplace_back(
        -i, std::string(static_cast<std::size_t>(i) % (IdoSzoveg::belso + 1), 'a'));
  }
  e.push_back(soksima);
  return e;
}

TEST(KorLista, CopiesMovesAndComparesAsAValue) {
  for (const ListaEset &e : esetek()) {
    SCOPED_TRACE(e.nev);
    KorLista eredeti = listaBol(e.korok);
    ASSERT_EQ(tartalom(eredeti), e.korok);

    KorLista masolat(eredeti);
    EXPECT_EQ(masolat, eredeti);
    EXPECT_EQ(tartalom(masolat), e.korok);
    if (!e.korok.empty()) {
      // Each owns its times: the copy's storage is its own.
      EXPECT_NE(masolat[0].ido.nezet().data(), eredeti[0].ido.nezet().data());
    }

    KorLista hozzarendelt{{7, "regi"}, {8, hosszu}};
    hozzarendelt = eredeti;
    EXPECT_EQ(tartalom(hozzarendelt), e.korok);

    KorLista athelyezett(std::move(masolat));
    EXPECT_EQ(tartalom(athelyezett), e.korok);
    // Moved from, a list is empty in its own room: what it appends stays there.
    EXPECT_TRUE(masolat.empty()); // NOLINT(bugprone-use-after-move): moved-from is empty
    EXPECT_EQ(masolat.capacity(), KorLista::belsoKorok);
    masolat = std::move(athelyezett);
    EXPECT_EQ(tartalom(masolat), e.korok);
    // Moved into a list on the heap, and a list on the heap moved in.
    KorLista nagy = listaBol(esetek().back().korok);
    nagy = std::move(masolat);
    EXPECT_EQ(tartalom(nagy), e.korok);
    KorLista nagyForras = listaBol(esetek().back().korok);
    masolat = std::move(nagyForras);
    EXPECT_EQ(masolat.size(), esetek().back().korok.size());
    EXPECT_TRUE(nagyForras.empty()); // NOLINT(bugprone-use-after-move): moved-from is empty
    EXPECT_EQ(nagyForras.capacity(), KorLista::belsoKorok);

    // A copy outlives its source.
    KorLista tulelo;
    {
      const KorLista forras = listaBol(e.korok);
      tulelo = forras;
    }
    EXPECT_EQ(tartalom(tulelo), e.korok);

    // Appending to a copy leaves the original alone.
    tulelo.emplace_back(99, hosszu);
    tulelo.push_back(Korido(100, "x"));
    EXPECT_EQ(tartalom(eredeti), e.korok);
    EXPECT_FALSE(tulelo == eredeti);
    EXPECT_EQ(tulelo.size(), e.korok.size() + 2);
    EXPECT_EQ(tulelo.back(), Korido(100, "x"));
  }
}

TEST(KorLista, EqualityIsLapByLap) {
  const struct {
    KorLista a, b;
    bool egyenlo;
  } esetek[] = {
      {{}, {}, true},
      {{{1, "a"}}, {{1, "a"}}, true},
      {{{1, hosszu}}, {{1, hosszu}}, true},
      {{{1, "a"}}, {{2, "a"}}, false},
      {{{1, "a"}}, {{1, "b"}}, false},
      {{{1, "a"}}, {{1, "a"}, {2, "b"}}, false},
      {{{1, hosszu}}, {{1, hosszu + "x"}}, false},
      {{{1, std::string("a\0", 2)}}, {{1, "a"}}, false},
  };
  for (const auto &e : esetek) {
    SCOPED_TRACE(testing::PrintToString(tartalom(e.a)) + " vs " +
                 testing::PrintToString(tartalom(e.b)));
    EXPECT_EQ(e.a == e.b, e.egyenlo);
    EXPECT_EQ(e.b == e.a, e.egyenlo);
  }
}

TEST(KorLista, ClearKeepsCapacityAndForgetsHeapTimes) {
  KorLista l{{1, hosszu}, {2, "1:30"}};
  const std::size_t kapacitas = l.capacity();
  l.clear();
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(l.capacity(), kapacitas);
  // Refilled with inline times only, it copies as a block of them.
  l.emplace_back(3, "1:29");
  EXPECT_TRUE(l.helyben());
  const KorLista masolat(l);
  EXPECT_EQ(tartalom(masolat), (std::vector<std::pair<std::int32_t, std::string>>{{3, "1:29"}}));
}

// A list on the heap that a list in its own room is moved into is back in
// its own room, and grows from there as any other.
TEST(KorLista, MovedIntoFromItsOwnRoomGrowsAgainFromThere) {
  std::vector<std::pair<std::int32_t, std::string>> sok;
  const auto tobb = static_cast<std::int32_t>(KorLista::belsoKorok + 10); // past its own room
  sok.reserve(static_cast<std::size_t>(tobb));
  for (std::int32_t i = 0; i < tobb; ++i) {
    sok.emplace_back(i, "1:" + std::to_string(i));
  }
  KorLista l = listaBol(sok);
  ASSERT_GT(l.capacity(), KorLista::belsoKorok);
  const std::vector<std::pair<std::int32_t, std::string>> harom = {{1, "a"}, {2, "b"}, {3, "c"}};
  l = listaBol(harom);
  EXPECT_EQ(l.capacity(), KorLista::belsoKorok);
  EXPECT_EQ(tartalom(l), harom);
  for (const auto &[szam, ido] : sok) {
    l.emplace_back(szam, ido);
  }
  std::vector<std::pair<std::int32_t, std::string>> vart = harom;
  vart.insert(vart.end(), sok.begin(), sok.end());
  EXPECT_EQ(tartalom(l), vart);
  EXPECT_GE(l.capacity(), l.size());
}

// hozzafuzLegfeljebb makes room for every lap of the group before the
// builder fills it: on either side of the list's own room, from empty and
// from part full.
TEST(KorLista, HozzafuzLegfeljebbMakesRoomForTheWholeGroup) {
  constexpr std::size_t sajat = KorLista::belsoKorok;
  const struct {
    std::size_t megvan, csoport;
  } esetek[] = {{0, 1},         {0, sajat},     {0, sajat + 1}, {1, sajat},
                {sajat - 1, 1}, {sajat - 1, 2}, {sajat, 1},     {sajat + 1, 3 * sajat}};
  for (const auto &e : esetek) {
    SCOPED_TRACE(testing::Message() << e.megvan << " laps, then " << e.csoport << " at once");
    KorLista l;
    for (std::size_t i = 0; i < e.megvan; ++i) {
      l.emplace_back(static_cast<std::int32_t>(i), "1:30");
    }
    EXPECT_EQ(l.hozzafuzLegfeljebb(e.csoport,
                                   [&](Korido *cel, Korido *vege) {
                                     EXPECT_LE(vege, l.begin() + l.capacity());
                                     for (; cel != vege; ++cel) {
                                       std::construct_at(cel, 7, "1:29");
                                     }
                                     return cel;
                                   }),
              e.csoport);
    EXPECT_EQ(l.size(), e.megvan + e.csoport);
    EXPECT_GE(l.capacity(), l.size());
    EXPECT_EQ(l.back(), Korido(7, "1:29"));
  }
}

TEST(KorLista, HozzafuzLegfeljebbKeepsWhatTheBuilderBuiltWithinTheLimit) {
  KorLista l{{1, "a"}};
  // The builder is given room for five and builds two: two laps are kept.
  EXPECT_EQ(l.hozzafuzLegfeljebb(5,
                                 [&](Korido *cel, Korido *vege) {
                                   EXPECT_EQ(vege - cel, 5);
                                   std::construct_at(cel, 2, "b");
                                   std::construct_at(cel + 1, 3, "b");
                                   return cel + 2;
                                 }),
            2U);
  EXPECT_EQ(tartalom(l),
            (std::vector<std::pair<std::int32_t, std::string>>{{1, "a"}, {2, "b"}, {3, "b"}}));
  // A builder that fills all its room: the list grows to hold it.
  EXPECT_EQ(l.hozzafuzLegfeljebb(20,
                                 [&](Korido *cel, Korido *vege) {
                                   for (int i = 1; cel != vege; ++cel, ++i) {
                                     std::construct_at(cel, i, "c");
                                   }
                                   return cel;
                                 }),
            20U);
  EXPECT_EQ(l.size(), 23U);
  EXPECT_EQ(l.back(), Korido(20, "c"));
  const KorLista masolat(l); // inline times only: one block copy
  EXPECT_EQ(masolat, l);
}

} // namespace

namespace {

// Every form this processor runs copies lap lists of every length a copy
// treats apart (none, part of a vector, vectors, one or two blocks and
// blocks overlapping at the end, past a list's own room) byte for byte,
// between places at each 8-byte alignment of a vector, and writes nothing
// past the list.
TEST(KorokMasol, CopiesEveryLengthInEveryForm) {
  constexpr std::size_t tobb = 64;    // bytes on either side, left as they were
  constexpr std::size_t legtobb = 90; // past every length the copy treats apart
  for (const vektor::Forma forma : futoFormak()) {
    for (std::size_t n = 0; n <= legtobb; ++n) {
      for (const std::size_t eltolas : {0U, 8U, 16U, 24U}) {
        SCOPED_TRACE(std::string(vektor::nev(forma)) + ", " + std::to_string(n) + " laps at +" +
                     std::to_string(eltolas));
        const std::size_t hossz = n * 16;
        alignas(32) unsigned char forras[legtobb * 16 + 2 * tobb];
        alignas(32) unsigned char cel[legtobb * 16 + 2 * tobb];
        for (std::size_t i = 0; i < sizeof forras; ++i) {
          forras[i] = static_cast<unsigned char>(i * 7 + n);
          cel[i] = 0xAA;
        }
        korbajtok::korokMasolFormaban(forma, cel + tobb + eltolas, forras + eltolas, n);
        for (std::size_t i = 0; i < sizeof cel; ++i) {
          const bool benne = i >= tobb + eltolas && i < tobb + eltolas + hossz;
          ASSERT_EQ(cel[i], benne ? forras[i - tobb] : 0xAA) << "byte " << i;
        }
      }
    }
  }
}

} // namespace
