#ifndef KORIDO_KIMENET_H
#define KORIDO_KIMENET_H

#include <string>
#include <string_view>

// Standard output of the report. Nothing is buffered, so a line is flushed
// as soon as its line end is written. Line ends are the platform's own: LF,
// or CR LF on Windows. When standard output cannot be written the process
// ends with status 2 and a message on standard error.

// Writes `szoveg` as it is.
void kiir(std::string_view szoveg);

// Appends the line end to `sor` and writes the whole line at once.
void sorKiir(std::string &sor);

// Writes `uzenet` (no line end) and ends the process with `statusz`.
[[noreturn]] void kilep(std::string_view uzenet, int statusz);

// Writes `uzenet` and a line end, and ends the process with `statusz`.
[[noreturn]] void kilepSor(std::string_view uzenet, int statusz);

#endif
