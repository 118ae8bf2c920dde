#include "szovegfajl.h"

#include "kimenet.h"
#include "rendszer.h"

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

SzovegFajl::SzovegFajl(const std::string &nev, std::size_t blokkMeret)
    : meret(blokkMeret == 0 ? 1 : blokkMeret) {
  // Page-aligned, so that the kernel copies into it at full speed.
  const std::size_t foglalt = (meret + lap - 1) / lap * lap;
  blokk.reset(rendszer::blokkFoglal(lap, foglalt));
  if (!blokk) {
    throw std::bad_alloc();
  }
  fd = rendszer::megnyit(nev);
}

SzovegFajl::~SzovegFajl() {
  if (fd >= 0) {
    rendszer::bezar(fd);
  }
}

bool SzovegFajl::tolt() {
  if (kimerult) {
    return false;
  }
  const std::ptrdiff_t olvasott = rendszer::olvas(fd, blokk.get(), meret);
  if (olvasott < 0) {
    kilepSor("Hiba a fajl olvasasa kozben", 2);
  }
  poz = 0;
  hossz = static_cast<std::size_t>(olvasott);
  if (hossz == 0) {
    kimerult = true;
    return false;
  }
  // Text mode: the first 0x1A ends the input; nothing after it is read.
  if (const void *z = std::memchr(blokk.get(), 0x1A, hossz)) {
    hossz = static_cast<std::size_t>(static_cast<const char *>(z) - blokk.get());
    kimerult = true;
  }
  return hossz > 0;
}

void SzovegFajl::sortOlvas(std::string_view &sor) {
  const char *eleje = blokk.get() + poz;
  if (const void *lf = std::memchr(eleje, '\n', hossz - poz)) {
    const auto *veg = static_cast<const char *>(lf);
    poz = static_cast<std::size_t>(veg - blokk.get()) + 1;
    sor = crNelkul(std::string_view(eleje, static_cast<std::size_t>(veg - eleje)));
    return;
  }
  // The line goes on in the next block (or ends with the input).
  osszerakott.assign(eleje, hossz - poz);
  poz = hossz;
  while (tolt()) {
    const char *b = blokk.get();
    if (const void *lf = std::memchr(b, '\n', hossz)) {
      const auto n = static_cast<std::size_t>(static_cast<const char *>(lf) - b);
      osszerakott.append(b, n);
      poz = n + 1;
      sor = crNelkul(osszerakott);
      return;
    }
    osszerakott.append(b, hossz);
    poz = hossz;
  }
  // The read ran into the end of the input.
  vege = true;
  sor = osszerakott;
}
