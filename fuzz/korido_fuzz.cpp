// Differential fuzzing of the race-record enumerator and the analyses:
// arbitrary bytes as the race file, read through the real reading layer in
// small blocks, must give exactly the records of the plain reference model,
// the lap times must order exactly as their bytes do, every fastest-lap
// search must find the first lap of the smallest time, and the report made
// with the real analyses must be the model's, byte for byte. Any difference
// aborts.
#include "enor.h"
#include "formak.h"
#include "leggyorsabb.h"
#include "main.h"
#include "referencia.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// Read block sizes, picked by the input's length, so that line ends, tokens,
// CR LF pairs and 0x1A fall across block boundaries everywhere. The tiniest
// cost a system call per byte or two, so they come up one time in eight.
constexpr std::size_t aprok[] = {1, 2, 3, 7};
constexpr std::size_t tobbi[] = {16, 61, 64, 509, 4096};

std::size_t blokkMeret(std::size_t hossz) {
  return hossz % 8 == 0 ? aprok[hossz / 8 % std::size(aprok)] : tobbi[hossz % std::size(tobbi)];
}

// Lines up to this length are split with 32-bit positions: one input in
// four puts every line in the 64-bit form instead.
std::size_t rovidSor(std::size_t hossz) { return hossz % 4 == 1 ? 0 : Enor::rovidSorIg; }

[[noreturn]] void elteres(const char *mi, std::size_t rekord) {
  std::fprintf(stderr, "korido_fuzz: %s (record %zu)\n", mi, rekord);
  std::abort();
}

// The input as a file: an anonymous in-memory one, reachable by a path. One
// file serves every input, refilled each time, which spares the creation and
// teardown of a file per run.
class MemoriaFajl {
public:
  MemoriaFajl() : fd(::memfd_create("race", MFD_CLOEXEC)) {
    if (fd < 0) {
      std::perror("memfd_create");
      std::abort();
    }
  }
  ~MemoriaFajl() { ::close(fd); }
  MemoriaFajl(const MemoriaFajl &) = delete;
  MemoriaFajl &operator=(const MemoriaFajl &) = delete;

  // Replaces the file's bytes with `tartalom`.
  void tolt(std::string_view tartalom) const {
    if (::ftruncate(fd, 0) != 0) {
      std::perror("ftruncate");
      std::abort();
    }
    for (std::size_t irt = 0; irt < tartalom.size();) {
      const ssize_t n =
          ::pwrite(fd, tartalom.data() + irt, tartalom.size() - irt, static_cast<off_t>(irt));
      if (n <= 0) {
        std::perror("pwrite");
        std::abort();
      }
      irt += static_cast<std::size_t>(n);
    }
  }

  std::string ut() const { return "/proc/self/fd/" + std::to_string(fd); }

private:
  int fd;
};

int elojel(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

// The report as the program builds it, from the records it hands out: the
// accelerating drivers at once, the fastest lap kept, the closing line last.
class Jelento {
public:
  // Takes the next record; once the first had no laps, the report has ended
  // and nothing more counts.
  void vesz(const F1 &v) {
    if (ki.allapot != 0) {
      return;
    }
    if (!elso) {
      if (v.kor.empty()) {
        ki = {"Ures a fajl!\n", 3};
        return;
      }
      elso = true;
      leg = {v.nev, v.csapat, {}};
      legKor = v.kor[0];
    }
    if (v.kor.empty()) {
      return;
    }
    if (gyorsulo_e(v.kor)) {
      ki.kimenet += v.nev + " " + v.csapat + "\n";
    }
    const Korido ss = fastestLapTime(v.kor);
    if (legKor.ido > ss.ido) {
      legKor = ss;
      leg.nev = v.nev;
      leg.csapat = v.csapat;
    }
  }

  // The whole report, once every record has been taken.
  referencia::Jelentes vege() const {
    if (ki.allapot != 0) {
      return ki;
    }
    referencia::Jelentes j = ki;
    j.kimenet += "A leggyorsabb mert kor: " + leg.nev + " (" + leg.csapat + ")-e, a " +
                 std::to_string(legKor.korszam) +
                 ". korben, ideje:" + std::string(legKor.ido.nezet()) + "\n";
    return j;
  }

private:
  referencia::Jelentes ki;
  bool elso = false;
  F1 leg;
  Korido legKor;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string nyers(reinterpret_cast<const char *>(data), size);
  const referencia::Felsorolas vart = referencia::felsorol(nyers);
  static const MemoriaFajl fajl;
  fajl.tolt(nyers);

  // The reader and the tokenizer in one of the forms this processor runs,
  // picked by the input's length like the block size.
  static const std::vector<vektor::Forma> formak = futoFormak();
  Enor t(fajl.ut(), blokkMeret(size), rovidSor(size), formak[size / 5 % formak.size()]);
  Jelento jelento;
  std::size_t i = 0;
  t.First();
  while (!t.End()) {
    if (i >= vart.rekordok.size()) {
      elteres("more records than the model", i);
    }
    const F1 v = t.Current();
    if (!(v == vart.rekordok[i])) {
      elteres("record differs from the model", i);
    }
    for (std::size_t k = 1; k < v.kor.size(); ++k) {
      const IdoSzoveg &a = v.kor[k - 1].ido;
      const IdoSzoveg &b = v.kor[k].ido;
      if (hasonlit(a, b) != elojel(a.nezet().compare(b.nezet()))) {
        elteres("lap times order unlike their bytes", i);
      }
    }
    if (!v.kor.empty() && v.kor.helyben()) {
      for (const vektor::Forma f : formak) {
        if (Leggyorsabb(f).keres(v.kor.begin(), v.kor.end()) != referencia::elsoLegkisebb(v.kor)) {
          elteres("fastest-lap search differs from the plain one", i);
        }
      }
    }
    jelento.vesz(v);
    ++i;
    t.Next();
  }
  if (i != vart.rekordok.size()) {
    elteres("fewer records than the model", i);
  }
  if (!(t.Current() == vart.vegen)) {
    elteres("record after the end differs", i);
  }
  t.Next();
  if (!t.End() || !(t.Current() == vart.vegen)) {
    elteres("a step after the end changed something", i);
  }
  const referencia::Jelentes kapott = jelento.vege();
  const referencia::Jelentes jo = referencia::jelent(vart);
  if (kapott.kimenet != jo.kimenet || kapott.allapot != jo.allapot) {
    elteres("report differs from the model", i);
  }
  return 0;
}
