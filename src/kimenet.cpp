/*
 * Text goes out through one unbuffered write loop, and a failure on standard output ends the
 * process, so callers get no result to check.
 */
#include "kimenet.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace {

// Writes all of `szoveg` to `fd`, resuming after partial writes and signals.
bool mindetIr(int fd, std::string_view szoveg) {
  while (!szoveg.empty()) {
    const ssize_t irt = ::write(fd, szoveg.data(), szoveg.size());
    if (irt < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    // If write took 3 of 10 bytes, the last 7 go in the next round.
    szoveg.remove_prefix(static_cast<std::size_t>(irt));
  }
  return true;
}

} // namespace

void kiir(std::string_view szoveg) {
  if (!mindetIr(STDOUT_FILENO, szoveg)) {
    // The result is ignored because the exit follows either way.
    mindetIr(STDERR_FILENO, "Hiba a kimenet irasa kozben\n");
    std::exit(2);
  }
}

void kilep(std::string_view uzenet, int statusz) {
  // If this write fails, kiir exits with 2 and `statusz` is never used.
  kiir(uzenet);
  std::exit(statusz);
}
