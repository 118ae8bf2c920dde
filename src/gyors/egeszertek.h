#ifndef KORIDO_EGESZERTEK_H
#define KORIDO_EGESZERTEK_H

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

// The integer value of a token: what tells lap numbers from name words, and
// what a lap number is stored as. Internal to each file that includes it,
// so that the compiler knows every caller of the out-of-line part and which
// registers it uses: the lap loop that calls it keeps the others across
// the call.
namespace {

constexpr bool szamjegy(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The value of the token's leading [+-]digits part, 0 when it has none.
// Values beyond 32 bits saturate, so any non-zero digit string stays non-zero.
[[gnu::noinline]] std::int32_t egeszErtekAltalanos(std::string_view s) {
  const char *p = s.data();
  const char *const e = p + s.size();
  bool negativ = false;
  if (p != e && !szamjegy(*p)) {
    if (*p != '+' && *p != '-') {
      return 0;
    }
    negativ = *p == '-';
    ++p;
  }
  constexpr std::int64_t korlat = std::int64_t{1} << 31;
  std::int64_t v = 0;
  for (; p != e && szamjegy(*p); ++p) {
    v = std::min(v * 10 + (*p - '0'), korlat);
  }
  if (negativ) {
    return static_cast<std::int32_t>(-v);
  }
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(v, std::numeric_limits<std::int32_t>::max()));
}

// egeszErtekAltalanos, with the common lap number (one or two digits) and
// the common word (a first byte outside '+' to '9', so no sign or digit)
// first.
inline std::int32_t egeszErtek(std::string_view s) {
  if (s.size() == 1 || s.size() == 2) {
    const auto a = static_cast<unsigned char>(s.front() - '0');
    const auto b = static_cast<unsigned char>(s.back() - '0');
    if (a < 10 && b < 10) {
      return s.size() == 1 ? a : a * 10 + b;
    }
  }
  if (!s.empty() && static_cast<unsigned char>(s.front() - '+') > '9' - '+') {
    return 0;
  }
  return egeszErtekAltalanos(s);
}

} // namespace

#endif
