#ifndef KORIDO_RENDSZER_H
#define KORIDO_RENDSZER_H

#include <cstddef>
#include <string>
#include <string_view>

// The few operating-system services korido uses. Each platform has one
// implementation file of its own (rendszer_posix.cpp, rendszer_windows.cpp),
// chosen by the build; nothing else in the program differs by platform.
namespace rendszer {

// Opens `nev` for reading in binary mode: the text-mode rules are applied by
// the reader above, the same way on every platform. -1 when the file cannot
// be opened or is a directory.
int megnyit(const std::string &nev) noexcept;

// Reads up to `n` bytes into `cel`: the count read, 0 at the end of the
// input, -1 on a read error. An interrupted read is retried.
std::ptrdiff_t olvas(int fd, char *cel, std::size_t n) noexcept;

// Closes a file opened by megnyit.
void bezar(int fd) noexcept;

// Where a text goes.
enum class Kimenet { standard, hiba };

// Writes all of `szoveg` unchanged; false when it cannot be written.
bool ir(Kimenet hova, std::string_view szoveg) noexcept;

// The line end of this platform's text output.
std::string_view sorvege() noexcept;

// `meret` bytes aligned to `igazitas` (a power of two dividing `meret`);
// nullptr when memory ran out. Given back with blokkFelszabadit.
char *blokkFoglal(std::size_t igazitas, std::size_t meret) noexcept;
void blokkFelszabadit(char *p) noexcept;

} // namespace rendszer

#endif
