/*
 * Passes two blocks between a reading thread and its consumer under one mutex and one condition
 * variable. The flag tele[i] decides ownership: the thread fills block i while it is false, the
 * consumer uses it while it is true. Both sides start at block 0 and alternate, which keeps file
 * order.
 */
#include "be_ki/elolvaso.h"

#include "be_ki/rendszer.h"

Elolvaso::Elolvaso(int fajl, char *a, char *b, std::size_t blokkMeret)
    : fd(fajl), blokkok{a, b}, meret(blokkMeret), szal([this] { olvas(); }) {}

Elolvaso::~Elolvaso() {
  {
    const std::lock_guard<std::mutex> z(zar);
    leall = true;
  }
  jelzes.notify_all();
  szal.join();
}

std::pair<char *, std::ptrdiff_t> Elolvaso::kovetkezo() {
  std::unique_lock<std::mutex> z(zar);
  int i = 0;
  if (kiadott >= 0) {
    tele[kiadott] = false;
    i = kiadott ^ 1;
    jelzes.notify_all();
  }
  jelzes.wait(z, [&] { return tele[i]; });
  kiadott = i;
  return {blokkok[i], olvasott[i]};
}

void Elolvaso::olvas() {
  for (int i = 0;; i ^= 1) {
    {
      std::unique_lock<std::mutex> z(zar);
      jelzes.wait(z, [&] { return leall || !tele[i]; });
      if (leall) {
        return;
      }
    }
    // Outside the lock: the reader goes on with the other block meanwhile.
    const std::ptrdiff_t n = rendszer::olvas(fd, blokkok[i], meret);
    {
      // Count and flag change under one lock, so a woken consumer sees both.
      const std::lock_guard<std::mutex> z(zar);
      olvasott[i] = n;
      tele[i] = true;
    }
    jelzes.notify_all();
    if (n <= 0) {
      return; // nothing follows the end or an error
    }
  }
}
