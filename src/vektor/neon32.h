#ifndef KORIDO_VEKTOR_NEON32_H
#define KORIDO_VEKTOR_NEON32_H

#include "hordozhato.h"
#include "tablak.h"

// The intrinsics are declared for NEON even where the build's baseline
// (Debian's armhf: VFPv3-D16) lacks it; only futtat's code uses them.
#pragma GCC push_options
#pragma GCC target("fpu=neon")
#include <arm_neon.h>
#pragma GCC pop_options

#include <cstddef>
#include <cstdint>

namespace vektor {

// 32-bit ARM with NEON (ARMv7 boards from the Raspberry Pi 2 on), picked at
// run time: 16-byte compares, and a 64-byte step's compares made one 64-bit
// mask by masking each byte to its bit and adding neighbours pairwise.
struct Neon32 : Hordozhato {
  static constexpr const char *nev = "NEON";

  template <class K, class F, class... A>
  [[gnu::noinline, gnu::flatten, gnu::target("fpu=neon")]] static decltype(auto) futtat(F f,
                                                                                        A... a) {
    return f.template operator()<K>(a...);
  }

  [[gnu::target("fpu=neon")]] static uint8x16_t tolt(const char *p) noexcept {
    return vld1q_u8(reinterpret_cast<const std::uint8_t *>(p));
  }

  // Bit i of the result set where byte i of the four compares is set.
  [[gnu::target("fpu=neon")]] static std::uint64_t maszk(uint8x16_t a, uint8x16_t b, uint8x16_t c,
                                                         uint8x16_t d) noexcept {
    const uint8x8_t ab = vpadd_u8(parok(a), parok(b));
    const uint8x8_t cd = vpadd_u8(parok(c), parok(d));
    return vget_lane_u64(vreinterpret_u64_u8(vpadd_u8(ab, cd)), 0);
  }
  // Each byte of v masked to its bit (its place in its group of eight), and
  // neighbours added: eight sums of two.
  [[gnu::target("fpu=neon")]] static uint8x8_t parok(uint8x16_t v) noexcept {
    const uint8x16_t bitek = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const uint8x16_t m = vandq_u8(v, bitek);
    return vpadd_u8(vget_low_u8(m), vget_high_u8(m));
  }

  // ures64: a space, or c - '\t' <= 4 as unsigned bytes.
  [[gnu::target("fpu=neon")]] static uint8x16_t ures16(const char *p) noexcept {
    const uint8x16_t v = tolt(p);
    return vorrq_u8(vceqq_u8(v, vdupq_n_u8(' ')),
                    vcleq_u8(vsubq_u8(v, vdupq_n_u8(9)), vdupq_n_u8(4)));
  }
  [[gnu::target("fpu=neon")]] static std::uint64_t ures64(const char *p) noexcept {
    return maszk(ures16(p), ures16(p + 16), ures16(p + 32), ures16(p + 48));
  }

  // All ones where the 16 bytes at p have a line feed or 0x1A.
  [[gnu::target("fpu=neon")]] static uint8x16_t sorveg16(const char *p) noexcept {
    return vceqq_u8(vandq_u8(tolt(p), vdupq_n_u8(0xEF)), vdupq_n_u8('\n'));
  }
  static constexpr std::size_t sorvegLepes = 64;
  [[gnu::target("fpu=neon")]] static bool sorvegVan(const char *p) noexcept {
    const uint8x16_t van = vorrq_u8(vorrq_u8(sorveg16(p), sorveg16(p + 16)),
                                    vorrq_u8(sorveg16(p + 32), sorveg16(p + 48)));
    const uint32x2_t fel = vreinterpret_u32_u8(vorr_u8(vget_low_u8(van), vget_high_u8(van)));
    return (vget_lane_u32(fel, 0) | vget_lane_u32(fel, 1)) != 0;
  }
  [[gnu::target("fpu=neon")]] static std::size_t sorvegElso(const char *p) noexcept {
    return elsoBit(maszk(sorveg16(p), sorveg16(p + 16), sorveg16(p + 32), sorveg16(p + 48)));
  }

  // lapit by the offset table: each byte of the mask looks up the offsets
  // of its set bits, which are widened and stored eight at a time.
  template <class Hely>
  [[gnu::target("fpu=neon")]] static std::size_t lapit(Hely *o, std::size_t kezdet,
                                                       std::uint64_t m) noexcept {
    static_assert(sizeof(Hely) == 4, "a 32-bit processor's positions are 32-bit");
    const uint32x4_t alap = vdupq_n_u32(static_cast<std::uint32_t>(kezdet));
    Hely *p = o;
    for (unsigned s = 0; s < 8; ++s) {
      const unsigned b = static_cast<unsigned>(m >> (8 * s)) & 0xFFU;
      const uint16x8_t egyek = vmovl_u8(vcreate_u8(tablak::offsetek[s][b]));
      vst1q_u32(reinterpret_cast<std::uint32_t *>(p), vaddw_u16(alap, vget_low_u16(egyek)));
      vst1q_u32(reinterpret_cast<std::uint32_t *>(p) + 4, vaddw_u16(alap, vget_high_u16(egyek)));
      p += tablak::darabok[b];
    }
    return static_cast<std::size_t>(p - o);
  }
};

} // namespace vektor

#endif
