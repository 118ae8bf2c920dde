#ifndef KORIDO_SZAVAK_H
#define KORIDO_SZAVAK_H

#include "gyors/vektor/forma.h"
#include "gyors/vektor/olvashato.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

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
// Positions are of type `Hely`: std::uint16_t, fewer bytes to widen, store
// and load, for lines up to `legfeljebb` bytes (ordinary ones, all but giant
// ones), std::size_t for any line. The line is
// classified by the steps L of a form, inside its function, given to each
// call that may classify more of it.
template <class Hely> class Szavak {
public:
  static_assert(std::is_same_v<Hely, std::uint16_t> || std::is_same_v<Hely, std::size_t>);

  // The longest line this form takes: every position, the line's end
  // included, fits in a Hely.
  static constexpr std::size_t legfeljebb = std::numeric_limits<Hely>::max();

  // No line yet: kezd gives it one.
  Szavak() noexcept = default;
  // Starts over on the tokens of `sor`, at most `legfeljebb` bytes, which
  // must outlive their use with the olvashato::szavakUtan bytes after it
  // (readable, whatever their values: the line's last bytes are classified
  // where they lie): one object, kept by its owner, serves every line, and
  // no caller's frame holds the buffer.
  template <class L> void kezd(std::string_view sor) noexcept {
    eleje = sor.data();
    n = sor.size();
    kovetkezo = 0;
    elozoUres = 1;
    lezarva = false;
    olvasott = 0;
    db = 0;
    utantolt<L>();
  }

  // The next token into `cel`; false (and `cel` unchanged) when none is left.
  template <class L> bool vesz(std::string_view &cel) noexcept {
    while (kezben() < 2) {
      if (!utantolt<L>()) {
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
  // helyek()[2i] up to helyek()[2i + 1]; an odd last one is a token whose
  // end is not classified yet.
  const Hely *helyek() const noexcept { return hely + olvasott; }
  // How many positions are in hand.
  std::size_t kezben() const noexcept { return db - olvasott; }
  // Takes the first `k` positions in hand.
  void elhasznal(std::size_t k) noexcept { olvasott += std::min(k, kezben()); }
  // The bytes of the line from position `a` up to `b`.
  std::string_view resz(std::size_t a, std::size_t b) const noexcept { return {eleje + a, b - a}; }

  // Classifies more of the line, after the positions in hand; false when the
  // whole line had been classified already (or the positions in hand fill
  // the buffer: take them first).
  template <class L> bool utantolt() noexcept {
    const std::size_t maradt = kezben();
    if (lezarva || maradt > megtartva) {
      return false;
    }
    for (std::size_t i = 0; i < maradt; ++i) {
      hely[i] = hely[olvasott + i];
    }
    db = maradt;
    olvasott = 0;
    // The walk, out of line in the form's own function, so that the
    // callers' loops keep their registers.
    vektor::kulon<L>([]<class M>(Szavak *sz) { sz->template bejar<M>(); }, this);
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

  // Classifies and flattens 64 bytes at a time while the buffer has room,
  // with the steps L of a form. The walk's state stays in local values:
  // the positions are written with stores that may alias anything, after
  // which members would be reloaded.
  template <class L> [[gnu::always_inline]] void bejar() noexcept {
    const char *const e = eleje;
    const std::size_t vege = n;
    Hely *const h = hely;
    std::size_t k = kovetkezo;
    std::size_t d = db;
    std::uint64_t u = elozoUres;
    // (Forced inline: the steps may carry a target that only the form's
    // futtat has.)
    const auto lep = [&](std::size_t kezdet, Maszk m) __attribute__((always_inline)) {
      u = m.utolsoUres;
      // The steps write at most 64 positions, inside the buffer.
      d += L::lapit(h + d, kezdet, m.hatarok);
    };
    // Whole 64-byte steps in runs that surely fit the buffer, each step
    // adding at most 64 positions, so that a step checks neither bound.
    while (vege - k >= darab && d + darab < kapacitas) {
      const std::size_t lepes = std::min((vege - k) / darab, (kapacitas - 1 - d) / darab);
      for (const std::size_t veg = k + lepes * darab; k != veg; k += darab) {
        lep(k, maszk<L>(k, u, e));
      }
    }
    // The line's last bytes, fewer than 64.
    if (k < vege && vege - k < darab && d + darab < kapacitas) {
      lep(k, maradek<L>(k, u, e, vege));
      k = vege;
    }
    kovetkezo = k;
    db = d;
    elozoUres = u;
  }

  // The boundaries among the 64 bytes from `kezdet`, all of the line.
  template <class L>
  [[gnu::always_inline]] static Maszk maszk(std::size_t kezdet, std::uint64_t elozoUres,
                                            const char *eleje) noexcept {
    return hatarMaszk(L::ures64(eleje + kezdet), elozoUres);
  }

  // The same for the last 1 to 63 bytes of the line, which end at n; bytes
  // past the end count as whitespace.
  template <class L>
  [[gnu::always_inline]] static Maszk maradek(std::size_t kezdet, std::uint64_t elozoUres,
                                              const char *eleje, std::size_t n) noexcept {
    static_assert(darab <= vektor::olvashato::szavakUtan);
    return hatarMaszk(L::ures64(eleje + kezdet) | ~std::uint64_t{0} << (n - kezdet), elozoUres);
  }

  // The boundaries of a 64-byte step whose whitespace is `ures64`.
  static Maszk hatarMaszk(std::uint64_t ures64, std::uint64_t elozoUres) noexcept {
    return {ures64 ^ ((ures64 << 1) | elozoUres), ures64 >> 63};
  }

  const char *eleje = nullptr;
  std::size_t n = 0;
  std::size_t kovetkezo = 0;   // first byte not yet classified
  std::uint64_t elozoUres = 1; // the byte before it is whitespace (or none)
  bool lezarva = false;        // the whole line is classified
  std::size_t olvasott = 0;    // positions taken
  std::size_t db = 0;          // positions in the buffer
  Hely hely[kapacitas];        // token boundaries, in order
};

#endif
