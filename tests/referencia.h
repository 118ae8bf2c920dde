#ifndef KORIDO_REFERENCIA_H
#define KORIDO_REFERENCIA_H

// The line rules of the race file written as plainly as possible, to check
// the fast enumerator against: text mode applied to the whole input first,
// then std::getline and std::istringstream >> tokens.

#include "verseny/enor.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace referencia {

inline std::string szovegmod(const std::string &nyers) {
  const std::string bemenet = nyers.substr(0, nyers.find('\x1A'));
  std::string ki;
  for (std::size_t i = 0; i < bemenet.size(); ++i) {
    if (bemenet[i] == '\r' && i + 1 < bemenet.size() && bemenet[i + 1] == '\n') {
      continue;
    }
    ki += bemenet[i];
  }
  return ki;
}

inline std::int32_t ertek(const std::string &token) {
  const long long v = std::strtoll(token.c_str(), nullptr, 10);
  if (v > INT32_MAX) {
    return INT32_MAX;
  }
  if (v < INT32_MIN) {
    return INT32_MIN;
  }
  return static_cast<std::int32_t>(v);
}

// Splits one line into `akt` with stream extraction, as the rules read.
// `Rekord` is F1 or any record of the same shape.
template <class Rekord> void sorFelbont(const std::string &ss, Rekord &akt) {
  std::istringstream sst(ss);
  std::string st;
  std::string st2;
  sst >> akt.nev >> akt.csapat;
  sst >> st;
  while (!sst.fail() && ertek(st) == 0) {
    akt.nev.append(" ").append(akt.csapat); // in place: linear in the name's length
    akt.csapat = st;
    sst >> st;
  }
  if (ertek(st) != 0) {
    sst >> st2;
  }
  while (!sst.fail()) {
    akt.kor.push_back({ertek(st), st2});
    sst >> st >> st2;
  }
}

// The records as the protocol hands them out while End() is false, and the
// record Current() gives once it is true.
struct Felsorolas {
  std::vector<F1> rekordok;
  F1 vegen;
};

inline Felsorolas felsorol(const std::string &nyers) {
  std::istringstream f(szovegmod(nyers));
  bool end = false;
  F1 akt;
  F1 versenyzo;
  const auto read = [&] {
    if (end) {
      return;
    }
    end = f.eof();
    std::string ss;
    std::getline(f, ss);
    if (!ss.empty()) {
      sorFelbont(ss, akt);
    }
    versenyzo = akt;
    akt.kor.clear();
  };
  Felsorolas ki;
  read();
  while (!end) {
    ki.rekordok.push_back(versenyzo);
    read();
  }
  ki.vegen = versenyzo;
  return ki;
}

// The first lap of the smallest time in a non-empty list, lap by lap.
inline const Korido *elsoLegkisebb(const KorLista &l) {
  const Korido *t = l.begin();
  for (const Korido &k : l) {
    if (t->ido > k.ido) {
      t = &k;
    }
  }
  return t;
}

// What the program writes for the race file of the records `f`, with LF
// line ends, and its exit status: the records walked with the analyses done
// on plain strings, lap by lap. A record without laps after the first is
// passed over.
struct Jelentes {
  std::string kimenet;
  int allapot = 0;
};

inline Jelentes jelent(const Felsorolas &f) {
  const F1 &elso = f.rekordok.front();
  if (elso.kor.empty()) {
    return {"Ures a fajl!\n", 3};
  }
  Jelentes ki;
  std::string legIdo(elso.kor[0].ido.nezet());
  std::int32_t legSzam = elso.kor[0].korszam;
  const F1 *leg = &elso;
  for (const F1 &v : f.rekordok) {
    if (v.kor.empty()) {
      continue;
    }
    // std::string orders its bytes as unsigned values.
    std::vector<std::string> idok;
    for (const Korido &k : v.kor) {
      idok.emplace_back(k.ido.nezet());
    }
    bool gyorsulo = true;
    std::size_t legjobb = 0;
    for (std::size_t i = 1; i < idok.size(); ++i) {
      gyorsulo = gyorsulo && idok[i] < idok[i - 1];
      if (idok[i] < idok[legjobb]) {
        legjobb = i;
      }
    }
    if (gyorsulo) {
      ki.kimenet += v.nev + " " + v.csapat + "\n";
    }
    if (idok[legjobb] < legIdo) {
      legIdo = idok[legjobb];
      legSzam = v.kor[legjobb].korszam;
      leg = &v;
    }
  }
  ki.kimenet += "A leggyorsabb mert kor: " + leg->nev + " (" + leg->csapat + ")-e, a " +
                std::to_string(legSzam) + ". korben, ideje:" + legIdo + "\n";
  return ki;
}

} // namespace referencia

#endif
