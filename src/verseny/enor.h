#ifndef KORIDO_ENOR_H
#define KORIDO_ENOR_H

#include "be_ki/szovegfajl.h"
#include "gyors/szavak.h"
#include "verseny/korlista.h"

#include <cstddef>
#include <string>

// One driver record: name words joined by single spaces, team, laps in order.
struct F1 {
  std::string nev;
  std::string csapat;
  KorLista kor;

  friend bool operator==(const F1 &, const F1 &) = default;
};

// Enumerates the driver records of a race file, one line per step.
// Protocol: First(); while (!End()) { Current() ...; Next(); }
class Enor {
public:
  // Lines up to this length, all but giant ones, are split with 32-bit
  // token positions; longer ones with 64-bit ones.
  static constexpr std::size_t rovidSorIg = 0xFFFFFFFF;

  // Opens the race file; when it cannot be opened, writes
  // "Nem talalhato fajl" and ends the process with status 1.
  // `blokk` is the read block size of the file and `rovid` the longest
  // line split in the short form, at most rovidSorIg (small ones of both
  // serve tests).
  // The processor-specific code runs in this run's form, vektor::valasztott().
  explicit Enor(std::string filenev, std::size_t blokk = SzovegFajl::szokasosBlokk,
                std::size_t rovid = rovidSorIg);
  // The same with the processor-specific code in form `valasztott` (tests
  // force each one).
  Enor(std::string filenev, std::size_t blokk, std::size_t rovid, vektor::Forma valasztott);

  // Reads the first record (a later call reads the following one).
  void First() { read(); }
  // Reads the next record.
  void Next() { read(); }
  // A copy of the current record.
  F1 Current() const { return versenyzo; }
  // True from the first step that started after the input had ended.
  bool End() const { return end; }

private:
  // One step: reads and splits one line, unless the enumeration has ended.
  void read();

  bool end = false;
  std::size_t rovidSor;
  vektor::Forma forma; // chosen once, for the whole run
  F1 versenyzo;        // nev and csapat carry over from line to line
  SzovegFajl f;
  // The tokenizers of a line, kept from line to line with their buffers.
  Szavak<std::uint32_t> rovidSzavak;
  Szavak<std::size_t> hosszuSzavak;
};

#endif
