#ifndef KORIDO_LEGGYORSABB_H
#define KORIDO_LEGGYORSABB_H

#include "gyors/vektor/elrendezes.h"
#include "gyors/vektor/forma.h"

#include <cstddef>
#include <cstdint>

// Finds the first lap with the smallest time among laps whose times all live
// inline, the case of every ordinary race file. A form's fastest-lap step
// (four laps at a time by their keys, where its kernel has lanes) goes first; the
// plain search keeps the best lap at hand and looks closer only at laps that
// may beat it, and decides whatever the step leaves open.
//
// A lap is any type `Kor` laid out as vektor/elrendezes.h says (the lap
// list's laps are), with its inline time `ido` giving its two words in text
// order: `elsoSzoHelyben()` and `vegeHelyben()`.
struct Leggyorsabb {
  // The search in this run's form.
  Leggyorsabb() noexcept : Leggyorsabb(vektor::valasztott()) {}
  // The search in form `valasztott`.
  explicit Leggyorsabb(vektor::Forma valasztott) noexcept : forma(valasztott) {}

  // The first lap of [b, e) with the smallest time; b != e, and every time
  // inline.
  template <class Kor> const Kor *keres(const Kor *b, const Kor *e) const noexcept {
    return vektor::szerint(
        forma, []<class L>(const Kor *eleje, const Kor *vege) { return keresben<L>(eleje, vege); },
        b, e);
  }

private:
  vektor::Forma forma;

  template <class L, class Kor> static const Kor *keresben(const Kor *b, const Kor *e) noexcept {
    // The step reads the laps as the bytes they are.
    static_assert(sizeof(Kor) == vektor::elrendezes::korMeret &&
                  offsetof(Kor, ido) == vektor::elrendezes::idoHely);
    const auto *const bajtok = reinterpret_cast<const unsigned char *>(b);
    const std::ptrdiff_t i = L::leggyorsabb(bajtok, static_cast<std::size_t>(e - b));
    if (i >= 0) {
      return b + i;
    }
    return hordozhato(b + (-1 - i), e); // the laps the step left open
  }

  // An inline time's order is that of its two words, the second looked at
  // only when the first ones are equal: the loop keeps the best lap's first
  // word at hand and never asks for more. Laps go two at a time: when
  // neither first word is at most the best one, neither lap can be faster,
  // which is nearly always so. Out of line, so that a form's step before it
  // keeps its registers.
  template <class Kor>
  [[gnu::noinline]] static const Kor *hordozhato(const Kor *b, const Kor *e) noexcept {
    const Kor *t = b;
    std::uint64_t legjobb = t->ido.elsoSzoHelyben();
    const auto osszevet = [&](const Kor *k) {
      const std::uint64_t w = k->ido.elsoSzoHelyben();
      if (w < legjobb || (w == legjobb && k->ido.vegeHelyben() < t->ido.vegeHelyben())) {
        t = k;
        legjobb = w;
      }
    };
    const Kor *k = b + 1;
    const Kor *const parokVege = k + (e - k) / 2 * 2;
    for (; k != parokVege; k += 2) {
      if (k[0].ido.elsoSzoHelyben() <= legjobb || k[1].ido.elsoSzoHelyben() <= legjobb) {
        osszevet(k);
        osszevet(k + 1);
      }
    }
    if (k != e) {
      osszevet(k);
    }
    return t;
  }
};

#endif
