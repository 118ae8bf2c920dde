#include "formak.h"
#include "lathato.h"
#include "referencia.h"
#include "verseny/enor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// Printable form of a record, with bytes outside ASCII as escapes.
void PrintTo(const F1 &r, std::ostream *os) {
  *os << "{\"" << lathato(r.nev) << "\", \"" << lathato(r.csapat) << "\",";
  for (const Korido &k : r.kor) {
    *os << " (" << k.korszam << ", \"" << lathato(std::string(k.ido.nezet())) << "\")";
  }
  *os << "}";
}

namespace {

using referencia::Felsorolas;

// Read block sizes: tiny ones put every line end, CR LF pair, token and 0x1A
// across a block boundary somewhere.
const std::size_t blokkMeretek[] = {1, 2, 3, 7, SzovegFajl::szokasosBlokk};

const std::string folyamatSzam = std::to_string(std::random_device{}());

// A race file in the test's scratch folder, removed at the end. Its name
// has a number of the process's own: the same test may run in two processes
// at once (under valgrind and plain).
class Versenyfajl {
public:
  explicit Versenyfajl(const std::string &tartalom)
      : ut(testing::TempDir() + "korido_" +
           testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + folyamatSzam +
           ".txt") {
    std::ofstream(ut, std::ios::binary) << tartalom;
  }
  ~Versenyfajl() { std::remove(ut.c_str()); }
  Versenyfajl(const Versenyfajl &) = delete;
  Versenyfajl &operator=(const Versenyfajl &) = delete;

  const std::string ut;
};

// Both ways a line may be split: by its shape with 16-bit positions where
// they hold the line, and every line forced the long lines' way, token by
// token with wide positions.
struct Szelesseg {
  Sorhatarok hatarok;
  const char *nev;
};
const Szelesseg szelessegek[] = {{{}, ", narrow positions"}, {{0}, ", wide positions"}};

// Walks the whole enumeration and checks that steps after the end change
// nothing.
Felsorolas bejar(const std::string &ut, std::size_t blokk, Sorhatarok hatarok = {},
                 vektor::Forma forma = vektor::valasztott()) {
  Enor t(ut, blokk, hatarok, forma);
  Felsorolas ki;
  t.First();
  while (!t.End()) {
    ki.rekordok.push_back(t.Current());
    t.Next();
  }
  ki.vegen = t.Current();
  t.Next();
  t.First();
  EXPECT_TRUE(t.End());
  EXPECT_EQ(t.Current(), ki.vegen) << "a step after the end changed the record";
  return ki;
}

// The lines that come before a line under test, name "P Q" and team "R":
// the way a line is split follows from its predecessor's first lap, so
// each line is tried after a lap of another shape (the line then goes token
// by token from its first byte) and after one of the common shape (its head
// then comes from its first 64 bytes' mask, and its laps by the shape).
const char *const elozoSorok[] = {"P Q R 1 1:00\n", "P Q R 1 1:00.000\n"};

F1 rekord(std::string nev, std::string csapat, KorLista kor = {}) {
  return F1{std::move(nev), std::move(csapat), std::move(kor)};
}

struct SorEset {
  std::string sor;
  F1 vart;
};

// Each line follows each of elozoSorok.
TEST(EnorSor, SplitsALineIntoNameTeamAndLaps) {
  using namespace std::string_literals;
  const std::vector<SorEset> esetek = {
      {"Ada Zeta 1 1:31.2 2 1:30.9", rekord("Ada", "Zeta", {{1, "1:31.2"}, {2, "1:30.9"}})},
      {"Ada Lin Park Zeta 1 1:31.2", rekord("Ada Lin Park", "Zeta", {{1, "1:31.2"}})},
      {"  Ada \t Lin\t\tZeta   1  1:31.2  ", rekord("Ada Lin", "Zeta", {{1, "1:31.2"}})},
      {"Ada Lin\vPark Bo  Eve Zeta 1 1:31.2",
       rekord("Ada Lin Park Bo Eve", "Zeta", {{1, "1:31.2"}})},
      {"Ada Zeta 1 1:31.2 2", rekord("Ada", "Zeta", {{1, "1:31.2"}})},
      {"Ada Zeta 5", rekord("Ada", "Zeta")},
      {"Ada Zeta 1 1:31.2 x 1:30.0", rekord("Ada", "Zeta", {{1, "1:31.2"}, {0, "1:30.0"}})},
      {"Ada Zeta", rekord("Ada", "Zeta")},
      {"Ada Zeta Kappa", rekord("Ada Zeta", "Kappa")},
      {"Ada", rekord("Ada", "R")},
      {"", rekord("P Q", "R")},
      {" \t\v\f\r ", rekord("P Q", "R")},
      {"Ada\rZeta\v1\f1:31", rekord("Ada", "Zeta", {{1, "1:31"}})},
      // The first two tokens are name and team whatever they look like.
      {"1 2 3 4", rekord("1", "2", {{3, "4"}})},
      // A 0 cannot start the laps; a lap time where a word stands can.
      {"Ada Zeta 0 Kappa 3 1:30", rekord("Ada Zeta 0", "Kappa", {{3, "1:30"}})},
      {"Ada Zeta 1:30.5 1:29", rekord("Ada", "Zeta", {{1, "1:29"}})},
      {"Ada Zeta 12a 1:29", rekord("Ada", "Zeta", {{12, "1:29"}})},
      {"Ada Zeta -3 1:30 +4 1:29", rekord("Ada", "Zeta", {{-3, "1:30"}, {4, "1:29"}})},
      {"Ada Zeta + x - y +-5 z 5 1:30", rekord("Ada Zeta + x - y +-5", "z", {{5, "1:30"}})},
      // 32-bit edges, one past them, far past them, zero padding.
      {"Ada Zeta 2147483647 a 2147483648 b -2147483648 c -2147483649 d",
       rekord(
           "Ada", "Zeta",
           {{2147483647, "a"}, {2147483647, "b"}, {-2147483647 - 1, "c"}, {-2147483647 - 1, "d"}})},
      {"Ada Zeta 99999999999 1:30 -99999999999999999999999999999 1:29",
       rekord("Ada", "Zeta", {{2147483647, "1:30"}, {-2147483647 - 1, "1:29"}})},
      {"Ada Zeta 000000000000000000000 Kappa 007 1:30",
       rekord("Ada Zeta 000000000000000000000", "Kappa", {{7, "1:30"}})},
      {"Ada Zeta -000000000000000000000000000000001 x", rekord("Ada", "Zeta", {{-1, "x"}})},
      // The head around the line's first 64 bytes: a team that ends the line
      // on its 64th byte, one across it, a lap across it.
      {std::string(59, 'n') + " Zeta", rekord(std::string(59, 'n'), "Zeta")},
      {std::string(61, 'n') + " Zeta", rekord(std::string(61, 'n'), "Zeta")},
      {"Ada " + std::string(50, 'n') + " Zeta 7 1:31.234 3 1:30.001",
       rekord("Ada " + std::string(50, 'n'), "Zeta", {{7, "1:31.234"}, {3, "1:30.001"}})},
      {std::string(30, 'n') + " a b c d e f g h i j k l m n o p Zeta 12 1:31.234",
       rekord(std::string(30, 'n') + " a b c d e f g h i j k l m n o p", "Zeta",
              {{12, "1:31.234"}})},
      // The first lap number just past the line's first 64 bytes, and across them.
      {std::string(58, 'n') + " Zeta 12 1:31.234 3 1:30.001",
       rekord(std::string(58, 'n'), "Zeta", {{12, "1:31.234"}, {3, "1:30.001"}})},
      {std::string(57, 'n') + " Zeta 12 1:31.234 3 1:30.001",
       rekord(std::string(57, 'n'), "Zeta", {{12, "1:31.234"}, {3, "1:30.001"}})},
      // Whitespace alone in the line's first 64 bytes, and beyond them.
      {std::string(64, ' ') + "Ada Zeta 7 1:31.234", rekord("Ada", "Zeta", {{7, "1:31.234"}})},
      {std::string(63, '\t') + " Ada Zeta 7 1:31.2", rekord("Ada", "Zeta", {{7, "1:31.2"}})},
      {std::string(70, ' ') + "Ada Zeta", rekord("Ada", "Zeta")},
      {std::string(62, ' ') + "Ada Zeta 7 1:31.2", rekord("Ada", "Zeta", {{7, "1:31.2"}})},
      {"Ada Zeta " + std::string(1000, '9') + " x -" + std::string(1000, '0') + "1 y",
       rekord("Ada", "Zeta", {{2147483647, "x"}, {-1, "y"}})},
      {"Ada " + std::string(1000, '0') + " 1 " + std::string(1000, ':'),
       rekord("Ada", std::string(1000, '0'), {{1, std::string(1000, ':')}})},
      // Bytes are bytes: NUL and 0x80-0xFF are ordinary token characters.
      {"\xC1"
       "d\0a Z\xFF"
       "eta 1 \x80\0:1\xFF"s,
       rekord("\xC1"
              "d\0a"s,
              "Z\xFF"
              "eta",
              {{1, "\x80\0:1\xFF"s}})},
      {"A\0 B\0 \0 \x00"
       "7 x"s,
       rekord("A\0 B\0 \0 \0"
              "7"s,
              "x")},
  };
  for (const SorEset &e : esetek) {
    for (const char *elozo : elozoSorok) {
      const Versenyfajl fajl(elozo + e.sor);
      for (const std::size_t blokk : blokkMeretek) {
        for (const Szelesseg &sz : szelessegek) {
          SCOPED_TRACE("line \"" + lathato(e.sor) + "\" after \"" + lathato(elozo) + "\", block " +
                       std::to_string(blokk) + sz.nev);
          const Felsorolas f = bejar(fajl.ut, blokk, sz.hatarok);
          ASSERT_EQ(f.rekordok.size(), 2U);
          EXPECT_EQ(f.rekordok[1], e.vart);
        }
      }
    }
  }
}

struct SorozatEset {
  std::string nev;
  std::string tartalom;
  std::vector<F1> rekordok;
  F1 vegen;
};

TEST(EnorSorozat, YieldsOneRecordPerLineAndEndsOneStepLate) {
  using namespace std::string_literals;
  const F1 ab = rekord("A", "B", {{1, "x"}});
  const F1 cd = rekord("C", "D", {{2, "y"}});
  const F1 ures = rekord("", "");
  const std::vector<SorozatEset> esetek = {
      {"empty file", "", {ures}, ures},
      {"no final line feed", "A B 1 x\nC D 2 y", {ab, cd}, rekord("C", "D")},
      {"final line feed", "A B 1 x\nC D 2 y\n", {ab, cd, rekord("C", "D")}, rekord("C", "D")},
      {"CR LF line ends", "A B 1 x\r\nC D 2 y\r\n", {ab, cd, rekord("C", "D")}, rekord("C", "D")},
      {"CR CR LF", "A B 1 x\r\r\nC D 2 y", {ab, cd}, rekord("C", "D")},
      {"empty line inside",
       "A B 1 x\n\n \t\nC D 2 y",
       {ab, rekord("A", "B"), rekord("A", "B"), cd},
       rekord("C", "D")},
      {"lone line feed", "\n", {ures, ures}, ures},
      {"CR only line ends",
       "A B 1 x\rC D 2 y\r",
       {rekord("A", "B", {{1, "x"}, {0, "D"}, {2, "y"}})},
       rekord("A", "B")},
      {"0x1A ends the input",
       "A B 1 x\x1A"
       "C D 2 y\n",
       {ab},
       rekord("A", "B")},
      {"0x1A inside a token", "A B 1 x\nC D 2 y\x1Az 3 w", {ab, cd}, rekord("C", "D")},
      {"0x1A after the last line feed",
       "A B 1 x\n\x1A"
       "C D 2 y",
       {ab, rekord("A", "B")},
       rekord("A", "B")},
      {"0x1A at the start",
       "\x1A"
       "A B 1 x",
       {ures},
       ures},
      {"NUL line", "\0\n"s, {rekord("\0"s, ""), rekord("\0"s, "")}, rekord("\0"s, "")},
  };
  for (const SorozatEset &e : esetek) {
    for (const std::size_t blokk : blokkMeretek) {
      SCOPED_TRACE(e.nev + ", block " + std::to_string(blokk));
      const Versenyfajl fajl(e.tartalom);
      const Felsorolas f = bejar(fajl.ut, blokk);
      EXPECT_EQ(f.rekordok, e.rekordok);
      EXPECT_EQ(f.vegen, e.vegen);
    }
  }
}

TEST(EnorCurrent, ReturnsEqualIndependentCopies) {
  const Versenyfajl fajl("A B 1 x 2 y\nC D 3 z\n");
  Enor t(fajl.ut);
  t.First();
  const F1 elso = t.Current();
  EXPECT_EQ(t.Current(), elso);
  t.Next();
  EXPECT_EQ(elso, rekord("A", "B", {{1, "x"}, {2, "y"}}));
  EXPECT_EQ(t.Current(), rekord("C", "D", {{3, "z"}}));
}

// Lines from within a block and lines assembled across blocks alike are
// followed by bytes that may be read; a sanitizer build checks each read.
TEST(SzovegFajl, HandsOutLinesFollowedByReadableBytes) {
  const std::vector<std::string> sorok = {"",   "a",  "Ada Zeta 1 1:31.2", std::string(300, 'x'),
                                          "\r", "b c"};
  std::string tartalom;
  for (const std::string &sor : sorok) {
    tartalom += sor + "\n";
  }
  const Versenyfajl fajl(tartalom);
  for (const std::size_t blokk : blokkMeretek) {
    SCOPED_TRACE(testing::Message() << "blocks of " << blokk);
    SzovegFajl f(fajl.ut, blokk);
    for (const std::string &vart : sorok) {
      const std::string_view sor = f.sortOlvas<vektor::Hordozhato>();
      const char *const vege = sor.data() + sor.size();
      for (std::size_t i = 0; i < vektor::olvashato::sorUtan; ++i) {
        volatile char utana = vege[i]; // any value will do
        static_cast<void>(utana);
      }
      EXPECT_EQ(sor, vart == "\r" ? "" : vart);
      f.sorKesz();
    }
    EXPECT_TRUE(f.sortOlvas<vektor::Hordozhato>().empty());
    EXPECT_TRUE(f.eof());
  }
}

// After a short read the bytes past the data are zero, not what an earlier,
// fuller read into the same block left there: the searches' loads past a
// line find the same bytes however the file was read.
TEST(SzovegFajl, ZeroesTheReadableBytesPastAShortRead) {
  const std::size_t blokk = 256;
  // The first line fills two blocks and goes on in a third, a short read
  // into the block that the full reads used before, which ends with the
  // line "a".
  const std::string elso(2 * blokk + 44, 'x');
  const Versenyfajl fajl(elso + "\na\n");
  SzovegFajl f(fajl.ut, blokk);
  EXPECT_EQ(f.sortOlvas<vektor::Hordozhato>(), elso);
  f.sorKesz();
  const std::string_view sor = f.sortOlvas<vektor::Hordozhato>();
  ASSERT_EQ(sor, "a");
  const char *const vege = sor.data() + sor.size() + 1; // past its line feed
  for (std::size_t i = 0; i < vektor::olvashato::sorUtan; ++i) {
    ASSERT_EQ(vege[i], '\0') << "byte " << i << " past the data";
  }
}

TEST(EnorHosszuSor, AssemblesALineLongerThanManyBlocks) {
  std::string sor = "Ada Lin Zeta";
  KorLista kor;
  for (int i = 1; i <= 200000; ++i) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) of
    // "1:" + std::to_string(...).
    std::string ido = "1:";
    ido += std::to_string(100000 + i);
    kor.emplace_back(i, ido);
    sor += ' ';
    sor += std::to_string(i);
    sor += ' ';
    sor += ido;
  }
  const Versenyfajl fajl(sor + "\r\nBo Kappa 1 x");
  for (const std::size_t blokk : {std::size_t{4096}, SzovegFajl::szokasosBlokk}) {
    const Felsorolas f = bejar(fajl.ut, blokk);
    ASSERT_EQ(f.rekordok.size(), 2U);
    EXPECT_TRUE(f.rekordok[0] == rekord("Ada Lin", "Zeta", kor));
    EXPECT_EQ(f.rekordok[1], rekord("Bo", "Kappa", {{1, "x"}}));
  }
}

// Random files of tricky tokens and separators against the plain model.
TEST(EnorReferencia, AgreesWithThePlainModelOnRandomFiles) {
  using namespace std::string_literals;
  const std::vector<std::string> tokenek = {
      "Ada",    "Bo",   "Zeta", "0",           "00",          "-0",       "+",
      "-",      "1",    "7",    "-3",          "+4",          "12a",      "x1",
      "1:30.5", "1:30", "59.9", "99999999999", "-2147483649", "\xFF\x80", "a\0b"s};
  const std::vector<std::string> elvalasztok = {" ",  " ",  " ",  "  ",   "\t",   "\v", "\f",
                                                "\r", "\n", "\n", "\r\n", "\x1A", "\0"s};
  std::mt19937 veletlen(20261222);
  for (int kor = 0; kor < 3000; ++kor) {
    std::string tartalom;
    const auto darab = std::uniform_int_distribution<int>(0, 40)(veletlen);
    for (int i = 0; i < darab; ++i) {
      tartalom += tokenek[veletlen() % tokenek.size()];
      tartalom += elvalasztok[veletlen() % elvalasztok.size()];
    }
    if (veletlen() % 2 == 0 && !tartalom.empty()) {
      tartalom.pop_back();
    }
    const std::size_t blokk = blokkMeretek[veletlen() % std::size(blokkMeretek)];
    const Szelesseg &sz = szelessegek[static_cast<std::size_t>(kor) % std::size(szelessegek)];
    SCOPED_TRACE("file \"" + lathato(tartalom) + "\", block " + std::to_string(blokk) + sz.nev);
    const Versenyfajl fajl(tartalom);
    const Felsorolas vart = referencia::felsorol(tartalom);
    // Each file in one form this processor runs, in turn.
    const std::vector<vektor::Forma> formak = futoFormak();
    const vektor::Forma forma = formak[static_cast<std::size_t>(kor / 3) % formak.size()];
    SCOPED_TRACE(vektor::nev(forma));
    const Felsorolas kapott = bejar(fajl.ut, blokk, sz.hatarok, forma);
    ASSERT_EQ(kapott.rekordok, vart.rekordok);
    ASSERT_EQ(kapott.vegen, vart.vegen);
  }
}

// Long lines of laps in every form, mostly of the common shape ("12 1:31.234" with single
// spaces) with every kind of exception mixed in, against the plain model:
// long and short numbers, signs, times around 16 bytes, runs of mixed
// whitespace, trailing whitespace and a number left without its time.
TEST(EnorReferencia, AgreesWithThePlainModelOnLongLapLines) {
  using namespace std::string_literals;
  const std::vector<std::string> szamok = {"7",  "12", "99", "100", "999", "1000",  "07",
                                           "+4", "-3", "0",  "x",   "1a",  "12345", "-"};
  const std::vector<std::string> elvalasztok = {" ",  " ",  " ",    " ",     "  ",  "\t",
                                                "\v", "\r", " \f ", "\t \t", "    "};
  const std::string betuk = "0123456789:.:.x\0\xFF"s;
  std::mt19937 veletlen(20261222);
  const auto egy = [&](std::size_t n) { return static_cast<std::size_t>(veletlen() % n); };
  for (int sorok = 0; sorok < 400; ++sorok) {
    std::string sor = "Ada Lin Zeta";
    const std::size_t korok = egy(80);
    for (std::size_t k = 0; k < korok; ++k) {
      // Most laps keep the common shape; one in eight tries an exception.
      const bool kulonos = egy(8) == 0;
      sor += kulonos ? elvalasztok[egy(elvalasztok.size())] : " ";
      sor += kulonos ? szamok[egy(szamok.size())] : std::to_string(k + 1);
      sor += kulonos ? elvalasztok[egy(elvalasztok.size())] : " ";
      std::size_t idoHossz = kulonos ? 1 + egy(24) : 8;
      if (!kulonos) {
        sor += "1:3" + std::to_string(egy(10)) + "." + std::to_string(100 + egy(900));
        idoHossz = 0;
      }
      for (; idoHossz > 0; --idoHossz) {
        sor += betuk[egy(betuk.size())];
      }
    }
    if (egy(4) == 0) {
      sor += " " + szamok[egy(szamok.size())]; // a number without its time
    }
    if (egy(4) == 0) {
      sor += elvalasztok[egy(elvalasztok.size())];
    }
    const std::string tartalom =
        elozoSorok[static_cast<std::size_t>(sorok) % std::size(elozoSorok)] + sor +
        "\nBo Kappa 2 1:20";
    const Versenyfajl fajl(tartalom);
    const Felsorolas vart = referencia::felsorol(tartalom);
    for (const Szelesseg &sz : szelessegek) {
      for (const vektor::Forma forma : futoFormak()) {
        SCOPED_TRACE("line \"" + lathato(sor) + "\"" + sz.nev + ", " + vektor::nev(forma));
        const Felsorolas kapott = bejar(fajl.ut, SzovegFajl::szokasosBlokk, sz.hatarok, forma);
        ASSERT_EQ(kapott.rekordok, vart.rekordok);
      }
    }
  }
}

// Laps of the common shape around one lap at its limits, at every place in
// the groups of laps a form checks at once and in the tail after them: a
// number of two or three bytes, or not one; a time of 11 bytes (the longest
// kept inline) or of 12. Each line gets the records of the plain model.
TEST(EnorReferencia, AgreesWithThePlainModelAroundALapAtItsLimits) {
  struct Kor {
    const char *szam;
    const char *ido;
  };
  const Kor korok[] = {
      {"99", "1:23.456"},   {"100", "1:23.456"},   {"1a", "1:23.456"},
      {"7", "1:23.456789"}, {"7", "1:23.4567890"}, {"99", "1:23.4567890"},
  };
  for (const Kor &kor : korok) {
    for (std::size_t hely = 0; hely < 9; ++hely) {
      std::string sor = "Ada Lin Zeta";
      for (std::size_t k = 0; k < 9; ++k) {
        const bool ez = k == hely;
        sor.append(" ").append(ez ? kor.szam : std::to_string(k + 1));
        sor.append(" ").append(ez ? kor.ido : "1:3" + std::to_string(k) + ".5");
      }
      const std::string tartalom = sor + "\nBo Kappa 2 1:20";
      const Versenyfajl fajl(tartalom);
      const Felsorolas vart = referencia::felsorol(tartalom);
      for (const Szelesseg &sz : szelessegek) {
        for (const vektor::Forma forma : futoFormak()) {
          SCOPED_TRACE("line \"" + sor + "\"" + sz.nev + ", " + vektor::nev(forma));
          ASSERT_EQ(bejar(fajl.ut, SzovegFajl::szokasosBlokk, sz.hatarok, forma).rekordok,
                    vart.rekordok);
        }
      }
    }
  }
}

// Lines of laps of the common shape (a number of one or two digits, one
// space, a time of eight bytes) with one lap just beside that shape at every
// place among them, and the line's end after them in several ways, after
// each of elozoSorok and before a line that begins as laps would: each gets
// the records of the plain model, in every width and form.
TEST(EnorReferencia, AgreesWithThePlainModelAroundTheCommonShape) {
  struct Kor {
    const char *elotte; // the whitespace before the lap
    const char *szam;
    const char *kozte; // between the number and the time
    const char *ido;
  };
  const Kor korok[] = {
      {" ", "5", " ", "1:23.456"},  {" ", "123", " ", "1:23.456"}, {" ", "x5", " ", "1:23.456"},
      {" ", "5x", " ", "1:23.456"}, {" ", "+5", " ", "1:23.456"},  {" ", "00", " ", "1:23.456"},
      {"  ", "5", " ", "1:23.456"}, {"\t", "5", " ", "1:23.456"},  {" ", "5", "  ", "1:23.456"},
      {" ", "5", "\t", "1:23.456"}, {" ", "5", " ", "1:23.45"},    {" ", "5", " ", "1:23.4567"},
      {" ", "5", " ", "12345678"},  {" ", "", "", "1:23.456"}, // a time where a number stands
      {"  ", "", " ", "1:23.456"},                             // the same after three spaces
  };
  const char *const vegek[] = {"", " ", " 7", "\t\r"};
  for (const Kor &kor : korok) {
    for (std::size_t hely = 0; hely <= 12; ++hely) {
      for (const char *vege : vegek) {
        std::string sor = "Ada Lin Zeta";
        for (std::size_t k = 0; k <= 12; ++k) {
          if (k == hely) {
            sor.append(kor.elotte).append(kor.szam).append(kor.kozte).append(kor.ido);
          }
          if (k < 12) {
            sor.append(" ").append(std::to_string(k + 1)).append(" 1:3");
            sor.append(std::to_string(k % 10)).append(".").append(std::to_string(100 + 7 * k));
          }
        }
        sor.append(vege);
        for (const char *elozo : elozoSorok) {
          const std::string tartalom = elozo + sor + "\n7 1:29.999 Bo Kappa 2 1:20";
          const Versenyfajl fajl(tartalom);
          const Felsorolas vart = referencia::felsorol(tartalom);
          for (const Szelesseg &sz : szelessegek) {
            for (const vektor::Forma forma : futoFormak()) {
              SCOPED_TRACE("file \"" + lathato(tartalom) + "\"" + sz.nev + ", " +
                           vektor::nev(forma));
              ASSERT_EQ(bejar(fajl.ut, SzovegFajl::szokasosBlokk, sz.hatarok, forma).rekordok,
                        vart.rekordok);
            }
          }
        }
      }
    }
  }
}

// A last line of laps whose head has every length, so that its last lap
// meets the 64-byte steps at every offset, ended every way a line can end:
// by the end of the file, a line feed, CR LF, 0x1A, or whitespace then the
// end. A last time shorter than the common eight bytes ends right at the
// file's end too. Each line follows each of elozoSorok; each file gets the
// records of the plain model, in every form.
TEST(EnorReferencia, AgreesWithThePlainModelAtEveryEndOfALine) {
  const char *const utolsok[] = {" 12 1:31.01", " 1 1:31.01", " 9 1:23.45",           " 5 1:23.456",
                                 " 9 1:2",      " 12",        " 9 1:23.45  12 1:29.4"};
  const char *const vegek[] = {"", "\n", "\r\n", "\x1A", " ", "\x1A 7 1:30.000"};
  for (std::size_t fej = 0; fej <= 70; ++fej) {
    for (const char *utolso : utolsok) {
      for (const char *vege : vegek) {
        std::string sor = "Ada " + std::string(fej, 'n') + " Zeta";
        for (std::size_t k = 0; k < 7; ++k) {
          sor.append(" ").append(std::to_string(k + 1)).append(" 1:3");
          sor.append(std::to_string(k)).append(".").append(std::to_string(100 + k));
        }
        sor.append(utolso);
        for (const char *elozo : elozoSorok) {
          const std::string tartalom = elozo + sor + vege;
          const Versenyfajl fajl(tartalom);
          const Felsorolas vart = referencia::felsorol(tartalom);
          for (const vektor::Forma forma : futoFormak()) {
            SCOPED_TRACE("file \"" + lathato(tartalom) + "\", " + vektor::nev(forma));
            const Felsorolas kapott = bejar(fajl.ut, SzovegFajl::szokasosBlokk, {}, forma);
            ASSERT_EQ(kapott.rekordok, vart.rekordok);
            ASSERT_EQ(kapott.vegen, vart.vegen);
          }
        }
      }
    }
  }
}

// Lines of laps just under, at and just over the longest line 16-bit
// positions hold, the last token ending on the line's last byte or followed
// by whitespace: each gets the records of the plain model, by its shape
// where 16-bit positions hold the line and token by token where they do
// not.
TEST(EnorReferencia, AgreesWithThePlainModelAroundThe16BitLimit) {
  const std::size_t hatar = Szavak<std::uint16_t>::legfeljebb;
  for (const std::size_t hossz : {hatar - 1, hatar, hatar + 1, hatar + 2}) {
    for (const bool zaroUres : {false, true}) {
      std::string sor = "Ada Lin Zeta";
      for (std::size_t k = 1; sor.size() + 40 < hossz; ++k) {
        sor.append(" ").append(std::to_string(k % 100)).append(" 1:3");
        sor.append(std::to_string(k % 10)).append(".5");
      }
      // The last lap after a run of spaces that brings the line to its length.
      // (Built by appends: GCC's -O3 warns falsely on a chain of +.)
      const std::string utolso = zaroUres ? "99 1:29.9 " : "99 1:29.9";
      sor.append(hossz - sor.size() - utolso.size(), ' ').append(utolso);
      ASSERT_EQ(sor.size(), hossz);
      std::string tartalom = "P Q R 1 1:00\n";
      tartalom.append(sor).append("\nBo Kappa 2 1:20");
      const Versenyfajl fajl(tartalom);
      const Felsorolas vart = referencia::felsorol(tartalom);
      SCOPED_TRACE("line of " + std::to_string(hossz) + " bytes" +
                   (zaroUres ? ", whitespace last" : ""));
      Enor t(fajl.ut);
      t.First();
      t.Next();
      EXPECT_EQ(t.Current(), vart.rekordok[1]);
      for (const vektor::Forma forma : futoFormak()) {
        EXPECT_EQ(bejar(fajl.ut, SzovegFajl::szokasosBlokk, {}, forma).rekordok, vart.rekordok)
            << vektor::nev(forma);
      }
    }
  }
}

} // namespace
