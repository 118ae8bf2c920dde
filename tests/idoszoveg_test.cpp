#include "verseny/idoszoveg.h"

#include "formak.h"
#include "gyors/korbajtok.h"
#include "gyors/vektor/forma.h"
#include "vedett.h"
#include "verseny/korlista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

const std::string hosszu24(24, 'x');
const std::string hosszu40 = "1:30."s + std::string(35, '9');

struct Sorrend {
  std::string a;
  std::string b;
  int vart; // sign of a compared with b
};

TEST(IdoSzoveg, OrdersAsUnsignedBytesWithPrefixSmaller) {
  const std::vector<Sorrend> esetek = {
      {"1:30.5", "1:30.5", 0},
      {"1:30", "1:30.0", -1},
      {"59.9", "1:02.3", 1},
      {"1:31.234", "1:31.233", 1},
      {"", "0", -1},
      {"", "", 0},
      {"\x7F", "\x80", -1},
      {"\xFF", "\x01", 1},
      {"1:30", "1:30\0"s, -1},
      {"a\0b"s, "a\0c"s, -1},
      {"1:30.12345", "1:30.12346", -1},             // differ after byte 8, inline
      {"1:30.123456", "1:30.12345", 1},             // the longest inline against a shorter one
      {"1:30.1234567", "1:30.123456", 1},           // heap against the longest inline
      {"1:30.12345678901", "1:30.12345678902", -1}, // differ after byte 16
      {std::string(23, 'z'), std::string(22, 'z'), 1},
      {hosszu24, std::string(23, 'x'), 1},
      {hosszu24, hosszu24, 0},
      {hosszu40, "1:30.9", 1},
      {hosszu40, "1:31", -1},
      {hosszu40, hosszu40 + "0", -1},
      {hosszu40, "1:30.9991", 1}, // the heap form's first eight bytes tie
      {hosszu40, "1:30.999:", -1},
      {"1:30.999", hosszu40, -1},
      {hosszu24, hosszu24 + "\0"s, -1},
  };
  for (const Sorrend &e : esetek) {
    SCOPED_TRACE("\"" + e.a + "\" vs \"" + e.b + "\"");
    const IdoSzoveg a(e.a);
    const IdoSzoveg b(e.b);
    EXPECT_EQ(hasonlit(a, b), e.vart);
    EXPECT_EQ(hasonlit(b, a), -e.vart);
    EXPECT_EQ(a < b, e.vart < 0);
    EXPECT_EQ(a > b, e.vart > 0);
    EXPECT_EQ(a == b, e.vart == 0);
    EXPECT_EQ(a.nezet(), e.a);
    EXPECT_EQ(a.nezet().size(), e.a.size());
  }
}

// Every length on both sides of the inline limit, over bytes that stress the
// padding (NUL), the sign (0xFF) and ordinary digits.
TEST(IdoSzoveg, OrdersRandomTextsLikeStdString) {
  std::mt19937 r(11);
  const char abc[] = {'\0', '1', ':', '\xFF'};
  const auto szoveg = [&] {
    std::string s(r() % 31, ' ');
    for (char &c : s) {
      c = abc[r() % 4];
    }
    return s;
  };
  for (int i = 0; i < 5000; ++i) {
    const std::string a = szoveg();
    const std::string b = i % 3 == 0 ? a.substr(0, r() % (a.size() + 1)) : szoveg();
    const int vart = a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
    ASSERT_EQ(hasonlit(IdoSzoveg(a), IdoSzoveg(b)), vart)
        << testing::PrintToString(a) << " vs " << testing::PrintToString(b);
  }
}

TEST(IdoSzoveg, CopiesAndMovesKeepTheBytes) {
  for (const std::string &s : {"1:31.2"s, ""s, "a\0b"s, std::string(IdoSzoveg::belso, 'q'),
                               std::string(IdoSzoveg::belso + 1, 'q'), hosszu24, hosszu40}) {
    SCOPED_TRACE(s);
    const IdoSzoveg eredeti(s);
    IdoSzoveg masolat(eredeti);
    EXPECT_EQ(masolat.nezet(), s);
    IdoSzoveg cel("x");
    cel = masolat;
    EXPECT_EQ(cel.nezet(), s);
    const IdoSzoveg mozgatott(std::move(masolat));
    EXPECT_EQ(mozgatott.nezet(), s);
    IdoSzoveg &ugyanaz = cel; // a move onto itself, past the compiler's warning
    cel = std::move(ugyanaz);
    EXPECT_EQ(cel.nezet(), s);
    IdoSzoveg hosszuCel(hosszu40);
    hosszuCel = IdoSzoveg(s);
    EXPECT_EQ(hosszuCel.nezet(), s);
    EXPECT_EQ(eredeti.nezet(), s);
    // A moved-from time is empty and orders like one.
    EXPECT_EQ(masolat.nezet(), "");
    EXPECT_EQ(hasonlit(masolat, IdoSzoveg()), 0);
  }
}

// A lap built from its line with whole loads around its time (as the
// parser builds most), in every form this processor runs, is the same lap
// as one built from its text: same number, same bytes, same order, at
// every alignment of the time's first byte and every inline length.
TEST(IdoSzoveg, EveryFormBuildsTheSameLapFromLoadsAroundIt) {
  std::mt19937 r(3);
  for (const vektor::Forma forma : futoFormak()) {
    for (std::size_t hossz = 0; hossz <= IdoSzoveg::belso; ++hossz) {
      for (int minta = 0; minta < 20; ++minta) {
        const std::size_t eltolas = 4 + static_cast<std::size_t>(minta) % 8;
        // What lies around the text is never zero.
        std::string puffer(eltolas + hossz + 16, '\xFF');
        for (std::size_t i = 0; i < hossz; ++i) {
          puffer[eltolas + i] = static_cast<char>(minta < 10 ? r() % 256 : '0' + r() % 3);
        }
        const std::string_view szoveg(puffer.data() + eltolas, hossz);
        const auto szam = static_cast<std::int32_t>(r() % 100000);
        SCOPED_TRACE(testing::Message()
                     << vektor::nev(forma) << ", " << testing::PrintToString(std::string(szoveg)));
        const Korido epitett = vektor::szerint(
            forma,
            []<class L>(std::int32_t sz, const char *p, std::size_t n) {
              return Korido(sz, std::string_view(p, n), Korido::Sorbol<L>{});
            },
            szam, szoveg.data(), hossz);
        const Korido sima(szam, szoveg);
        EXPECT_EQ(epitett.korszam, szam);
        EXPECT_EQ(epitett.ido.nezet(), szoveg);
        EXPECT_TRUE(epitett.ido.helyben());
        EXPECT_EQ(hasonlit(epitett.ido, sima.ido), 0);
        EXPECT_EQ(epitett, sima);
        const IdoSzoveg masik(std::string(szoveg) + '\0');
        EXPECT_EQ(hasonlit(epitett.ido, masik), -1) << "a proper prefix is smaller";
      }
    }
  }
}

// The portable form's masked load of a time from the aligned words that
// hold its 16 bytes, as this processor's byte order has it (the build for
// a big-endian processor tests the other order): the bytes the assembly by
// length gives, at every offset of the time in its words and every inline
// length, the bytes around it never zero.
TEST(IdoSzoveg, PortableAlignedLoadGivesTheBytesOfTheAssembly) {
  using Igazitott = vektor::HordozhatoForma<vektor::MindenValasztas<std::uint64_t>>;
  static_assert(Igazitott::idoMaszkolva);
  for (std::size_t eltolas = 0; eltolas < 16; ++eltolas) {
    for (std::size_t n = 0; n <= IdoSzoveg::belso; ++n) {
      alignas(16) char forras[3 * korbajtok::idoOlvas];
      for (std::size_t i = 0; i < sizeof forras; ++i) {
        forras[i] = static_cast<char>(0x80 + i);
      }
      SCOPED_TRACE(testing::Message() << "offset " << eltolas << ", " << n << " bytes");
      alignas(4) unsigned char vart[korbajtok::elrendezes::idoMeret];
      alignas(4) unsigned char kapott[korbajtok::elrendezes::idoMeret];
      korbajtok::helybenTolt(vart, forras + eltolas, n);
      std::memset(kapott, 0xEE, sizeof kapott);
      Igazitott::idoTolt(kapott, forras + eltolas, n);
      EXPECT_EQ(std::memcmp(kapott, vart, sizeof vart), 0);
    }
  }
}

#if defined(__unix__)
// A lap whose time's 16 readable bytes end where readable memory ends,
// before a page nothing may touch, at an 8-aligned start: every form's
// build of it reads none of the bytes past them, at every inline length.
TEST(IdoSzoveg, LapLoadsNothingPastItsTimesSixteenReadableBytes) {
  const VedettLap lap;
  ASSERT_TRUE(lap.kesz());
  char *const s = lap.vege() - 16;
  const std::string_view bajtok(" 12 1:31.2345678\xFF\xFF\xFF\xFF", 20);
  std::copy(bajtok.begin(), bajtok.end(), s - 4);
  for (const vektor::Forma forma : futoFormak()) {
    for (std::size_t n = 0; n <= IdoSzoveg::belso; ++n) {
      SCOPED_TRACE(testing::Message() << vektor::nev(forma) << ", " << n << " bytes");
      const Korido k = vektor::szerint(
          forma,
          []<class L>(const char *p, std::size_t hossz) {
            return Korido(12, std::string_view(p, hossz), Korido::Sorbol<L>{});
          },
          static_cast<const char *>(s), n);
      EXPECT_EQ(k, Korido(12, std::string_view(s, n)));
    }
  }
}
#endif

} // namespace
