#ifndef KORIDO_VEKTOR_SSE2_H
#define KORIDO_VEKTOR_SSE2_H

#include <cstddef>
#include <cstdint>

// x86's 16-byte compares: the baseline of x86-64, and on 32-bit x86, whose
// baseline lacks them, picked at run time.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <cstring>
#include <emmintrin.h>

namespace vektor {

struct Sse2 {
  static constexpr const char *nev = "sse2";
  static constexpr bool van = true;
#if defined(__SSE2__)
  static constexpr bool alapban = true;
  static bool fut() noexcept { return true; }
#else
  static constexpr bool alapban = false;
  static bool fut() noexcept { return __builtin_cpu_supports("sse2"); }
#endif

  template <class K, class F, class... A>
  [[gnu::noinline, gnu::flatten, gnu::target("sse2")]] static decltype(auto) futtat(F f, A... a) {
    return f.template operator()<K>(a...);
  }

  using V = __m128i;
  static constexpr std::size_t szel = 16;
  static constexpr std::size_t sorvegLepes = 64;

  [[gnu::target("sse2")]] static V tolt(const void *p) noexcept {
    return _mm_loadu_si128(static_cast<const V *>(p));
  }
  [[gnu::target("sse2")]] static V igazitva(const void *p) noexcept {
    return _mm_load_si128(static_cast<const V *>(p));
  }
  [[gnu::target("sse2")]] static V ismet(unsigned char c) noexcept {
    return _mm_set1_epi8(static_cast<char>(c));
  }
  [[gnu::target("sse2")]] static V egyenlo(V a, V b) noexcept {
    return _mm_cmpeq_epi8(a, b);
  }
  [[gnu::target("sse2")]] static V es(V a, V b) noexcept {
    return _mm_and_si128(a, b);
  }
  [[gnu::target("sse2")]] static V vagy(V a, V b) noexcept {
    return _mm_or_si128(a, b);
  }
  [[gnu::target("sse2")]] static V kivon(V a, V b) noexcept {
    return _mm_sub_epi8(a, b);
  }
  // a <= b exactly where min(a, b) == a.
  [[gnu::target("sse2")]] static V legfeljebb(V a, V b) noexcept {
    return _mm_cmpeq_epi8(_mm_min_epu8(a, b), a);
  }
  [[gnu::target("sse2")]] static std::uint64_t maszk(V a, V b, V c,
                                                                         V d) noexcept {
    return std::uint64_t{bitek(a)} | std::uint64_t{bitek(b)} << 16U |
           std::uint64_t{bitek(c)} << 32U | std::uint64_t{bitek(d)} << 48U;
  }
  [[gnu::target("sse2")]] static bool barmely(V v) noexcept {
    return _mm_movemask_epi8(v) != 0;
  }

  // Eight offsets widened with zeros, plus kezdet, stored as positions.
  template <class Hely>
  [[gnu::target("sse2")]] static void
  nyolcIr(Hely *o, const std::uint64_t &offsetek, std::size_t kezdet) noexcept {
    const V nulla = _mm_setzero_si128();
    const V ketbajtos = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const V *>(&offsetek)), nulla);
    const V also = _mm_unpacklo_epi16(ketbajtos, nulla);
    const V felso = _mm_unpackhi_epi16(ketbajtos, nulla);
    auto *const q = reinterpret_cast<V *>(o);
    if constexpr (sizeof(Hely) == 4) {
      const V alap = _mm_set1_epi32(static_cast<int>(kezdet));
      _mm_storeu_si128(q, _mm_add_epi32(also, alap));
      _mm_storeu_si128(q + 1, _mm_add_epi32(felso, alap));
    } else {
      const V alap = _mm_set1_epi64x(static_cast<long long>(kezdet));
      _mm_storeu_si128(q, _mm_add_epi64(_mm_unpacklo_epi32(also, nulla), alap));
      _mm_storeu_si128(q + 1, _mm_add_epi64(_mm_unpackhi_epi32(also, nulla), alap));
      _mm_storeu_si128(q + 2, _mm_add_epi64(_mm_unpacklo_epi32(felso, nulla), alap));
      _mm_storeu_si128(q + 3, _mm_add_epi64(_mm_unpackhi_epi32(felso, nulla), alap));
    }
  }

  [[gnu::target("sse2")]] static void ir12(unsigned char *t, V v) noexcept {
    _mm_storel_epi64(reinterpret_cast<V *>(t), v);
    const auto w = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(v, 8)));
    std::memcpy(t + 8, &w, 4);
  }

private:
  [[gnu::target("sse2")]] static std::uint32_t bitek(V v) noexcept {
    return static_cast<std::uint16_t>(_mm_movemask_epi8(v));
  }
};

} // namespace vektor

#else
namespace vektor {
struct Sse2 {
  static constexpr const char *nev = "sse2";
  static constexpr bool van = false;
};
} // namespace vektor
#endif

#endif
