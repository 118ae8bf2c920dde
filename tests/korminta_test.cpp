#include "formak.h"
#include "gyors/korminta.h"
#include "gyors/vektor/olvashato.h"
#include "lathato.h"
#include "referencia.h"
#include "verseny/korlista.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The lap walks driven directly, each in every form this processor runs,
// the 32-bit processors' walk included: a walk from a line's whitespace
// before a lap number takes some of the laps that follow and says where it
// stopped, and what it took and where it stopped must be what the plain
// line rules give, whatever the laps look like and whatever follows the
// line in memory.

namespace vektor {
void PrintTo(Forma f, std::ostream *os) { *os << nev(f); }
} // namespace vektor

namespace {

// A walk of the laps, by name.
enum class Jaras { lepesenkent, ablakonkent };

struct Seta {
  std::size_t vege;
  KorLista kor;
};

// Walk `jaras` in form `forma` over the n bytes at e, from their byte p.
Seta setal(Jaras jaras, vektor::Forma forma, const char *e, std::size_t n, std::size_t p) {
  Seta s{0, {}};
  s.vege = vektor::szerint(
      forma,
      []<class L>(Jaras j, const char *b, std::size_t hossz, std::size_t honnan, KorLista *kor) {
        return j == Jaras::lepesenkent ? korokLepesenkent<L>(b, hossz, honnan, *kor)
                                       : korokAblakonkent<L>(b, hossz, honnan, *kor);
      },
      jaras, e, n, p, &s.kor);
  return s;
}

bool ures(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What the line rules give for the laps from byte p of a line: the pairs
// of tokens, each lap with where its time ends and where the next token
// starts (the line's length where none is left); and where the first token
// starts.
struct VartKor {
  Korido kor;
  std::size_t idoVege;
  std::size_t kovetkezo;
};
struct VartKorok {
  std::vector<VartKor> korok;
  std::size_t elso;
};
VartKorok vartKorok(std::string_view sor, std::size_t p) {
  std::vector<std::string_view> tokenek;
  std::vector<std::size_t> kezdetek;
  for (std::size_t i = p; i < sor.size();) {
    if (ures(sor[i])) {
      ++i;
      continue;
    }
    const std::size_t k = i;
    while (i < sor.size() && !ures(sor[i])) {
      ++i;
    }
    tokenek.push_back(sor.substr(k, i - k));
    kezdetek.push_back(k);
  }
  VartKorok ki{{}, kezdetek.empty() ? sor.size() : kezdetek[0]};
  for (std::size_t t = 0; t + 1 < tokenek.size(); t += 2) {
    const std::string_view ido = tokenek[t + 1];
    ki.korok.push_back({Korido(referencia::ertek(std::string(tokenek[t])), ido),
                        kezdetek[t + 1] + ido.size(),
                        t + 2 < kezdetek.size() ? kezdetek[t + 2] : sor.size()});
  }
  return ki;
}

// A walk over `sor` from p, the line followed in memory by `utana`: it
// stops within the line, after a whole lap, and the laps it took are the
// first ones the rules give, at least `legalabb` of them.
void ellenoriz(Jaras jaras, vektor::Forma forma, const std::string &sor, std::size_t p,
               const VartKorok &vartak, std::size_t legalabb, const std::string &utana) {
  const std::vector<VartKor> &vart = vartak.korok;
  const std::string puffer = sor + utana;
  const Seta s = setal(jaras, forma, puffer.data(), sor.size(), p);
  ASSERT_LE(s.vege, sor.size()) << "the walk went past the line";
  ASSERT_LE(s.kor.size(), vart.size());
  ASSERT_GE(s.kor.size(), legalabb) << "the walk stopped before a lap of the common shape";
  for (std::size_t i = 0; i < s.kor.size(); ++i) {
    ASSERT_EQ(s.kor[i], vart[i].kor) << "lap " << i;
  }
  // Between the end of the last lap taken and the next token: the rest of
  // the line goes on from there token by token.
  const std::size_t m = s.kor.size();
  const std::size_t tol = m == 0 ? p : vart[m - 1].idoVege;
  const std::size_t ig = m == 0 ? vartak.elso : vart[m - 1].kovetkezo;
  ASSERT_GE(s.vege, tol) << m << " laps taken";
  ASSERT_LE(s.vege, ig) << m << " laps taken";
}

void PrintTo(Jaras j, std::ostream *os) { *os << (j == Jaras::lepesenkent ? "steps" : "windows"); }

using Parameter = std::tuple<Jaras, vektor::Forma>;

class KorSeta : public testing::TestWithParam<Parameter> {
protected:
  static Jaras jaras() { return std::get<0>(GetParam()); }
  static vektor::Forma forma() { return std::get<1>(GetParam()); }
};

// What may follow a line in memory: whitespace, NUL (what the reader leaves
// past the end of the file), 0x1A (the end of the input), a letter, or more
// laps that would go on where the line stops.
const std::vector<std::string> &utanak() {
  static const std::vector<std::string> u = [] {
    std::vector<std::string> ki;
    for (const char c : {' ', '\0', '\x1A', 'x'}) {
      ki.emplace_back(vektor::olvashato::sorUtan, c);
    }
    std::string korok;
    while (korok.size() < vektor::olvashato::sorUtan) {
      korok += " 7 1:29.999 88 1:29.998";
    }
    ki.push_back(korok);
    return ki;
  }();
  return u;
}

// The line before the walk's first byte: a name and a team of 3 + fej
// bytes (the lap loads read up to four bytes before a lap's time).
std::string fejjel(std::size_t fej) { return "A B" + std::string(fej, 'a'); }

// Laps of the common shape (a number of one or two digits, one space, a
// time of eight bytes) in changing mixes of one and two digits, after heads
// of every length: every lap is taken, to the line's end, wherever the laps
// meet the 64-byte steps and whatever follows the line.
TEST_P(KorSeta, TakesEveryLapOfTheCommonShapeToTheLineEnd) {
  for (std::size_t fej = 0; fej <= 70; ++fej) {
    for (const std::size_t korok : {1U, 2U, 5U, 6U, 11U, 23U, 70U}) {
      std::string sor = fejjel(fej);
      const std::size_t p = sor.size();
      KorLista vart;
      for (std::size_t k = 0; k < korok; ++k) {
        const int szam = static_cast<int>((k * 7 + fej) % 100);
        // (Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict)
        // of "..." + std::string.)
        std::string ido = "1:3";
        ido.append(std::to_string(k % 10)).append(".").append(std::to_string(100 + k));
        sor.append(" ").append(std::to_string(szam)).append(" ").append(ido);
        vart.emplace_back(szam, ido);
      }
      for (const std::string &utana : utanak()) {
        SCOPED_TRACE("head of " + std::to_string(fej) + " bytes, " + std::to_string(korok) +
                     " laps, followed by " + lathato(utana.substr(0, 4)));
        const std::string puffer = sor + utana;
        const Seta s = setal(jaras(), forma(), puffer.data(), sor.size(), p);
        ASSERT_EQ(s.vege, sor.size());
        ASSERT_EQ(s.kor, vart);
      }
    }
  }
}

// Sixteen laps of the common shape, some 200 bytes over three or four
// steps, with one piece of another shape among them at each place. The laps
// before it, `hely` of them with `ketjegyu` of two digits, put it at every
// offset the common shape can reach, every one from byte 121 of the walk on
// (steps two and three); heads of 0 to 7 bytes move it across the words of
// aligned loads. Then whatever follows the line.
TEST_P(KorSeta, TakesTheLapsTheRulesGiveAroundAnyOtherShape) {
  const std::vector<std::string> masok = {
      " 5 1:23.456",  " 123 1:23.456",  " x5 1:23.456",       " 5x 1:23.456", " +5 1:23.456",
      " 00 1:23.456", "  5 1:23.456",   "\t5 1:23.456",       " 5  1:23.456", " 5\t1:23.456",
      " 5 1:23.45",   " 5 1:23.4567",   " 5 12345678",        " 1:23.456",    "   1:23.456",
      " 5 1:23.45 ",  " 9 1:23.45\t\t", " 9 1:23. 5x 1:29.0", " 9 1:2 3.456", " 5 1:23.456 ",
      " 5 1:23.4",    " 7 1:31.01",     " 12 1:31.01\r",      " 5",
  };
  const std::size_t korok = 16;
  for (const std::string &mas : masok) {
    for (std::size_t hely = 0; hely <= korok; ++hely) {
      for (std::size_t ketjegyu = 0; ketjegyu <= hely; ++ketjegyu) {
        for (std::size_t fej = 0; fej < 8; ++fej) {
          std::string sor = fejjel(fej);
          const std::size_t p = sor.size();
          for (std::size_t k = 0; k <= korok; ++k) {
            if (k == hely) {
              sor += mas;
            }
            if (k < korok) {
              const std::size_t szam =
                  k < ketjegyu || (k > hely && k % 3 == 0) ? 10 + k : 1 + k % 9;
              sor.append(" ").append(std::to_string(szam)).append(" 1:3");
              sor.append(std::to_string(k % 10)).append(".").append(std::to_string(100 + 7 * k));
            }
          }
          const VartKorok vart = vartKorok(sor, p);
          for (const std::string &utana : utanak()) {
            SCOPED_TRACE(testing::Message() << '"' << lathato(sor) << "\" from byte " << p
                                            << ", followed by " << lathato(utana.substr(0, 4)));
            ellenoriz(jaras(), forma(), sor, p, vart, hely, utana);
            if (HasFatalFailure()) {
              return;
            }
          }
        }
      }
    }
  }
}

std::vector<Parameter> parameterek() {
  std::vector<Parameter> ki;
  for (const Jaras j : {Jaras::lepesenkent, Jaras::ablakonkent}) {
    for (const vektor::Forma f : futoFormak()) {
      ki.emplace_back(j, f);
    }
  }
  return ki;
}

INSTANTIATE_TEST_SUITE_P(Formak, KorSeta, testing::ValuesIn(parameterek()),
                         [](const testing::TestParamInfo<Parameter> &i) {
                           std::string nev =
                               std::get<0>(i.param) == Jaras::lepesenkent ? "steps_" : "windows_";
                           for (const char c : std::string(vektor::nev(std::get<1>(i.param)))) {
                             nev += c == '-' ? '_' : c;
                           }
                           return nev;
                         });

} // namespace
