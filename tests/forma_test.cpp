#include "formak.h"
#include "gyors/vektor/forma.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <type_traits>

// The processor's forms as the build's table states them: the forms this
// processor, or the qemu model it runs on, must run, and so the one a run
// must choose. A kernel that misreads the processor's features fails here by
// name, where elsewhere it would only leave a form untested or crash.

namespace {

// The qemu -cpu model this test runs on: QEMU_CPU (qemu's user mode reads
// it), else the -cpu of the emulator named in KORIDO_EMULATOR, else "-".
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

// The forms stated for `m` in KORIDO_FORMAK ("model=forms ..."), or "".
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

TEST(Forma, TheProcessorRunsTheFormsItsTableStates) {
  const char *tabla = std::getenv("KORIDO_FORMAK");
  if (tabla == nullptr) {
    GTEST_SKIP() << "KORIDO_FORMAK is not set (ctest sets it from cmake/processzorok.cmake)";
  }
  const std::string m = modell();
  SCOPED_TRACE("model " + m);
  const std::string vart = vartFormak(tabla, m);
  ASSERT_FALSE(vart.empty()) << "no forms stated for this model in " << tabla;

  // Every form the processor runs is one the unit tables force.
  std::string futok;
  for (const vektor::Forma f : futoFormak()) {
    if (!futok.empty()) {
      futok += '+';
    }
    futok += vektor::nev(f);
  }
  EXPECT_EQ(futok, vart);

  const std::string legjobb = vart.substr(0, vart.find('+'));
  EXPECT_EQ(vektor::nev(vektor::legjobb()), legjobb);
  EXPECT_EQ(vektor::nev(vektor::valasztott()), legjobb);
}

} // namespace

namespace {

// szerint(f, ...) hands the algorithm form f's own steps, for every form
// this processor runs: the unit tables, which force each form through it,
// then test the form they name, not the one a run would choose.
TEST(Szerint, HandsTheAlgorithmTheStepsOfTheFormItNames) {
  std::size_t db = 0;
  vektor::elsoRa([&]<class K>() {
    if (K::fut()) {
      SCOPED_TRACE(K::nev);
      EXPECT_TRUE(vektor::szerint(
          vektor::forma<K>, []<class L>() { return std::is_same_v<L, typename K::Lepesek>; }));
      ++db;
    }
    return false;
  });
  EXPECT_EQ(db, futoFormak().size());
}

} // namespace
