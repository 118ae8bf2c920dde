#include "be_ki/szovegfajl.h"

#include "be_ki/kimenet.h"
#include "be_ki/rendszer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t lap = 4096;

} // namespace

void SzovegFajl::Felszabadito::operator()(char *p) const { rendszer::blokkFelszabadit(p); }

SzovegFajl::Blokk SzovegFajl::blokkotFoglal() const {
  // Page-aligned, so that the kernel copies into it at full speed, with room
  // past the block for the line-end search's whole-word reads.
  const std::size_t foglalt = (meret + vektor::olvashato::sorUtan + lap - 1) / lap * lap;
  Blokk b(rendszer::blokkFoglal(lap, foglalt));
  if (!b) {
    throw std::bad_alloc();
  }
  // Past the block, the bytes the searches may read after it and the rest of
  // the aligned word that holds the last of them have values: zero.
  const std::size_t olvashato = vektor::olvashato::sorUtan + sizeof(std::uint64_t);
  std::memset(b.get() + meret, 0, std::min(foglalt - meret, olvashato));
  return b;
}

SzovegFajl::SzovegFajl(const std::string &nev, std::size_t blokkMeret)
    : meret(blokkMeret == 0 ? 1 : blokkMeret), blokk(blokkotFoglal()) {
  fd = rendszer::megnyit(nev);
}

SzovegFajl::~SzovegFajl() {
  if (fd >= 0) {
    rendszer::bezar(fd);
  }
}

bool SzovegFajl::blokkOlvas() {
  if (kimerult) {
    return false;
  }
  const std::ptrdiff_t olvasott = rendszer::olvas(fd, blokk.get(), meret);
  if (olvasott < 0) {
    kilepSor("Hiba a fajl olvasasa kozben", 2);
  }
  poz = 0;
  hossz = static_cast<std::size_t>(olvasott);
  if (hossz < meret) {
    // After a short read the searches' whole-word loads go past the data:
    // they must find bytes with values there, not memory nothing has written
    // (past a full block the padding is zeroed once, above).
    std::memset(blokk.get() + hossz, 0, vektor::olvashato::sorUtan);
  }
  if (hossz == 0) {
    kimerult = true;
    return false;
  }
  return true;
}

bool SzovegFajl::sorvegIg(std::size_t tol, std::size_t &veg, sorvege::Kereso kereso) {
  if (tol == hossz) {
    // Nothing to search (before the first read, say): the search's whole
    // words would read bytes that nothing has written.
    veg = hossz;
    return false;
  }
  veg = tol + kereso(blokk.get() + tol, hossz - tol);
  if (veg == hossz) {
    return false;
  }
  if (blokk[veg] == '\n') {
    return true;
  }
  // Text mode: the first 0x1A ends the input; nothing after it is read.
  hossz = veg;
  kimerult = true;
  return false;
}

std::string_view SzovegFajl::sortOlvasTovabb(sorvege::Kereso kereso) {
  const char *eleje = blokk.get() + poz;
  std::size_t veg = 0;
  // No line feed ends the line in this block: the line goes on in the next
  // one, or ends with the input (at a 0x1A, which this search finds again
  // and makes the end of the block).
  sorvegIg(poz, veg, kereso);
  osszerakott.assign(eleje, hossz - poz);
  poz = hossz;
  bool lezarult = false;
  while (!lezarult && blokkOlvas()) {
    lezarult = sorvegIg(0, veg, kereso);
    osszerakott.append(blokk.get(), veg);
    poz = lezarult ? veg + 1 : hossz;
  }
  // The bytes that may be read after the line, past its end.
  const std::size_t n = osszerakott.size();
  osszerakott.append(vektor::olvashato::sorUtan, '\0');
  const std::string_view sor(osszerakott.data(), n);
  if (lezarult) {
    return crNelkul(sor);
  }
  // The read ran into the end of the input.
  vege = true;
  return sor;
}
