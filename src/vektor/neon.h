#ifndef KORIDO_VEKTOR_NEON_H
#define KORIDO_VEKTOR_NEON_H

#include "hordozhato.h"
#include "tablak.h"

#include <arm_neon.h>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vektor {

// 64-bit ARM, whose every processor has NEON: 16-byte compares and table
// lookups. A 64-byte step's compares become one 64-bit mask by masking
// each byte to its bit and adding neighbours pairwise, as NEON has no
// movemask.
struct Neon : Hordozhato {
  static constexpr const char *nev = "NEON";

  // Bit i of the result set where byte i of the four compares (all ones or
  // zero) is set.
  static std::uint64_t maszk(uint8x16_t a, uint8x16_t b, uint8x16_t c, uint8x16_t d) noexcept {
    const uint8x16_t bitek = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    uint8x16_t s0 = vpaddq_u8(vandq_u8(a, bitek), vandq_u8(b, bitek));
    const uint8x16_t s1 = vpaddq_u8(vandq_u8(c, bitek), vandq_u8(d, bitek));
    s0 = vpaddq_u8(s0, s1);
    s0 = vpaddq_u8(s0, s0);
    return vgetq_lane_u64(vreinterpretq_u64_u8(s0), 0);
  }

  static uint8x16_t tolt(const char *p) noexcept {
    return vld1q_u8(reinterpret_cast<const std::uint8_t *>(p));
  }

  // ures64 with a lookup by the low four bits (tablak::uresek).
  static std::uint64_t ures64(const char *p) noexcept {
    const uint8x16_t tabla = vld1q_u8(tablak::uresek.data());
    const uint8x16_t also4 = vdupq_n_u8(0x0F);
    const auto ures16 = [&](const char *q) {
      const uint8x16_t v = tolt(q);
      return vceqq_u8(vqtbl1q_u8(tabla, vandq_u8(v, also4)), v);
    };
    return maszk(ures16(p), ures16(p + 16), ures16(p + 32), ures16(p + 48));
  }

  // All ones where the 16 bytes at p have a line feed or 0x1A.
  static uint8x16_t sorveg16(const char *p) noexcept {
    return vceqq_u8(vandq_u8(tolt(p), vdupq_n_u8(0xEF)), vdupq_n_u8('\n'));
  }
  // Line ends 64 bytes a step: the step's test is one across-vector maximum.
  static constexpr std::size_t sorvegLepes = 64;
  static bool sorvegVan(const char *p) noexcept {
    const uint8x16_t van = vorrq_u8(vorrq_u8(sorveg16(p), sorveg16(p + 16)),
                                    vorrq_u8(sorveg16(p + 32), sorveg16(p + 48)));
    return vmaxvq_u8(van) != 0;
  }
  static std::size_t sorvegElso(const char *p) noexcept {
    const std::uint64_t m =
        maszk(sorveg16(p), sorveg16(p + 16), sorveg16(p + 32), sorveg16(p + 48));
    return static_cast<std::size_t>(std::countr_zero(m));
  }

  // lapit by the offset table: each byte of the mask looks up the offsets
  // of its set bits, which are widened and stored eight at a time. The
  // output moves on by pointer, which ARM adds with its shift for free.
  template <class Hely>
  [[gnu::always_inline]] static std::size_t lapit(Hely *o, std::size_t kezdet,
                                                  std::uint64_t m) noexcept {
    Hely *p = o;
    for (unsigned s = 0; s < 8; ++s) {
      const unsigned b = static_cast<unsigned>(m >> (8 * s)) & 0xFFU;
      const uint16x8_t egyek =
          vmovl_u8(vcreate_u8(tablak::offsetek[s][b])); // the eight offsets, widened
      if constexpr (sizeof(Hely) == 4) {
        const uint32x4_t alap = vdupq_n_u32(static_cast<std::uint32_t>(kezdet));
        vst1q_u32_x2(p, {vaddw_u16(alap, vget_low_u16(egyek)), vaddw_high_u16(alap, egyek)});
      } else {
        const uint64x2_t alap = vdupq_n_u64(kezdet);
        const uint32x4_t also = vmovl_u16(vget_low_u16(egyek));
        const uint32x4_t felso = vmovl_high_u16(egyek);
        auto *const q = reinterpret_cast<std::uint64_t *>(p);
        vst1q_u64_x2(q, {vaddw_u32(alap, vget_low_u32(also)), vaddw_high_u32(alap, also)});
        vst1q_u64_x2(q + 4, {vaddw_u32(alap, vget_low_u32(felso)), vaddw_high_u32(alap, felso)});
      }
      p += tablak::darabok[b];
    }
    return static_cast<std::size_t>(p - o);
  }

  // The inline form of a lap time of n <= 11 bytes from the 16 readable
  // bytes at s, as the SSE2 form makes it. Writes the 12 bytes at t.
  static void idoTolt(unsigned char *t, const char *s, std::size_t n) noexcept {
    const tablak::IdoSor &sor = tablak::idoSorok[n];
    const uint8x16_t r =
        vorrq_u8(vandq_u8(tolt(s), vld1q_u8(sor.maszk.data())), vld1q_u8(sor.hossz.data()));
    vst1_u8(t, vget_low_u8(r));
    const std::uint32_t w1 = vgetq_lane_u32(vreinterpretq_u32_u8(r), 2);
    std::memcpy(t + 8, &w1, 4);
  }
};

} // namespace vektor

#endif
