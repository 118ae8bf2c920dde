#ifndef KORIDO_ENOR_H
#define KORIDO_ENOR_H

#include "be_ki/szovegfajl.h"
#include "gyors/szavak.h"
#include "verseny/korlista.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One driver record: name words joined by single spaces, team, laps in order.
struct F1 {
  std::string nev;
  std::string csapat;
  KorLista kor;

  friend bool operator==(const F1 &, const F1 &) = default;
};

// Which lines are split by their shape, with 16-bit positions: those of up
// to `kicsi` bytes that the width holds. Longer lines go token by token,
// with positions of std::size_t. Narrower positions are fewer bytes to
// widen, store and load.
struct Sorhatarok {
  std::size_t kicsi = SIZE_MAX;
};

// Enumerates the driver records of a race file, one line per step.
// Protocol: First(); while (!End()) { Current() ...; Next(); }
class Enor {
public:
  // Opens the race file; when it cannot be opened, writes
  // "Nem talalhato fajl" and ends the process with status 1.
  // `blokk` is the read block size of the file (small ones serve tests).
  // The processor-specific code runs in this run's form, vektor::valasztott(),
  // with its widths of positions.
  explicit Enor(std::string filenev, std::size_t blokk = SzovegFajl::szokasosBlokk);
  // The same with the processor-specific code in form `valasztott` and the
  // widths of positions `hatarok` (tests force each one).
  Enor(std::string filenev, std::size_t blokk, Sorhatarok hatarok,
       vektor::Forma valasztott = vektor::valasztott());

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
  // Its line, found and split by the steps L of this run's form.
  template <class L> void sorOlvas();

  bool end = false;
  Sorhatarok hatar; // the lines of narrow positions
  // A line's whole work in a form, and its entry point in this run's form,
  // chosen once, for the whole run.
  struct SorMunka;
  void (*sorMunka)(SorMunka, Enor *);
  F1 versenyzo; // nev and csapat carry over from line to line
  SzovegFajl f;
  // The tokenizers of a line, kept from line to line with their buffers.
  Szavak<std::uint16_t> kisSzavak;
  Szavak<std::size_t> hosszuSzavak;
};

#endif
