#include "be_ki/kimenet.h"

#include "be_ki/rendszer.h"

#include <cstdlib>

void kiir(std::string_view szoveg) {
  if (!rendszer::ir(rendszer::Kimenet::standard, szoveg)) {
    rendszer::ir(rendszer::Kimenet::hiba, "Hiba a kimenet irasa kozben");
    rendszer::ir(rendszer::Kimenet::hiba, rendszer::sorvege());
    std::exit(2);
  }
}

void sorKiir(std::string &sor) {
  sor.append(rendszer::sorvege());
  kiir(sor);
}

void kilep(std::string_view uzenet, int statusz) {
  kiir(uzenet);
  std::exit(statusz);
}

void kilepSor(std::string_view uzenet, int statusz) {
  // Two writes rather than one assembled line: this also reports running
  // out of memory, where nothing more may be allocated.
  kiir(uzenet);
  kilep(rendszer::sorvege(), statusz);
}
