#ifndef KORIDO_SORVEGE_H
#define KORIDO_SORVEGE_H

#include "gyors/vektor/forma.h"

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
namespace sorvege {

// The offset of the first line feed or 0x1A among the n bytes at p, or n
// when there is none, by the steps L of a form, inside its function. A hit
// past the end (a stray line end of an older block, say) stops the search
// but is clamped to n.
template <class L>
[[gnu::always_inline]] inline std::size_t elso(const char *p, std::size_t n) noexcept {
  return std::min(L::sorvegKeres(p, n), n);
}

// The same out of line, in the function of the form of L: for the searches
// a reader makes beside its lines' own.
template <class L> std::size_t elsoKulon(const char *p, std::size_t n) noexcept {
  return vektor::kulon<L>([]<class M>(const char *q, std::size_t m) { return elso<M>(q, m); }, p,
                          n);
}

// A search such as elsoKulon<L>.
using Kereso = std::size_t (*)(const char *, std::size_t) noexcept;

} // namespace sorvege

#endif
