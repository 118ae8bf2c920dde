#include "formak.h"
#include "gyors/szavak.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every way to run the tokenizer: 16-bit and std::size_t positions, each in
// every form this processor runs.
struct Forma {
  int bitek; // of a position
  vektor::Forma forma;
  std::string nev;
};
const std::vector<Forma> formak = [] {
  std::vector<Forma> ki;
  for (const int bitek : {16, static_cast<int>(8 * sizeof(std::size_t))}) {
    for (const vektor::Forma f : futoFormak()) {
      ki.push_back({bitek, f, " (" + std::to_string(bitek) + "-bit, " + vektor::nev(f) + ")"});
    }
  }
  return ki;
}();

// The line as the tokenizer gets it: with bytes after it that may be read,
// a token's bytes, which must not join the line's last token; token bytes
// before it, too, which must not join its first token. The line
// starts off an aligned word by its length's remainder, so that every length
// meets every alignment of the 64-byte steps.
struct Bemenet {
  explicit Bemenet(const std::string &sor)
      : tar(std::string(sor.size() % 8, 'p') + sor +
            std::string(vektor::olvashato::szavakUtan, 'x')),
        nezet(tar.data() + sor.size() % 8, sor.size()) {}
  std::string tar;
  std::string_view nezet;
};

template <class Hely> std::vector<std::string> szavakkal(const std::string &sor, vektor::Forma ut) {
  const Bemenet be(sor);
  Szavak<Hely> szavak;
  std::vector<std::string> ki;
  vektor::szerint(
      ut,
      []<class L>(std::string_view s, Szavak<Hely> *sz, std::vector<std::string> *k) {
        sz->template kezd<L>(s);
        std::string_view szo;
        while (sz->template vesz<L>(szo)) {
          k->emplace_back(szo);
        }
        // A failed take stays failed and leaves its target alone.
        szo = "valtozatlan";
        EXPECT_FALSE(sz->template vesz<L>(szo));
        EXPECT_EQ(szo, "valtozatlan");
      },
      be.nezet, &szavak, &ki);
  return ki;
}

// The same tokens taken as the lap loop takes them: every whole group of
// four positions in hand, then a refill, then single takes at the end.
template <class Hely>
std::vector<std::string> csoportokkal(const std::string &sor, vektor::Forma ut) {
  const Bemenet be(sor);
  Szavak<Hely> szavak;
  std::vector<std::string> ki;
  vektor::szerint(
      ut,
      []<class L>(std::string_view s, Szavak<Hely> *sz, std::vector<std::string> *k) {
        sz->template kezd<L>(s);
        do {
          const Hely *h = sz->helyek();
          const std::size_t db = sz->kezben() / 4 * 4;
          for (std::size_t i = 0; i < db; i += 2) {
            k->emplace_back(sz->resz(h[i], h[i + 1]));
          }
          sz->elhasznal(db);
        } while (sz->template utantolt<L>());
        std::string_view szo;
        while (sz->template vesz<L>(szo)) {
          k->emplace_back(szo);
        }
      },
      be.nezet, &szavak, &ki);
  return ki;
}

// f.template operator()<Hely>(), Hely the positions of `bitek` bits.
template <class F> std::vector<std::string> szelesseggel(int bitek, F f) {
  if (bitek == 16) {
    return f.template operator()<std::uint16_t>();
  }
  return f.template operator()<std::size_t>();
}

std::vector<std::string> szavakkal(const std::string &sor, const Forma &f) {
  return szelesseggel(f.bitek, [&]<class Hely>() { return szavakkal<Hely>(sor, f.forma); });
}
std::vector<std::string> csoportokkal(const std::string &sor, const Forma &f) {
  return szelesseggel(f.bitek, [&]<class Hely>() { return csoportokkal<Hely>(sor, f.forma); });
}

std::vector<std::string> folyammal(const std::string &sor) {
  std::istringstream be(sor);
  std::vector<std::string> ki;
  for (std::string szo; be >> szo;) {
    ki.push_back(szo);
  }
  return ki;
}

// Lines of every length up to a few 64-byte blocks, so that tokens and
// whitespace runs start, end and cross at every offset of a block; the bytes
// include every whitespace byte and the ones a tokenizer may mistake for it.
TEST(Szavak, SplitsLikeAStreamAtEveryBlockOffset) {
  const char abc[] = {'a',  '1',    ' ',    ' ',    '\t', '\n',   '\v',   '\f',  '\r',
                      '\0', '\x08', '\x0E', '\x1F', '!',  '\x80', '\xA0', '\xFF'};
  std::mt19937 r(5);
  for (std::size_t hossz = 0; hossz <= 200; ++hossz) {
    for (int minta = 0; minta < 40; ++minta) {
      std::string sor(hossz, ' ');
      for (char &c : sor) {
        c = abc[r() % sizeof abc];
      }
      const std::vector<std::string> vart = folyammal(sor);
      for (const Forma &f : formak) {
        ASSERT_EQ(szavakkal(sor, f), vart) << testing::PrintToString(sor) << f.nev;
      }
    }
  }
}

// Lines long enough that their boundaries come in several refills, among
// them the densest (a boundary at every byte) ending on every offset, taken
// one token at a time and in groups of four positions.
TEST(Szavak, SplitsLongLinesLikeAStreamWhateverTheWayOfTaking) {
  std::mt19937 r(9);
  const std::string abc = "a1 \t\r\x80";
  for (std::size_t hossz = 200; hossz <= 1300; ++hossz) {
    std::string veletlen(hossz, ' ');
    for (char &c : veletlen) {
      c = abc[r() % abc.size()];
    }
    std::vector<std::string> sorok = {veletlen, std::string(hossz, 'a'), std::string(hossz, ' ')};
    for (std::size_t j = 0; j < 3; ++j) {
      std::string suru = sorok[j];
      for (std::size_t i = 0; i < hossz; i += 2) {
        suru[i] = suru[i] == ' ' ? 'b' : ' '; // every byte differs from the one before
      }
      sorok.push_back(suru);
    }
    for (const std::string &sor : sorok) {
      const std::vector<std::string> vart = folyammal(sor);
      for (const Forma &f : formak) {
        ASSERT_EQ(szavakkal(sor, f), vart) << testing::PrintToString(sor) << f.nev;
        ASSERT_EQ(csoportokkal(sor, f), vart) << testing::PrintToString(sor) << f.nev;
      }
    }
  }
}

// Lines up to the longest one 16-bit positions hold, the last token ending
// on its last byte, taken in groups of four as the lap loop takes them.
TEST(Szavak, SplitsLinesUpToTheLongestOneItsPositionsHold) {
  for (const std::size_t hossz : {std::size_t{0xFFFF} - 1, std::size_t{0xFFFF}}) {
    std::string sor(hossz, 'a');
    for (std::size_t i = 1; i + 1 < hossz; i += 3) {
      sor[i] = ' '; // tokens of two bytes, one of two at the end
    }
    const std::vector<std::string> vart = folyammal(sor);
    for (const Forma &f : formak) {
      ASSERT_EQ(csoportokkal(sor, f), vart) << "length " << hossz << f.nev;
    }
  }
}

// Every byte value between two tokens, at every offset of a 64-byte block:
// it separates them, in every form, exactly when the one definition of
// whitespace and a stream call it so.
TEST(Szavak, ClassifiesEveryByteLikeAStream) {
  for (unsigned c = 0; c < 256; ++c) {
    std::string harom = "a b"; // the middle byte replaced
    harom[1] = static_cast<char>(c);
    ASSERT_EQ(vektor::tablak::ures(static_cast<unsigned char>(c)), folyammal(harom).size() == 2)
        << "byte " << c;
    for (std::size_t eltolas = 0; eltolas < 64; ++eltolas) {
      const std::string sor = std::string(eltolas, 'a') + static_cast<char>(c) + "b";
      const std::vector<std::string> vart = folyammal(sor);
      for (const Forma &f : formak) {
        ASSERT_EQ(szavakkal(sor, f), vart) << "byte " << c << " at " << eltolas << f.nev;
      }
    }
  }
}

// The portable form's whitespace mask from aligned words, which processors
// without fast unaligned loads take: the same bits at every alignment, on
// every processor.
TEST(Szavak, AlignedWordsClassifyLikeSingleBytes) {
  const std::string abc = "a1 \t\n\v\f\r\x08\x0E\x1F!\x80\xFF";
  std::mt19937 r(3);
  alignas(8) char tar[64 + 2 * 8];
  for (int minta = 0; minta < 200; ++minta) {
    for (char &c : tar) {
      c = abc[r() % abc.size()];
    }
    for (std::size_t eltolas = 0; eltolas < 8; ++eltolas) {
      std::uint64_t vart = 0;
      for (std::size_t i = 0; i < 64; ++i) {
        vart |=
            (vektor::tablak::ures(static_cast<unsigned char>(tar[eltolas + i])) ? std::uint64_t{1}
                                                                                : 0)
            << i;
      }
      ASSERT_EQ(vektor::Hordozhato::ures64Igazitva(tar + eltolas), vart) << "offset " << eltolas;
    }
  }
}

} // namespace
