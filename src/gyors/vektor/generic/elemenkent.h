// No include guard: a kernel includes this file once, inside a namespace of
// its own and its target region, before its vocabulary, so that these are
// built for its target too.

// The byte-by-byte operations of a vector kernel, written once: on GCC's
// vector type of as many unsigned bytes as the kernel's vector V has, which
// the compiler makes the processor's own instructions. V is such a type, a
// vector type of another element, or a struct of one register.
template <class V> struct Elemenkent {
  using B [[gnu::vector_size(sizeof(V))]] = unsigned char;

  [[gnu::always_inline]] static V ismet(unsigned char c) noexcept { return sajat(B{} + c); }
  [[gnu::always_inline]] static V egyenlo(V a, V b) noexcept {
    return sajat(reinterpret_cast<B>(gcc(a) == gcc(b)));
  }
  [[gnu::always_inline]] static V es(V a, V b) noexcept { return sajat(gcc(a) & gcc(b)); }
  [[gnu::always_inline]] static V vagy(V a, V b) noexcept { return sajat(gcc(a) | gcc(b)); }
  [[gnu::always_inline]] static V kivon(V a, V b) noexcept { return sajat(gcc(a) - gcc(b)); }

private:
  [[gnu::always_inline]] static B gcc(V v) noexcept { return __builtin_bit_cast(B, v); }
  [[gnu::always_inline]] static V sajat(B b) noexcept { return __builtin_bit_cast(V, b); }
};
