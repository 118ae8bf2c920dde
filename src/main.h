#ifndef KORIDO_MAIN_H
#define KORIDO_MAIN_H

#include "korlista.h"

// The two analyses of one driver's laps, as the report makes them. Each
// takes a list of its own; both need at least one lap.

// True when every lap is strictly faster than the one before it.
bool gyorsulo_e(KorLista s);

// The first lap with the smallest time; ties keep the earlier lap.
Korido fastestLapTime(KorLista s);

#endif
