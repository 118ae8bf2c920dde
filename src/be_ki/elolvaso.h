#ifndef KORIDO_ELOLVASO_H
#define KORIDO_ELOLVASO_H

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <utility>

// Reads a file into two blocks in turn on a thread of its own, one block
// ahead of the reader that takes them: the system's copy of the next block
// runs while the one in hand is parsed. The blocks come back in file order,
// each with the count its read returned, as rendszer::olvas gives it.
class Elolvaso {
public:
  // Starts reading `fajl` into the blocks `a` and `b`, `blokkMeret` bytes at
  // a time. Throws std::system_error when no thread can be started.
  Elolvaso(int fajl, char *a, char *b, std::size_t blokkMeret);
  // Stops the thread: at the end of the file it has already ended.
  ~Elolvaso();
  Elolvaso(const Elolvaso &) = delete;
  Elolvaso &operator=(const Elolvaso &) = delete;

  // Gives the block handed out last back for reading, and waits for the next
  // one: its bytes and the count read into it (0 at the end of the input, -1
  // after a read error). Not called again after a count below 1.
  std::pair<char *, std::ptrdiff_t> kovetkezo();

private:
  // The thread's loop: each block is read once the reader has given it back.
  void olvas();

  int fd;
  char *blokkok[2];
  std::size_t meret;
  std::mutex zar;
  std::condition_variable jelzes;  // a block filled, given back, or the end asked for
  std::ptrdiff_t olvasott[2] = {}; // the count read into each full block
  bool tele[2] = {};               // read, and not yet given back
  int kiadott = -1;                // the block in the reader's hands, -1 before the first
  bool leall = false;              // the owner is done: the thread ends
  std::thread szal;                // started last, when every member above is set
};

#endif
