#include "gyors/korfelbontas.h"
#include "referencia.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// Digits and the bytes around them in value ('/' and ':', signs,
// whitespace, NUL, bytes above 0x7F).
const std::string betuk("0123456789/:+- \0\xB0\xFF", 18);

// Every token of three and four bytes over `betuk`, followed by bytes that
// are digits or not: a token of digits alone gets its value, any other is
// refused, whatever follows it.
TEST(RovidKorszam, ValuesThreeAndFourDigitsAndRefusesAnythingElse) {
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

// Tokens of five to eight bytes: digits, among them the largest and the
// smallest number, and each with one byte of every kind at each place; the
// same three kinds of bytes after each.
TEST(RovidKorszam, ValuesFiveToEightDigitsAndRefusesAnyOtherByteAnywhere) {
  for (std::size_t hossz = 5; hossz <= 8; ++hossz) {
    // (Not "1" + std::string(...): GCC 12 at -O3 warns falsely of it, -Wrestrict.)
    std::string egyNullak(hossz, '0');
    egyNullak[0] = '1';
    for (const std::string &alap : {std::string(hossz, '9'), std::string(hossz, '0'),
                                    std::string("31415926").substr(0, hossz), egyNullak}) {
      for (std::size_t hely = 0; hely <= hossz; ++hely) {
        for (const char c : betuk) {
          std::string token = alap;
          if (hely < hossz) {
            token[hely] = c; // hely == hossz: the digits as they are
          }
          const bool szamjegyek = token.find_first_not_of("0123456789") == std::string::npos;
          for (const char *utana : {"99999999", "        ", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"}) {
            const std::string puffer = token + utana;
            const std::int32_t vart = szamjegyek ? referencia::ertek(token) : -1;
            ASSERT_EQ(rovidKorszam(puffer.data(), hossz), vart)
                << testing::PrintToString(token) << " followed by "
                << testing::PrintToString(utana);
          }
        }
      }
    }
  }
}

// Every pair of bytes that may end a lap number of one or two digits: two
// digits, or whitespace and a digit, get the number's value; any other pair
// (a sign, a letter, a digit and then anything else) is refused.
TEST(KorszamVegebol, ValuesOneAndTwoDigitsAndRefusesEveryOtherPair) {
  for (unsigned a = 0; a < 256; ++a) {
    for (unsigned b = 0; b < 256; ++b) {
      const char ket[2] = {static_cast<char>(a), static_cast<char>(b)};
      const bool jegyA = a >= '0' && a <= '9';
      const bool jegyB = b >= '0' && b <= '9';
      const bool uresA = a == ' ' || (a >= '\t' && a <= '\r');
      std::uint8_t vart = korbajtok::nincsKorszam;
      if (jegyB && jegyA) {
        vart = static_cast<std::uint8_t>(referencia::ertek(std::string(ket, 2)));
      } else if (jegyB && uresA) {
        vart = static_cast<std::uint8_t>(b - '0');
      }
      ASSERT_EQ(korbajtok::korszamVegebol(korbajtok::elsoKet(ket)), vart)
          << "bytes " << a << ", " << b;
    }
  }
}

} // namespace
