#ifndef KORIDO_VEKTOR_HORDOZHATO_H
#define KORIDO_VEKTOR_HORDOZHATO_H

#include "bajtok.h"
#include "elrendezes.h"
#include "jellemzok.h"
#include "tablak.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vektor {

// The choices the portable form makes by what the compiler says of the
// processor (bajtok.h).
struct GepiValasztas {
  static constexpr const char *nev = "portable";
  static constexpr bool van = true; // every build has it
  // The machine's word, in which the plain primitives work: 32 bits on a
  // 32-bit processor, where 64-bit arithmetic takes two instructions and
  // a 64-bit bit scan a library call, else 64.
  using Szo = std::conditional_t<sizeof(void *) < 8, std::uint32_t, std::uint64_t>;
  static constexpr bool igazitva = igazitvaOlvas; // aligned words only
  // The time loaded as masked words (see idoTolt).
  static constexpr bool idoMaszkolva =
      (sizeof(Szo) == 8 && (igazitva || std::endian::native == std::endian::big)) || x86_32;
};

// The same choices, every one made, in a word of SzoT: in a build with
// KORIDO_MINDEN_VALASZTAS (the fuzz target's), two more forms, so that the
// choices another processor makes run here too.
template <class SzoT> struct MindenValasztas {
  static constexpr const char *nev = sizeof(SzoT) == 8 ? "portable-all64" : "portable-all32";
#if defined(KORIDO_MINDEN_VALASZTAS)
  // Only in words the processor's registers hold: 64-bit words on a 32-bit
  // processor take twice the registers, more than the loops have.
  static constexpr bool van = sizeof(SzoT) <= sizeof(void *);
#else
  static constexpr bool van = false;
#endif
  using Szo = SzoT;
  static constexpr bool igazitva = true;
  static constexpr bool idoMaszkolva = true;
};

// True in a build that has every choice as a form (one that tests them).
inline constexpr bool mindenValasztas = MindenValasztas<std::uint32_t>::van;

// The portable form, in plain C++ for any processor: the fallback wherever
// no vector form runs. It has no vector vocabulary, so it writes each step
// of the algorithms itself, a machine word at a time (or a byte by table,
// where that costs fewer instructions), as the choices V say.
template <class V> struct HordozhatoForma {
  static constexpr const char *nev = V::nev;
  static constexpr bool van = V::van;
  static constexpr bool alapban = true; // every processor runs it
  static constexpr bool (*fut)() noexcept = jellemzok::mindig;
  using Lepesek = HordozhatoForma; // its own steps
  using Kernel = HordozhatoForma;  // and its own kernel

  // Runs f's algorithm for these steps in one function of its own, with
  // everything it calls inlined. The arguments come by value, in
  // registers, not through a closure in memory.
  template <class F, class... A>
  [[gnu::noinline, gnu::flatten]] static decltype(auto) futtat(F f, A... a) {
    return f.template operator()<Lepesek>(a...);
  }

  using Szo = typename V::Szo;
  static constexpr Szo egyek = static_cast<Szo>(0x0101010101010101U);

  // The word at p with its first byte lowest, whatever the byte order: the
  // one place byte order matters.
  static Szo szoTolt(const char *p) noexcept { return elsoAlul<Szo>(p); }

  // The top bit of every byte of w that is zero, exactly: no borrow crosses
  // bytes.
  static constexpr Szo nullaBajtok(Szo w) noexcept {
    constexpr Szo also7 = egyek * 0x7F;
    return ~(((w & also7) + also7) | w | also7);
  }

  // The place of p in its aligned word: the word itself starts at p minus it.
  static std::size_t eltolasa(const char *p) noexcept {
    return reinterpret_cast<std::uintptr_t>(p) % sizeof(Szo);
  }

  // The constants of the whitespace test.
  struct UresAllandok {
    Szo also7, ter, kisebb14, nagyobb8;
  };
  static UresAllandok uresAllandok() noexcept {
    return {egyek * 0x7F, egyek * ' ', egyek * (0x7F + 14), egyek * (0x7F - 8)};
  }

  // The top bit of every byte of w that is whitespace, and other bits: a
  // space, or a byte above 8 and below 14, with its top bit clear. x is w
  // without the top bits, so no byte's sum leaves it (127 + 127, 127 + 119
  // and 141 - 127 stay within a byte).
  [[gnu::always_inline]] static Szo uresBajtok(Szo w, const UresAllandok &a) noexcept {
    const Szo x = w & a.also7;
    const Szo nemTer = (x ^ a.ter) + a.also7;                // top bit: x != ' '
    const Szo vezerlo = (a.kisebb14 - x) & (x + a.nagyobb8); // top bit: 8 < x < 14
    return ~((nemTer & ~vezerlo) | w);
  }

  // The top bits of the bytes of w, first byte lowest, gathered into its
  // count of low bits: one multiply puts each where it belongs.
  static constexpr Szo gyujt(Szo felsok) noexcept {
    if constexpr (sizeof(Szo) == 8) {
      return static_cast<Szo>((((felsok >> 7) & egyek) * 0x0102040810204080U) >> 56);
    } else {
      return static_cast<Szo>((((felsok >> 7) & egyek) * 0x10204080U) >> 28);
    }
  }

  // Bit i set when byte p[i] of the 64 at p is whitespace: a word a step on
  // a 64-bit processor; on a 32-bit one, whose word arithmetic takes more
  // instructions a byte than a table does, a lookup a byte.
  static std::uint64_t ures64(const char *p) noexcept {
    if constexpr (sizeof(Szo) == 8 && V::igazitva) {
      return ures64Igazitva(p);
    } else if constexpr (sizeof(Szo) == 8) {
      std::uint64_t m = 0;
      const UresAllandok a = uresAllandok();
      for (std::size_t i = 0; i < 64; i += sizeof(Szo)) {
        m |= std::uint64_t{gyujt(uresBajtok(szoTolt(p + i), a))} << i;
      }
      return m;
    } else {
      return ures32(p) | std::uint64_t{ures32(p + 32)} << 32;
    }
  }
  // ures64 from the aligned words that hold the 64 bytes: each word's bits
  // classified where it lies, the mask shifted into place. The ninth word
  // is read only when the bytes are not aligned, and then it holds the
  // last of them: no word read lies wholly outside the 64.
  static std::uint64_t ures64Igazitva(const char *p) noexcept {
    const std::size_t eltolas = eltolasa(p);
    const char *const q = p - eltolas;
    std::uint64_t m = 0;
    const UresAllandok a = uresAllandok();
    for (std::size_t i = 0; i < 64; i += sizeof(Szo)) {
      m |= std::uint64_t{gyujt(uresBajtok(igazitottSzo(q + i), a))} << i;
    }
    if (eltolas == 0) {
      return m;
    }
    const std::uint64_t utolso = gyujt(uresBajtok(igazitottSzo(q + 64), a));
    return m >> eltolas | utolso << (64 - eltolas);
  }

  // The same for the 32 bytes at p, by table: from the last byte down, each
  // adds its bit below the others (a shift and add in one instruction on
  // most 32-bit processors).
  static std::uint32_t ures32(const char *p) noexcept {
    std::uint32_t m = 0;
#pragma GCC unroll 32
    for (int i = 31; i >= 0; --i) {
      m = m * 2 + tablak::uresBajt.t[static_cast<unsigned char>(p[i])];
    }
    return m;
  }

  // The word at the word-aligned q, first byte lowest: a whole load even
  // where unaligned ones are absent or slow.
  static Szo igazitottSzo(const char *q) noexcept {
    Szo w = igazitottbol<Szo, sizeof(Szo)>(q);
    if constexpr (std::endian::native == std::endian::big) {
      w = fordit(w);
    }
    return w;
  }

  // The constants of the line-end search.
  struct SorvegAllandok {
    Szo maszk, sorveg, egy, felso;
  };
  static SorvegAllandok sorvegAllandok() noexcept {
    return {egyek * tablak::sorvegMaszk, egyek * '\n', egyek, egyek * 0x80};
  }
  // A byte of w ^ pattern is zero where w has the pattern's byte.
  [[gnu::always_inline]] static Szo sorvegek(Szo w, const SorvegAllandok &a) noexcept {
    return (w & a.maszk) ^ a.sorveg;
  }
  // Nonzero when w has a zero byte (its lowest flagged byte is one; the
  // flags above it may be borrows): the search's quick test, without the
  // top-bit mask, which the caller applies.
  [[gnu::always_inline]] static Szo vanNulla(Szo w, const SorvegAllandok &a) noexcept {
    return (w - a.egy) & ~w;
  }

  // The offset of the first line feed or 0x1A among the n bytes at p, or a
  // value of at least n when there is none. Reads aligned words only, from
  // the one that holds p on (the bytes before p masked off), so no load
  // crosses a word and each word is loaded once; two words a step past the
  // first, joined for one test.
  static std::size_t sorvegKeres(const char *p, std::size_t n) noexcept {
    const std::size_t eltolas = eltolasa(p);
    const char *const q = p - eltolas;
    const std::size_t vege = eltolas + n;
    const SorvegAllandok c = sorvegAllandok();
    Szo talalat = nullaBajtok(sorvegek(igazitottSzo(q), c)) & (~Szo{0} << (8 * eltolas));
    std::size_t i = 0;
    while (talalat == 0) {
      i += sizeof(Szo);
      if (i >= vege) {
        return n;
      }
      const Szo a = sorvegek(igazitottSzo(q + i), c);
      const Szo b = sorvegek(igazitottSzo(q + i + sizeof(Szo)), c);
      if (((vanNulla(a, c) | vanNulla(b, c)) & c.felso) != 0) {
        talalat = nullaBajtok(a);
        if (talalat == 0) {
          i += sizeof(Szo);
          talalat = nullaBajtok(b);
        }
      } else {
        i += sizeof(Szo);
      }
    }
    return i + alsoBit(talalat) / 8 - eltolas;
  }

  // The inline form of a lap time of n <= idoBelso bytes from the 16
  // readable bytes at s, as the vector forms make it but in words: its
  // first twelve bytes masked by the length, the length byte given, with
  // no branch on it. Byte for byte, so in either byte order. Writes the 12
  // bytes at t, which is aligned to 4. Only where it pays: on 64-bit
  // processors that are big-endian (where the other way copies bytes) or
  // read unaligned words slowly, and on 32-bit x86 (where the other way's
  // 64-bit shift by the length takes several instructions). Elsewhere the
  // time's words assembled by its length from unaligned loads cost fewer.
  static constexpr bool idoMaszkolva = V::idoMaszkolva;
  static void idoTolt(unsigned char *t, const char *s, std::size_t n) noexcept {
    const tablak::IdoSor &sor = tablak::idoSorok.t[n];
    std::uint64_t eleje = 0;
    std::uint32_t vege = 0;
    if constexpr (sizeof(Szo) == 8 && V::igazitva) {
      // From the aligned words that hold the 16 bytes: the third only when
      // s is not aligned, and then it holds the last of them.
      const std::size_t eltolas = eltolasa(s);
      const char *const q = s - eltolas;
      const auto x0 = igazitottbol<std::uint64_t, 8>(q);
      const auto x1 = igazitottbol<std::uint64_t, 8>(q + 8);
      const auto x2 = igazitottbol<std::uint64_t, 8>(q + (eltolas != 0 ? 16 : 8));
      const unsigned jobbra = 8 * static_cast<unsigned>(eltolas);
      if constexpr (std::endian::native == std::endian::little) {
        // (x << 1) << (63 - jobbra): x << (64 - jobbra), and nothing for 0.
        eleje = x0 >> jobbra | (x1 << 1) << (63 - jobbra);
        vege = static_cast<std::uint32_t>(x1 >> jobbra | (x2 << 1) << (63 - jobbra));
      } else {
        // The first byte highest: the same, shifted the other way, and the
        // last four bytes the word's upper half.
        eleje = x0 << jobbra | (x1 >> 1) >> (63 - jobbra);
        vege = static_cast<std::uint32_t>((x1 << jobbra | (x2 >> 1) >> (63 - jobbra)) >> 32);
      }
    } else {
      eleje = bajtokbol<std::uint64_t>(s);
      vege = bajtokbol<std::uint32_t>(s + 8);
    }
    // The row's words from one address, so that one register holds it.
    const auto *const r = reinterpret_cast<const unsigned char *>(&sor);
    eleje &= igazitottbol<std::uint64_t, 8>(r + offsetof(tablak::IdoSor, maszk));
    vege = (vege & igazitottbol<std::uint32_t, 4>(r + offsetof(tablak::IdoSor, maszk) + 8)) |
           igazitottbol<std::uint32_t, 4>(r + offsetof(tablak::IdoSor, hossz) + 8);
    igazitottba<std::uint64_t, 4>(t, eleje);
    igazitottba<std::uint32_t, 4>(t + 8, vege);
  }

  // The lap of number `szam` and inline time of n <= idoBelso bytes at s,
  // whose 16 bytes may be read, at k: the number, then the time.
  static void korTolt(unsigned char *k, std::uint32_t szam, const char *s, std::size_t n) noexcept {
    igazitottba<std::uint32_t, elrendezes::igazitas>(k, szam);
    if constexpr (idoMaszkolva) {
      idoTolt(k + elrendezes::idoHely, s, n);
    } else {
      elrendezes::helybenTolt(k + elrendezes::idoHely, s, n);
    }
  }
  using KorEpito = HordozhatoForma; // builds its laps itself

  // Copies no lap list itself: the processor's own copy does.
  static constexpr bool masolVektorral = false;

  // Checks no laps' lengths at once: the lap loop takes them one by one.
  template <class Hely> static constexpr std::size_t egyszerreKorok = 1;
  template <std::size_t szam, std::size_t ido, class Hely>
  static bool korokRovidek(const Hely * /*q*/) noexcept {
    return false;
  }

  // No fastest-lap step of its own: the plain search decides.
  static std::ptrdiff_t leggyorsabb(const unsigned char * /*b*/, std::size_t /*n*/) noexcept {
    return -1;
  }

  // Writes the position of every set bit of `m` (bit i: position kezdet + i)
  // to `o`, in order, and returns their count: a bit a round, a word of the
  // mask at a time.
  template <class Hely>
  [[gnu::always_inline]] static std::size_t lapit(Hely *o, std::size_t kezdet,
                                                  std::uint64_t m) noexcept {
    Hely *p = o;
    if constexpr (sizeof(Szo) == 8) {
      lapitSzo(p, kezdet, m);
    } else {
      lapitSzo(p, kezdet, static_cast<Szo>(m));
      lapitSzo(p, kezdet + 32, static_cast<Szo>(m >> 32));
    }
    return static_cast<std::size_t>(p - o);
  }

  template <class Hely>
  [[gnu::always_inline]] static void lapitSzo(Hely *&p, std::size_t kezdet, Szo m) noexcept {
    for (; m != 0; m &= m - 1) {
      *p++ = static_cast<Hely>(kezdet + alsoBit(m));
    }
  }
};

using Hordozhato = HordozhatoForma<GepiValasztas>;
using HordozhatoMind64 = HordozhatoForma<MindenValasztas<std::uint64_t>>;
using HordozhatoMind32 = HordozhatoForma<MindenValasztas<std::uint32_t>>;

} // namespace vektor

#endif
