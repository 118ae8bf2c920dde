#ifndef KORIDO_ALAP_H
#define KORIDO_ALAP_H

// The plain way to write the race report's reading: std::ifstream, getline,
// std::istringstream tokens and a copy of every record. The yardstick the
// benchmarks measure the real enumerator against.

#include "referencia.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// The records of the plain way: lap times as std::string.
struct AlapKorido {
  std::int32_t korszam = 0;
  std::string ido;
};
struct AlapF1 {
  std::string nev;
  std::string csapat;
  std::vector<AlapKorido> kor;
};

class AlapEnor {
public:
  explicit AlapEnor(const std::string &filenev) : f(filenev, std::ios::binary) {}
  bool nyitva() const { return f.is_open(); }
  void First() { read(); }
  void Next() { read(); }
  AlapF1 Current() const { return versenyzo; }
  bool End() const { return end; }

private:
  void read() {
    if (end) {
      return;
    }
    end = f.eof() || vege;
    std::string ss;
    std::getline(f, ss);
    // Text mode, line by line: CR before LF dropped, 0x1A ends the input.
    if (const auto z = ss.find('\x1A'); z != std::string::npos) {
      ss.resize(z);
      vege = true;
    }
    if (!ss.empty() && ss.back() == '\r') {
      ss.pop_back();
    }
    if (!ss.empty()) {
      referencia::sorFelbont(ss, akt);
    }
    versenyzo = akt;
    akt.kor.clear();
  }

  bool end = false;
  bool vege = false;
  AlapF1 versenyzo;
  AlapF1 akt;
  std::ifstream f;
};

#endif
