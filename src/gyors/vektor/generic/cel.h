#ifndef KORIDO_VEKTOR_GENERIC_CEL_H
#define KORIDO_VEKTOR_GENERIC_CEL_H

// What a kernel needs around its vocabulary: the target region it builds
// the vocabulary and the generic steps in, the statement of what it has
// beyond the vocabulary every kernel gives, and the one declaration that
// makes it a form.
//
// The code between KORIDO_CEL_ELEJE("avx2,popcnt,bmi,bmi2") and KORIDO_CEL_VEGE is
// built for that target, templates included, so a kernel's primitives and
// the generic steps built over them are one code. The standard headers come
// first, outside every region: what they define stays built for the
// baseline.

#include "../bajtok.h"
#include "../elrendezes.h"
#include "../hordozhato.h"
#include "../jellemzok.h"
#include "../olvashato.h"
#include "../tablak.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace vektor {

// The primitives a kernel may have beyond those every kernel gives (see
// generic/lepesek.h). A kernel states them as `kepes`; the generic steps
// choose by the statement, and a kernel whose statement and definitions
// disagree does not compile.
struct Kepessegek {
  bool ir16 = false;  // igazitva(p), ir16(t, v), szammal(v, x): a lap's masked load
  bool savok = false; // Sav4 and the sav... operations: the fastest-lap step
  bool tarol = false; // tarol(p, v): a vector stored anywhere, copies by vectors
  // A choice too: the lap loop checks the lengths of the laps of this many
  // bytes of positions at once, 32 or 16 (0: a lap at a time).
  unsigned char hosszBajtok = 32;
};

} // namespace vektor

#define KORIDO_SZOVEG(x) #x
#if defined(__clang__)
#define KORIDO_CEL_ELEJE(cel)                                                                      \
  _Pragma(KORIDO_SZOVEG(clang attribute push(__attribute__((target(cel))), apply_to = function)))
#define KORIDO_CEL_VEGE _Pragma("clang attribute pop")
#else
#define KORIDO_CEL_ELEJE(cel) _Pragma("GCC push_options") _Pragma(KORIDO_SZOVEG(GCC target(cel)))
#define KORIDO_CEL_VEGE _Pragma("GCC pop_options")
#endif

// The form `Tipus`, named `#ns`: the vocabulary ns::Szokincs and the generic
// steps over it, ns::AltalanosLepesek. Where every processor of the build's kind runs
// it, `alapbanE` is true; `kerdes` says whether this one does (a function of
// jellemzok.h, read as a pointer, so no code of it is built here). Its futtat
// runs an algorithm for its steps in one function of its own, everything it
// calls inlined, built where the declaration stands: inside the kernel's
// target region, for its target.
#define KORIDO_FORMA(Tipus, ns, alapbanE, kerdes)                                                  \
  struct Tipus : ns::Szokincs {                                                                    \
    static constexpr const char *nev = #ns;                                                        \
    static constexpr bool van = true;                                                              \
    static constexpr bool alapban = alapbanE;                                                      \
    static constexpr bool (*fut)() noexcept = kerdes;                                              \
    using Lepesek = ns::AltalanosLepesek<Tipus>;                                                   \
    template <class F, class... A>                                                                 \
    [[gnu::noinline, gnu::flatten]] static decltype(auto) futtat(F f, A... a) {                    \
      return f.template operator()<Lepesek>(a...);                                                 \
    }                                                                                              \
  }

// The form `Tipus` in a build that cannot have it.
#define KORIDO_FORMA_NELKUL(Tipus, ns)                                                             \
  struct Tipus {                                                                                   \
    static constexpr const char *nev = #ns;                                                        \
    static constexpr bool van = false;                                                             \
  }

#endif
