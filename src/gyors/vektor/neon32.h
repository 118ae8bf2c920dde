#ifndef KORIDO_VEKTOR_NEON32_H
#define KORIDO_VEKTOR_NEON32_H

#include <cstddef>
#include <cstdint>

#include "generic/cel.h"

// 32-bit ARM with NEON (ARMv7 boards from the Raspberry Pi 2 on), picked at
// run time: Debian's armhf baseline (VFPv3-D16) does not promise it, and the
// kernel says whether the board has it. Only a hard-float build can have
// it: the NEON registers are floating-point ones, which a soft-float ABI
// (armel) may not use.
#if defined(__arm__) && defined(__ARM_FP) && defined(__linux__) && !defined(__aarch64__)
// The intrinsics are declared for NEON even where the baseline lacks it;
// only futtat's code uses them.
#pragma GCC push_options
#pragma GCC target("fpu=neon")
#include <arm_neon.h>
#pragma GCC pop_options

namespace vektor {

KORIDO_CEL_ELEJE("fpu=neon")

namespace neon32 {

using V = uint8x16_t;

#include "generic/elemenkent.h"

// The vocabulary.
struct Szokincs : Elemenkent<V> {
  static constexpr Kepessegek kepes{};
  using V = neon32::V;
  static constexpr std::size_t szel = 16;

  static V tolt(const void *p) noexcept { return vld1q_u8(static_cast<const std::uint8_t *>(p)); }
  static V legfeljebb(V a, V b) noexcept { return vcleq_u8(a, b); }
  static bool barmely(V v) noexcept {
    const uint32x2_t fel = vreinterpret_u32_u8(vorr_u8(vget_low_u8(v), vget_high_u8(v)));
    return (vget_lane_u32(fel, 0) | vget_lane_u32(fel, 1)) != 0;
  }

  static std::uint64_t maszk(V a, V b, V c, V d) noexcept {
    const uint8x8_t ab = vpadd_u8(parok(a), parok(b));
    const uint8x8_t cd = vpadd_u8(parok(c), parok(d));
    return vget_lane_u64(vreinterpret_u64_u8(vpadd_u8(ab, cd)), 0);
  }

  static void nyolcIr(std::uint16_t *ki, std::size_t d, const std::uint64_t &offsetek,
                      std::size_t kezdet) noexcept {
    // Loaded as bytes from the table: a 64-bit value taken into a vector
    // register instead makes GCC keep the whole mask's offsets live at once.
    const uint8x8_t bajtok = vld1_u8(reinterpret_cast<const std::uint8_t *>(&offsetek));
    const uint16x8_t alap = vdupq_n_u16(static_cast<std::uint16_t>(kezdet));
    vst1q_u16(ki + d, vaddw_u8(alap, bajtok));
  }

private:
  // Each byte of v masked to its bit (its place in its group of eight), and
  // neighbours added: eight sums of two.
  static uint8x8_t parok(V v) noexcept {
    const V bitek = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const V m = vandq_u8(v, bitek);
    return vpadd_u8(vget_low_u8(m), vget_high_u8(m));
  }
};

#include "generic/lepesek.h"

} // namespace neon32

KORIDO_FORMA(Neon32, neon32, false, jellemzok::neon);

KORIDO_CEL_VEGE

} // namespace vektor

#else
namespace vektor {
KORIDO_FORMA_NELKUL(Neon32, neon32);
}
#endif

#endif
