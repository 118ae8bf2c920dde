#ifndef KORIDO_VEKTOR_ZVEKTOR_H
#define KORIDO_VEKTOR_ZVEKTOR_H

#include <cstddef>
#include <cstdint>

#include "generic/cel.h"

// IBM Z from z13 on, whose vector facility Debian's s390x baseline (z196)
// does not promise: picked at run time. 16-byte compares in GCC's vector
// types, and a compare made a 16-bit mask by weighting each byte with its
// bit and summing across the vector (the machine has no bit gather before
// z14). Big-endian: a vector's first element is the lowest address.
//
// GCC inlines no function built for the baseline into one built for z13,
// nor the other way round. So this form's futtat is built for the
// baseline: the algorithms stay baseline code, and each step of generic/ is
// a call of its own, built for z13 as a whole.
#if defined(__s390x__) && defined(__GNUC__) && defined(__linux__)

namespace vektor {

KORIDO_CEL_ELEJE("arch=z13")

namespace z13 {

using V = unsigned char __attribute__((vector_size(16)));

#include "generic/elemenkent.h"

// The vocabulary, built for z13.
struct Szokincs : Elemenkent<V> {
  static constexpr Kepessegek kepes{.hosszBajtok = 0};
  using V = z13::V;
  using U16 = unsigned short __attribute__((vector_size(16)));
  using U32 = unsigned int __attribute__((vector_size(16)));
  using U64 = unsigned long long __attribute__((vector_size(16)));
  static constexpr std::size_t szel = 16;

  [[gnu::always_inline]] static V tolt(const void *p) noexcept {
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
  }
  // a <= b as a < b + 1: one compare, b being a constant.
  [[gnu::always_inline]] static V legfeljebb(V a, V b) noexcept {
    return reinterpret_cast<V>(a < b + ismet(1));
  }
  // One test under the mask of v itself: condition code 0 when no bit is
  // set.
  [[gnu::always_inline]] static bool barmely(V v) noexcept { return __builtin_s390_vtm(v, v) != 0; }
  [[gnu::always_inline]] static std::uint64_t maszk(V a, V b, V c, V d) noexcept {
    return bitek(a) | bitek(b) << 16U | bitek(c) << 32U | bitek(d) << 48U;
  }

  // The offsets' first byte is the entry's lowest, so, big-endian, byte 7 of
  // the vector: a byte shuffle widens them with zeros.
  [[gnu::always_inline]] static void nyolcIr(std::uint16_t *ki, std::size_t d,
                                             const std::uint64_t &offsetek,
                                             std::size_t kezdet) noexcept {
    // The eight offsets in the first doubleword, zeros after: one load.
    const auto e = reinterpret_cast<V>(
        __builtin_s390_vllezg(reinterpret_cast<const unsigned long long *>(&offsetek)));
    const U16 alap = U16{} + static_cast<unsigned short>(kezdet);
    const V ketbajtos = {16, 7, 16, 6, 16, 5, 16, 4, 16, 3, 16, 2, 16, 1, 16, 0};
    const U16 a = reinterpret_cast<U16>(__builtin_shuffle(e, V{}, ketbajtos)) + alap;
    __builtin_memcpy(ki + d, &a, sizeof a);
  }

private:
  // Bit i set where byte i of the compare v is set.
  [[gnu::always_inline]] static std::uint64_t bitek(V v) noexcept {
    const V sulyok = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const U32 negyes = __builtin_s390_vsumb(v & sulyok, V{});
    const U64 nyolcas = __builtin_s390_vsumgf(negyes, U32{});
    return nyolcas[0] | nyolcas[1] << 8U;
  }
};

#include "generic/lepesek.h"

} // namespace z13

KORIDO_CEL_VEGE

// Declared outside the region, so its futtat is built for the baseline.
KORIDO_FORMA(ZVektor, z13, false, jellemzok::zVektor);

} // namespace vektor

#else
namespace vektor {
KORIDO_FORMA_NELKUL(ZVektor, z13);
}
#endif

#endif
