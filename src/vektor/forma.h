#ifndef KORIDO_VEKTOR_FORMA_H
#define KORIDO_VEKTOR_FORMA_H

// The forms of korido's processor-specific code, and the one place where a
// form is chosen. Each form is a kernel, one file in this folder: a struct
// of the primitives the algorithms need (the whitespace and line-end masks
// of a step, token positions from a mask, a masked load of a time, the
// fastest-lap step), each form taking over from the plainer one below it
// what it does better. The algorithms (szavak.h, sorvege.h, leggyorsabb.h,
// idoszoveg.h) are written once over a kernel K. A new processor's form is
// a new file here, its include and its lines below.

#include "alap.h"
#include "hordozhato.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define KORIDO_VEKTOR_X86_64 1
#include "avx2.h"
#include "sse2.h"
#include "sse42.h"
#elif defined(__i386__) && defined(__GNUC__)
#define KORIDO_VEKTOR_X86_32 1
#include "sse2.h"
#elif defined(__aarch64__) && defined(__ARM_NEON)
#define KORIDO_VEKTOR_NEON 1
#include "neon.h"
#elif defined(__powerpc64__) && defined(__LITTLE_ENDIAN__) && defined(__POWER8_VECTOR__)
#define KORIDO_VEKTOR_VSX 1
#include "vsx.h"
#elif defined(__s390x__) && defined(__GNUC__) && defined(__linux__)
#define KORIDO_VEKTOR_Z 1
#include "zvektor.h"
#include <sys/auxv.h>
#elif defined(__arm__) && defined(__GNUC__) && defined(__linux__)
#define KORIDO_VEKTOR_NEON32 1
#include "neon32.h"
#include <sys/auxv.h>
#endif

namespace vektor {

enum class Forma { hordozhato, sse2, sse42, avx2, neon, vsx, z13 };

// Every form this build has, the plainest first.
inline constexpr Forma formak[] = {
    Forma::hordozhato,
#if defined(KORIDO_VEKTOR_X86_64)
    Forma::sse2,
    Forma::sse42,
    Forma::avx2,
#elif defined(KORIDO_VEKTOR_X86_32)
    Forma::sse2,
#elif defined(KORIDO_VEKTOR_NEON) || defined(KORIDO_VEKTOR_NEON32)
    Forma::neon,
#elif defined(KORIDO_VEKTOR_VSX)
    Forma::vsx,
#elif defined(KORIDO_VEKTOR_Z)
    Forma::z13,
#endif
};

// True when this processor runs form `f`. The C runtime reads the
// processor's features once, before main; this only looks them up.
inline bool fut(Forma f) noexcept {
#if defined(KORIDO_VEKTOR_X86_64)
  if (f == Forma::sse42) {
    return __builtin_cpu_supports("sse4.2") && __builtin_cpu_supports("popcnt");
  }
  if (f == Forma::avx2) {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  }
  return f == Forma::hordozhato || f == Forma::sse2;
#elif defined(KORIDO_VEKTOR_X86_32)
  return f == Forma::hordozhato || (f == Forma::sse2 && __builtin_cpu_supports("sse2"));
#elif defined(KORIDO_VEKTOR_NEON)
  return f == Forma::hordozhato || f == Forma::neon;
#elif defined(KORIDO_VEKTOR_VSX)
  return f == Forma::hordozhato || f == Forma::vsx;
#elif defined(KORIDO_VEKTOR_Z)
  constexpr unsigned long vektorBit = 1UL << 11; // HWCAP_S390_VX
  return f == Forma::hordozhato || (f == Forma::z13 && (getauxval(AT_HWCAP) & vektorBit) != 0);
#elif defined(KORIDO_VEKTOR_NEON32)
  // Debian's armhf baseline (ARMv7 with VFPv3-D16) does not promise NEON:
  // the kernel says whether this board has it.
  constexpr unsigned long neonBit = 1UL << 12; // HWCAP_NEON
  return f == Forma::hordozhato || (f == Forma::neon && (getauxval(AT_HWCAP) & neonBit) != 0);
#else
  return f == Forma::hordozhato;
#endif
}

// The fastest form this processor runs.
inline Forma legjobb() noexcept {
#if defined(KORIDO_VEKTOR_X86_64)
  if (fut(Forma::avx2)) {
    return Forma::avx2;
  }
  return fut(Forma::sse42) ? Forma::sse42 : Forma::sse2;
#elif defined(KORIDO_VEKTOR_X86_32)
  return fut(Forma::sse2) ? Forma::sse2 : Forma::hordozhato;
#elif defined(KORIDO_VEKTOR_NEON)
  return Forma::neon;
#elif defined(KORIDO_VEKTOR_VSX)
  return Forma::vsx;
#elif defined(KORIDO_VEKTOR_Z)
  return fut(Forma::z13) ? Forma::z13 : Forma::hordozhato;
#elif defined(KORIDO_VEKTOR_NEON32)
  return fut(Forma::neon) ? Forma::neon : Forma::hordozhato;
#else
  return Forma::hordozhato;
#endif
}

// Runs `f.template operator()<K>(a...)`, K the kernel of form `forma`,
// inside K::futtat, and returns what it returns: the algorithm written once,
// built once for each form. `f` is a lambda without captures; what it works
// on comes as the arguments `a`.
template <class F, class... A> decltype(auto) szerint([[maybe_unused]] Forma forma, F f, A... a) {
  // Tests in order of likelihood, the best form first: no jump table.
#if defined(KORIDO_VEKTOR_X86_64)
  if (forma == Forma::avx2) {
    return Avx2::futtat<Avx2>(f, a...);
  }
  if (forma == Forma::sse42) {
    return Sse42::futtat<Sse42>(f, a...);
  }
  if (forma == Forma::sse2) {
    return Sse2::futtat<Sse2>(f, a...);
  }
#elif defined(KORIDO_VEKTOR_X86_32)
  if (forma == Forma::sse2) {
    return Sse2::futtat<Sse2>(f, a...);
  }
#elif defined(KORIDO_VEKTOR_NEON)
  if (forma == Forma::neon) {
    return Neon::futtat<Neon>(f, a...);
  }
#elif defined(KORIDO_VEKTOR_NEON32)
  if (forma == Forma::neon) {
    return Neon32::futtat<Neon32>(f, a...);
  }
#elif defined(KORIDO_VEKTOR_VSX)
  if (forma == Forma::vsx) {
    return Vsx::futtat<Vsx>(f, a...);
  }
#elif defined(KORIDO_VEKTOR_Z)
  if (forma == Forma::z13) {
    return ZVektor::futtat<ZVektor>(f, a...);
  }
#endif
  return Hordozhato::futtat<Hordozhato>(f, a...);
}

// The form's name, for tests and benchmarks.
inline const char *nev(Forma forma) noexcept {
  return szerint(forma, []<class K>() { return K::nev; });
}

} // namespace vektor

#endif
