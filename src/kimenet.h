#ifndef KORIDO_KIMENET_H
#define KORIDO_KIMENET_H

#include <string_view>

// Writes `szoveg` to standard output at once. Nothing is buffered, so a line
// is flushed as soon as its line end is written. When standard output cannot
// be written the process ends with status 2 and a message on standard error.
void kiir(std::string_view szoveg);

// Writes `uzenet` to standard output and ends the process with `statusz`.
[[noreturn]] void kilep(std::string_view uzenet, int statusz);

#endif
