#ifndef KORIDO_KORLISTA_H
#define KORIDO_KORLISTA_H

#include "gyors/korbajtok.h"
#include "verseny/idoszoveg.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

// One lap: its number as read from the file and its time exactly as written.
struct Korido {
  Korido() noexcept : korszam(0) {}
  // Builds the time in place.
  Korido(std::int32_t szam, std::string_view szoveg) : korszam(szam), ido(szoveg) {}
  // A lap as the parser finds it in its line: a time of at most
  // IdoSzoveg::belso bytes, from which and from 4 bytes before which 16
  // bytes may be read. Built whole by the steps L of the line's form.
  template <class L> struct Sorbol {};
  template <class L>
  [[gnu::always_inline]] Korido(std::int32_t szam, std::string_view szoveg, Sorbol<L> /*sorbol*/)
      : ido(IdoSzoveg::Irando{}) {
    korbajtok::KorEpito<L>::korTolt(reinterpret_cast<unsigned char *>(this),
                                    static_cast<std::uint32_t>(szam), szoveg.data(), szoveg.size());
  }

  // (Each constructor sets it: the parser's writes the whole lap at once.)
  std::int32_t korszam;
  IdoSzoveg ido;

  friend bool operator==(const Korido &, const Korido &) = default;
};
static_assert(sizeof(Korido) == 16, "a lap is 16 bytes: a race of 64 laps fills 1 KiB");

// The laps of one driver, in order: a growable list that is a plain value.
//
// A lap whose time is inline is nothing but its bytes (its copy constructor
// copies them and its destructor does nothing), and every lap relocates as
// its bytes (a heap time's owner moves with its pointer). The list remembers
// whether any of its times lives on the heap: while none does, which is
// always in ordinary race files, a copy is one block copy and clearing or
// destroying touches no lap. Laps are read-only from outside, so that flag
// cannot go stale.
//
// The block copies treat Korido as the trivially relocatable type it is,
// which the language does not yet let a class with its own copy constructor
// say; GCC and Clang copy such objects as bytes like any other. Copying lap
// by lap instead costs the whole program much more (see
// docs/performance-history.md).
//
// Up to `belsoKorok` laps live in the list itself, so that copying the laps
// of a race asks the allocator for nothing; a longer list moves to the heap.
class KorLista {
public:
  // The laps a list holds without the heap: those of every ordinary race,
  // endurance races of up to 400 laps too, whose copies would otherwise ask
  // the allocator three times a line.
  static constexpr std::size_t belsoKorok = 400;
  // What it holds, as the lap loop names it.
  using value_type = Korido;

  // User-provided, so that the delegations below leave the list's own room
  // unwritten rather than zero it first.
  KorLista() noexcept {} // NOLINT(modernize-use-equals-default)
  KorLista(std::initializer_list<Korido> korok) : KorLista() {
    reserve(korok.size());
    for (const Korido &k : korok) {
      push_back(k);
    }
  }
  // Delegates first, so that a copy cut short by bad_alloc is destroyed.
  KorLista(const KorLista &o) : KorLista() { masol(o); }
  KorLista(KorLista &&o) noexcept { atvesz(o); }
  // Into the room it has, as a vector does; a copy cut short by bad_alloc
  // leaves the laps copied so far.
  KorLista &operator=(const KorLista &o) {
    if (this != &o) {
      clear();
      masol(o);
    }
    return *this;
  }
  KorLista &operator=(KorLista &&o) noexcept {
    if (this != &o) {
      clear();
      felszabadit();
      tar = belso();
      kap = belsoKorok;
      atvesz(o);
    }
    return *this;
  }
  ~KorLista() {
    clear();
    felszabadit();
  }

  std::size_t size() const noexcept { return db; }
  bool empty() const noexcept { return db == 0; }
  std::size_t capacity() const noexcept { return kap; }
  const Korido &operator[](std::size_t i) const noexcept { return tar[i]; }
  const Korido &back() const noexcept { return tar[db - 1]; }
  const Korido *begin() const noexcept { return tar; }
  const Korido *end() const noexcept { return tar + db; }
  // True when every time of the list lives inline.
  bool helyben() const noexcept { return !kupacon; }

  // Appends a lap built in place from its number and time.
  void emplace_back(std::int32_t korszam, std::string_view ido) {
    if (db == kap) {
      novel(db + 1);
    }
    std::construct_at(tar + db, korszam, ido);
    kupacon |= !tar[db].ido.helyben();
    ++db;
  }
  void push_back(Korido k) {
    if (db == kap) {
      novel(db + 1);
    }
    kupacon |= !k.ido.helyben();
    std::construct_at(tar + db, std::move(k));
    ++db;
  }
  // Appends up to `k` laps with inline times, with one capacity check for
  // all of them: the builder `epit(eleje, vege)` builds laps in place from
  // `eleje` on, at most up to `vege`, and returns the end of those it built.
  // Returns how many it built.
  template <class Epito>
  [[gnu::always_inline]] std::size_t hozzafuzLegfeljebb(std::size_t k, Epito &&epit) {
    if (kap - db < k) {
      novel(db + k);
    }
    Korido *const eleje = tar + db;
    const Korido *const epult = epit(eleje, eleje + k);
    const auto n = static_cast<std::size_t>(epult - eleje);
    db += n;
    return n;
  }
  // Removes every lap and keeps the capacity for the next driver.
  void clear() noexcept {
    if (kupacon) {
      std::destroy_n(tar, db);
      kupacon = false;
    }
    db = 0;
  }
  void reserve(std::size_t n) {
    if (n > kap) {
      athelyez(n);
    }
  }

  friend bool operator==(const KorLista &a, const KorLista &b) noexcept {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

private:
  // Room for at least `legalabb` laps, doubling as a vector does.
  [[gnu::noinline]] void novel(std::size_t legalabb) {
    athelyez(std::max({legalabb, 2 * kap, std::size_t{8}}));
  }

  // New storage of `uj` laps; the laps move over as their bytes. The storage
  // is raw bytes, so it comes from malloc itself, without operator new's
  // wrapper around it (a copy per driver and analysis pays for it).
  void athelyez(std::size_t uj) {
    if (uj > std::numeric_limits<std::size_t>::max() / sizeof(Korido)) {
      throw std::bad_alloc();
    }
    auto *const p = static_cast<Korido *>(std::malloc(uj * sizeof(Korido)));
    if (p == nullptr) {
      throw std::bad_alloc();
    }
    korbajtok::korokMasol(p, tar, db); // relocation, see above
    felszabadit();
    tar = p;
    kap = uj;
  }

  void masol(const KorLista &o) {
    // Beyond the list's own room, room for exactly its laps: the allocator
    // keeps freed blocks of each small size at hand.
    reserve(o.db);
    if (!o.kupacon) {
      korbajtok::korokMasol(tar, o.tar, o.db); // inline laps, see above
      db = o.db;
      return;
    }
    kupacon = true; // from here the destructor destroys what was built
    for (; db < o.db; ++db) {
      std::construct_at(tar + db, o.tar[db]);
    }
  }

  // Takes the laps of `o` into this list, which holds none and has no heap
  // storage; `o` is left empty. Laps in o's own room move as their bytes.
  void atvesz(KorLista &o) noexcept {
    if (o.tar == o.belso()) {
      korbajtok::korokMasol(tar, o.tar, o.db); // relocation, see above
    } else {
      tar = std::exchange(o.tar, o.belso());
      kap = std::exchange(o.kap, belsoKorok);
    }
    db = std::exchange(o.db, 0);
    kupacon = std::exchange(o.kupacon, false);
  }

  Korido *belso() noexcept { return reinterpret_cast<Korido *>(sajat); }
  void felszabadit() noexcept {
    if (tar != belso()) {
      std::free(tar);
    }
  }

  Korido *tar = belso();
  std::size_t db = 0;           // laps in the list
  std::size_t kap = belsoKorok; // laps there is room for
  bool kupacon = false;         // some time of the list lives on the heap
  alignas(8) unsigned char sajat[belsoKorok * sizeof(Korido)]; // its own room, as malloc's
};

#endif
