#include "be_ki/szovegfajl.h"

#include "be_ki/kimenet.h"
#include "be_ki/rendszer.h"

#include <cstring>
#include <new>

namespace {

constexpr std::size_t lap = 4096;

// The line without the carriage return that stood before its line feed.
std::string_view crNelkul(std::string_view sor) {
  if (!sor.empty() && sor.back() == '\r') {
    sor.remove_suffix(1);
  }
  return sor;
}

} // namespace

void SzovegFajl::Felszabadito::operator()(char *p) const { rendszer::blokkFelszabadit(p); }

SzovegFajl::SzovegFajl(const std::string &nev, std::size_t blokkMeret, vektor::Forma forma)
    : meret(blokkMeret == 0 ? 1 : blokkMeret), kereso(forma) {
  // Page-aligned, so that the kernel copies into it at full speed, with room
  // past the block for the line-end search's whole-word reads.
  const std::size_t foglalt = (meret + vektor::olvashato::sorUtan + lap - 1) / lap * lap;
  blokk.reset(rendszer::blokkFoglal(lap, foglalt));
  if (!blokk) {
    throw std::bad_alloc();
  }
  std::memset(blokk.get() + meret, 0, foglalt - meret);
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

bool SzovegFajl::sorvegIg(std::size_t tol, std::size_t &veg) {
  veg = tol + kereso.elso(blokk.get() + tol, hossz - tol);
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

std::string_view SzovegFajl::sortOlvas() {
  const char *eleje = blokk.get() + poz;
  std::size_t veg = 0;
  if (sorvegIg(poz, veg)) {
    const std::string_view sor(eleje, veg - poz);
    poz = veg + 1;
    return crNelkul(sor);
  }
  // The line goes on in the next block (or ends with the input).
  osszerakott.assign(eleje, hossz - poz);
  poz = hossz;
  bool sorvege = false;
  while (!sorvege && blokkOlvas()) {
    sorvege = sorvegIg(0, veg);
    osszerakott.append(blokk.get(), veg);
    poz = sorvege ? veg + 1 : hossz;
  }
  // The bytes that may be read after the line, past its end.
  const std::size_t n = osszerakott.size();
  osszerakott.append(vektor::olvashato::sorUtan, '\0');
  const std::string_view sor(osszerakott.data(), n);
  if (sorvege) {
    return crNelkul(sor);
  }
  // The read ran into the end of the input.
  vege = true;
  return sor;
}
