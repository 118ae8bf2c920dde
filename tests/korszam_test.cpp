#include "gyors/korfelbontas.h"
#include "referencia.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// Every token of three and four bytes over digits and the bytes around
// them in value ('/' and ':', signs, whitespace, NUL, bytes above 0x7F),
// followed by bytes that are digits or not: a token of digits alone gets
// its value, any other is refused, whatever follows it.
TEST(RovidKorszam, ValuesThreeAndFourDigitsAndRefusesAnythingElse) {
  const std::string betuk("0123456789/:+- \0\xB0\xFF", 18);
  for (const std::size_t hossz : {3U, 4U}) {
    std::size_t db = 1;
    for (std::size_t i = 0; i < hossz; ++i) {
      db *= betuk.size();
    }
    for (std::size_t k = 0; k < db; ++k) {
      std::string token;
      bool szamjegyek = true;
      for (std::size_t i = 0, m = k; i < hossz; ++i, m /= betuk.size()) {
        const char c = betuk[m % betuk.size()];
        token += c;
        szamjegyek = szamjegyek && c >= '0' && c <= '9';
      }
      for (const char *utana : {"9999", "    ", "\xFF\xFF\xFF\xFF"}) {
        const std::string puffer = token + utana;
        const std::int32_t vart = szamjegyek ? referencia::ertek(token) : -1;
        ASSERT_EQ(rovidKorszam(puffer.data(), hossz), vart)
            << testing::PrintToString(token) << " followed by " << testing::PrintToString(utana);
      }
    }
  }
}

} // namespace
