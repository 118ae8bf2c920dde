// No include guard: included by lepesek.h, once per kernel (see there).

// The fastest-lap step, over four 64-bit lanes of a kernel K (its type Sav4 and
// the sav... operations) and its 32-byte vectors, which hold two laps:
// among n laps whose times all live inline, laid out as elrendezes.h says,
// the first lap of the smallest time, four laps a step with no branch on
// them, by keys. The first pass keys a time by its first seven bytes in
// text order: a time's key is never above that of a smaller time, so when
// just one lap has the smallest key of all, its index is the answer. When
// laps tie on it (times that start alike), a second pass from the first of
// them keys those laps by their other five bytes (the rest of the text,
// zero beyond its end, then its length) and every other lap above all:
// the two keys are the time's whole inline order, so the first lap of the
// smallest second key is the answer. With fewer than four laps to look at,
// the plain search decides from lap k on (-1 - k).

// Four lanes as GCC's vector type: its element-wise selects build fewer
// instructions than a blend of the kernel's.
using Negy64 = __attribute__((vector_size(32))) long long;

template <class K> struct LeggyorsabbSavokkal {
  using Sav4 = typename K::Sav4;
  static_assert(K::szel == 2 * elrendezes::korMeret, "a load holds two laps");

  static std::ptrdiff_t negyenkent(const unsigned char *b, std::size_t n) noexcept {
    if (n < 4) {
      return -1;
    }
    const Savok s = bejar(b, n, [](const unsigned char *p) { return kulcsok<elejeKevero>(p); });
    const Sav4 m = legkisebb(s.kulcs);
    const Sav4 legkisebbek = K::savEgyenlo(s.kulcs, m);
    const unsigned savok = K::savMaszk(legkisebbek);
    if (__builtin_popcount(savok) == 1 && K::savMaszk(vagyEs(legkisebbek, s.ismet)) == 0) {
      // The one lane of the smallest key kept, the others zero, folded onto
      // the first.
      Sav4 hol = vagyEs(legkisebbek, s.hol);
      hol = K::savVagy(hol, K::felekCserelve(hol));
      hol = K::savVagy(hol, K::parokCserelve(hol));
      return K::savElso(hol);
    }
    const std::size_t elso = elsoHol(s.hol, savok);
    // Every lap before the first of the smallest key has a larger key, so a
    // larger time.
    if (n - elso < 4) {
      return -1 - static_cast<std::ptrdiff_t>(elso);
    }
    return static_cast<std::ptrdiff_t>(elso +
                                       masodik(b + elso * elrendezes::korMeret, n - elso, m));
  }

private:
  // What a search lane knows of the laps it has seen: the smallest key, the
  // index of its first lap with that key, and whether a later lap had it
  // again (all ones in a lane when so).
  struct Savok {
    Sav4 kulcs;
    Sav4 hol;
    Sav4 ismet;
  };

  // The second pass over n >= 4 laps at b, the first of which has the
  // smallest first key m: the index of the first lap of the smallest time.
  // Out of line: it is rare, and the first pass's loop keeps its registers.
  [[gnu::noinline]] static std::size_t masodik(const unsigned char *b, std::size_t n,
                                               Sav4 m) noexcept {
    const Sav4 nincs = K::savIsmet(std::numeric_limits<std::int64_t>::max());
    const Savok t = bejar(b, n, [m, nincs](const unsigned char *p) {
      return K::savValaszt(nincs, kulcsok<vegeKevero>(p),
                           K::savEgyenlo(kulcsok<elejeKevero>(p), m));
    });
    return elsoHol(t.hol, K::savMaszk(K::savEgyenlo(t.kulcs, legkisebb(t.kulcs))));
  }

  // The lanes of n >= 4 laps at b, keyed by `kulcs` (four laps' keys from
  // their bytes, in the order k, k+2, k+1, k+3).
  template <class Kulcs>
  [[gnu::always_inline]] static Savok bejar(const unsigned char *b, std::size_t n,
                                            Kulcs kulcs) noexcept {
    const Sav4 nincs = K::savIsmet(std::numeric_limits<std::int64_t>::max());
    // The lanes' laps, in the order the keys come.
    const Sav4 sorrend = K::sav4({0, 2, 1, 3});
    Savok s{nincs, K::savIsmet(0), K::savIsmet(0)};
    Sav4 index = sorrend;
    const Sav4 negy = K::savIsmet(4);
    std::size_t k = 0;
    // Two steps a round: the lanes' registers then take turns, with no
    // copies between them.
#pragma GCC unroll 2
    for (; k + 4 <= n; k += 4) {
      lep(s, kulcs(b + k * elrendezes::korMeret), index);
      index = K::savOsszead(index, negy);
    }
    if (k != n) {
      // The last one to three laps: the last four, the laps seen already
      // given a key above every real one.
      index = K::savOsszead(sorrend, K::savIsmet(static_cast<std::int64_t>(n) - 4));
      const Sav4 latott = K::savNagyobb(K::savIsmet(static_cast<std::int64_t>(k)), index);
      lep(s, K::savValaszt(kulcs(b + (n - 4) * elrendezes::korMeret), nincs, latott), index);
    }
    return {s.kulcs, s.hol, s.ismet}; // not s itself, which then stays in registers
  }

  // The smallest of the four lanes, in every lane.
  static Sav4 legkisebb(Sav4 m) noexcept {
    Sav4 masik = K::felekCserelve(m);
    m = K::savValaszt(m, masik, K::savNagyobb(m, masik));
    masik = K::parokCserelve(m);
    return K::savValaszt(m, masik, K::savNagyobb(m, masik));
  }

  // The smallest index `hol` of the lanes `savok` (a mask, not empty).
  static std::size_t elsoHol(Sav4 hol, unsigned savok) noexcept {
    std::int64_t elso = std::numeric_limits<std::int64_t>::max();
    for (unsigned v = savok; v != 0; v &= v - 1) {
      const std::int64_t h = K::sav(hol, __builtin_ctz(v));
      elso = h < elso ? h : elso;
    }
    return static_cast<std::size_t>(elso);
  }

  // The lanes as GCC's vector type: its element-wise selects build fewer
  // instructions than a blend of the kernel's.
  using E = Negy64;
  static_assert(sizeof(E) == sizeof(Sav4));

  [[gnu::always_inline]] static Sav4 vagyEs(Sav4 a, Sav4 b) noexcept {
    return __builtin_bit_cast(Sav4, __builtin_bit_cast(E, a) & __builtin_bit_cast(E, b));
  }

  // Takes the keys `v` of the laps `index` into `s`.
  [[gnu::always_inline]] static void lep(Savok &s, Sav4 v, Sav4 index) noexcept {
    const auto kisebb = __builtin_bit_cast(E, K::savNagyobb(s.kulcs, v));
    const auto egyenlo = __builtin_bit_cast(E, K::savEgyenlo(s.kulcs, v));
    const auto k = __builtin_bit_cast(E, s.kulcs);
    const auto h = __builtin_bit_cast(E, s.hol);
    const auto i = __builtin_bit_cast(E, s.ismet);
    s.kulcs = __builtin_bit_cast(Sav4, kisebb != 0 ? __builtin_bit_cast(E, v) : k);
    s.hol = __builtin_bit_cast(Sav4, kisebb != 0 ? __builtin_bit_cast(E, index) : h);
    s.ismet = __builtin_bit_cast(Sav4, (i & ~kisebb) | egyenlo);
  }

  // Shuffle indices that put `db` bytes of the time from its byte `tol`,
  // last first, into the low bytes of the lane of each 16-byte half's lap,
  // so that the key's order as a signed number is their text order. The
  // lap of the first half goes to lane `lane` (0 or 1) of its half, that of
  // the second half to the same lane of its own.
  struct Kevero {
    alignas(32) unsigned char t[2][2 * elrendezes::korMeret];
  };
  static constexpr Kevero kevero(std::size_t tol, std::size_t db) noexcept {
    Kevero k{};
    for (std::size_t lane = 0; lane < 2; ++lane) {
      for (std::size_t fel = 0; fel < 2; ++fel) {
        for (std::size_t j = 0; j < elrendezes::korMeret; ++j) {
          k.t[lane][fel * elrendezes::korMeret + j] = 0x80; // a zero byte
        }
        for (std::size_t j = 0; j < db; ++j) {
          k.t[lane][fel * elrendezes::korMeret + 8 * lane + j] =
              static_cast<unsigned char>(elrendezes::idoHely + tol + db - 1 - j);
        }
      }
    }
    return k;
  }
  static constexpr std::size_t elejeBajtok = elrendezes::elsoSzo - 1;
  static constexpr Kevero elejeKevero = kevero(0, elejeBajtok);
  static constexpr Kevero vegeKevero = kevero(elejeBajtok, elrendezes::idoMeret - elejeBajtok);

  // The keys of laps k..k+3 from the bytes at p by shuffle `kev`, in the
  // order k, k+2, k+1, k+3: each half of a load holds one lap.
  template <const Kevero &kev>
  [[gnu::always_inline]] static Sav4 kulcsok(const unsigned char *p) noexcept {
    const auto a = K::felenkentKever(K::tolt(p), K::tolt(kev.t[0]));
    const auto c = K::felenkentKever(K::tolt(p + 2 * elrendezes::korMeret), K::tolt(kev.t[1]));
    return K::savVagy(a, c);
  }
};
