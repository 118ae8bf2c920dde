#include "main.h"

#include "enor.h"
#include "kimenet.h"
#include "leggyorsabb.h"

#include <cstdint>
#include <new>
#include <string>
#include <utility>

// Each analysis takes a list of its own, by value.
bool gyorsulo_e(KorLista s) { // NOLINT(performance-unnecessary-value-param)
  if (s.empty()) {
    return false;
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

Korido fastestLapTime(KorLista s) { // NOLINT(performance-unnecessary-value-param)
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

// The fuzz target builds this file for the analyses alone, to check them
// against the plain model.
#ifndef KORIDO_CSAK_ELEMZESEK
int main() {
  try {
    Enor t("input.txt");
    t.First();
    const F1 elso = t.Current();
    if (elso.kor.empty()) {
      kilepSor("Ures a fajl!", 3);
    }
    F1 fastest{elso.nev, elso.csapat, {}}; // only nev and csapat are used
    IdoSzoveg legGyorsabbKorIdo = elso.kor[0].ido;
    std::int32_t legGyorsabbKorSzam = elso.kor[0].korszam;
    Korido ss;
    std::string sor; // one output line, its capacity reused
    while (!t.End()) {
      F1 v = t.Current();
      // A record without laps (an empty line, a line of words only, the
      // step after a final line feed) has nothing to report.
      if (!v.kor.empty()) {
        // Each analysis gets a list of its own: this record's goes to the
        // first, a fresh copy to the second. Either way two copies are made,
        // but this way a long line's laps are never held three times at once.
        if (gyorsulo_e(std::move(v.kor))) {
          sor.assign(v.nev).append(1, ' ').append(v.csapat);
          sorKiir(sor);
        }
        ss = fastestLapTime(t.Current().kor);
        if (legGyorsabbKorIdo > ss.ido) {
          legGyorsabbKorIdo = std::move(ss.ido);
          legGyorsabbKorSzam = ss.korszam;
          fastest.nev = std::move(v.nev);
          fastest.csapat = std::move(v.csapat);
        }
      }
      t.Next();
    }
    sor.assign("A leggyorsabb mert kor: ")
        .append(fastest.nev)
        .append(" (")
        .append(fastest.csapat)
        .append(")-e, a ")
        .append(std::to_string(legGyorsabbKorSzam))
        .append(". korben, ideje:")
        .append(legGyorsabbKorIdo.nezet());
    sorKiir(sor);
    return 0;
  } catch (const std::bad_alloc &) {
    kilepSor("Nincs eleg memoria", 2);
  }
}
#endif
