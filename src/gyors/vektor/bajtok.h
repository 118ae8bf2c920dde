#ifndef KORIDO_VEKTOR_BAJTOK_H
#define KORIDO_VEKTOR_BAJTOK_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vektor {

// Where a processor lacks the instruction (RISC-V without Zbb), GCC makes a
// 64-bit bit scan or byte swap a library call; these do it inline instead.
#if defined(__riscv) && !defined(__riscv_zbb)
#define KORIDO_NINCS_BITMUVELET 1
#endif

// Where unaligned loads are absent (ARMv5) or may be slow (RISC-V, where GCC
// then reads them byte by byte), word-at-a-time code reads aligned words
// and joins them by shifts instead.
#if (defined(__arm__) && !defined(__ARM_FEATURE_UNALIGNED)) ||                                     \
    (defined(__riscv) && !defined(__riscv_misaligned_fast))
inline constexpr bool igazitvaOlvas = true;
#else
inline constexpr bool igazitvaOlvas = false;
#endif

// 32-bit x86, where a 64-bit shift by a variable count takes several
// instructions.
#if defined(__i386__)
inline constexpr bool x86_32 = true;
#else
inline constexpr bool x86_32 = false;
#endif

namespace reszlet {
// Entry i: the place of the one set bit of x, where x times the de Bruijn
// number below has i in its top six bits.
inline constexpr std::uint64_t deBruijn = 0x03F79D71B4CB0A89U;
struct DeBruijnSorrend {
  unsigned char t[64];
};
inline constexpr DeBruijnSorrend deBruijnSorrend = [] {
  DeBruijnSorrend d{};
  for (unsigned i = 0; i < 64; ++i) {
    d.t[((std::uint64_t{1} << i) * deBruijn) >> 58] = static_cast<unsigned char>(i);
  }
  return d;
}();
} // namespace reszlet

#include "generic/alsobit.h"

// The place of the highest set bit of m != 0.
[[gnu::always_inline]] inline std::size_t felsoBit(std::uint64_t m) noexcept {
  return 63 - static_cast<std::size_t>(__builtin_clzll(m));
}

// How the laps of the common shape are walked (korminta.h): on a 64-bit
// processor by steps that do not wait on one another, though they take more
// instructions; on a 32-bit one, which holds each mask in two registers so
// that the steps' carries cost it twice, window by window, in fewer.
struct Lepesenkent {};
struct Ablakonkent {};
using MintaJaras = std::conditional_t<sizeof(void *) == 8, Lepesenkent, Ablakonkent>;

// x with its bytes in the opposite order.
[[gnu::always_inline]] constexpr std::uint64_t fordit(std::uint64_t x) noexcept {
#if defined(KORIDO_NINCS_BITMUVELET)
  x = (x & 0x00FF00FF00FF00FFU) << 8 | ((x >> 8) & 0x00FF00FF00FF00FFU);
  x = (x & 0x0000FFFF0000FFFFU) << 16 | ((x >> 16) & 0x0000FFFF0000FFFFU);
  return x << 32 | x >> 32;
#else
  return __builtin_bswap64(x);
#endif
}
[[gnu::always_inline]] constexpr std::uint32_t fordit(std::uint32_t x) noexcept {
  return __builtin_bswap32(x);
}

// A T from the sizeof(T) bytes at p, as they lie in memory, whatever their
// alignment. Mostly a memcpy, which compilers make one load; but ARMv5 has
// no unaligned load, and there GCC makes such a memcpy a library call,
// while a packed member it reads byte by byte, inline.
template <class T> [[gnu::always_inline]] inline T bajtokbol(const void *p) noexcept {
#if defined(__arm__) && !defined(__ARM_FEATURE_UNALIGNED)
  struct [[gnu::packed, gnu::may_alias]] Csomagolt {
    T v;
  };
  return static_cast<const Csomagolt *>(p)->v;
#else
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
#endif
}

// The T at p with its first byte lowest, whatever the byte order.
template <class T> [[gnu::always_inline]] inline T elsoAlul(const void *p) noexcept {
  T v = bajtokbol<T>(p);
  if constexpr (std::endian::native == std::endian::big) {
    v = fordit(v);
  }
  return v;
}

// A T from (or to) the bytes at p, which is aligned to A bytes: whole loads
// and stores of A bytes, on every processor. (A memcpy from or to a pointer
// of unknown alignment is moved byte by byte where unaligned access is
// absent or slow, as on ARMv5 and RISC-V.)
template <class T, std::size_t A>
[[gnu::always_inline]] inline T igazitottbol(const void *p) noexcept {
  struct [[gnu::packed, gnu::aligned(A), gnu::may_alias]] Igazitott {
    T v;
  };
  return static_cast<const Igazitott *>(p)->v;
}
template <class T, std::size_t A>
[[gnu::always_inline]] inline void igazitottba(void *p, T v) noexcept {
  struct [[gnu::packed, gnu::aligned(A), gnu::may_alias]] Igazitott {
    T v;
  };
  static_cast<Igazitott *>(p)->v = v;
}

// The sizeof(T) bytes at p, aligned to A, as a number whose order is their
// text order.
template <class T, std::size_t A> T szovegSorrendben(const void *p) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    return fordit(igazitottbol<T, A>(p));
  } else {
    return igazitottbol<T, A>(p);
  }
}

// Copies n units of 16 bytes between places aligned to 8 bytes, the way
// that costs the processor fewest instructions: the C library's memcpy,
// except where that moves at most 8 bytes an instruction where one load and
// one store multiple of eight registers move 32 bytes (ARM).
inline void egysegekMasol(void *cel, const void *forras, std::size_t n) noexcept {
  auto *d = static_cast<unsigned char *>(cel);
  const auto *s = static_cast<const unsigned char *>(forras);
#if defined(__arm__)
  // Eight registers the frame pointer (r7 in Thumb, r11 in ARM code) is not
  // among, in ascending order as the instructions take them.
  for (std::size_t k = n / 2; k != 0; --k) {
    __asm__ volatile("ldmia %[s]!, {r3, r4, r5, r6, r8, r9, r10, ip}\n\t"
                     "stmia %[d]!, {r3, r4, r5, r6, r8, r9, r10, ip}"
                     : [s] "+r"(s), [d] "+r"(d)
                     :
                     : "r3", "r4", "r5", "r6", "r8", "r9", "r10", "ip", "memory");
  }
  if (n % 2 != 0) {
    std::memcpy(d, s, 16);
  }
#else
  std::memcpy(d, s, n * 16);
#endif
}

} // namespace vektor

#endif
