#include "formak.h"
#include "gyors/korminta.h"
#include "verseny/korlista.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Seta {
  std::size_t vege;
  KorLista kor;
};

// The walk over `sor` from its byte `p`, in form `forma`, the line followed
// by readable bytes that would continue it as laps.
Seta setal(const std::string &sor, std::size_t p, vektor::Forma forma) {
  std::string puffer = sor + " 7 1:29.999 8 1:29.998" + std::string(200, '9');
  Seta s{0, {}};
  s.vege = vektor::szerint(
      forma,
      []<class L>(const char *e, std::size_t n, std::size_t honnan, KorLista *kor) {
        return korokMintabol<L>(e, n, honnan, *kor);
      },
      static_cast<const char *>(puffer.data()), sor.size(), p, &s.kor);
  return s;
}

// Lines of nothing but laps of the shape, with heads of every length (so
// the laps meet the 64-byte steps at every offset) and numbers of one and
// two digits in changing mixes: every lap is taken, to the line's end, in
// every form.
TEST(KorMinta, TakesEveryLapOfTheShapeToTheLineEnd) {
  for (const vektor::Forma forma : futoFormak()) {
    for (std::size_t fej = 3; fej < 3 + 64; ++fej) {
      for (const std::size_t korok : {1U, 2U, 5U, 6U, 11U, 23U, 70U}) {
        std::string sor(fej - 1, 'a');
        sor += ' ';
        KorLista vart;
        for (std::size_t k = 0; k < korok; ++k) {
          const int szam = static_cast<int>((k * 7 + fej) % 100);
          const std::string ido = "1:3" + std::to_string(k % 10) + "." + std::to_string(100 + k);
          sor += std::to_string(szam) + " " + ido + (k + 1 < korok ? " " : "");
          vart.emplace_back(szam, ido);
        }
        SCOPED_TRACE(std::string(vektor::nev(forma)) + ", head of " + std::to_string(fej) +
                     " bytes, " + std::to_string(korok) + " laps");
        const Seta s = setal(sor, fej - 1, forma);
        ASSERT_EQ(s.vege, sor.size());
        ASSERT_EQ(s.kor, vart);
      }
    }
  }
}

// A lap of another shape stops the walk right after the laps before it,
// wherever it stands among the steps; the laps before it are all taken.
TEST(KorMinta, StopsRightBeforeALapOfAnotherShape) {
  const std::vector<std::string> masok = {"123 1:23.456", "x5 1:23.456", "5  1:23.456",
                                          "5 1:23.4567", "5 1:23.45"};
  for (const vektor::Forma forma : futoFormak()) {
    for (const std::string &mas : masok) {
      for (std::size_t hely = 0; hely < 14; ++hely) {
        std::string sor = "Ada Zeta ";
        std::size_t elotte = 0; // where the lap of the other shape starts
        KorLista vart;
        for (std::size_t k = 0; k < 14; ++k) {
          if (k == hely) {
            elotte = sor.size() - 1;
            sor += mas + " ";
          }
          const std::string ido = "1:3" + std::to_string(k % 10) + ".5" + std::to_string(10 + k);
          if (k < hely) {
            vart.emplace_back(static_cast<int>(k + 1), ido);
          }
          sor += std::to_string(k + 1) + " " + ido + " ";
        }
        sor.pop_back();
        SCOPED_TRACE(std::string(vektor::nev(forma)) + ", \"" + sor + "\"");
        const Seta s = setal(sor, 8, forma);
        ASSERT_EQ(s.vege, elotte);
        ASSERT_EQ(s.kor, vart);
      }
    }
  }
}

} // namespace
