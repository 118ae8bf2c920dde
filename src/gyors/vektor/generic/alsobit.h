// No include guard: included once in namespace vektor (bajtok.h), and once
// in each kernel's namespace and target region (generic/lepesek.h), whose
// code inlines no function built for another target on IBM Z.

// The place of the lowest set bit of x != 0, a 32- or 64-bit word: a word
// at a time on a 32-bit processor, where a 64-bit scan is a library call,
// and by the table where there is no scan. Builtins only: it is inlined into
// every form's target code, which on IBM Z inlines no library function.
template <class T> [[gnu::always_inline]] constexpr std::size_t alsoBit(T x) noexcept {
  static_assert(std::is_unsigned_v<T> && (sizeof(T) == 4 || sizeof(T) == 8));
  if constexpr (sizeof(T) == 4) {
    return static_cast<std::size_t>(__builtin_ctz(x));
  } else {
#if defined(KORIDO_NINCS_BITMUVELET)
    return vektor::reszlet::deBruijnSorrend.t[((x & (0 - x)) * vektor::reszlet::deBruijn) >> 58];
#else
    if constexpr (sizeof(void *) < 8) {
      const auto also = static_cast<std::uint32_t>(x);
      return static_cast<std::size_t>(
          also != 0 ? __builtin_ctz(also)
                    : 32 + __builtin_ctz(static_cast<std::uint32_t>(x >> 32)));
    } else {
      return static_cast<std::size_t>(__builtin_ctzll(x));
    }
#endif
  }
}
