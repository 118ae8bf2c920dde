#ifndef KORIDO_VEKTOR_ALAP_H
#define KORIDO_VEKTOR_ALAP_H

// The form every processor of this build's kind has, with no check at run
// time: what code outside a form's futtat may use (the lap loop's masked
// load of a time).

#if defined(__x86_64__) && defined(__GNUC__)
#include "sse2.h"
namespace vektor {
using Alap = Sse2;
}
#elif defined(__aarch64__) && defined(__ARM_NEON)
#include "neon.h"
namespace vektor {
using Alap = Neon;
}
#else
#include "hordozhato.h"
namespace vektor {
using Alap = Hordozhato;
}
#endif

#endif
