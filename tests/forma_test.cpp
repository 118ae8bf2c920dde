#include "formak.h"
#include "gyors/vektor/forma.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// The processor's forms as the build's table states them: the forms a
// processor, or the qemu model it runs on, must run, and so the one a run
// must choose. A kernel that misreads the processor's features fails here by
// name, where elsewhere it would only leave a form untested or crash.

namespace {

// The qemu -cpu model this test runs on: QEMU_CPU (qemu's user mode reads
// it), else the -cpu of the emulator named in KORIDO_EMULATOR, else "-":
// qemu's default model, or the build machine itself (KORIDO_GAZDAN).
std::string modell() {
  if (const char *q = std::getenv("QEMU_CPU"); q != nullptr && *q != '\0') {
    return q;
  }
  if (const char *e = std::getenv("KORIDO_EMULATOR"); e != nullptr) {
    std::istringstream szavak(e);
    std::string szo;
    while (szavak >> szo) {
      if (szo == "-cpu" && szavak >> szo) {
        return szo;
      }
    }
  }
  return "-";
}

// The forms stated for `m` in `tabla` ("model=forms ..."), or "".
std::string vartFormak(const std::string &tabla, const std::string &m) {
  std::istringstream sorok(tabla);
  std::string sor;
  while (sorok >> sor) {
    const std::size_t i = sor.rfind('=');
    if (i != std::string::npos && sor.substr(0, i) == m) {
      return sor.substr(i + 1);
    }
  }
  return "";
}

// The forms of `formak` ("a+b+c") in order.
std::vector<std::string> felbont(const std::string &formak) {
  std::vector<std::string> ki;
  std::istringstream nevek(formak);
  std::string nev;
  while (std::getline(nevek, nev, '+')) {
    ki.push_back(nev);
  }
  return ki;
}

// The forms this processor runs, the best first, joined by '+'.
std::string futok() {
  std::string ki;
  for (const vektor::Forma f : futoFormak()) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) of
    // "+" + std::string(...).
    if (!ki.empty()) {
      ki += '+';
    }
    ki += vektor::nev(f);
  }
  return ki;
}

TEST(Forma, TheProcessorRunsTheFormsItsTableStates) {
#if defined(KORIDO_MINDEN_VALASZTAS)
  GTEST_SKIP() << "every choice of the portable form is a form of its own in this build, and no "
                  "processor's row lists them";
#endif
  const std::string m = modell();
  SCOPED_TRACE("model " + m);
  const std::string vart = vartFormak(KORIDO_FORMAK, m);
  ASSERT_FALSE(vart.empty()) << "no forms stated for this model in " << KORIDO_FORMAK;
  const std::vector<std::string> sor = felbont(vart);

  std::string legjobb;
  if (m == "-" && KORIDO_GAZDAN) {
    // The build machine itself, of any model: the best form of the row that
    // it runs, and no form the row leaves out (the unit tables force every
    // form that runs).
    for (const vektor::Forma f : futoFormak()) {
      EXPECT_NE(std::find(sor.begin(), sor.end(), vektor::nev(f)), sor.end())
          << vektor::nev(f) << " runs here, but the table's row lists only " << vart;
    }
    for (const std::string &nev : sor) {
      const auto *const f = std::find_if(vektor::formak.begin(), vektor::formak.end(),
                                         [&](vektor::Forma g) { return nev == vektor::nev(g); });
      if (f != vektor::formak.end() && vektor::fut(*f)) {
        legjobb = nev;
        break;
      }
    }
    ASSERT_FALSE(legjobb.empty()) << "no form of " << vart << " runs here";
  } else {
    // A model named, or qemu's default: its forms exactly.
    EXPECT_EQ(futok(), vart);
    legjobb = sor.front();
  }
  EXPECT_EQ(vektor::nev(vektor::valasztott()), legjobb);
}

} // namespace

namespace {

// szerint(f, ...) hands the algorithm form f's own steps, for every form
// this processor runs: the unit tables, which force each form through it,
// then test the form they name, not the one a run would choose.
TEST(Szerint, HandsTheAlgorithmTheStepsOfTheFormItNames) {
  std::size_t db = 0;
  const auto ellenoriz = [&]<class K>() {
    if (K::fut()) {
      SCOPED_TRACE(K::nev);
      EXPECT_TRUE(vektor::szerint(
          vektor::forma<K>, []<class L>() { return std::is_same_v<L, typename K::Lepesek>; }));
      ++db;
    }
  };
  [&]<class... K>(vektor::Lista<K...>) {
    (ellenoriz.template operator()<K>(), ...);
  }(vektor::Epitett{});
  EXPECT_EQ(db, futoFormak().size());
}

} // namespace
