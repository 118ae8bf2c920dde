#include "formak.h"
#include "gyors/sorvege.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The reference: the first line feed or 0x1A, else n.
std::size_t elso(const std::string &s, std::size_t n) {
  const std::size_t i = s.substr(0, n).find_first_of("\n\x1A");
  return i == std::string::npos ? n : i;
}

// The search in form `forma`, in the form's own function as a line's work
// runs it.
struct Sorvege {
  vektor::Forma forma;
  std::size_t elso(const char *p, std::size_t n) const {
    return vektor::szerint(
        forma, []<class L>(const char *q, std::size_t m) { return sorvege::elso<L>(q, m); }, p, n);
  }
};

// The bytes at an offset from an aligned buffer, preceded by `kobor` bytes
// (a stray line feed or 0x1A, as an earlier line leaves there) and followed
// by bytes of which the one `tavolsag` past the end is `kobor` too: a hit
// before the start or past the end must never be reported, wherever the
// search's step meets it.
struct Puffer {
  Puffer(const std::string &s, std::size_t eltolas, char kobor, std::size_t tavolsag)
      : tar(eltolas + s.size() + vektor::olvashato::keresUtan, 'a'), p(tar.data() + eltolas) {
    tar.replace(0, eltolas, eltolas, kobor);
    tar.replace(eltolas, s.size(), s);
    tar[eltolas + s.size() + tavolsag] = kobor;
  }
  std::string tar;
  const char *p;
};
// Where past the end a stray byte is put: right at it, inside the first
// word, at word and vector boundaries, and at the far end of the reach.
constexpr std::size_t tavolsagok[] = {
    0, 1, 7, 8, 15, 16, 31, 63, 64, 100, vektor::olvashato::keresUtan - 1};

TEST(Sorvege, FindsTheFirstLineFeedOrCtrlZ) {
  struct Eset {
    std::string be;
    std::size_t vart;
  };
  const Eset esetek[] = {
      {"", 0},
      {"\n", 0},
      {"\x1A", 0},
      {"Ada Zeta 1 1:31.2\r\nBo", 18},
      {"abc\x1A\n", 3},
      {"abc\n\x1A", 3},
      {"no line end at all", 18},
      {std::string(63, 'x') + "\n", 63},
      {std::string(64, 'x') + "\n", 64},
      {std::string(200, 'x') + "\x1A", 200},
      // Bytes that differ from the two in one bit, or sit just beside them.
      {"\x0B\x09\x1B\x19\x8A\x9A\x0A", 6},
      {std::string("\x80\xFF\x00\x2A\x3A\n", 6), 5},
  };
  for (const vektor::Forma forma : futoFormak()) {
    const Sorvege sv{forma};
    const std::string nev = vektor::nev(forma);
    for (const Eset &e : esetek) {
      for (const std::size_t t : tavolsagok) {
        SCOPED_TRACE(nev + ": " + std::to_string(e.be.size()) + " bytes, a line feed " +
                     std::to_string(t) + " past them");
        const Puffer b(e.be, 0, '\n', t);
        EXPECT_EQ(sv.elso(b.p, e.be.size()), e.vart);
      }
    }
  }
}

// Every length up to three words' worth, every place of a hit, every offset
// from alignment, and stray hits before and past the end that must stay
// unseen.
TEST(Sorvege, AgreesWithFindFirstOfAtEveryLengthAndOffset) {
  for (const vektor::Forma forma : futoFormak()) {
    const Sorvege sv{forma};
    const std::string nev = vektor::nev(forma);
    for (const char jel : {'\n', '\x1A'}) {
      for (std::size_t n = 0; n <= 200; ++n) {
        for (std::size_t hol = 0; hol <= n; ++hol) {
          std::string s(n, 'a');
          if (hol < n) {
            s[hol] = jel;
            if (hol + 3 < n) {
              s[hol + 3] = '\n'; // a later hit changes nothing
            }
          }
          for (const std::size_t eltolas : {0U, 1U, 3U, 5U, 7U, 31U}) {
            for (const std::size_t t : tavolsagok) {
              const Puffer b(s, eltolas, jel, t);
              const std::size_t kapott = sv.elso(b.p, n);
              if (kapott != elso(s, n)) {
                ADD_FAILURE() << nev << ": length " << n << ", hit at " << hol << ", offset "
                              << eltolas << ", stray " << t << " past the end: got " << kapott;
                return;
              }
            }
          }
        }
      }
    }
  }
}

} // namespace
