#include "enor.h"

#include "kimenet.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace {

// Space, tab, line feed, vertical tab, form feed and carriage return.
constexpr bool ures(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') < 5; }

constexpr bool szamjegy(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The value of the token's leading [+-]digits part, 0 when it has none.
// Values beyond 32 bits saturate, so any non-zero digit string stays non-zero.
std::int32_t egeszErtek(std::string_view s) {
  std::size_t i = 0;
  const bool negativ = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    i = 1;
  }
  constexpr std::int64_t korlat = std::int64_t{1} << 31;
  std::int64_t v = 0;
  for (; i < s.size() && szamjegy(s[i]); ++i) {
    v = v * 10 + (s[i] - '0');
    if (v > korlat) {
      v = korlat;
    }
  }
  if (negativ) {
    return static_cast<std::int32_t>(-v);
  }
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(v, std::numeric_limits<std::int32_t>::max()));
}

// The whitespace-separated tokens of one line, taken from the left like a
// stream's >>: once a take has failed, every later take fails too, and a
// failed take leaves its target unchanged.
class Szavak {
public:
  explicit Szavak(std::string_view sor) : p(sor.data()), veg(sor.data() + sor.size()) {}

  bool vesz(std::string_view &cel) {
    while (p != veg && ures(*p)) {
      ++p;
    }
    if (p == veg) {
      elfogyott = true;
      return false;
    }
    const char *eleje = p;
    while (p != veg && !ures(*p)) {
      ++p;
    }
    cel = std::string_view(eleje, static_cast<std::size_t>(p - eleje));
    return true;
  }

  bool hibas() const { return elfogyott; }

private:
  const char *p;
  const char *veg;
  bool elfogyott = false;
};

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
  std::string_view st2;
  szavak.vesz(st2);
  while (!szavak.hibas()) {
    akt.kor.push_back(Korido{egeszErtek(st), IdoSzoveg(st2)});
    szavak.vesz(st);
    szavak.vesz(st2);
  }
}

} // namespace

Enor::Enor(std::string filenev, std::size_t blokk) : f(filenev, blokk) {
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
  versenyzo.nev = akt.nev;
  versenyzo.csapat = akt.csapat;
  // akt.kor is emptied right after, so its laps move instead of being
  // copied; both lists keep their capacity for the lines to come.
  versenyzo.kor.swap(akt.kor);
  akt.kor.clear();
}
