#ifndef KORIDO_KORFELBONTAS_H
#define KORIDO_KORFELBONTAS_H

#include "gyors/szavak.h"
#include "gyors/vektor/forma.h"
#include "verseny/korlista.h"

#include <cstddef>
#include <cstdint>

// The laps of a line from its first lap number on, which `szavak` has in
// hand again, appended to `kor`: lap number and time pairs, a number left
// without its time dropped. The hot loop of the whole program, in form
// `forma`: laps of the common shape (a number of one or two digits, a time
// that lives inline) are built straight from the tokens' positions, several
// at a time where the form checks their lengths at once; any other lap the
// general way.
template <class Hely> void korokFelbont(Szavak<Hely> &szavak, KorLista &kor, vektor::Forma forma);

extern template void korokFelbont(Szavak<std::uint16_t> &, KorLista &, vektor::Forma);
extern template void korokFelbont(Szavak<std::uint32_t> &, KorLista &, vektor::Forma);
#if SIZE_MAX > UINT32_MAX // else std::size_t is std::uint32_t
extern template void korokFelbont(Szavak<std::size_t> &, KorLista &, vektor::Forma);
#endif

#endif
