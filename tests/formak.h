#ifndef KORIDO_TESTS_FORMAK_H
#define KORIDO_TESTS_FORMAK_H

#include "gyors/vektor/forma.h"

#include <vector>

// Every form of the processor-specific code that this processor runs, the
// best first: the tests force each in turn.
inline std::vector<vektor::Forma> futoFormak() {
  std::vector<vektor::Forma> ki;
  for (const vektor::Forma f : vektor::formak) {
    if (vektor::fut(f)) {
      ki.push_back(f);
    }
  }
  return ki;
}

#endif
