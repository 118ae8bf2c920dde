#ifndef KORIDO_VEKTOR_VSX_H
#define KORIDO_VEKTOR_VSX_H

#include "hordozhato.h"
#include "tablak.h"

#include <altivec.h>
#include <cstddef>
#include <cstdint>

namespace vektor {

// 64-bit little-endian POWER from POWER8 on (Debian's ppc64el baseline):
// VSX's 16-byte compares, unaligned loads, and the bit gather that makes a
// compare's 16 bytes a 16-bit mask.
struct Vsx : Hordozhato {
  static constexpr const char *nev = "VSX";
  using B16 = __vector unsigned char;

  static B16 tolt(const char *p) noexcept {
    return vec_xl(0, reinterpret_cast<const unsigned char *>(p));
  }
  static B16 ismet(unsigned char c) noexcept { return vec_splats(c); }

  // Bit i set where byte i of the compare v is set: one bit gather, each
  // index naming the top bit of one byte.
  static std::uint64_t bitek16(B16 v) noexcept {
    const B16 sorrend = {0x78, 0x70, 0x68, 0x60, 0x58, 0x50, 0x48, 0x40,
                         0x38, 0x30, 0x28, 0x20, 0x18, 0x10, 0x08, 0x00};
    using U64 = __vector unsigned long long;
    return reinterpret_cast<U64>(vec_vbpermq(v, sorrend))[1];
  }
  static std::uint64_t maszk(B16 a, B16 b, B16 c, B16 d) noexcept {
    return bitek16(a) | bitek16(b) << 16U | bitek16(c) << 32U | bitek16(d) << 48U;
  }

  // A space, or c - '\t' < 5 as unsigned bytes.
  static B16 ures16(const char *p) noexcept {
    const B16 v = tolt(p);
    return reinterpret_cast<B16>(
        vec_or(vec_cmpeq(v, ismet(' ')), vec_cmplt(vec_sub(v, ismet('\t')), ismet(5))));
  }
  static std::uint64_t ures64(const char *p) noexcept {
    return maszk(ures16(p), ures16(p + 16), ures16(p + 32), ures16(p + 48));
  }

  // lapit by the offset table: each byte of the mask looks up the offsets
  // of its set bits, which are widened with zeros by a byte permute and
  // stored eight at a time.
  template <class Hely>
  static std::size_t lapit(Hely *o, std::size_t kezdet, std::uint64_t m) noexcept {
    if constexpr (sizeof(Hely) != 4) {
      return Hordozhato::lapit(o, kezdet, m); // giant lines only
    } else {
      using U32 = __vector unsigned int;
      const U32 alap = vec_splats(static_cast<unsigned>(kezdet));
      const B16 nulla = ismet(0);
      // Offset bytes 0-3 and 4-7, each followed by three zero bytes.
      const B16 also = {0, 16, 16, 16, 1, 16, 16, 16, 2, 16, 16, 16, 3, 16, 16, 16};
      const B16 felso = {4, 16, 16, 16, 5, 16, 16, 16, 6, 16, 16, 16, 7, 16, 16, 16};
      Hely *p = o;
      for (unsigned s = 0; s < 8; ++s) {
        const unsigned b = static_cast<unsigned>(m >> (8 * s)) & 0xFFU;
        const auto e = reinterpret_cast<B16>(
            vec_splats(static_cast<unsigned long long>(tablak::offsetek[s][b])));
        auto *const q = reinterpret_cast<unsigned *>(p);
        vec_xst(vec_add(reinterpret_cast<U32>(vec_perm(e, nulla, also)), alap), 0, q);
        vec_xst(vec_add(reinterpret_cast<U32>(vec_perm(e, nulla, felso)), alap), 16, q);
        p += tablak::darabok[b];
      }
      return static_cast<std::size_t>(p - o);
    }
  }

  // All ones where the 16 bytes at p have a line feed or 0x1A.
  static B16 sorveg16(const char *p) noexcept {
    return reinterpret_cast<B16>(vec_cmpeq(vec_and(tolt(p), ismet(0xEF)), ismet('\n')));
  }
  static constexpr std::size_t sorvegLepes = 64;
  static bool sorvegVan(const char *p) noexcept {
    const B16 van =
        vec_or(vec_or(sorveg16(p), sorveg16(p + 16)), vec_or(sorveg16(p + 32), sorveg16(p + 48)));
    return vec_any_ne(van, ismet(0));
  }
  static std::size_t sorvegElso(const char *p) noexcept {
    return elsoBit(maszk(sorveg16(p), sorveg16(p + 16), sorveg16(p + 32), sorveg16(p + 48)));
  }
};

} // namespace vektor

#endif
