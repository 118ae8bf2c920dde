// The operating-system services on Windows.
#include "be_ki/rendszer.h"

#include <climits>
#include <fcntl.h>
#include <io.h>
#include <malloc.h>
#include <sys/stat.h>
#include <windows.h>

namespace rendszer {

int megnyit(const std::string &nev) noexcept {
  // Binary: the C runtime must not apply its text mode on top of ours.
  const int fd = ::_open(nev.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  struct _stat64 allapot {};
  if (fd >= 0 && (::_fstat64(fd, &allapot) != 0 || (allapot.st_mode & _S_IFMT) == _S_IFDIR)) {
    ::_close(fd);
    return -1;
  }
  return fd;
}

std::ptrdiff_t olvas(int fd, char *cel, std::size_t n) noexcept {
  const auto kert = static_cast<unsigned int>(n < INT_MAX ? n : INT_MAX);
  return ::_read(fd, cel, kert);
}

void bezar(int fd) noexcept { ::_close(fd); }

bool ir(Kimenet hova, std::string_view szoveg) noexcept {
  // Straight to the handle, past the C runtime's text-mode translation: the
  // bytes written are exactly the bytes given.
  HANDLE h = ::GetStdHandle(hova == Kimenet::standard ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (h == INVALID_HANDLE_VALUE || h == nullptr) {
    return false;
  }
  while (!szoveg.empty()) {
    const auto kert = static_cast<DWORD>(szoveg.size() < (1U << 30) ? szoveg.size() : (1U << 30));
    DWORD irt = 0;
    if (::WriteFile(h, szoveg.data(), kert, &irt, nullptr) == 0 || irt == 0) {
      return false;
    }
    szoveg.remove_prefix(irt);
  }
  return true;
}

std::string_view sorvege() noexcept { return "\r\n"; }

char *blokkFoglal(std::size_t igazitas, std::size_t meret) noexcept {
  return static_cast<char *>(::_aligned_malloc(meret, igazitas));
}

void blokkFelszabadit(char *p) noexcept { ::_aligned_free(p); }

} // namespace rendszer
