#include "enor.h"

#include "kimenet.h"
#include "szavak.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

namespace {

constexpr bool szamjegy(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The value of the token's leading [+-]digits part, 0 when it has none.
// Values beyond 32 bits saturate, so any non-zero digit string stays non-zero.
[[gnu::noinline]] std::int32_t egeszErtekAltalanos(std::string_view s) {
  const char *p = s.data();
  const char *const e = p + s.size();
  bool negativ = false;
  if (p != e && !szamjegy(*p)) {
    if (*p != '+' && *p != '-') {
      return 0;
    }
    negativ = *p == '-';
    ++p;
  }
  constexpr std::int64_t korlat = std::int64_t{1} << 31;
  std::int64_t v = 0;
  for (; p != e && szamjegy(*p); ++p) {
    v = std::min(v * 10 + (*p - '0'), korlat);
  }
  if (negativ) {
    return static_cast<std::int32_t>(-v);
  }
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(v, std::numeric_limits<std::int32_t>::max()));
}

// egeszErtekAltalanos, with the common lap number (one or two digits) first.
inline std::int32_t egeszErtek(std::string_view s) {
  if (s.size() == 1 || s.size() == 2) {
    const auto a = static_cast<unsigned char>(s.front() - '0');
    const auto b = static_cast<unsigned char>(s.back() - '0');
    if (a < 10 && b < 10) {
      return s.size() == 1 ? a : a * 10 + b;
    }
  }
  return egeszErtekAltalanos(s);
}

// The rest of a line from its first lap number `st` on: lap number and time
// pairs, a number left without its time dropped. The hot loop of the whole
// program. It takes the tokens in hand four positions at a time, a time and
// the number after it, so one capacity check serves them all and each lap is
// built straight into the list's storage.
[[gnu::noinline]] void korokFelbont(Szavak &szavak, std::string_view st, KorLista &kor) {
  const std::size_t hossz = szavak.hossz();
  do {
    const std::size_t *const h = szavak.hatarok();
    const std::size_t csoport = szavak.kesz() / 4;
    kor.hozzafuz(csoport, [&](Korido *cel, std::size_t i) {
      const std::size_t *const p = h + 4 * i;
      const std::string_view ido = szavak.resz(p[0], p[1]);
      const std::int32_t szam = egeszErtek(st);
      st = szavak.resz(p[2], p[3]);
      // Far enough from the line's end, a time is copied with whole loads;
      // then it is known to be inline without looking.
      if (ido.size() <= 16 && p[0] + 16 <= hossz) {
        std::construct_at(cel, szam, ido, IdoSzoveg::Olvashato16{});
        return true;
      }
      std::construct_at(cel, szam, ido);
      return cel->ido.helyben();
    });
    szavak.elhasznal(4 * csoport);
  } while (szavak.utantolt());
  // The line is done: a time may be left, with no number after it.
  std::string_view ido;
  if (szavak.vesz(ido)) {
    kor.emplace_back(egeszErtek(st), ido);
  }
}

// Splits `sor` into `akt`: name words, the team as the word before the first
// non-zero number (from the third token on), then lap number and time pairs.
void sorFelbont(std::string_view sor, F1 &akt) {
  Szavak szavak(sor);
  std::string_view szo;
  if (!szavak.vesz(szo)) {
    return; // no token: name and team stay as they were
  }
  akt.nev.assign(szo);
  if (!szavak.vesz(szo)) {
    return; // one token: the team stays as it was
  }
  akt.csapat.assign(szo);
  std::string_view st;
  while (szavak.vesz(st) && egeszErtek(st) == 0) {
    akt.nev += ' ';
    akt.nev += akt.csapat;
    akt.csapat.assign(st);
  }
  if (egeszErtek(st) == 0) {
    return; // no token was left: no laps
  }
  korokFelbont(szavak, st, akt.kor);
}

} // namespace

// The name is taken by value as the interface has it; one copy per run.
Enor::Enor(std::string filenev, std::size_t blokk) // NOLINT(performance-unnecessary-value-param)
    : f(filenev, blokk) {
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
  std::string_view ss;
  f.sortOlvas(ss);
  if (!ss.empty()) {
    sorFelbont(ss, akt);
  }
  f.sorKesz();
  versenyzo.nev = akt.nev;
  versenyzo.csapat = akt.csapat;
  // akt.kor is emptied right after, so its laps move instead of being
  // copied; both lists keep their capacity for the lines to come.
  versenyzo.kor.swap(akt.kor);
  akt.kor.clear();
}
