// No include guard: a kernel includes this file once, inside a namespace of
// its own and its target region, after generic/cel.h (see there), so that
// the steps are built for its target. leggyorsabb.h the same way.

// The steps of the algorithms, written once over the vocabulary of a vector
// kernel K: the whitespace mask of 64 bytes, the line-end search, a mask's
// bits turned into positions, the masked load of a lap and the
// fastest-lap step. A kernel names its vector type V of `szel` bytes and
// gives, on it:
//
//   tolt(p)          the `szel` bytes at p
//   maszk(v...)      bit i set where byte i of the 64 / szel compares is
//   barmely(v)       true when any byte of v is set
//   nyolcIr(o, d, offsetek, kezdet)  the eight offset bytes, plus kezdet,
//                    stored widened as 16-bit positions at o + d
//
// with the byte-by-byte ismet(c) (c in every byte), egyenlo(a, b) (all ones
// where a == b), es, vagy and kivon of generic/elemenkent.h, and
// legfeljebb(a, b) (a <= b unsigned). What it has beyond
// these it states in `kepes` (generic/cel.h's Kepessegek), and the steps
// take each where stated:
//
//   igazitva(p), ir16(t, v), szammal(v, x)  the 16 bytes at an aligned p;
//                    a 16-byte v stored at t; v, whose first four bytes are
//                    zero, with the 32-bit x in them
//   Sav4, sav4, savIsmet, ...  four 64-bit lanes (see leggyorsabb.h)
//   tarol(p, v)      v stored at p, at any alignment: lap lists copied by
//                    the kernel's vectors rather than the C library's
//
// Helpers here use builtins only, nothing from the standard library: this
// code is built for the kernel's target, and on IBM Z GCC inlines no
// function built for the baseline into it.

#include "alsobit.h"
#include "leggyorsabb.h"

template <class K> struct AltalanosLepesek {
  using Kernel = K; // whose futtat runs these steps
  using V = typename K::V;
  // The line-end search's step.
  static constexpr std::size_t sorvegLepes = 64;
  static_assert(64 % K::szel == 0);
  static_assert(sorvegLepes <= olvashato::keresUtan);

  // What K states it has, and what it defines, agree.
  static_assert(K::kepes.ir16 == requires(V v, unsigned char *t) {
    K::igazitva(t);
    K::ir16(t, v);
    K::szammal(v, std::uint32_t{0});
  });
  static_assert(K::kepes.savok == requires { typename K::Sav4; });
  static_assert(K::kepes.tarol == requires(V v, unsigned char *p) { K::tarol(p, v); });
  static_assert(K::kepes.hosszBajtok == 0 || K::kepes.hosszBajtok == 16 ||
                K::kepes.hosszBajtok == 32);

  // All ones on the bytes of v that separate tokens: space, tab, line feed,
  // vertical tab, form feed, carriage return.
  [[gnu::always_inline]] static V ures(V v) noexcept {
    // A space, or c - '\t' <= 4 as unsigned bytes.
    const V vezerlo = K::legfeljebb(K::kivon(v, K::ismet('\t')), K::ismet(4));
    return K::vagy(K::egyenlo(v, K::ismet(' ')), vezerlo);
  }

  // All ones on the bytes of v that end a line: a line feed or 0x1A.
  [[gnu::always_inline]] static V sorveg(V v) noexcept {
    return K::egyenlo(K::es(v, K::ismet(tablak::sorvegMaszk)), K::ismet('\n'));
  }

  // The mask of whitespace or of line ends over the 64 bytes at p.
  enum class Jel { ures, sorveg };
  template <Jel J> [[gnu::always_inline]] static std::uint64_t maszk64(const char *p) noexcept {
    return [&]<std::size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
      if constexpr (J == Jel::ures) {
        return K::maszk(ures(K::tolt(p + I * K::szel))...);
      } else {
        return K::maszk(sorveg(K::tolt(p + I * K::szel))...);
      }
    }
    (std::make_index_sequence<64 / K::szel>{});
  }

  // Bit i set when byte p[i] of the 64 at p is whitespace.
  static std::uint64_t ures64(const char *p) noexcept { return maszk64<Jel::ures>(p); }

  // The offset of the first line feed or 0x1A among the n bytes at p, or a
  // value of at least n when there is none: a step at a time, reading up to
  // a step past the end.
  static std::size_t sorvegKeres(const char *p, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n; i += sorvegLepes) {
      if (sorvegVan(p + i)) {
        return i + sorvegElso(p + i);
      }
    }
    return n;
  }

  // Whether the sorvegLepes bytes at p hold a line end: their compares
  // joined, one test for the step.
  static bool sorvegVan(const char *p) noexcept {
    return [&]<std::size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
      V van = sorveg(K::tolt(p));
      ((van = K::vagy(van, sorveg(K::tolt(p + (I + 1) * K::szel)))), ...);
      return K::barmely(van);
    }
    (std::make_index_sequence<sorvegLepes / K::szel - 1>{});
  }
  // Where the first line end of a step that has one is.
  static std::size_t sorvegElso(const char *p) noexcept { return alsoBit(maszk64<Jel::sorveg>(p)); }

  // Writes the position of every set bit of `m` (bit i: position kezdet + i)
  // to `o`, in order, and returns their count. 16-bit positions: each byte
  // of the mask looks up the offsets of its set bits, which are stored
  // eight at a time, with no branch on where its bits are: the stores past
  // a byte's last bit stay below o + 64 and are overwritten by the next
  // byte's. Wider ones, those of giant lines: a set bit a round (the
  // portable form's loop, written again here: on IBM Z no baseline function
  // is inlined into a kernel's code).
  template <class Hely>
  static std::size_t lapit(Hely *o, std::size_t kezdet, std::uint64_t m) noexcept {
    // The output moves on by pointer, which most processors add with a
    // shift for free.
    Hely *p = o;
    if constexpr (std::is_same_v<Hely, std::uint16_t>) {
      for (unsigned s = 0; s < 8; ++s) {
        p += nyolc(s, p, 0, kezdet, static_cast<unsigned>(m >> (8 * s)) & 0xFFU);
      }
    } else {
      for (; m != 0; m &= m - 1) {
        *p++ = static_cast<Hely>(kezdet + alsoBit(m));
      }
    }
    return static_cast<std::size_t>(p - o);
  }

  // The lap of number `szam` and inline time of n <= idoBelso bytes at s,
  // whose 16 bytes from s - idoHely may be read (the bytes before a time in
  // its line): one load masked to the time, given its length byte and the
  // number, stored whole at k.
  static void korTolt(unsigned char *k, std::uint32_t szam, const char *s, std::size_t n) noexcept
      requires(K::kepes.ir16) {
    const tablak::IdoSor &sor = tablak::korSorok.t[n];
    const V ido = K::es(K::tolt(s - elrendezes::idoHely), K::igazitva(sor.maszk));
    K::ir16(k, K::szammal(K::vagy(ido, K::igazitva(sor.hossz)), szam));
  }
  // The steps that build this form's laps (korTolt): its own where it has
  // the masked loads, else those the kernel names, else the portable form's,
  // called straight from the lap loop (on IBM Z, where this form's steps are
  // calls of their own, so a lap costs no call).
  using KorEpito = typename decltype([] {
    if constexpr (K::kepes.ir16) {
      return std::type_identity<AltalanosLepesek>{};
    } else if constexpr (requires { typename K::KorEpito; }) {
      return std::type_identity<typename K::KorEpito>{};
    } else {
      return std::type_identity<Hordozhato>{};
    }
  }())::type;

  // How many laps korokRovidek checks at once with positions of type Hely:
  // with 16-bit ones, those of the kernel's hosszBajtok bytes of positions,
  // four positions a lap; else 1, none.
  template <class Hely>
  static constexpr std::size_t egyszerreKorok =
      std::is_same_v<Hely, std::uint16_t> &&K::kepes.hosszBajtok / 8 > 1 ? K::kepes.hosszBajtok / 8
                                                                         : 1;

  // Whether each of the egyszerreKorok<Hely> laps whose tokens' positions
  // lie at q (a lap's four: its number's start and end, its time's start
  // and end) has a number of at most `szam` bytes and a time of at most
  // `ido`: every length at once, one test for all. Each pair's next
  // position is moved onto it by a shift of the lanes twice as wide: the
  // even lanes hold the lengths, the odd ones compare against the largest
  // value, which nothing exceeds. The shift is a little-endian one: the
  // big-endian form (IBM Z) checks a lap at a time.
  template <std::size_t szam, std::size_t ido, class Hely>
  static bool korokRovidek(const Hely *q) noexcept requires(egyszerreKorok<Hely> > 1) {
    static_assert(std::endian::native == std::endian::little || sizeof(Hely) == 0,
                  "the grouped length check shifts lanes as little-endian ones");
    using H [[gnu::vector_size(K::szel)]] = Hely;
    using W [[gnu::vector_size(K::szel)]] = std::uint32_t;
    constexpr std::size_t savok = K::szel / sizeof(Hely);
    Hely korlatok[savok];
    for (std::size_t i = 0; i < savok; ++i) {
      korlatok[i] = static_cast<Hely>(i % 4 == 0 ? szam : i % 4 == 2 ? ido : ~std::size_t{0});
    }
    H korlat;
    __builtin_memcpy(&korlat, korlatok, K::szel);
    V tul = K::ismet(0);
    for (std::size_t i = 0; i < K::kepes.hosszBajtok / K::szel; ++i) {
      H p;
      __builtin_memcpy(&p, q + i * savok, K::szel);
      const H h = __builtin_bit_cast(H, __builtin_bit_cast(W, p) >> (8 * sizeof(Hely))) - p;
      tul = K::vagy(tul, __builtin_bit_cast(V, h > korlat));
    }
    return !K::barmely(tul);
  }
  // Where it checks no laps at once, none pass: the lap loop takes each.
  template <std::size_t szam, std::size_t ido, class Hely>
  static bool korokRovidek(const Hely * /*q*/) noexcept requires(egyszerreKorok<Hely> == 1) {
    return false;
  }

  // Whether masol copies lap lists, by the kernel's vectors; where not, the
  // processor's own copy does.
  static constexpr bool masolVektorral = K::kepes.tarol;

  // Copies n laps of 16 bytes from `forras` to `cel`, places apart: blocks
  // of 256 bytes, the last block ending at the list's end (overlapping the
  // one before it: the same bytes stored twice, where a loop would take the
  // rest a vector at a time); a shorter list as two blocks of half that the
  // same way, or vectors and a last one ending at its end, or 16 bytes.
  static void masol(unsigned char *cel, const unsigned char *forras, std::size_t n) noexcept
      requires(K::kepes.tarol) {
    constexpr std::size_t nagy = 256;
    static_assert(nagy / K::szel <= 16, "a block is held in the registers");
    constexpr std::size_t kozepes = nagy / 2;
    const std::size_t bajtok = n * elrendezes::korMeret;
    const auto blokk = [&]<std::size_t B>(std::size_t i) __attribute__((always_inline)) {
      [&]<std::size_t... J>(std::index_sequence<J...>) __attribute__((always_inline)) {
        const V v[B / K::szel] = {K::tolt(forras + i + J * K::szel)...};
        (K::tarol(cel + i + J * K::szel, v[J]), ...);
      }
      (std::make_index_sequence<B / K::szel>{});
    };
    if (bajtok >= nagy) {
      for (std::size_t i = 0; i + nagy < bajtok; i += nagy) {
        blokk.template operator()<nagy>(i);
      }
      blokk.template operator()<nagy>(bajtok - nagy);
    } else if (bajtok >= kozepes) {
      blokk.template operator()<kozepes>(0);
      blokk.template operator()<kozepes>(bajtok - kozepes);
    } else if (bajtok >= K::szel) {
      for (std::size_t i = 0; i + K::szel < bajtok; i += K::szel) {
        K::tarol(cel + i, K::tolt(forras + i));
      }
      K::tarol(cel + bajtok - K::szel, K::tolt(forras + bajtok - K::szel));
    } else if (bajtok != 0) {
      __builtin_memcpy(cel, forras, elrendezes::korMeret);
    }
  }

  // The fastest-lap step over n laps at b, where K has four 64-bit lanes
  // (see leggyorsabb.h): the index of the first fastest lap, or -1 - k when
  // the plain search must decide among laps k.. (every earlier one slower;
  // always -1, without lanes).
  static std::ptrdiff_t leggyorsabb(const unsigned char *b, std::size_t n) noexcept {
    if constexpr (K::kepes.savok) {
      return LeggyorsabbSavokkal<K>::negyenkent(b, n);
    } else {
      return -1;
    }
  }

private:
  // The positions of the bits of byte `b`, byte s of a mask, to o + d, by
  // the kernel's vectors; their count.
  // (Indices as wide as a pointer: a constant row then folds into the
  // load's displacement.)
  [[gnu::always_inline]] static std::size_t nyolc(std::size_t s, std::uint16_t *o, std::size_t d,
                                                  std::size_t kezdet, std::size_t b) noexcept {
    K::nyolcIr(o, d, tablak::offsetek.t[s][b], kezdet);
    return tablak::darabok.t[b];
  }
};
