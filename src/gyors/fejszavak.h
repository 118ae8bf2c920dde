#ifndef KORIDO_FEJSZAVAK_H
#define KORIDO_FEJSZAVAK_H

#include "gyors/korminta.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The tokens of a line's first 64 bytes, taken from the left as Szavak's
// are (a failed take leaves its target unchanged, and every later take
// fails too), straight from the bytes' whitespace mask: the head of a race
// line, its name, team and first lap number, with no positions written and
// no call. Where a token may reach past the 64 bytes, or the line goes on
// after them with no token left in them, the head is not all here:
// `kifogyott` is set, and the caller takes the line token by token instead.
//
// Internal to the file that includes it, as the lap loop is (see
// korfelbontas.h).
namespace {

class FejSzavak {
public:
  // The tokens of `sor`, whose first 64 bytes (read whatever the line's
  // length: the bytes after a line may be) have the whitespace mask
  // `maszk`.
  FejSzavak(std::string_view sor, std::uint64_t maszk) noexcept
      : eleje(sor.data()), egesz(sor.size() <= 64),
        ures(sor.size() < 64 ? maszk | ~std::uint64_t{0} << sor.size() : maszk),
        kezdetek(~ures & (ures << 1 | 1)) {}

  // The next token into `cel`; false (and `cel` unchanged) when none is
  // left, or when the rest of the line lies past the mask (kifogyott).
  bool vesz(std::string_view &cel) noexcept {
    if (kezdetek == 0) {
      kifogyott = kifogyott || !egesz;
      return false;
    }
    const std::size_t tol = vektor::alsoBit(kezdetek);
    const std::uint64_t utana = ures >> tol; // from the token's first byte
    std::size_t ig = 64;
    if (utana != 0) {
      ig = tol + vektor::alsoBit(utana);
    } else if (!egesz) {
      kifogyott = true; // the token may go on past the mask
      kezdetek = 0;
      return false;
    }
    cel = {eleje + tol, ig - tol};
    elozo = kezdetek & (0 - kezdetek);
    kezdetek ^= elozo;
    return true;
  }
  // Gives back the token taken last, which is in hand again; only right
  // after a successful vesz.
  void visszaad() noexcept { kezdetek |= elozo; }
  // Where the token in hand starts; only while one is.
  std::size_t kovetkezo() const noexcept { return vektor::alsoBit(kezdetek); }

  // The line's head goes on past the mask: the takes tell nothing of it.
  bool kifogyott = false;

private:
  const char *eleje;
  bool egesz;              // the whole line lies in the mask
  std::uint64_t ures;      // bit i: byte i is whitespace (or past the line)
  std::uint64_t kezdetek;  // the starts of the tokens not taken yet
  std::uint64_t elozo = 0; // the start taken last
};

} // namespace

#endif
