#ifndef KORIDO_VEKTOR_JELLEMZOK_H
#define KORIDO_VEKTOR_JELLEMZOK_H

// What the processor this program runs on has, as the C runtime (x86) or
// the kernel (ARM, IBM Z) reports it: the one file that asks. Each form
// names its question here as its fut; vektor::valasztott() asks them once
// a run.

namespace vektor::jellemzok {
// The answer for a form that every processor of the build's kind runs.
inline bool mindig() noexcept { return true; }
} // namespace vektor::jellemzok

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
namespace vektor::jellemzok {
// SSE2: x86-64's baseline, not 32-bit x86's.
#if defined(__SSE2__)
inline constexpr bool sse2Alapban = true;
#else
inline constexpr bool sse2Alapban = false;
#endif
// The C runtime reads the processor's features once, before main; these
// only look them up.
inline bool sse2() noexcept { return sse2Alapban || __builtin_cpu_supports("sse2"); }
// With the bit-manipulation sets that AVX2 processors have beside it (Intel
// since Haswell, AMD since Excavator): their three-operand shifts and masks
// serve the lap walk. One without them takes the SSE2 form.
inline bool avx2() noexcept {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
         __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
}
} // namespace vektor::jellemzok
#endif

#if defined(__linux__) && ((defined(__arm__) && !defined(__aarch64__)) || defined(__s390x__))
#include <sys/auxv.h>
namespace vektor::jellemzok {
#if defined(__arm__)
// Debian's armhf baseline (ARMv7 with VFPv3-D16) does not promise NEON.
inline bool neon() noexcept {
  constexpr unsigned long neonBit = 1UL << 12; // HWCAP_NEON
  return (getauxval(AT_HWCAP) & neonBit) != 0;
}
#else
// Debian's s390x baseline (z196) has no vector facility.
inline bool zVektor() noexcept {
  constexpr unsigned long vektorBit = 1UL << 11; // HWCAP_S390_VX
  return (getauxval(AT_HWCAP) & vektorBit) != 0;
}
#endif
} // namespace vektor::jellemzok
#endif

#endif
