#ifndef KORIDO_TESTS_LATHATO_H
#define KORIDO_TESTS_LATHATO_H

#include <cstdio>
#include <string>

// Printable form of a text for test messages, with bytes outside ASCII as
// escapes.
inline std::string lathato(const std::string &s) {
  std::string ki;
  for (const char b : s) {
    const auto c = static_cast<unsigned char>(b);
    if (c >= 0x20 && c < 0x7F) {
      ki += static_cast<char>(c);
    } else {
      char kod[8];
      std::snprintf(kod, sizeof kod, "\\x%02X", c);
      ki += kod;
    }
  }
  return ki;
}

#endif
