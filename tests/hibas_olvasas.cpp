// Preloaded into the program under test: the Nth read(2) of a file
// descriptor above 2 (N from KORIDO_HIBAS_OLVASAS) fails. With
// KORIDO_HIBAS_OLVASAS_MOD unset every later read fails too, with EIO (a dead
// disk); "egyszer" fails only the Nth with EIO (a passing fault); "eintr"
// fails only the Nth with EINTR (a signal arrived). Reads are cut to 16 bytes
// so that small files take several reads and a failure can be placed in the
// middle of the input.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {
using ReadFn = ssize_t (*)(int, void *, size_t);
long olvasasok = 0;
} // namespace

extern "C" ssize_t read(int fd, void *buf, size_t count) {
  static const auto valodi = reinterpret_cast<ReadFn>(dlsym(RTLD_NEXT, "read"));
  static const char *beallitas = std::getenv("KORIDO_HIBAS_OLVASAS");
  static const char *mod = std::getenv("KORIDO_HIBAS_OLVASAS_MOD");
  if (fd <= 2 || beallitas == nullptr) {
    return valodi(fd, buf, count);
  }
  const long ez = ++olvasasok;
  const long hibas = std::atol(beallitas);
  const bool egyszeri = mod != nullptr && *mod != '\0';
  if (ez == hibas || (!egyszeri && ez > hibas)) {
    errno = egyszeri && std::strcmp(mod, "eintr") == 0 ? EINTR : EIO;
    return -1;
  }
  return valodi(fd, buf, count < 16 ? count : 16);
}
