#include "verseny/enor.h"

#include "be_ki/kimenet.h"
#include "gyors/egeszertek.h"
#include "gyors/korfelbontas.h"
#include "gyors/szavak.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

// Splits `sor`, a line of the reader (so followed by readable bytes), into
// `akt`, whose laps are empty: name words, the team as the word before the
// first non-zero number (from the third token on), then lap number and time
// pairs. The line is classified in form `forma`, by `szavak`, its head
// first.
template <class Hely>
void sorFelbont(std::string_view sor, F1 &akt, vektor::Forma forma, Szavak<Hely> &szavak) {
  szavak.kezd(sor, forma, SzavakAlap::Utana::olvashato, SzavakAlap::Elore::fej);
  std::string_view nev;
  if (!szavak.vesz(nev)) {
    return; // no token: name and team stay as they were
  }
  std::string_view csapat;
  if (!szavak.vesz(csapat)) {
    akt.nev.assign(nev);
    return; // one token: the team stays as it was
  }
  // While its words are separated by single spaces, the name is a run of
  // the line, copied once at the end; otherwise it is joined word by word.
  bool osszerakva = false;
  std::string_view st;
  while (szavak.vesz(st) && egeszErtek(st) == 0) {
    const char *const nevUtan = nev.data() + nev.size(); // the byte after the name
    if (!osszerakva && csapat.data() == nevUtan + 1 && *nevUtan == ' ') {
      nev = std::string_view(nev.data(), nev.size() + 1 + csapat.size());
    } else {
      if (!osszerakva) {
        akt.nev.assign(nev);
        osszerakva = true;
      }
      akt.nev += ' ';
      akt.nev += csapat;
    }
    csapat = st;
  }
  if (!osszerakva) {
    akt.nev.assign(nev);
  }
  akt.csapat.assign(csapat);
  if (egeszErtek(st) == 0) {
    return; // no token was left: no laps
  }
  szavak.visszaad(); // the first lap number, in hand again
  korokFelbont(szavak, akt.kor, forma);
}

} // namespace

static_assert(Sorhatarok::ketBajtIg == Szavak<std::uint16_t>::legfeljebb &&
              Sorhatarok::negyBajtIg == Szavak<std::uint32_t>::legfeljebb);

// The name is taken by value as the interface has it; one copy per run.
Enor::Enor(std::string filenev, std::size_t blokk)
    : Enor(std::move(filenev), blokk, Sorhatarok::formaban(vektor::valasztott())) {}

Enor::Enor(std::string filenev, std::size_t blokk, // NOLINT(performance-unnecessary-value-param)
           Sorhatarok hatarok, vektor::Forma valasztott)
    : hatar{std::min(hatarok.kicsi, Sorhatarok::ketBajtIg),
            std::min(hatarok.rovid, Sorhatarok::negyBajtIg)},
      forma(valasztott), f(filenev, blokk, valasztott) {
  if (!f.nyitva()) {
    kilep("Nem talalhato fajl", 1);
  }
}

void Enor::read() {
  if (end) {
    return;
  }
  // The indicator is set only by an earlier read that ran into the end, so
  // the enumeration ends one step after the step that reached it.
  end = f.eof();
  const std::string_view ss = f.sortOlvas();
  // The line is split straight into the current record: its name and team
  // are the carried-over ones until the line replaces them, and its lap list
  // keeps its capacity for the lines to come.
  versenyzo.kor.clear();
  if (!ss.empty()) {
    if (ss.size() <= hatar.kicsi) {
      sorFelbont(ss, versenyzo, forma, kisSzavak);
    } else if (ss.size() <= hatar.rovid) {
      sorFelbont(ss, versenyzo, forma, rovidSzavak);
    } else {
      sorFelbont(ss, versenyzo, forma, hosszuSzavak);
    }
  }
  f.sorKesz();
}
