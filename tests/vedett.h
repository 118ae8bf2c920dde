#ifndef KORIDO_TESTS_VEDETT_H
#define KORIDO_TESTS_VEDETT_H

#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>

// One readable page between two pages nothing may touch: a read before its
// first byte or past its last dies.
class VedettLap {
public:
  VedettLap()
      : meret(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))),
        ter(mmap(nullptr, 3 * meret, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {
    if (ter != MAP_FAILED && (mprotect(ter, meret, PROT_NONE) != 0 ||
                              mprotect(eleje() + meret, meret, PROT_NONE) != 0)) {
      munmap(ter, 3 * meret);
      ter = MAP_FAILED;
    }
  }
  ~VedettLap() {
    if (ter != MAP_FAILED) {
      munmap(ter, 3 * meret);
    }
  }
  VedettLap(const VedettLap &) = delete;
  VedettLap &operator=(const VedettLap &) = delete;

  // True when the pages were made.
  bool kesz() const { return ter != MAP_FAILED; }
  // The readable page's first byte, and the one past its last.
  char *eleje() const { return static_cast<char *>(ter) + meret; }
  char *vege() const { return eleje() + meret; }

private:
  std::size_t meret;
  void *ter;
};
#endif

#endif
