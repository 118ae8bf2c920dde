#ifndef KORIDO_VEKTOR_OLVASHATO_H
#define KORIDO_VEKTOR_OLVASHATO_H

#include <cstddef>

// How far past the end of its bytes each fast path may read. The reads go
// whole steps at a time, so none needs a loop over single bytes at its end;
// the bytes read past the end must have values (any will do), which the
// reader guarantees after every line it hands out.
//
// The portable form's line-end search, and where unaligned loads are absent
// or slow its tokenizer and time load too, read the aligned words that hold
// their bytes: so also the bytes before the first one in its word, and
// never a word that holds no byte they may read.
// Such a word cannot cross into another page; the reader's buffers begin
// on a word, so those bytes lie inside them.
namespace vektor::olvashato {

// The tokenizer classifies the last bytes of a line in a 64-byte step.
inline constexpr std::size_t szavakUtan = 64;
// A time of a line is loaded 16 bytes at once, from its first byte.
inline constexpr std::size_t idoUtan = 16;
// The line-end search's widest step.
inline constexpr std::size_t keresUtan = 128;

// What the reader leaves readable after every line: enough for all three.
inline constexpr std::size_t sorUtan = keresUtan;
static_assert(sorUtan >= szavakUtan && sorUtan >= keresUtan && sorUtan >= idoUtan);

} // namespace vektor::olvashato

#endif
