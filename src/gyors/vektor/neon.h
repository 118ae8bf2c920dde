#ifndef KORIDO_VEKTOR_NEON_H
#define KORIDO_VEKTOR_NEON_H

#include <cstddef>
#include <cstdint>

#include "generic/cel.h"

// 64-bit ARM, whose every processor has NEON: 16-byte compares and table
// lookups. NEON has no movemask: a 64-byte step's compares become one
// 64-bit mask by masking each byte to its bit and adding neighbours pairwise.
#if defined(__aarch64__) && defined(__ARM_NEON)

#include <arm_neon.h>

namespace vektor {

// The baseline's own: no target region.
namespace neon {

using V = uint8x16_t;

#include "generic/elemenkent.h"

struct Szokincs : Elemenkent<V> {
  static constexpr Kepessegek kepes{.ir16 = true};
  using V = neon::V;
  static constexpr std::size_t szel = 16;

  static V tolt(const void *p) noexcept { return vld1q_u8(static_cast<const std::uint8_t *>(p)); }
  static V igazitva(const void *p) noexcept { return tolt(p); }
  static V legfeljebb(V a, V b) noexcept { return vcleq_u8(a, b); }
  // The test of a step: one across-vector maximum, of words, whose result
  // moves to a general register and is tested there with no step between.
  static bool barmely(V v) noexcept { return vmaxvq_u32(vreinterpretq_u32_u8(v)) != 0; }

  static std::uint64_t maszk(V a, V b, V c, V d) noexcept {
    const V bitek = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    V s0 = vpaddq_u8(vandq_u8(a, bitek), vandq_u8(b, bitek));
    const V s1 = vpaddq_u8(vandq_u8(c, bitek), vandq_u8(d, bitek));
    s0 = vpaddq_u8(s0, s1);
    s0 = vpaddq_u8(s0, s0);
    return vgetq_lane_u64(vreinterpretq_u64_u8(s0), 0);
  }

  // Eight offsets widened, plus kezdet, stored as positions.
  [[gnu::always_inline]] static void nyolcIr(std::uint16_t *ki, std::size_t d,
                                             const std::uint64_t &offsetek,
                                             std::size_t kezdet) noexcept {
    const uint16x8_t alap = vdupq_n_u16(static_cast<std::uint16_t>(kezdet));
    vst1q_u16(ki + d, vaddw_u8(alap, vcreate_u8(offsetek)));
  }

  static void ir16(unsigned char *t, V v) noexcept { vst1q_u8(t, v); }
  static V szammal(V v, std::uint32_t x) noexcept {
    return vreinterpretq_u8_u32(vsetq_lane_u32(x, vreinterpretq_u32_u8(v), 0));
  }
};

#include "generic/lepesek.h"

} // namespace neon

KORIDO_FORMA(Neon, neon, true, jellemzok::mindig);

} // namespace vektor

#else
namespace vektor {
KORIDO_FORMA_NELKUL(Neon, neon);
}
#endif

#endif
