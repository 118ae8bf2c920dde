#ifndef KORIDO_VEKTOR_FORMA_H
#define KORIDO_VEKTOR_FORMA_H

// The forms of korido's processor-specific code, and the one place where a
// form is chosen. A form is a kernel, a file here declared by one line
// (generic/cel.h's KORIDO_FORMA): whether the build has it (`van`), every
// processor of its kind runs it (`alapban`), this one does (`fut`), its
// steps (`Lepesek`), `futtat`. A new form is its file and its entry in Mind.
// A run's form is chosen once (valasztott); an algorithm runs in a form
// through a table of its entry points, one a form (belepesek). Below them,
// the one thing the forms do to a lap's bytes that code outside them calls:
// a lap list's copy.

#include "avx2.h"
#include "hordozhato.h"
#include "neon.h"
#include "neon32.h"
#include "sse2.h"
#include "vsx.h"
#include "zvektor.h"

#include "bajtok.h"
#include "elrendezes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vektor {

template <class... K> struct Lista {};

// Every form, the best first: a run takes the first one its processor runs;
// the portable form, last, runs on every one (the two before it are its
// every choice, only in a build that tests them).
using Mind =
    Lista<Avx2, Sse2, Neon, Neon32, Vsx, ZVektor, HordozhatoMind64, HordozhatoMind32, Hordozhato>;

namespace reszlet {

template <class... A, class... B> Lista<A..., B...> operator+(Lista<A...>, Lista<B...>);
constexpr Lista<> epitettek(Lista<> /*mind*/) { return {}; }
template <class K, class... R> auto epitettek(Lista<K, R...> /*mind*/) {
  if constexpr (!K::van) {
    return epitettek(Lista<R...>{});
  } else if constexpr (K::alapban && !mindenValasztas) {
    return Lista<K>{}; // no processor of the build's kind takes one after it
  } else {
    return Lista<K>{} + epitettek(Lista<R...>{});
  }
}

template <class K, class... T> constexpr std::uint8_t helye(Lista<T...> /*epitett*/) noexcept {
  std::uint8_t i = 0;
  static_cast<void>(((std::is_same_v<K, T> || (++i, false)) || ...));
  return i;
}

// What is given of every form this build has, in its order.
template <class Ertek> constexpr auto mindegyikre(Ertek ertek) {
  return [&]<class... K>(Lista<K...>) {
    return std::array{ertek.template operator()<K>()...};
  }(decltype(epitettek(Mind{})){});
}

} // namespace reszlet

// The forms this build has, the best first, up to the first that every
// processor of its kind runs (to the portable one where it tests them all).
using Epitett = decltype(reszlet::epitettek(Mind{}));

// A form, by its place among those this build has.
struct Forma {
  std::uint8_t sorszam;
  friend constexpr bool operator==(Forma, Forma) noexcept = default;
};

template <class K> inline constexpr Forma forma = {reszlet::helye<K>(Epitett{})};

// Every form this build has, the best first.
inline constexpr auto formak = reszlet::mindegyikre([]<class K>() { return forma<K>; });

// True when this processor runs form `f`.
inline bool fut(Forma f) noexcept {
  constexpr auto kerdesek = reszlet::mindegyikre([]<class K>() { return K::fut; });
  return kerdesek[f.sorszam]();
}

// The form's name, for tests and benchmarks.
inline const char *nev(Forma f) noexcept {
  constexpr auto nevek = reszlet::mindegyikre([]<class K>() { return K::nev; });
  return nevek[f.sorszam];
}

// The form of this run, the best one its processor runs (the last one
// every processor of the build's kind runs): chosen once, at its first use.
inline Forma valasztott() noexcept {
  static const Forma f = [] {
    for (const Forma k : formak) {
      if (fut(k)) {
        return k;
      }
    }
    return formak.back();
  }();
  return f;
}

// The entry points of f's algorithm with arguments A..., one for the steps
// of each form of this build, by its place: each its kernel's futtat, so
// the algorithm is written once and built for each form, and a form is one
// load from the table away. `f` is a lambda without captures, or a like
// type, given its work as the arguments.
template <class F, class... A>
inline constexpr auto belepesek = reszlet::mindegyikre([]<class K>() {
  return &K::template futtat<F, A...>;
});

// Runs `f.template operator()<L>(a...)`, L the steps of form `forma`, and
// returns what it returns.
template <class F, class... A> decltype(auto) szerint(Forma forma, F f, A... a) {
  return belepesek<F, A...>[forma.sorszam](f, a...);
}

// Runs `f.template operator()<L>(a...)` as szerint does, for the steps L of
// a form already chosen: out of line, in their kernel's futtat.
template <class L, class F, class... A> decltype(auto) kulon(F f, A... a) {
  return L::Kernel::futtat(f, a...);
}

// True when some form of this build copies lap lists by its own vectors.
inline constexpr bool masolFormaban = []<class... K>(Lista<K...>) {
  return (K::Lepesek::masolVektorral || ...);
}(Epitett{});

// Copies the bytes of n laps between two places aligned to 8 bytes, apart,
// in form `forma`: by its vectors where it copies by them, else the
// processor's way.
inline void korokMasolFormaban(Forma forma, void *cel, const void *forras, std::size_t n) noexcept {
  static_assert(elrendezes::korMeret == 16);
  szerint(
      forma,
      []<class L>(unsigned char *c, const unsigned char *f, std::size_t k) {
        if constexpr (L::masolVektorral) {
          L::masol(c, f, k);
        } else {
          egysegekMasol(c, f, k);
        }
      },
      static_cast<unsigned char *>(cel), static_cast<const unsigned char *>(forras), n);
}

// The same in this run's form where some form of the build copies by its
// vectors; else the processor's way, with no choice to make.
inline void korokMasol(void *cel, const void *forras, std::size_t n) noexcept {
  if constexpr (masolFormaban) {
    korokMasolFormaban(valasztott(), cel, forras, n);
  } else {
    egysegekMasol(cel, forras, n);
  }
}

} // namespace vektor

#endif
