#ifndef KORIDO_SZAVAK_H
#define KORIDO_SZAVAK_H

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// x86-64 with GCC or Clang: the walk also has a form for processors with
// AVX2 and POPCNT, picked at run time; the baseline stays plain x86-64.
#if defined(__x86_64__) && defined(__GNUC__)
#define KORIDO_SZAVAK_AVX2 1
#include <immintrin.h>
#endif

// What every Szavak shares: the choice of classification, and whitespace.
struct SzavakAlap {
  // Which classification to use: the best this processor has, or the
  // baseline's everywhere (so that tests cover it on any machine).
  enum class Ut { legjobb, alap };

  // Whether the `utana` bytes that follow a line may be read (their values
  // do not matter): then its last bytes are classified where they lie, not
  // copied out first.
  static constexpr std::size_t utana = 64;
  enum class Utana { tilos, olvashato };

  // True for the bytes that separate tokens.
  static constexpr bool ures(char c) noexcept {
    return c == ' ' || static_cast<unsigned char>(c - '\t') < 5;
  }
};

// The whitespace-separated tokens of one line, taken from the left like a
// stream's >>: once a take has failed, every later take fails too, and a
// failed take leaves its target unchanged. Whitespace is space, tab, line
// feed, vertical tab, form feed and carriage return; every other byte,
// NUL and 0x80-0xFF included, belongs to a token.
//
// The line is classified 64 bytes at a time into a mask of token
// boundaries (a bit wherever a byte differs in kind from the one before it),
// and each mask is flattened at once into the positions of its bits. So the
// caller sees the tokens in hand as a run of positions, two a token (its
// first byte and the byte after it), and a token costs no loop over its bytes
// and no branch per boundary. Past the end of the line every byte counts as
// whitespace, so a token that has begun always ends, at the line's end at
// the latest.
//
// Positions are of type `Hely`: std::uint32_t, half the stores and loads,
// for lines up to `legfeljebb` bytes (all but giant ones), std::size_t for
// any line.
template <class Hely> class Szavak : public SzavakAlap {
public:
  static_assert(std::is_same_v<Hely, std::uint32_t> || std::is_same_v<Hely, std::size_t>);

  // The longest line this form takes: every position, the line's end
  // included, fits in a Hely.
  static constexpr std::size_t legfeljebb = std::numeric_limits<Hely>::max();

  // The tokens of `sor`, at most `legfeljebb` bytes, which must outlive this
  // object (with the bytes after it, when they may be read).
  explicit Szavak(std::string_view sor, Ut ut = Ut::legjobb, Utana u = Utana::tilos) noexcept
      : eleje(sor.data()), n(sor.size()), gyors(ut == Ut::legjobb && gyorsMegy()),
        utanaOlvashato(u == Utana::olvashato) {
    utantolt();
  }

  // The next token into `cel`; false (and `cel` unchanged) when none is left.
  bool vesz(std::string_view &cel) noexcept {
    while (kesz() < 2) {
      if (!utantolt()) {
        return false;
      }
    }
    cel = resz(hely[olvasott], hely[olvasott + 1]);
    olvasott += 2;
    return true;
  }

  // Gives back the token taken last, which is in hand again; only right
  // after a successful vesz.
  void visszaad() noexcept { olvasott -= 2; }

  // The positions in hand, not yet taken: token i in hand runs from
  // hatarok()[2i] up to hatarok()[2i + 1]; an odd last one is a token whose
  // end is not classified yet.
  const Hely *hatarok() const noexcept { return hely + olvasott; }
  std::size_t kesz() const noexcept { return db - olvasott; }
  // Takes the first `k` positions in hand.
  void elhasznal(std::size_t k) noexcept { olvasott += std::min(k, kesz()); }
  // The bytes of the line from position `a` up to `b`.
  std::string_view resz(std::size_t a, std::size_t b) const noexcept { return {eleje + a, b - a}; }

  // Classifies more of the line, after the positions in hand; false when the
  // whole line had been classified already (or the positions in hand fill
  // the buffer: take them first).
  bool utantolt() noexcept {
    const std::size_t maradt = kesz();
    if (lezarva || maradt > megtartva) {
      return false;
    }
    for (std::size_t i = 0; i < maradt; ++i) {
      hely[i] = hely[olvasott + i];
    }
    db = maradt;
    olvasott = 0;
#if defined(KORIDO_SZAVAK_AVX2)
    if (gyors) {
      lepesekGyors();
    } else {
      lepesekAlap();
    }
#else
    lepesekAlap();
#endif
    if (kovetkezo >= n) {
      // A token that runs up to a line end on a 64-byte step ends there.
      if (elozoUres == 0) {
        hely[db++] = static_cast<Hely>(n);
      }
      lezarva = true;
    }
    return true;
  }

private:
  static constexpr std::size_t darab = 64;
  // Positions kept across a refill (a caller leaves at most a lap's three),
  // and the buffer: room for them, eight masks' worth of positions (an
  // ordinary race line in one fill) and the line's end.
  static constexpr std::size_t megtartva = 3;
  static constexpr std::size_t kapacitas = megtartva + 8 * darab + 1;

  struct Maszk {
    std::uint64_t hatarok;    // bit i: byte kezdet + i starts or ends a token
    std::uint64_t utolsoUres; // the last of the 64 bytes is whitespace
  };

  // Classifies and flattens 64 bytes at a time while the buffer has room.
  // The walk's state stays in local values: the positions are written with
  // stores that may alias anything, after which members would be reloaded.
  template <bool Gyors> [[gnu::always_inline]] void lepesek() noexcept {
    const char *const e = eleje;
    const std::size_t vege = n;
    Hely *const h = hely;
    std::size_t k = kovetkezo;
    std::size_t d = db;
    std::uint64_t u = elozoUres;
    const bool olvashato = utanaOlvashato;
    const auto lep = [&](std::size_t kezdet, Maszk m) {
      u = m.utolsoUres;
#if defined(KORIDO_SZAVAK_AVX2)
      if constexpr (Gyors) {
        d += lapitAvx2(h + d, kezdet, m.hatarok);
        return;
      }
#endif
      d = lapit(h, d, kezdet, m.hatarok);
    };
    // Whole 64-byte steps in runs that surely fit the buffer, each step
    // adding at most 64 positions, so that a step checks neither bound.
    while (vege - k >= darab && d + darab < kapacitas) {
      const std::size_t lepes = std::min((vege - k) / darab, (kapacitas - 1 - d) / darab);
      for (const std::size_t veg = k + lepes * darab; k != veg; k += darab) {
        lep(k, maszk<Gyors>(k, u, e));
      }
    }
    // The line's last bytes, fewer than 64.
    if (k < vege && vege - k < darab && d + darab < kapacitas) {
      lep(k, maradek<Gyors>(k, u, e, vege, olvashato));
      k = vege;
    }
    kovetkezo = k;
    db = d;
    elozoUres = u;
  }

  // The walk in its baseline form; out of line, like the other, so that the
  // callers' loops keep their registers.
  [[gnu::noinline]] void lepesekAlap() noexcept { lepesek<false>(); }

#if defined(KORIDO_SZAVAK_AVX2)
  // The same with what x86-64 processors have had since about 2013: 32-byte
  // classification, and positions from table lookups with the
  // population-count instruction. Picked at run time.
  [[gnu::target("avx2,popcnt"), gnu::flatten]] void lepesekGyors() noexcept { lepesek<true>(); }
#endif

  // Writes the position of every set bit of `m` (bit i: position kezdet + i)
  // to `h` from index `d` on, and returns the new count. Eight a round with
  // no branch per bit, the way fast text parsers turn masks into indexes:
  // the writes past the last bit stay below `d + 64`, inside the buffer, and
  // are overwritten later.
  [[gnu::always_inline]] static std::size_t lapit(Hely *h, std::size_t d, std::size_t kezdet,
                                                  std::uint64_t m) noexcept {
    Hely *o = h + d;
    d += static_cast<std::size_t>(std::popcount(m));
    while (m != 0) {
      for (int j = 0; j < 8; ++j) {
        // The top bit keeps the scan defined once m is used up; while a
        // lower bit is left it changes nothing.
        const std::uint64_t v = m | (std::uint64_t{1} << 63);
        o[j] = static_cast<Hely>(kezdet + static_cast<std::uint32_t>(std::countr_zero(v)));
        m &= m - 1;
      }
      o += 8;
    }
    return d;
  }

  // The boundaries among the 64 bytes from `kezdet`, all of the line.
  template <bool Gyors>
  [[gnu::always_inline]] static Maszk maszk(std::size_t kezdet, std::uint64_t elozoUres,
                                            const char *eleje) noexcept {
    return hatarok(osztalyoz<Gyors>(eleje + kezdet), elozoUres);
  }

  // The same for the last 1 to 63 bytes of the line, which end at n; bytes
  // past the end count as whitespace.
  template <bool Gyors>
  [[gnu::always_inline]] static Maszk maradek(std::size_t kezdet, std::uint64_t elozoUres,
                                              const char *eleje, std::size_t n,
                                              bool olvashato) noexcept {
    const std::size_t maradt = n - kezdet;
    if (olvashato) {
      return hatarok(osztalyoz<Gyors>(eleje + kezdet) | ~std::uint64_t{0} << maradt, elozoUres);
    }
    char tartalek[darab];
    std::memset(tartalek, ' ', darab);
    std::memcpy(tartalek, eleje + kezdet, maradt);
    return hatarok(osztalyoz<Gyors>(tartalek), elozoUres);
  }

  // The boundaries of a 64-byte step whose whitespace is `ures64`.
  static Maszk hatarok(std::uint64_t ures64, std::uint64_t elozoUres) noexcept {
    return {ures64 ^ ((ures64 << 1) | elozoUres), ures64 >> 63};
  }

  // Bit i set when byte b[i] is whitespace.
  template <bool Gyors> static std::uint64_t osztalyoz(const char *b) noexcept {
#if defined(KORIDO_SZAVAK_AVX2)
    if constexpr (Gyors) {
      return osztalyozAvx2(b);
    }
#endif
#if defined(__SSE2__)
    std::uint64_t m = 0;
    const __m128i szokoz = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i negy = _mm_set1_epi8(4);
    for (std::size_t i = 0; i < darab; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
      // c - '\t' <= 4 as unsigned bytes: tab, line feed, vt, form feed, cr.
      const __m128i t = _mm_sub_epi8(v, tab);
      const __m128i vezerlo = _mm_cmpeq_epi8(_mm_min_epu8(t, negy), t);
      const __m128i u = _mm_or_si128(_mm_cmpeq_epi8(v, szokoz), vezerlo);
      m |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(u))) << i;
    }
    return m;
#else
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < darab; ++i) {
      m |= static_cast<std::uint64_t>(ures(b[i])) << i;
    }
    return m;
#endif
  }

#if defined(KORIDO_SZAVAK_AVX2)
  // Row s, entry b: the offsets of the set bits of b as byte s of a mask,
  // one a byte, in order. A row for each byte spares adding its offset.
  static constexpr auto offsetek = [] {
    std::array<std::array<std::uint64_t, 256>, 8> t{};
    for (unsigned s = 0; s < 8; ++s) {
      for (unsigned b = 0; b < 256; ++b) {
        unsigned hany = 0;
        for (unsigned i = 0; i < 8; ++i) {
          if (((b >> i) & 1U) != 0) {
            t[s][b] |= std::uint64_t{8 * s + i} << (8 * hany++);
          }
        }
      }
    }
    return t;
  }();
  // Entry b: how many bits b has set; a lookup, like the offsets.
  static constexpr auto darabok = [] {
    std::array<std::uint8_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b) {
      t[b] = static_cast<std::uint8_t>(std::popcount(b));
    }
    return t;
  }();

  // The 32-bit positions of the bits of byte S of a mask, whose bytes are in
  // `bajtok`, to o + d; d grows by their count. The byte comes out of the
  // vector register in one instruction, where shifting a copy of the mask
  // took three.
  template <int S>
  [[gnu::target("avx2,popcnt"), gnu::always_inline]] static void
  bajt32(Hely *o, std::size_t &d, __m128i bajtok, __m256i alap) noexcept {
    const auto b = static_cast<unsigned>(_mm_extract_epi8(bajtok, S));
    const __m128i egyek = _mm_cvtsi64_si128(static_cast<long long>(offsetek[S][b]));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + d),
                        _mm256_add_epi32(_mm256_cvtepu8_epi32(egyek), alap));
    d += darabok[b];
  }

  // lapit without a scan per bit: each byte of the mask looks up the offsets
  // of its set bits, which are widened and stored eight or four at a time. A
  // fixed amount of work a mask, with no branch on where its bits are.
  [[gnu::target("avx2,popcnt")]] static std::size_t lapitAvx2(Hely *o, std::size_t kezdet,
                                                              std::uint64_t m) noexcept {
    std::size_t d = 0;
    if constexpr (sizeof(Hely) == 4) {
      const __m256i alap = _mm256_set1_epi32(static_cast<int>(kezdet));
      const __m128i bajtok = _mm_cvtsi64_si128(static_cast<long long>(m));
      bajt32<0>(o, d, bajtok, alap);
      bajt32<1>(o, d, bajtok, alap);
      bajt32<2>(o, d, bajtok, alap);
      bajt32<3>(o, d, bajtok, alap);
      bajt32<4>(o, d, bajtok, alap);
      bajt32<5>(o, d, bajtok, alap);
      bajt32<6>(o, d, bajtok, alap);
      bajt32<7>(o, d, bajtok, alap);
    } else {
      const __m256i alap = _mm256_set1_epi64x(static_cast<long long>(kezdet));
      for (unsigned s = 0; s < 8; ++s) {
        const unsigned b = static_cast<unsigned>(m >> (8 * s)) & 0xFFU;
        const __m128i egyek = _mm_cvtsi64_si128(static_cast<long long>(offsetek[s][b]));
        const __m256i elso = _mm256_add_epi64(_mm256_cvtepu8_epi64(egyek), alap);
        const __m256i masodik =
            _mm256_add_epi64(_mm256_cvtepu8_epi64(_mm_srli_epi64(egyek, 32)), alap);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + d), elso);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + d + 4), masodik);
        d += darabok[b];
      }
    }
    return d;
  }

  // osztalyoz, 32 bytes at a time, with a lookup by the low four bits: the
  // entry for each is the one whitespace byte that has them (space for 0,
  // tab to carriage return for 9 to 13; 0 elsewhere, which has other low
  // bits), and a byte is whitespace when it equals its entry. Bytes from 0x80
  // look up 0 and never match.
  [[gnu::target("avx2")]] static std::uint64_t osztalyozAvx2(const char *b) noexcept {
    const __m256i tabla =
        _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0, ' ', 0, 0,
                         0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < darab; i += 32) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b + i));
      const __m256i u = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(tabla, v), v);
      m |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(u))} << i;
    }
    return m;
  }
#endif

  // True when this processor has what lepesekGyors uses.
  static bool gyorsMegy() noexcept {
#if defined(KORIDO_SZAVAK_AVX2)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
  }

  const char *eleje;
  std::size_t n;
  bool gyors;                  // lepesekGyors in place of the baseline's walk
  bool utanaOlvashato;         // the `utana` bytes after the line may be read
  std::size_t kovetkezo = 0;   // first byte not yet classified
  std::uint64_t elozoUres = 1; // the byte before it is whitespace (or none)
  bool lezarva = false;        // the whole line is classified
  std::size_t olvasott = 0;    // positions taken
  std::size_t db = 0;          // positions in the buffer
  Hely hely[kapacitas];        // token boundaries, in order
};

#endif
