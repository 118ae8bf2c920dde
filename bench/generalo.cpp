// Writes a deterministic race file to standard output.
//   generalo PROFILE BYTES [SEED]      (the profiles: generalo.h)
#include "generalo.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: generalo PROFILE BYTES [SEED]\n");
    return 2;
  }
  const std::string_view profil = argv[1];
  const auto cel = std::strtoull(argv[2], nullptr, 10);
  std::mt19937_64 r(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1);
  std::string sor;
  std::uint64_t irt = 0;
  while (irt < cel) {
    sor.clear();
    if (!generalo::sort(profil, cel, r, sor)) {
      std::fprintf(stderr, "unknown profile\n");
      return 2;
    }
    if (std::fwrite(sor.data(), 1, sor.size(), stdout) != sor.size()) {
      return 1;
    }
    irt += sor.size();
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
