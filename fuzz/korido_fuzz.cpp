// Differential fuzzing of the race-record enumerator and the analyses:
// arbitrary bytes as the race file, read through the real reading layer in
// small blocks, must give exactly the records of the plain reference model,
// the lap times must order exactly as their bytes do, every fastest-lap
// search must find the first lap of the smallest time, and the program's
// report, made by a second pass over the file, must be the model's, byte for
// byte; and every form's masked load of a time must give the bytes of the
// plain one. Each input goes through every form this processor runs. Any
// difference aborts.
#include "formak.h"
#include "gyors/korbajtok.h"
#include "gyors/leggyorsabb.h"
#include "referencia.h"
#include "verseny/enor.h"
#include "verseny/jelentes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Which lines are split by their shape with 16-bit positions: one input in
// four sends every line the long lines' way, token by token with wide
// positions.
Sorhatarok hatarok(std::size_t hossz) {
  if (hossz % 4 == 1) {
    return {0};
  }
  return {};
}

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
  void ir(std::string_view tartalom) const {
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

const MemoriaFajl &fajl() {
  static const MemoriaFajl f;
  return f;
}
std::string fajlUt() { return fajl().ut(); }

// Every form's build of a lap from its line, against the lap built from
// its text: the time's bytes at an offset from an aligned buffer, between
// bytes of another time.
void korokEllenoriz(const KorLista &kor, vektor::Forma forma, std::size_t rekord) {
  for (const Korido &k : kor) {
    const std::string_view ido = k.ido.nezet();
    if (ido.size() > IdoSzoveg::belso) {
      continue;
    }
    alignas(16) char forras[3 * korbajtok::idoOlvas];
    std::memset(forras, '\xFF', sizeof forras);
    const std::size_t eltolas = 4 + (ido.size() + rekord) % korbajtok::idoOlvas;
    std::memcpy(forras + eltolas, ido.data(), ido.size());
    const Korido epitett = vektor::szerint(
        forma,
        []<class L>(std::int32_t szam, const char *p, std::size_t n) {
          return Korido(szam, std::string_view(p, n), Korido::Sorbol<L>{});
        },
        k.korszam, static_cast<const char *>(forras + eltolas), ido.size());
    if (!(epitett == Korido(k.korszam, ido))) {
      elteres("a form's build of a lap differs from the lap built from its text", rekord);
    }
  }
}

// The records of the file in form `forma`, against the model's.
void rekordokEllenoriz(const referencia::Felsorolas &vart, std::size_t size, vektor::Forma forma) {
  Enor t(fajlUt(), blokkMeret(size), hatarok(size), forma);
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
    if (!v.kor.empty() && v.kor.helyben() &&
        Leggyorsabb(forma).keres(v.kor.begin(), v.kor.end()) != referencia::elsoLegkisebb(v.kor)) {
      elteres("fastest-lap search differs from the plain one", i);
    }
    korokEllenoriz(v.kor, forma, i);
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
  // The program's report, by a second pass over the file: the records split
  // in form `forma`, the fastest laps searched in this run's (every form's
  // search is held against the plain one above, record by record).
  referencia::Jelentes kapott;
  Enor masodik(fajlUt(), blokkMeret(size), hatarok(size), forma);
  kapott.allapot =
      jelentes(masodik, [&](std::string &sor) { kapott.kimenet.append(sor).append(1, '\n'); });
  const referencia::Jelentes jo = referencia::jelent(vart);
  if (kapott.kimenet != jo.kimenet || kapott.allapot != jo.allapot) {
    elteres("report differs from the model", i);
  }
}

} // namespace

// Each input goes through every form this processor runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string nyers(reinterpret_cast<const char *>(data), size);
  const referencia::Felsorolas vart = referencia::felsorol(nyers);
  fajl().ir(nyers);
  static const std::vector<vektor::Forma> formak = futoFormak();
  for (const vektor::Forma forma : formak) {
    rekordokEllenoriz(vart, size, forma);
  }
  return 0;
}
