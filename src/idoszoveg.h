#ifndef KORIDO_IDOSZOVEG_H
#define KORIDO_IDOSZOVEG_H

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
  IdoSzoveg() noexcept = default;
  // A copy of `s`.
  IdoSzoveg(std::string_view s) { tolt(s); } // NOLINT(google-explicit-constructor)
  IdoSzoveg(const char *s) : IdoSzoveg(std::string_view(s)) {}        // NOLINT
  IdoSzoveg(const std::string &s) : IdoSzoveg(std::string_view(s)) {} // NOLINT

  IdoSzoveg(const IdoSzoveg &o) {
    if (o.rovid()) {
      std::memcpy(t, o.t, sizeof t);
    } else {
      tolt(o.nezet());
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
    if (rovid()) {
      return {reinterpret_cast<const char *>(t), t[hosszHely]};
    }
    return {mutato(), meret()};
  }
  std::size_t size() const noexcept { return rovid() ? t[hosszHely] : meret(); }

  // Text order: -1, 0 or 1.
  friend int hasonlit(const IdoSzoveg &a, const IdoSzoveg &b) noexcept {
    if (a.rovid() && b.rovid()) {
      // Both inline: the first 16 bytes as big-endian words (unused bytes are
      // zero), the rest only when those are equal.
      for (std::size_t i = 0; i < 16; i += 8) {
        const std::uint64_t x = szo(a.t + i);
        const std::uint64_t y = szo(b.t + i);
        if (x != y) {
          return x < y ? -1 : 1;
        }
      }
    }
    const std::string_view x = a.nezet();
    const std::string_view y = b.nezet();
    const int c = x.compare(y); // char_traits<char> compares bytes unsigned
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
  // Layout: inline, bytes 0..22 are the text (zero beyond its end) and byte
  // 23 its length; on the heap, byte 23 is `hosszu` and the pointer and the
  // size stand in bytes 0..7 and 8..15.
  static constexpr std::size_t hosszHely = 23;
  static constexpr unsigned char hosszu = 0xFF;

  bool rovid() const noexcept { return t[hosszHely] != hosszu; }

  static std::uint64_t szo(const unsigned char *p) noexcept {
    std::uint64_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return __builtin_bswap64(v);
  }
  char *mutato() const noexcept {
    char *p = nullptr;
    std::memcpy(&p, t, sizeof p);
    return p;
  }
  std::size_t meret() const noexcept {
    std::size_t n = 0;
    std::memcpy(&n, t + 8, sizeof n);
    return n;
  }

  void tolt(std::string_view s) {
    if (s.size() <= belso) {
      std::memset(t, 0, sizeof t);
      if (!s.empty()) {
        std::memcpy(t, s.data(), s.size());
      }
      t[hosszHely] = static_cast<unsigned char>(s.size());
      return;
    }
    auto tarolo = std::make_unique<char[]>(s.size());
    std::memcpy(tarolo.get(), s.data(), s.size());
    char *p = tarolo.release();
    const std::size_t n = s.size();
    std::memcpy(t, &p, sizeof p);
    std::memcpy(t + 8, &n, sizeof n);
    t[hosszHely] = hosszu;
  }
  void felszabadit() noexcept {
    if (!rovid()) {
      std::unique_ptr<char[]>(mutato()).reset();
      std::memset(t, 0, sizeof t);
    }
  }

  unsigned char t[24]{};
};

#endif
