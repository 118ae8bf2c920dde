#include "szavak.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> szavakkal(const std::string &sor) {
  Szavak szavak(sor);
  std::vector<std::string> ki;
  std::string_view szo;
  while (szavak.vesz(szo)) {
    ki.emplace_back(szo);
  }
  // A failed take stays failed and leaves its target alone.
  szo = "valtozatlan";
  EXPECT_FALSE(szavak.vesz(szo));
  EXPECT_EQ(szo, "valtozatlan");
  return ki;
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
      ASSERT_EQ(szavakkal(sor), folyammal(sor)) << testing::PrintToString(sor);
    }
  }
}

} // namespace
