// The whole race report written the plain way, for timing comparisons.
#include "alap.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// True only for strictly falling times: an equal neighbour returns false. A list of no or one lap
// passes, so main skips empty lists first.
bool gyorsulo(std::vector<AlapKorido> s) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (!(s[i - 1].ido > s[i].ido)) {
      return false;
    }
  }
  return true;
}

// Needs a non-empty list, as s[0] is read at once. The strict comparison keeps the earliest of
// equal times.
AlapKorido leggyorsabb(std::vector<AlapKorido> s) {
  AlapKorido t = s[0];
  for (const AlapKorido &k : s) {
    // Text comparison, byte by byte: "9:59.000" is greater than "10:00.000".
    if (t.ido > k.ido) {
      t = k;
    }
  }
  return t;
}

} // namespace

int main() {
  AlapEnor t("input.txt");
  if (!t.nyitva()) {
    std::cout << "Nem talalhato fajl";
    return 1;
  }
  t.First();
  AlapF1 fastest = t.Current();
  if (fastest.kor.empty()) {
    std::cout << "Ures a fajl!" << std::endl;
    return 3;
  }
  // The loop starts at this same record, so its later laps still compete.
  AlapKorido best = fastest.kor[0];
  while (!t.End()) {
    if (!t.Current().kor.empty()) {
      if (gyorsulo(t.Current().kor)) {
        std::cout << t.Current().nev << ' ' << t.Current().csapat << std::endl;
      }
      const AlapKorido ss = leggyorsabb(t.Current().kor);
      if (best.ido > ss.ido) {
        best = ss;
        fastest = t.Current();
      }
    }
    t.Next();
  }
  std::cout << "A leggyorsabb mert kor: " << fastest.nev << " (" << fastest.csapat << ")-e, a "
            << best.korszam << ". korben, ideje:" << best.ido << std::endl;
  return 0;
}
