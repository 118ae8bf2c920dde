#ifndef KORIDO_VERSENY_JELENTES_H
#define KORIDO_VERSENY_JELENTES_H

#include "verseny/elemzesek.h"
#include "verseny/enor.h"

#include <cstdint>
#include <string>
#include <utility>

// The report over the records of `t`: the name and team of every driver
// whose laps got strictly faster each time, then the line of the fastest lap
// of the file. Each line goes to `kiir` as a std::string& without its line
// end (kiir may append to it). Returns the exit status: 0, or 3 after the
// line "Ures a fajl!" when the first record has no lap.
template <class Kiir> int jelentes(Enor &t, Kiir kiir) {
  std::string sor; // one output line, its capacity reused
  t.First();
  F1 elso = t.Current();
  if (elso.kor.empty()) {
    sor.assign("Ures a fajl!");
    kiir(sor);
    return 3;
  }
  F1 fastest{elso.nev, elso.csapat, {}}; // only nev and csapat are used
  IdoSzoveg legGyorsabbKorIdo = elso.kor[0].ido;
  std::int32_t legGyorsabbKorSzam = elso.kor[0].korszam;
  Korido ss;
  // The first record serves the loop's first round too, moved there: a
  // giant line is then copied no more often than any other.
  bool elsoKezben = true;
  while (!t.End()) {
    // (elso is moved from in the first round alone.)
    F1 v = elsoKezben ? std::move(elso) : t.Current(); // NOLINT(bugprone-use-after-move)
    elsoKezben = false;
    // A record without laps (an empty line, a line of words only, the step
    // after a final line feed) has nothing to report.
    if (!v.kor.empty()) {
      // Each analysis gets a copy of the record's laps: at most three lists
      // are held at once, the enumerator's, the record's and the one in hand.
      if (gyorsulo_e(v.kor)) {
        sor.assign(v.nev).append(1, ' ').append(v.csapat);
        kiir(sor);
      }
      ss = fastestLapTime(v.kor);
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
  kiir(sor);
  return 0;
}

#endif
