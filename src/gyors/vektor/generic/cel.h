#ifndef KORIDO_VEKTOR_GENERIC_CEL_H
#define KORIDO_VEKTOR_GENERIC_CEL_H

// What the generic steps need before a kernel includes them, and the target
// region each kernel includes them in: the code between
// KORIDO_CEL_ELEJE("avx2,popcnt") and KORIDO_CEL_VEGE is built for that
// target, templates included, so a kernel's primitives and the generic
// steps built over them are one code. The standard headers come first,
// outside every region: what they define stays built for the baseline.

#include "../elrendezes.h"
#include "../tablak.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace vektor {

// Runs f's algorithm for steps K on the arguments `a` in one function of its
// own, with everything it calls inlined: the futtat of every form built for
// the baseline. A form that needs instructions beyond it has a futtat of its
// own, the same with its target named, so the algorithm is written once. The
// arguments come by value, in registers, not through a closure in memory.
struct Futtatas {
  template <class K, class F, class... A>
  [[gnu::noinline, gnu::flatten]] static decltype(auto) futtat(F f, A... a) {
    return f.template operator()<K>(a...);
  }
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

#endif
