#include "verseny/enor.h"

#include "be_ki/kimenet.h"
#include "gyors/egeszertek.h"
#include "gyors/fejszavak.h"
#include "gyors/korfelbontas.h"
#include "gyors/korminta.h"
#include "gyors/szavak.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

// What the head of a line gave: no laps, the first lap number in hand, or
// nothing yet (the head goes on past what the tokens could see).
enum class Fej { korNelkul, korok, kifogyott };

// A head's text work, out of line: every form's function would otherwise
// build the string's whole assign and append into its own code, for a few
// calls a line.
[[gnu::noinline]] void beir(std::string &cel, std::string_view s) { cel.assign(s); }
[[gnu::noinline]] void szotFuz(std::string &cel, std::string_view szo) {
  cel += ' ';
  cel += szo;
}

// Splits the head of a line, whose tokens `szavak` gives, into `akt`: name
// words, then the team as the word before the first non-zero number (from
// the third token on), which is left in hand. Where the tokens run out
// before the head does (kifogyott), the caller starts over on the whole
// line, which sets name and team again.
template <class Szavak> [[gnu::always_inline]] inline Fej fejFelbont(Szavak &szavak, F1 &akt) {
  std::string_view nev;
  if (!szavak.vesz(nev)) {
    // No token: name and team stay as they were.
    return szavak.kifogyott ? Fej::kifogyott : Fej::korNelkul;
  }
  std::string_view csapat;
  if (!szavak.vesz(csapat)) {
    if (szavak.kifogyott) {
      return Fej::kifogyott;
    }
    beir(akt.nev, nev);
    return Fej::korNelkul; // one token: the team stays as it was
  }
  // While its words are separated by single spaces, the name is a run of
  // the line, copied once at the end; otherwise it is joined word by word.
  bool osszerakva = false;
  std::string_view st;
  std::int32_t ertek = 0; // that of st
  while (szavak.vesz(st) && (ertek = egeszErtek(st)) == 0) {
    const char *const nevUtan = nev.data() + nev.size(); // the byte after the name
    if (!osszerakva && csapat.data() == nevUtan + 1 && *nevUtan == ' ') {
      nev = std::string_view(nev.data(), nev.size() + 1 + csapat.size());
    } else {
      if (!osszerakva) {
        beir(akt.nev, nev);
        osszerakva = true;
      }
      szotFuz(akt.nev, csapat);
    }
    csapat = st;
  }
  if (szavak.kifogyott) {
    return Fej::kifogyott;
  }
  if (!osszerakva) {
    beir(akt.nev, nev);
  }
  beir(akt.csapat, csapat);
  if (ertek == 0) {
    return Fej::korNelkul; // no token was left: no laps
  }
  szavak.visszaad(); // the first lap number, in hand again
  return Fej::korok;
}

// The tokens of a line, as the head takes them, classified by the steps L.
template <class L, class Hely> struct SzavakFormaban {
  static constexpr bool kifogyott = false; // a whole line's tokens run out at its end only
  Szavak<Hely> &szavak;
  bool vesz(std::string_view &cel) noexcept { return szavak.template vesz<L>(cel); }
  void visszaad() noexcept { szavak.visszaad(); }
};

// Splits `sor`, a line of the reader (so followed by readable bytes), into
// `akt`, whose laps are empty, token by token from its first byte: its
// head, then its laps.
template <class L, class Hely>
void tokenenkent(std::string_view sor, F1 &akt, Szavak<Hely> &szavak) {
  szavak.template kezd<L>(sor);
  SzavakFormaban<L, Hely> tokenek{szavak};
  if (fejFelbont(tokenek, akt) == Fej::korok) {
    korokFelbontLepesekkel<L>(szavak, akt.kor);
  }
}

// Splits `sor`, a line of the reader (so followed by readable bytes), into
// `akt`, whose laps are empty: name words, the team as the word before the
// first non-zero number (from the third token on), then lap number and time
// pairs. The line is split by the steps L: the head from the whitespace
// mask of its first 64 bytes (token by token, by `szavak`, where it is
// longer), the laps of the common shape from the whitespace before the
// first lap number on, and the rest of the line token by token. A line
// whose last token is not a time of the shape goes token by token from
// its first byte.
template <class L> void sorFelbont(std::string_view sor, F1 &akt, Szavak<std::uint16_t> &szavak) {
  if (!minta::vegenIdo(sor)) [[unlikely]] {
    // In a function of its own, which leaves the shape's way as it is.
    vektor::kulon<L>([]<class M>(std::string_view s, F1 *a,
                                 Szavak<std::uint16_t> *sz) { tokenenkent<M>(s, *a, *sz); },
                     sor, &akt, &szavak);
    return;
  }
  // The first lap number follows the team, so whitespace is before it.
  std::size_t elso = 0;
  FejSzavak fej(sor, L::ures64(sor.data()));
  switch (fejFelbont(fej, akt)) {
  case Fej::korNelkul:
    return;
  case Fej::korok:
    elso = fej.kovetkezo() - 1;
    break;
  case Fej::kifogyott: {
    szavak.template kezd<L>(sor);
    SzavakFormaban<L, std::uint16_t> tokenek{szavak};
    if (fejFelbont(tokenek, akt) != Fej::korok) {
      return;
    }
    elso = std::size_t{szavak.helyek()[0]} - 1;
    break;
  }
  }
  const std::size_t vege = korokMintabol<L>(sor.data(), sor.size(), elso, akt.kor);
  if (vege != sor.size()) {
    szavak.template kezd<L>(sor.substr(vege));
    korokFelbontLepesekkel<L>(szavak, akt.kor);
  }
}

} // namespace

// A line's whole work, for the steps L of a form.
struct Enor::SorMunka {
  template <class L> void operator()(Enor *e) const { e->sorOlvas<L>(); }
};

// The name is taken by value as the interface has it; one copy per run.
Enor::Enor(std::string filenev, std::size_t blokk)
    : Enor(std::move(filenev), blokk, Sorhatarok{}) {}

Enor::Enor(std::string filenev, std::size_t blokk, // NOLINT(performance-unnecessary-value-param)
           Sorhatarok hatarok, vektor::Forma valasztott)
    : hatar(hatarok), sorMunka(vektor::belepesek<SorMunka, Enor *>[valasztott.sorszam]),
      f(filenev, blokk) {
  if (!f.nyitva()) {
    kilep("Nem talalhato fajl", 1);
  }
}

template <class L> void Enor::sorOlvas() {
  const std::string_view ss = f.sortOlvas<L>();
  if (ss.empty()) {
    return;
  }
  // Each in a function of its own: an ordinary line by its shape, with
  // 16-bit positions, a longer one token by token with wide ones.
  if (ss.size() <= std::min(hatar.kicsi, Szavak<std::uint16_t>::legfeljebb)) {
    vektor::kulon<L>([]<class M>(std::string_view s, F1 *a,
                                 Szavak<std::uint16_t> *sz) { sorFelbont<M>(s, *a, *sz); },
                     ss, &versenyzo, &kisSzavak);
  } else {
    vektor::kulon<L>([]<class M>(std::string_view s, F1 *a,
                                 Szavak<std::size_t> *sz) { tokenenkent<M>(s, *a, *sz); },
                     ss, &versenyzo, &hosszuSzavak);
  }
}

void Enor::read() {
  if (end) {
    return;
  }
  // The indicator is set only by an earlier read that ran into the end, so
  // the enumeration ends one step after the step that reached it.
  end = f.eof();
  // The line is split straight into the current record: its name and team
  // are the carried-over ones until the line replaces them, and its lap list
  // keeps its capacity for the lines to come. A line's whole work, its end
  // found, its head and its laps, runs in this run's form.
  versenyzo.kor.clear();
  sorMunka(SorMunka{}, this);
  f.sorKesz();
}
