#ifndef KORIDO_VEKTOR_VSX_H
#define KORIDO_VEKTOR_VSX_H

#include <cstddef>
#include <cstdint>

#include "generic/cel.h"

// 64-bit little-endian POWER from POWER8 on (Debian's ppc64el baseline):
// VSX's 16-byte compares, unaligned loads, and the bit gather that makes a
// compare's 16 bytes a 16-bit mask.
#if defined(__powerpc64__) && defined(__LITTLE_ENDIAN__) && defined(__POWER8_VECTOR__)

#include <altivec.h>

namespace vektor {

// The baseline's own: no target region.
namespace vsx {

using V = __vector unsigned char;

#include "generic/elemenkent.h"

struct Szokincs : Elemenkent<V> {
  static constexpr Kepessegek kepes{};
  using V = vsx::V;
  static constexpr std::size_t szel = 16;

  static V tolt(const void *p) noexcept { return vec_xl(0, static_cast<const unsigned char *>(p)); }
  // a <= b as a < b + 1: one compare, b being a constant.
  static V legfeljebb(V a, V b) noexcept {
    return reinterpret_cast<V>(vec_cmplt(a, vec_add(b, ismet(1))));
  }
  static bool barmely(V v) noexcept { return vec_any_ne(v, ismet(0)); }
  static std::uint64_t maszk(V a, V b, V c, V d) noexcept {
    return bitek(a) | bitek(b) << 16U | bitek(c) << 32U | bitek(d) << 48U;
  }

  // The offset bytes widened with zeros by a byte permute.
  static void nyolcIr(std::uint16_t *ki, std::size_t d, const std::uint64_t &offsetek,
                      std::size_t kezdet) noexcept {
    using U16 = __vector unsigned short;
    // Each offset byte followed by a zero byte.
    const V ketbajtos = {0, 16, 1, 16, 2, 16, 3, 16, 4, 16, 5, 16, 6, 16, 7, 16};
    const auto e = reinterpret_cast<V>(vec_splats(static_cast<unsigned long long>(offsetek)));
    const U16 alap = vec_splats(static_cast<unsigned short>(kezdet));
    vec_xst(vec_add(reinterpret_cast<U16>(vec_perm(e, ismet(0), ketbajtos)), alap), 0, ki + d);
  }

private:
  // Bit i set where byte i of the compare v is set: one bit gather, each
  // index naming the top bit of one byte.
  static std::uint64_t bitek(V v) noexcept {
    const V sorrend = {0x78, 0x70, 0x68, 0x60, 0x58, 0x50, 0x48, 0x40,
                       0x38, 0x30, 0x28, 0x20, 0x18, 0x10, 0x08, 0x00};
    using U64 = __vector unsigned long long;
    return reinterpret_cast<U64>(vec_vbpermq(v, sorrend))[1];
  }
};

#include "generic/lepesek.h"

} // namespace vsx

KORIDO_FORMA(Vsx, vsx, true, jellemzok::mindig);

} // namespace vektor

#else
namespace vektor {
KORIDO_FORMA_NELKUL(Vsx, vsx);
}
#endif

#endif
