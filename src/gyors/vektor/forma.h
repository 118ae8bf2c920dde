#ifndef KORIDO_VEKTOR_FORMA_H
#define KORIDO_VEKTOR_FORMA_H

// The forms of korido's processor-specific code, and the one place where a
// form is chosen. A form is a kernel, one file in this folder: a struct that
// says whether this build has it (`van`, from what the compiler may target),
// whether every processor of the build's kind runs it (`alapban`), whether
// this one does (`fut`), and its vocabulary. The steps of the algorithms are
// written once over that vocabulary in generic/; the portable form, which
// has none, writes them itself. Each kernel includes the generic steps in
// a namespace of its own, built for its target (see generic/cel.h). The algorithms (szavak.h,
// sorvege.h, leggyorsabb.h, idoszoveg.h) are written once over the steps.
//
// A new form is its kernel file and its entry in `Mind`.

#include "avx2.h"
#include "elrendezes.h"
#include "hordozhato.h"
#include "neon.h"
#include "neon32.h"
#include "sse2.h"
#include "sse42.h"
#include "tablak.h"
#include "vsx.h"
#include "zvektor.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace vektor {

template <class... K> struct Lista {};

// Every form, the plainest first: where several run, the last is the best.
using Mind = Lista<Hordozhato, Sse2, Sse42, Avx2, Neon, Neon32, Vsx, ZVektor>;

// A form, by its place in Mind.
struct Forma {
  std::uint8_t sorszam;
  friend constexpr bool operator==(Forma, Forma) noexcept = default;
};

namespace reszlet {

template <class K, class... T> constexpr std::uint8_t helye(Lista<T...> /*mind*/) noexcept {
  std::uint8_t i = 0;
  bool megvan = false;
  ((megvan = megvan || std::is_same_v<K, T>, i = static_cast<std::uint8_t>(i + !megvan)), ...);
  return i;
}

// Calls f.operator()<K>() for every form K this build has, in Mind's order.
template <class F, class... K> constexpr void mindegyikre(F &&f, Lista<K...> /*mind*/) {
  (
      [&] {
        if constexpr (K::van) {
          f.template operator()<K>();
        }
      }(),
      ...);
}

} // namespace reszlet

template <class K> inline constexpr Forma forma = {reszlet::helye<K>(Mind{})};

namespace reszlet {
template <class K> struct LepesekE { using tipus = K; };
template <class K>
requires requires { typename K::Lepesek; }
struct LepesekE<K> {
  using tipus = typename K::Lepesek;
};
} // namespace reszlet

// The steps the algorithms use in form K: the generic ones over its
// vocabulary (its kernel names them), or the form's own.
template <class K> using Lepesek = typename reszlet::LepesekE<K>::tipus;

// Calls f.operator()<K>() for every form K this build has, the plainest first.
template <class F> constexpr void mindegyikre(F &&f) { reszlet::mindegyikre(f, Mind{}); }

// Every form this build has, the plainest first.
inline constexpr auto formak = [] {
  constexpr std::size_t db = [] {
    std::size_t n = 0;
    mindegyikre([&]<class K>() { ++n; });
    return n;
  }();
  struct {
    Forma t[db];
    constexpr const Forma *begin() const noexcept { return t; }
    constexpr const Forma *end() const noexcept { return t + db; }
  } ki{};
  std::size_t i = 0;
  mindegyikre([&]<class K>() { ki.t[i++] = forma<K>; });
  return ki;
}();

// True when this processor runs form `f`.
inline bool fut(Forma f) noexcept {
  bool igen = false;
  mindegyikre([&]<class K>() {
    if (f == forma<K>) {
      igen = K::fut();
    }
  });
  return igen;
}

// The form's name, for tests and benchmarks.
inline const char *nev(Forma f) noexcept {
  const char *n = "";
  mindegyikre([&]<class K>() {
    if (f == forma<K>) {
      n = K::nev;
    }
  });
  return n;
}

// The best form this processor runs: looks at the processor.
inline Forma legjobb() noexcept {
  Forma b = forma<Hordozhato>;
  mindegyikre([&]<class K>() {
    if (K::fut()) {
      b = forma<K>;
    }
  });
  return b;
}

// The form of this run: chosen once, at its first use.
inline Forma valasztott() noexcept {
  static const Forma f = legjobb();
  return f;
}

namespace reszlet {

// szerint's tests, the best form first, so that no jump table is built; the
// plainest form is what is left.
template <class K, class... R, class F, class... A>
[[gnu::always_inline]] inline decltype(auto) szerint(Lista<K, R...> /*formak*/, Forma f, F fv,
                                                     A... a) {
  if constexpr (sizeof...(R) == 0) {
    return K::template futtat<Lepesek<K>>(fv, a...);
  } else {
    if (f == forma<K>) {
      return K::template futtat<Lepesek<K>>(fv, a...);
    }
    return szerint(Lista<R...>{}, f, fv, a...);
  }
}

// This build's forms, the best first.
template <class Eddig, class... R> struct Forditva;
template <class... E> struct Forditva<Lista<E...>> { using tipus = Lista<E...>; };
template <class... E, class K, class... R> struct Forditva<Lista<E...>, K, R...> {
  using tipus =
      typename Forditva<std::conditional_t<K::van, Lista<K, E...>, Lista<E...>>, R...>::tipus;
};
template <class... K> typename Forditva<Lista<>, K...>::tipus legjobbElol(Lista<K...>);

// The best form that every processor of this build's kind runs and whose
// steps load a time: code outside any futtat uses it.
template <class E, class... K> struct AlapKeres { using tipus = E; };
template <class E, class K, class... R> struct AlapKeres<E, K, R...> {
  static constexpr bool jo() {
    if constexpr (K::van) {
      if constexpr (K::alapban) {
        return requires(unsigned char *t, const char *s) { Lepesek<K>::idoTolt(t, s, 0); };
      }
    }
    return false;
  }
  using tipus = typename AlapKeres<std::conditional_t<jo(), Lepesek<K>, E>, R...>::tipus;
};
template <class... K> typename AlapKeres<Hordozhato, K...>::tipus alapKeres(Lista<K...>);

} // namespace reszlet

// Runs `f.template operator()<L>(a...)`, L the steps of form `forma`, inside
// its kernel's futtat, and returns what it returns: the algorithm written
// once, built once for each form. `f` is a lambda without captures; what it
// works on comes as the arguments `a`.
template <class F, class... A> decltype(auto) szerint(Forma forma, F f, A... a) {
  return reszlet::szerint(decltype(reszlet::legjobbElol(Mind{})){}, forma, f, a...);
}

// The steps that code outside a form's futtat may use: the lap loop's load
// of a time.
using Alap = decltype(reszlet::alapKeres(Mind{}));

} // namespace vektor

#endif
