// Preloaded into the program under test: from the Nth read(2) of a file
// descriptor above 2 on (N from KORIDO_HIBAS_OLVASAS), the read fails with
// EIO. Reads are cut to 16 bytes so that small files take several reads and
// a failure can be placed in the middle of the input.
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {
using ReadFn = ssize_t (*)(int, void *, size_t);
long olvasasok = 0;
} // namespace

extern "C" ssize_t read(int fd, void *buf, size_t count) {
  static const auto valodi = reinterpret_cast<ReadFn>(dlsym(RTLD_NEXT, "read"));
  static const char *beallitas = std::getenv("KORIDO_HIBAS_OLVASAS");
  if (fd <= 2 || beallitas == nullptr) {
    return valodi(fd, buf, count);
  }
  if (++olvasasok >= std::atol(beallitas)) {
    errno = EIO;
    return -1;
  }
  return valodi(fd, buf, count < 16 ? count : 16);
}
