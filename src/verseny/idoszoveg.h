#ifndef KORIDO_IDOSZOVEG_H
#define KORIDO_IDOSZOVEG_H

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "gyors/vektor/bajtok.h"
#include "gyors/vektor/elrendezes.h"
#include "gyors/vektor/forma.h"
#include "gyors/vektor/olvashato.h"

// A lap time: text of any length, kept exactly as written, in 12 bytes, so
// that a lap is 16 bytes and a race's laps make small blocks. Times of up to
// 11 bytes (all ordinary ones) live inline and are copied as plain bytes, so
// a lap list copies without a call per lap; longer ones live on the heap.
//
// Order is text order over unsigned bytes, a proper prefix being smaller.
class IdoSzoveg {
public:
  // The longest time kept inline.
  static constexpr std::size_t belso = vektor::elrendezes::idoBelso;

  // The empty time.
  IdoSzoveg() noexcept : t{} {}
  // A copy of `s`. Implicit on purpose: a time is given as the text it is.
  IdoSzoveg(std::string_view s) { tolt(s); }
  IdoSzoveg(const char *s) : IdoSzoveg(std::string_view(s)) {}
  IdoSzoveg(const std::string &s) : IdoSzoveg(std::string_view(s)) {}
  // Says of a text that the 16 bytes from its start may be read, even past
  // its end: the parser knows it of most times in a line.
  struct Olvashato16 {};
  static_assert(vektor::olvashato::idoUtan == 16);
  // A copy of `s`, which may be read 16 bytes from its start.
  IdoSzoveg(std::string_view s, Olvashato16 /*olvashato*/) {
    if (s.size() <= belso) {
      maszkoltTolt(s.data(), s.size());
      return;
    }
    tolt(s);
  }

  // Every constructor writes all 12 bytes itself, so none pays for zeroing
  // them first; an inline time copies as two words.
  IdoSzoveg(const IdoSzoveg &o) {
    masol(o);
    if (!helyben()) {
      tolt(o.nezet()); // a text of our own in place of the borrowed pointer
    }
  }
  IdoSzoveg(IdoSzoveg &&o) noexcept {
    masol(o);
    o.uresit();
  }
  IdoSzoveg &operator=(const IdoSzoveg &o) {
    if (this != &o) {
      IdoSzoveg masolat(o);
      *this = std::move(masolat);
    }
    return *this;
  }
  IdoSzoveg &operator=(IdoSzoveg &&o) noexcept {
    if (this != &o) {
      felszabadit();
      masol(o);
      o.uresit();
    }
    return *this;
  }
  ~IdoSzoveg() { felszabadit(); }

  // The bytes of the time.
  std::string_view nezet() const noexcept {
    if (helyben()) {
      return {reinterpret_cast<const char *>(t), t[hosszHely]};
    }
    return {mutato() + sizeof(std::size_t), meret()};
  }
  // True when the time lives inline: then it is nothing but its 12 bytes.
  bool helyben() const noexcept { return t[hosszHely] != hosszu; }
  // The first eight bytes of the text (zero beyond its end) as a number in
  // text order: where two times' first words differ, they order the times.
  std::uint64_t elsoSzo() const noexcept {
    if (helyben()) [[likely]] {
      return szo(t);
    }
    return szo(reinterpret_cast<const unsigned char *>(mutato() + sizeof(std::size_t)));
  }
  // elsoSzo of a time known to live inline, without a look at its form.
  std::uint64_t elsoSzoHelyben() const noexcept { return szo(t); }

  // Text order: -1, 0 or 1.
  friend int hasonlit(const IdoSzoveg &a, const IdoSzoveg &b) noexcept {
    // Unequal first words decide at once. An ordinary lap time has eight
    // bytes or fewer and never gets further.
    const std::uint64_t x = a.elsoSzo();
    const std::uint64_t y = b.elsoSzo();
    if (x != y) {
      return x < y ? -1 : 1;
    }
    if (a.helyben() && b.helyben()) {
      // Bytes 8..10, zero beyond the text, then the length, which orders
      // texts that differ only in trailing NULs.
      const std::uint32_t xi = szoSorrend4(a.t + 8);
      const std::uint32_t yi = szoSorrend4(b.t + 8);
      return xi < yi ? -1 : (xi > yi ? 1 : 0);
    }
    const int c = a.nezet().compare(b.nezet()); // char_traits<char> compares bytes unsigned
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  friend bool operator<(const IdoSzoveg &a, const IdoSzoveg &b) noexcept {
    return hasonlit(a, b) < 0;
  }
  friend bool operator>(const IdoSzoveg &a, const IdoSzoveg &b) noexcept {
    return hasonlit(a, b) > 0;
  }
  friend bool operator==(const IdoSzoveg &a, const IdoSzoveg &b) noexcept {
    return a.nezet() == b.nezet();
  }

private:
  // The layout is elrendezes.h's; on the heap, the block holds the size and
  // then the text.
  static constexpr std::size_t hosszHely = vektor::elrendezes::hosszHely;
  static constexpr unsigned char hosszu = vektor::elrendezes::hosszu;
  static_assert(sizeof(char *) <= 8, "the pointer must fit in bytes 0..7");

  // Eight or four bytes as they lie in memory.
  static std::uint64_t olvas8(const char *p) noexcept {
    return vektor::bajtokbol<std::uint64_t>(p);
  }
  static std::uint32_t olvas4(const char *p) noexcept {
    return vektor::bajtokbol<std::uint32_t>(p);
  }

  // The 12 bytes are aligned as the lap's number before them, and so is a
  // heap text after its size: they are read and written as whole words, on
  // every processor.
  static constexpr std::size_t igazitas = 4;
  static std::uint64_t szo8(const unsigned char *p) noexcept {
    return vektor::igazitottbol<std::uint64_t, igazitas>(p);
  }
  static std::uint32_t szo4(const unsigned char *p) noexcept {
    return vektor::igazitottbol<std::uint32_t, igazitas>(p);
  }
  // (A copy of a whole time is rare, and a memcpy is what the static
  // analyser follows.)
  void masol(const IdoSzoveg &o) noexcept { std::memcpy(t, o.t, sizeof t); }
  // The empty time, with no text of its own.
  void uresit() noexcept {
    vektor::igazitottba<std::uint64_t, igazitas>(t, 0);
    vektor::igazitottba<std::uint32_t, igazitas>(t + 8, 0);
  }

  // Eight or four aligned bytes as a number whose order is their text order.
  static std::uint64_t szo(const unsigned char *p) noexcept {
    std::uint64_t v = szo8(p);
    if constexpr (std::endian::native == std::endian::little) {
      v = vektor::fordit(v);
    }
    return v;
  }
  static std::uint32_t szoSorrend4(const unsigned char *p) noexcept {
    std::uint32_t v = szo4(p);
    if constexpr (std::endian::native == std::endian::little) {
      v = vektor::fordit(v);
    }
    return v;
  }
  char *mutato() const noexcept { return vektor::igazitottbol<char *, igazitas>(t); }
  std::size_t meret() const noexcept {
    std::size_t n = 0;
    std::memcpy(&n, mutato(), sizeof n);
    return n;
  }

  void tolt(std::string_view s) {
    if (s.size() <= belso) {
      rovidTolt(s.data(), s.size());
    } else {
      hosszuTolt(s);
    }
  }

  // The heap form; rare, so kept out of the parser's hot loop.
  [[gnu::noinline, gnu::cold]] void hosszuTolt(std::string_view s) {
    const std::size_t n = s.size();
    auto tarolo = std::make_unique<char[]>(sizeof n + n);
    std::memcpy(tarolo.get(), &n, sizeof n);
    std::memcpy(tarolo.get() + sizeof n, s.data(), n);
    char *p = tarolo.release();
    std::memset(t, 0, sizeof t);
    std::memcpy(t, &p, sizeof p);
    t[hosszHely] = hosszu;
  }

  // Stores the inline form: the first eight bytes of the text, then bytes
  // 8..10 with the length on top. Whole stores, no narrow ones that a later
  // wide load of the same bytes would stall on.
  void helybenIr(std::uint64_t w0, std::uint32_t w1, std::size_t n) noexcept {
    w1 |= static_cast<std::uint32_t>(n) << 24; // byte 11: the length
    vektor::igazitottba<std::uint64_t, igazitas>(t, w0);
    vektor::igazitottba<std::uint32_t, igazitas>(t + 8, w1);
  }

  // Fills the inline form from n <= 11 bytes. Lap times are made once per
  // lap, so the words are assembled in registers from a few fixed-size
  // (possibly overlapping) loads: no call.
  void rovidTolt(const char *s, std::size_t n) noexcept {
    if constexpr (std::endian::native == std::endian::little) {
      std::uint64_t w0 = 0;
      std::uint32_t w1 = 0;
      if (n >= 8) {
        w0 = olvas8(s);
        // Bytes 8..n-1 are the top n-8 bytes of the last eight.
        w1 = n == 8 ? 0 : static_cast<std::uint32_t>(olvas8(s + n - 8) >> (8 * (16 - n)));
      } else if (n >= 4) {
        w0 = olvas4(s) | std::uint64_t{olvas4(s + n - 4)} << (8 * (n - 4));
      } else if (n > 0) {
        w0 = std::uint64_t{static_cast<unsigned char>(s[0])} |
             std::uint64_t{static_cast<unsigned char>(s[n / 2])} << (8 * (n / 2)) |
             std::uint64_t{static_cast<unsigned char>(s[n - 1])} << (8 * (n - 1));
      }
      helybenIr(w0, w1, n);
    } else {
      std::memset(t, 0, sizeof t);
      if (n > 0) {
        std::memcpy(t, s, n);
      }
      t[hosszHely] = static_cast<unsigned char>(n);
    }
  }
  // rovidTolt with 16 readable bytes: where the processor's baseline form
  // has it, one load masked by the length and given its length byte, with
  // no branch on it.
  template <class K = vektor::Alap> void maszkoltTolt(const char *s, std::size_t n) noexcept {
    if constexpr (requires(unsigned char *c, const char *p) { K::idoTolt(c, p, 0); }) {
      K::idoTolt(t, s, n);
    } else {
      rovidTolt(s, n);
    }
  }
  void felszabadit() noexcept {
    if (!helyben()) {
      std::unique_ptr<char[]>(mutato()).reset();
      uresit();
    }
  }

  alignas(igazitas) unsigned char t[vektor::elrendezes::idoMeret];
};

#endif
