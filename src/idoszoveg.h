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

// A lap time: text of any length, kept exactly as written. Times of up to 23
// bytes (all ordinary ones) live inline and are copied as plain bytes, so a
// lap list copies without a call per lap; longer ones live on the heap.
//
// Order is text order over unsigned bytes, a proper prefix being smaller.
class IdoSzoveg {
public:
  // The longest time kept inline.
  static constexpr std::size_t belso = 23;

  // The empty time.
  IdoSzoveg() noexcept : t{} {}
  // A copy of `s`. Implicit on purpose: a time is given as the text it is.
  IdoSzoveg(std::string_view s) { tolt(s); }
  IdoSzoveg(const char *s) : IdoSzoveg(std::string_view(s)) {}
  IdoSzoveg(const std::string &s) : IdoSzoveg(std::string_view(s)) {}
  // Says of a text that the 16 bytes from its start may be read, even past
  // its end: the parser knows it of most times in a line.
  struct Olvashato16 {};
  // A copy of `s`, which may be read 16 bytes from its start.
  IdoSzoveg(std::string_view s, Olvashato16 /*olvashato*/) {
    if constexpr (std::endian::native == std::endian::little) {
      if (s.size() <= 16) {
        maszkoltTolt(s.data(), s.size());
        return;
      }
    }
    tolt(s);
  }

  // Every constructor writes all 24 bytes itself, so none pays for zeroing
  // them first; an inline time copies as three words.
  IdoSzoveg(const IdoSzoveg &o) {
    std::memcpy(t, o.t, sizeof t);
    if (!helyben()) {
      tolt(o.nezet()); // a text of our own in place of the borrowed pointer
    }
  }
  IdoSzoveg(IdoSzoveg &&o) noexcept {
    std::memcpy(t, o.t, sizeof t);
    std::memset(o.t, 0, sizeof o.t);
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
      std::memcpy(t, o.t, sizeof t);
      std::memset(o.t, 0, sizeof o.t);
    }
    return *this;
  }
  ~IdoSzoveg() { felszabadit(); }

  // The bytes of the time.
  std::string_view nezet() const noexcept {
    if (helyben()) {
      return {reinterpret_cast<const char *>(t), t[hosszHely]};
    }
    return {mutato(), meret()};
  }
  std::size_t size() const noexcept { return helyben() ? t[hosszHely] : meret(); }
  // True when the time lives inline: then it is nothing but its 24 bytes.
  bool helyben() const noexcept { return t[hosszHely] != hosszu; }
  // The first eight bytes of the text (zero beyond its end) as a number in
  // text order: where two times' first words differ, they order the times.
  std::uint64_t elsoSzo() const noexcept { return szo(t); }

  // Text order: -1, 0 or 1.
  friend int hasonlit(const IdoSzoveg &a, const IdoSzoveg &b) noexcept {
    // Both forms start with the first eight bytes of the text (zero beyond
    // its end), so unequal first words decide at once. An ordinary lap
    // time has eight bytes or fewer and never gets further.
    const std::uint64_t x = szo(a.t);
    const std::uint64_t y = szo(b.t);
    if (x != y) {
      return x < y ? -1 : 1;
    }
    if (a.helyben() && b.helyben()) {
      // The other two words: bytes 8..22, zero beyond the text, then the
      // length, which orders texts that differ only in trailing NULs.
      for (std::size_t i = 8; i < sizeof a.t; i += 8) {
        const std::uint64_t xi = szo(a.t + i);
        const std::uint64_t yi = szo(b.t + i);
        if (xi != yi) {
          return xi < yi ? -1 : 1;
        }
      }
      return 0;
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
  // Layout, inline: bytes 0..22 are the text (zero beyond its end) and byte
  // 23 its length. On the heap: bytes 0..7 the first eight bytes of the text,
  // 8..15 the pointer, 16..22 the size (little-endian) and byte 23 `hosszu`.
  static constexpr std::size_t hosszHely = 23;
  static constexpr unsigned char hosszu = 0xFF;
  static_assert(sizeof(char *) <= 8, "the pointer must fit in bytes 8..15");

  // Eight or four bytes as they lie in memory.
  static std::uint64_t olvas8(const char *p) noexcept {
    std::uint64_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  static std::uint64_t olvas4(const char *p) noexcept {
    std::uint32_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
  }

  // Eight bytes as a number whose order is their text order.
  static std::uint64_t szo(const unsigned char *p) noexcept {
    std::uint64_t v = olvas8(reinterpret_cast<const char *>(p));
    if constexpr (std::endian::native == std::endian::little) {
      v = __builtin_bswap64(v);
    }
    return v;
  }
  char *mutato() const noexcept {
    char *p = nullptr;
    std::memcpy(&p, t + 8, sizeof p);
    return p;
  }
  std::size_t meret() const noexcept {
    std::size_t n = 0;
    for (std::size_t i = 0; i < 7; ++i) {
      n |= std::size_t{t[16 + i]} << (8 * i);
    }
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
    auto tarolo = std::make_unique<char[]>(s.size());
    std::memcpy(tarolo.get(), s.data(), s.size());
    char *p = tarolo.release();
    const std::size_t n = s.size();
    std::memcpy(t, s.data(), 8);
    std::memcpy(t + 8, &p, sizeof p);
    for (std::size_t i = 0; i < 7; ++i) {
      t[16 + i] = static_cast<unsigned char>(n >> (8 * i));
    }
    t[hosszHely] = hosszu;
  }

  // Fills the inline form from n <= 23 bytes. Lap times are made once per
  // lap, so the three words are assembled in registers from a few
  // fixed-size (possibly overlapping) loads and stored whole: no call, and
  // no narrow stores that a later wide load of the same bytes would stall on.
  void rovidTolt(const char *s, std::size_t n) noexcept {
    if constexpr (std::endian::native == std::endian::little) {
      std::uint64_t w0 = 0;
      std::uint64_t w1 = 0;
      std::uint64_t w2 = 0;
      if (n >= 16) {
        w0 = olvas8(s);
        w1 = olvas8(s + 8);
        // Bytes 16..n-1 are the top n-16 bytes of the last eight.
        w2 = n == 16 ? 0 : olvas8(s + n - 8) >> (8 * (24 - n));
      } else if (n >= 8) {
        w0 = olvas8(s);
        w1 = n == 8 ? 0 : olvas8(s + n - 8) >> (8 * (16 - n));
      } else if (n >= 4) {
        w0 = olvas4(s) | olvas4(s + n - 4) << (8 * (n - 4));
      } else if (n > 0) {
        w0 = std::uint64_t{static_cast<unsigned char>(s[0])} |
             std::uint64_t{static_cast<unsigned char>(s[n / 2])} << (8 * (n / 2)) |
             std::uint64_t{static_cast<unsigned char>(s[n - 1])} << (8 * (n - 1));
      }
      w2 |= std::uint64_t{n} << 56; // byte 23: the length
      std::memcpy(t, &w0, 8);
      std::memcpy(t + 8, &w1, 8);
      std::memcpy(t + 16, &w2, 8);
    } else {
      std::memset(t, 0, sizeof t);
      if (n > 0) {
        std::memcpy(t, s, n);
      }
      t[hosszHely] = static_cast<unsigned char>(n);
    }
  }
  // rovidTolt for n <= 16 with 16 readable bytes: two loads masked by the
  // length, looked up, with no branch on it.
  void maszkoltTolt(const char *s, std::size_t n) noexcept {
    struct Par {
      std::uint64_t elso, masodik;
    };
    static constexpr auto maszkok = [] {
      std::array<Par, 17> m{};
      for (std::size_t i = 0; i <= 16; ++i) {
        const std::size_t a = std::min<std::size_t>(i, 8);
        const std::size_t b = i - a;
        m[i].elso = a == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * a)) - 1;
        m[i].masodik = b == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * b)) - 1;
      }
      return m;
    }();
    const std::uint64_t w0 = olvas8(s) & maszkok[n].elso;
    const std::uint64_t w1 = olvas8(s + 8) & maszkok[n].masodik;
    const std::uint64_t w2 = std::uint64_t{n} << 56; // byte 23: the length
    std::memcpy(t, &w0, 8);
    std::memcpy(t + 8, &w1, 8);
    std::memcpy(t + 16, &w2, 8);
  }
  void felszabadit() noexcept {
    if (!helyben()) {
      std::unique_ptr<char[]>(mutato()).reset();
      std::memset(t, 0, sizeof t);
    }
  }

  unsigned char t[24];
};

#endif
