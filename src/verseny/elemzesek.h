#ifndef KORIDO_VERSENY_ELEMZESEK_H
#define KORIDO_VERSENY_ELEMZESEK_H

#include "gyors/leggyorsabb.h"
#include "verseny/korlista.h"

#include <cstddef>
#include <cstdint>

// The two analyses of one driver's laps, as the report makes them. Each
// takes a list of its own, by value; both need at least one lap.

// True when every lap is strictly faster than the one before it.
inline bool gyorsulo_e(KorLista s) { // NOLINT(performance-unnecessary-value-param)
  if (s.empty()) {
    return false;
  }
  if (s.helyben()) {
    // Every time inline: the first words decide nearly every step, each
    // word loaded once; equal ones ask the full order.
    std::uint64_t elozo = s[0].ido.elsoSzoHelyben();
    for (std::size_t i = 1; i < s.size(); ++i) {
      const std::uint64_t w = s[i].ido.elsoSzoHelyben();
      if (w > elozo || (w == elozo && !(s[i - 1].ido > s[i].ido))) {
        return false;
      }
      elozo = w;
    }
    return true;
  }
  bool l = true;
  std::size_t i = 1;
  const IdoSzoveg *si = &s[0].ido;
  while (l && i < s.size()) {
    if (*si > s[i].ido) {
      si = &s[i].ido;
    } else {
      l = false;
    }
    ++i;
  }
  return l;
}

// The first lap with the smallest time; ties keep the earlier lap. Times
// that all live inline are searched in this run's form.
inline Korido fastestLapTime(KorLista s) { // NOLINT(performance-unnecessary-value-param)
  if (s.empty()) {
    return Korido{};
  }
  if (s.helyben()) {
    return *Leggyorsabb().keres(s.begin(), s.end());
  }
  const Korido *t = s.begin();
  for (const Korido &k : s) {
    if (t->ido > k.ido) {
      t = &k;
    }
  }
  return *t;
}

#endif
