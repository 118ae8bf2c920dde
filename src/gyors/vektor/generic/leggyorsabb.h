// No include guard: included by lepesek.h, once per kernel (see there).

// The fastest-lap step, over four 64-bit lanes of a kernel K (its type L and
// the sav... operations) and its 32-byte vectors, which hold two laps:
// among n laps whose times all live inline, laid out as elrendezes.h says,
// the first lap of the smallest time, four laps a step with no branch on
// them, by keys: the first seven bytes of each time in text order. A time's
// key is never above that of a smaller time, so when just one lap has the
// smallest key of all, its index is the answer; otherwise (fewer than four
// laps, or two laps whose times start alike: rare) the plain search decides,
// from the first lap of the smallest key on (-1 - its index; -1 from the
// first lap).

// Four lanes as GCC's vector type: its element-wise selects build fewer
// instructions than a blend of the kernel's.
using Negy64 = __attribute__((vector_size(32))) long long;

template <class K> struct LeggyorsabbSavokkal {
  using L = typename K::L;
  static_assert(K::szel == 2 * elrendezes::korMeret, "a load holds two laps");

  static std::ptrdiff_t negyenkent(const unsigned char *b, std::size_t n) noexcept {
    if (n < 4) {
      return -1;
    }
    const L nincs = K::savIsmet(std::numeric_limits<std::int64_t>::max());
    // The lanes' laps, in the order kulcsok gives them.
    const L sorrend = K::sav4({0, 2, 1, 3});
    Savok s{nincs, K::savIsmet(0), K::savIsmet(0)};
    L index = sorrend;
    const L negy = K::savIsmet(4);
    std::size_t k = 0;
    // Two steps a round: the lanes' registers then take turns, with no
    // copies between them.
#pragma GCC unroll 2
    for (; k + 4 <= n; k += 4) {
      lep(s, kulcsok(b + k * elrendezes::korMeret), index);
      index = K::savOsszead(index, negy);
    }
    if (k != n) {
      // The last one to three laps: the last four, the laps seen already
      // given a key above every real one.
      index = K::savOsszead(sorrend, K::savIsmet(static_cast<std::int64_t>(n) - 4));
      const L latott = K::savNagyobb(K::savIsmet(static_cast<std::int64_t>(k)), index);
      lep(s, K::savValaszt(kulcsok(b + (n - 4) * elrendezes::korMeret), nincs, latott), index);
    }
    // The smallest key of all four lanes, in every lane.
    L m = s.kulcs;
    L masik = K::felekCserelve(m);
    m = K::savValaszt(m, masik, K::savNagyobb(m, masik));
    masik = K::parokCserelve(m);
    m = K::savValaszt(m, masik, K::savNagyobb(m, masik));
    const L legkisebb = K::savEgyenlo(s.kulcs, m);
    const unsigned savok = K::savMaszk(legkisebb);
    const unsigned ismetelt = K::savMaszk(vagyEs(legkisebb, s.ismet));
    if (__builtin_popcount(savok) != 1 || ismetelt != 0) {
      // Every lap before the first of the smallest key has a larger key, so
      // a larger time.
      std::int64_t elso = std::numeric_limits<std::int64_t>::max();
      for (unsigned v = savok; v != 0; v &= v - 1) {
        const std::int64_t hol = K::sav(s.hol, __builtin_ctz(v));
        elso = hol < elso ? hol : elso;
      }
      return -1 - elso;
    }
    // The one lane of the smallest key kept, the others zero, folded onto
    // the first.
    L hol = vagyEs(legkisebb, s.hol);
    hol = K::savVagy(hol, K::felekCserelve(hol));
    hol = K::savVagy(hol, K::parokCserelve(hol));
    return K::savElso(hol);
  }

private:
  // What a search lane knows of the laps it has seen: the smallest key, the
  // index of its first lap with that key, and whether a later lap had it
  // again (all ones in a lane when so).
  struct Savok {
    L kulcs;
    L hol;
    L ismet;
  };

  // The lanes as GCC's vector type: its element-wise selects build fewer
  // instructions than a blend of the kernel's.
  using E = Negy64;
  static_assert(sizeof(E) == sizeof(L));

  [[gnu::always_inline]] static L vagyEs(L a, L b) noexcept {
    return __builtin_bit_cast(L, __builtin_bit_cast(E, a) & __builtin_bit_cast(E, b));
  }

  // Takes the keys `v` of the laps `index` into `s`.
  [[gnu::always_inline]] static void lep(Savok &s, L v, L index) noexcept {
    const auto kisebb = __builtin_bit_cast(E, K::savNagyobb(s.kulcs, v));
    const auto egyenlo = __builtin_bit_cast(E, K::savEgyenlo(s.kulcs, v));
    const auto k = __builtin_bit_cast(E, s.kulcs);
    const auto h = __builtin_bit_cast(E, s.hol);
    const auto i = __builtin_bit_cast(E, s.ismet);
    s.kulcs = __builtin_bit_cast(L, kisebb != 0 ? __builtin_bit_cast(E, v) : k);
    s.hol = __builtin_bit_cast(L, kisebb != 0 ? __builtin_bit_cast(E, index) : h);
    s.ismet = __builtin_bit_cast(L, (i & ~kisebb) | egyenlo);
  }

  // Shuffle indices that put the key of the lap in a 16-byte half into the
  // half's lane `lane` (0 or 1): the time's first seven bytes, last first,
  // so that the key's order as a signed number is their text order.
  struct Kevero {
    alignas(32) unsigned char t[2 * elrendezes::korMeret];
  };
  static constexpr Kevero kevero(std::size_t lane) noexcept {
    Kevero k{};
    for (std::size_t fel = 0; fel < 2; ++fel) {
      for (std::size_t j = 0; j < elrendezes::korMeret; ++j) {
        k.t[fel * elrendezes::korMeret + j] = 0x80; // a zero byte
      }
      for (std::size_t j = 0; j + 1 < elrendezes::elsoSzo; ++j) {
        k.t[fel * elrendezes::korMeret + 8 * lane + j] =
            static_cast<unsigned char>(elrendezes::idoHely + elrendezes::elsoSzo - 2 - j);
      }
    }
    return k;
  }
  static constexpr Kevero elsoKevero = kevero(0);
  static constexpr Kevero masodikKevero = kevero(1);

  // The keys of laps k..k+3 from the bytes at p, in the order k, k+2, k+1,
  // k+3: each half of a load holds one lap.
  [[gnu::always_inline]] static L kulcsok(const unsigned char *p) noexcept {
    const auto a = K::felenkentKever(K::tolt(p), K::tolt(elsoKevero.t));
    const auto c =
        K::felenkentKever(K::tolt(p + 2 * elrendezes::korMeret), K::tolt(masodikKevero.t));
    return K::savVagy(a, c);
  }
};
