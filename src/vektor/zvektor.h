#ifndef KORIDO_VEKTOR_ZVEKTOR_H
#define KORIDO_VEKTOR_ZVEKTOR_H

#include "hordozhato.h"
#include "tablak.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vektor {

// IBM Z from z13 on, whose vector facility Debian's s390x baseline (z196)
// does not promise: picked at run time. Here GCC inlines no function built
// for the baseline into one built for z13, so no futtat of its own could
// flatten the algorithm into z13 code: the algorithm stays baseline code
// (the portable futtat), the primitives below are calls of their own, each
// a whole 64-byte step, and they use no accessor or helper that is not a
// builtin. 16-byte compares in
// GCC's vector types, and a compare made a 16-bit mask by weighting each byte with its bit and
// summing across the vector (the machine has no bit gather before z14). Big-endian: a vector's
// first element is the lowest address.
struct ZVektor : Hordozhato {
  static constexpr const char *nev = "z13 vector";
  using U8 = unsigned char __attribute__((vector_size(16)));
  using U32 = unsigned int __attribute__((vector_size(16)));
  using U64 = unsigned long long __attribute__((vector_size(16)));

  [[gnu::target("arch=z13"), gnu::always_inline]] static U8 tolt(const char *p) noexcept {
    U8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  [[gnu::target("arch=z13"), gnu::always_inline]] static U8 ismet(unsigned char c) noexcept {
    return U8{} + c;
  }

  // Bit i set where byte i of the compare v is set.
  [[gnu::target("arch=z13"), gnu::always_inline]] static std::uint64_t bitek16(U8 v) noexcept {
    const U8 sulyok = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const U32 negyes = __builtin_s390_vsumb(v & sulyok, U8{});
    const U64 nyolcas = __builtin_s390_vsumgf(negyes, U32{});
    return nyolcas[0] | nyolcas[1] << 8U;
  }
  [[gnu::target("arch=z13"), gnu::always_inline]] static std::uint64_t maszk(U8 a, U8 b, U8 c,
                                                                             U8 d) noexcept {
    return bitek16(a) | bitek16(b) << 16U | bitek16(c) << 32U | bitek16(d) << 48U;
  }

  // A space, or c - '\t' < 5 as unsigned bytes.
  [[gnu::target("arch=z13"), gnu::always_inline]] static U8 ures16(const char *p) noexcept {
    const U8 v = tolt(p);
    return reinterpret_cast<U8>(v == ismet(' ')) | reinterpret_cast<U8>(v - ismet('\t') < ismet(5));
  }
  [[gnu::target("arch=z13")]] static std::uint64_t ures64(const char *p) noexcept {
    return maszk(ures16(p), ures16(p + 16), ures16(p + 32), ures16(p + 48));
  }

  // All ones where the 16 bytes at p have a line feed or 0x1A.
  [[gnu::target("arch=z13"), gnu::always_inline]] static U8 sorveg16(const char *p) noexcept {
    return reinterpret_cast<U8>((tolt(p) & ismet(0xEF)) == ismet('\n'));
  }
  static constexpr std::size_t sorvegLepes = 64;
  [[gnu::target("arch=z13")]] static bool sorvegVan(const char *p) noexcept {
    const auto van =
        reinterpret_cast<U64>(sorveg16(p) | sorveg16(p + 16) | sorveg16(p + 32) | sorveg16(p + 48));
    return (van[0] | van[1]) != 0;
  }
  [[gnu::target("arch=z13")]] static std::size_t sorvegElso(const char *p) noexcept {
    const std::uint64_t m =
        maszk(sorveg16(p), sorveg16(p + 16), sorveg16(p + 32), sorveg16(p + 48));
    return static_cast<std::size_t>(__builtin_ctzll(m));
  }

  // lapit by the offset table: each byte of the mask looks up the offsets
  // of its set bits (the first in the entry's low byte, so, big-endian, in
  // byte 7 of the vector), which a byte shuffle widens with zeros.
  template <class Hely>
  [[gnu::target("arch=z13")]] static std::size_t lapit(Hely *o, std::size_t kezdet,
                                                       std::uint64_t m) noexcept {
    // The tables as plain arrays: no accessor, which could not be inlined
    // here (see futtat).
    const auto *const offsetek = reinterpret_cast<const std::uint64_t *>(&tablak::offsetek);
    const auto *const darabok = reinterpret_cast<const std::uint8_t *>(&tablak::darabok);
    Hely *p = o;
    for (unsigned s = 0; s < 8; ++s) {
      const unsigned b = static_cast<unsigned>(m >> (8 * s)) & 0xFFU;
      const auto e = reinterpret_cast<U8>(U64{offsetek[256 * s + b], 0});
      if constexpr (sizeof(Hely) == 4) {
        const U32 alap = U32{} + static_cast<unsigned>(kezdet);
        const U8 also = {16, 16, 16, 7, 16, 16, 16, 6, 16, 16, 16, 5, 16, 16, 16, 4};
        const U8 felso = {16, 16, 16, 3, 16, 16, 16, 2, 16, 16, 16, 1, 16, 16, 16, 0};
        const U32 a1 = reinterpret_cast<U32>(__builtin_shuffle(e, U8{}, also)) + alap;
        const U32 a2 = reinterpret_cast<U32>(__builtin_shuffle(e, U8{}, felso)) + alap;
        std::memcpy(p, &a1, sizeof a1);
        std::memcpy(p + 4, &a2, sizeof a2);
      } else {
        const U64 alap = U64{} + kezdet;
        for (unsigned j = 0; j < 4; ++j) {
          const auto i0 = static_cast<unsigned char>(7 - 2 * j);
          const auto i1 = static_cast<unsigned char>(6 - 2 * j);
          const U8 ketto = {16, 16, 16, 16, 16, 16, 16, i0, 16, 16, 16, 16, 16, 16, 16, i1};
          const U64 a = reinterpret_cast<U64>(__builtin_shuffle(e, U8{}, ketto)) + alap;
          std::memcpy(p + 2 * j, &a, sizeof a);
        }
      }
      p += darabok[b];
    }
    return static_cast<std::size_t>(p - o);
  }
};

} // namespace vektor

#endif
