#ifndef KORIDO_SORVEGE_H
#define KORIDO_SORVEGE_H

#include "gyors/vektor/forma.h"
#include "gyors/vektor/olvashato.h"

#include <algorithm>
#include <cstddef>

// Finds the bytes that end a line of a text file read in text mode: the line
// feed, and 0x1A, which ends the whole input. One pass finds whichever comes
// first, so the reader needs no second look for 0x1A, and the speed does not
// hang on how well the platform's C library wrote memchr.
//
// The search reads whole steps past the end of the bytes it is given, up to
// olvashato::keresUtan bytes: the caller's buffer must hold them, with
// values (bytes that nothing has written would do no harm to the answer but
// are undefined to read). So no call has a loop over single bytes at its end.
struct Sorvege {
  // The search in form `valasztott`.
  explicit Sorvege(vektor::Forma valasztott) noexcept : forma(valasztott) {}

  // The offset of the first line feed or 0x1A among the n bytes at p, or n
  // when there is none.
  std::size_t keres(const char *p, std::size_t n) const noexcept {
    return vektor::szerint(
        forma, []<class K>(const char *q, std::size_t m) { return keresben<K>(q, m); }, p, n);
  }

private:
  vektor::Forma forma;

  // A step of K at a time; a hit past the end (a stray line end of an older
  // block, say) stops the search but is clamped to n.
  template <class K> static std::size_t keresben(const char *p, std::size_t n) noexcept {
    if constexpr (requires { K::sorvegKeres(p, n); }) {
      return std::min(K::sorvegKeres(p, n), n); // a kernel with a search of its own
    } else {
      return lepesenkent<K>(p, n);
    }
  }
  template <class K> static std::size_t lepesenkent(const char *p, std::size_t n) noexcept {
    static_assert(K::sorvegLepes <= vektor::olvashato::keresUtan);
    for (std::size_t i = 0; i < n; i += K::sorvegLepes) {
      if (K::sorvegVan(p + i)) {
        return std::min(i + K::sorvegElso(p + i), n);
      }
    }
    return n;
  }
};

#endif
