#ifndef KORIDO_IDOSZOVEG_H
#define KORIDO_IDOSZOVEG_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "gyors/korbajtok.h"

// A lap time: text of any length, kept exactly as written, in 12 bytes, so
// that a lap is 16 bytes and a race's laps make small blocks. Times of up to
// 11 bytes (all ordinary ones) live inline and are copied as plain bytes, so
// a lap list copies without a call per lap; longer ones live on the heap.
//
// Order is text order over unsigned bytes, a proper prefix being smaller.
class IdoSzoveg {
public:
  // The longest time kept inline.
  static constexpr std::size_t belso = korbajtok::idoBelso;

  // The empty time.
  IdoSzoveg() noexcept : t{} {}
  // A copy of `s`. Implicit on purpose: a time is given as the text it is.
  IdoSzoveg(std::string_view s) { beir(s); }
  IdoSzoveg(const char *s) : IdoSzoveg(std::string_view(s)) {}
  IdoSzoveg(const std::string &s) : IdoSzoveg(std::string_view(s)) {}

  // Every constructor writes all 12 bytes itself, so none pays for zeroing
  // them first; an inline time copies as two words.
  IdoSzoveg(const IdoSzoveg &o) {
    masol(o);
    if (!helyben()) {
      beir(o.nezet()); // a text of our own in place of the borrowed pointer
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
      return korbajtok::sorrendben<std::uint64_t>(t);
    }
    return korbajtok::sorrendben<std::uint64_t>(
        reinterpret_cast<const unsigned char *>(mutato() + sizeof(std::size_t)));
  }
  // elsoSzo of a time known to live inline, without a look at its form.
  std::uint64_t elsoSzoHelyben() const noexcept { return korbajtok::sorrendben<std::uint64_t>(t); }
  // Bytes 8..11 of a time known to live inline as a number: the rest of its
  // text, zero beyond its end, then its length, which orders texts that
  // differ only in trailing NULs. Inline times order as the pair of this
  // and elsoSzoHelyben.
  std::uint32_t vegeHelyben() const noexcept { return korbajtok::sorrendben<std::uint32_t>(t + 8); }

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
      const std::uint32_t xi = a.vegeHelyben();
      const std::uint32_t yi = b.vegeHelyben();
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
  friend struct Korido;
  // Its bytes left unwritten, for a lap that writes itself whole at once.
  struct Irando {};
  explicit IdoSzoveg(Irando /*irando*/) noexcept {}

  // The layout is elrendezes.h's; on the heap, the block holds the size and
  // then the text.
  static constexpr std::size_t hosszHely = korbajtok::hosszHely;
  static constexpr unsigned char hosszu = korbajtok::hosszu;
  static_assert(sizeof(char *) <= 8, "the pointer must fit in bytes 0..7");

  // (A copy of a whole time is rare, and a memcpy is what the static
  // analyser follows.)
  void masol(const IdoSzoveg &o) noexcept { std::memcpy(t, o.t, sizeof t); }
  // The empty time, with no text of its own.
  void uresit() noexcept { korbajtok::ir(t, 0, 0); }

  char *mutato() const noexcept { return korbajtok::mutato(t); }
  std::size_t meret() const noexcept {
    std::size_t n = 0;
    std::memcpy(&n, mutato(), sizeof n);
    return n;
  }

  void beir(std::string_view s) {
    if (s.size() <= belso) {
      korbajtok::helybenTolt(t, s.data(), s.size());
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

  void felszabadit() noexcept {
    if (!helyben()) {
      std::unique_ptr<char[]>(mutato()).reset();
      uresit();
    }
  }

  alignas(korbajtok::igazitas) unsigned char t[korbajtok::idoMeret];
};

#endif
