#ifndef KORIDO_KORBAJTOK_H
#define KORIDO_KORBAJTOK_H

#include "gyors/vektor/bajtok.h"
#include "gyors/vektor/elrendezes.h"
#include "gyors/vektor/forma.h"
#include "gyors/vektor/olvashato.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// The byte work on a lap as the lap list stores it (vektor/elrendezes.h):
// its number's first bytes as the parser meets them, and its time's 12
// bytes, which are aligned as the lap's number before them and so are read
// and written as whole words on every processor.
namespace korbajtok {

namespace elrendezes = vektor::elrendezes;

// The 16 bytes from a time's start that the masked load reads.
inline constexpr std::size_t idoOlvas = vektor::olvashato::idoUtan;
static_assert(idoOlvas == 16);

// The first two bytes at p as they lie in memory, at any alignment.
inline std::uint16_t elsoKet(const char *p) noexcept { return vektor::bajtokbol<std::uint16_t>(p); }

// The value of a lap number of one or two digits, nearly every lap's, from
// `ket`, the two bytes that end it as they lie in memory: two digits, or a
// whitespace and a digit (in its line, whitespace stands before a token);
// `nincsKorszam` for any other two bytes.
inline constexpr std::uint8_t nincsKorszam = 0xFF;
inline std::uint8_t korszamVegebol(std::uint16_t ket) noexcept {
  static constexpr auto ertek = [] {
    std::array<std::uint8_t, 65536> t{};
    t.fill(nincsKorszam);
    for (unsigned a = 0; a < 256; ++a) {
      for (unsigned b = 0; b < 10; ++b) {
        const unsigned b1 = '0' + b;
        // (The index is the two bytes as they lie in memory.)
        const unsigned i = std::bit_cast<std::uint16_t>(std::array<unsigned char, 2>{
            static_cast<unsigned char>(a), static_cast<unsigned char>(b1)});
        if (a - '0' < 10) {
          t[i] = static_cast<std::uint8_t>((a - '0') * 10 + b);
        } else if (vektor::tablak::ures(static_cast<unsigned char>(a))) {
          t[i] = static_cast<std::uint8_t>(b);
        }
      }
    }
    return t;
  }();
  return ertek[ket];
}

// A time's layout as the records keep it: its bytes, the longest text
// kept inline, where its length byte lies and what that byte is for a
// time on the heap, and the alignment of its words.
inline constexpr std::size_t idoMeret = elrendezes::idoMeret;
inline constexpr std::size_t idoBelso = elrendezes::idoBelso;
inline constexpr std::size_t hosszHely = elrendezes::hosszHely;
inline constexpr unsigned char hosszu = elrendezes::hosszu;
inline constexpr std::size_t igazitas = elrendezes::igazitas;

// The pointer in a heap time's first bytes.
inline char *mutato(const unsigned char *t) noexcept {
  return vektor::igazitottbol<char *, igazitas>(t);
}

// The sizeof(T) aligned bytes at p as a number whose order is their text
// order.
template <class T> T sorrendben(const unsigned char *p) noexcept {
  return vektor::szovegSorrendben<T, igazitas>(p);
}

// What the processor's form does to a lap's bytes (vektor/forma.h,
// vektor/elrendezes.h): a lap list's copy, an inline time written from its
// text or as its two words, and a whole lap built from its line.
inline void korokMasol(void *cel, const void *forras, std::size_t n) noexcept {
  vektor::korokMasol(cel, forras, n);
}
inline void helybenTolt(unsigned char *t, const char *s, std::size_t n) noexcept {
  elrendezes::helybenTolt(t, s, n);
}
inline void ir(unsigned char *t, std::uint64_t eleje, std::uint32_t vege) noexcept {
  elrendezes::ir(t, eleje, vege);
}
using vektor::korokMasolFormaban;

// The steps that build a whole lap from its line (korTolt) for the steps L
// of the line's form.
template <class L> using KorEpito = typename L::KorEpito;

} // namespace korbajtok

#endif
