#ifndef KORIDO_VEKTOR_FORMA_H
#define KORIDO_VEKTOR_FORMA_H

// The forms of korido's processor-specific code, and the one place where a
// form is chosen. A form is a kernel, a file here declared by one line
// (generic/cel.h's KORIDO_FORMA): whether the build has it (`van`), every
// processor of its kind runs it (`alapban`), this one does (`fut`), its
// steps (`Lepesek`), `futtat`. A new form is its file and its entry in Mind.
// Below them, the one thing the forms do to a lap's bytes that code
// outside them calls: a lap list's copy.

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

// A form, by its place in Mind.
struct Forma {
  std::uint8_t sorszam;
  friend constexpr bool operator==(Forma, Forma) noexcept = default;
};

namespace reszlet {

template <class K, class... T> constexpr std::uint8_t helye(Lista<T...> /*mind*/) noexcept {
  std::uint8_t i = 0;
  static_cast<void>(((std::is_same_v<K, T> || (++i, false)) || ...));
  return i;
}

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

} // namespace reszlet

// The forms this build has, the best first, up to the first that every
// processor of its kind runs (to the portable one where it tests them all).
using Epitett = decltype(reszlet::epitettek(Mind{}));

template <class K> inline constexpr Forma forma = {reszlet::helye<K>(Mind{})};

// Calls f.template operator()<K>() for the forms K of this build, the best
// first, until one returns true.
template <class F> constexpr bool elsoRa(F f) {
  return [&]<class... K>(Lista<K...>) { return (f.template operator()<K>() || ...); }(Epitett{});
}

// Every form this build has, the best first.
inline constexpr auto formak = []<class... K>(Lista<K...>) {
  return std::array<Forma, sizeof...(K)>{forma<K>...};
}(Epitett{});

// True when this processor runs form `f`.
inline bool fut(Forma f) noexcept {
  bool igen = false;
  elsoRa([&]<class K>() { return f == forma<K> && (igen = K::fut(), true); });
  return igen;
}

// The form's name, for tests and benchmarks.
inline const char *nev(Forma f) noexcept {
  const char *n = "";
  elsoRa([&]<class K>() { return f == forma<K> && (n = K::nev, true); });
  return n;
}

// The form of this run, the best one its processor runs: chosen once, at
// its first use.
inline Forma valasztott() noexcept {
  static const Forma f = [] {
    Forma b = forma<Hordozhato>;
    elsoRa([&]<class K>() { return K::fut() && (b = forma<K>, true); });
    return b;
  }();
  return f;
}

namespace reszlet {

// szerint's tests, the best form first, so that no jump table is built; the
// last form is what is left.
template <class K, class... R, class F, class... A>
[[gnu::always_inline]] inline decltype(auto) szerint(Lista<K, R...> /*formak*/, Forma f, F fv,
                                                     A... a) {
  if constexpr (sizeof...(R) != 0) {
    if (f != forma<K>) {
      return szerint(Lista<R...>{}, f, fv, a...);
    }
  }
  return K::futtat(fv, a...);
}

} // namespace reszlet

// Runs `f.template operator()<L>(a...)`, L the steps of form `forma`, in its
// kernel's futtat, and returns what it returns: the algorithm written once,
// built for each form. `f` is a lambda without captures, given its work as `a`.
template <class F, class... A> decltype(auto) szerint(Forma forma, F f, A... a) {
  return reszlet::szerint(Epitett{}, forma, f, a...);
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
