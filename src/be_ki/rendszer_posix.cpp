// The operating-system services on POSIX systems.
#include "be_ki/rendszer.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rendszer {

int megnyit(const std::string &nev) noexcept {
  int fd = -1;
  do {
    fd = ::open(nev.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  struct stat allapot {};
  // Opening a directory read-only succeeds on POSIX, so the type is checked on the open
  // descriptor, which is closed again on refusal.
  if (fd >= 0 && (::fstat(fd, &allapot) != 0 || S_ISDIR(allapot.st_mode))) {
    ::close(fd);
    fd = -1;
  }
  return fd;
}

std::ptrdiff_t olvas(int fd, char *cel, std::size_t n) noexcept {
  ssize_t olvasott = 0;
  // Only an interrupted call is repeated. A short count is returned as it is, so fewer than n
  // bytes does not mean the end.
  do {
    olvasott = ::read(fd, cel, n);
  } while (olvasott < 0 && errno == EINTR);
  return olvasott;
}

void bezar(int fd) noexcept { ::close(fd); }

bool ir(Kimenet hova, std::string_view szoveg) noexcept {
  const int fd = hova == Kimenet::standard ? STDOUT_FILENO : STDERR_FILENO;
  // Resumes after partial writes and signals.
  while (!szoveg.empty()) {
    const ssize_t irt = ::write(fd, szoveg.data(), szoveg.size());
    if (irt < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    // If 4 of 10 bytes were taken, the next round writes the other 6. Empty text returns true
    // without a system call.
    szoveg.remove_prefix(static_cast<std::size_t>(irt));
  }
  return true;
}

std::string_view sorvege() noexcept { return "\n"; }

char *blokkFoglal(std::size_t igazitas, std::size_t meret) noexcept {
  // aligned_alloc takes the alignment first, and its memory is released with plain free.
  return static_cast<char *>(std::aligned_alloc(igazitas, meret));
}

void blokkFelszabadit(char *p) noexcept { std::free(p); }

} // namespace rendszer
