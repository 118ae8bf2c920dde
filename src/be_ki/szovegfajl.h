#ifndef KORIDO_SZOVEGFAJL_H
#define KORIDO_SZOVEGFAJL_H

#include "gyors/sorvege.h"
#include "gyors/vektor/olvashato.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// A text file read line by line in text mode: a carriage return before a
// line feed is dropped and the first byte 0x1A ends the input. Reads large
// page-aligned blocks and hands out each line as a view into its buffer; only
// a line that crosses a block boundary is assembled in a buffer of its own.
//
// The end-of-file indicator behaves as a stream's: a read that runs into the
// end of the input sets it, a read that stops at a line feed does not.
class SzovegFajl {
public:
  // Block size of ordinary reads: large enough that system calls vanish in
  // the cost of the parsing, small enough to stay in the cache.
  static constexpr std::size_t szokasosBlokk = std::size_t{1} << 18;

  // Opens `nev` for reading; `blokk` bytes are read at a time (at least 1).
  SzovegFajl(const std::string &nev, std::size_t blokk);
  ~SzovegFajl();
  SzovegFajl(const SzovegFajl &) = delete;
  SzovegFajl &operator=(const SzovegFajl &) = delete;

  // True when the file was opened (and is not a directory).
  bool nyitva() const { return fd >= 0; }

  // Every line handed out is followed by at least olvashato::sorUtan bytes
  // that may be read: whole-word loads need no care at its end. Past the
  // end of the data read they are zero.

  // Reads the next line and returns it without its line feed; the view
  // stays valid until the next call. At the end of the input it is empty.
  // A failed read of the file ends the process with status 2. Line ends are
  // searched by the steps L of a form, inside its function.
  template <class L> std::string_view sortOlvas() {
    // Nearly every line ends in the block in hand, at a line feed.
    if (poz != hossz) {
      const std::size_t veg = poz + sorvege::elso<L>(blokk.get() + poz, hossz - poz);
      if (veg != hossz && blokk[veg] == '\n') {
        const std::string_view sor(blokk.get() + poz, veg - poz);
        poz = veg + 1;
        return crNelkul(sor);
      }
    }
    return sortOlvasTovabb(&sorvege::elsoKulon<L>);
  }

  // The caller is done with the line last handed out: an unusually long
  // assembled line gives its memory back instead of holding it to the end.
  void sorKesz() {
    if (osszerakott.capacity() > megtartott) {
      std::string().swap(osszerakott);
    }
  }

  // The end-of-file indicator.
  bool eof() const { return vege; }

private:
  // Assembled lines up to this size keep their buffer for the next one.
  static constexpr std::size_t megtartott = std::size_t{1} << 20;

  // The line without the carriage return that stood before its line feed.
  static std::string_view crNelkul(std::string_view sor) {
    if (!sor.empty() && sor.back() == '\r') {
      sor.remove_suffix(1);
    }
    return sor;
  }
  // sortOlvas where the line does not end in the block at a line feed; line
  // ends searched by `kereso`.
  std::string_view sortOlvasTovabb(sorvege::Kereso kereso);
  // Refills the block; false when the input has ended.
  bool blokkOlvas();
  // True when a line feed ends the line from `tol`, at `veg`; false when the
  // block ends first (at `veg` = hossz), or a 0x1A, which ends the block and
  // the input there.
  bool sorvegIg(std::size_t tol, std::size_t &veg, sorvege::Kereso kereso);

  struct Felszabadito {
    void operator()(char *p) const;
  };
  using Blokk = std::unique_ptr<char[], Felszabadito>;
  // A block of `meret` bytes and the readable bytes after it.
  Blokk blokkotFoglal() const;

  int fd = -1;
  std::size_t meret;
  Blokk blokk;             // the block, with its readable bytes after it
  std::size_t poz = 0;     // first unread byte of the block
  std::size_t hossz = 0;   // valid bytes in the block
  bool kimerult = false;   // nothing more will come from the file
  bool vege = false;       // the end-of-file indicator
  std::string osszerakott; // a line that crosses a block boundary
};

#endif
