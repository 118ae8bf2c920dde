// Replays fuzz inputs without libFuzzer: each file named on the command
// line, and each file of each folder named there, goes once through
// LLVMFuzzerTestOneInput. So the saved cases run on any compiler and
// processor, under an emulator too. A finding aborts, as under the fuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The files to replay: a folder's regular files in name order, so that runs
// replay in the same order everywhere.
std::vector<fs::path> bemenetek(const fs::path &ut) {
  std::error_code hiba;
  if (!fs::is_directory(ut, hiba)) {
    return {ut};
  }
  std::vector<fs::path> fajlok;
  for (const fs::directory_entry &e : fs::directory_iterator(ut)) {
    if (e.is_regular_file()) {
      fajlok.push_back(e.path());
    }
  }
  std::sort(fajlok.begin(), fajlok.end());
  return fajlok;
}

} // namespace

int main(int argc, char **argv) {
  std::size_t db = 0;
  for (int i = 1; i < argc; ++i) {
    for (const fs::path &ut : bemenetek(argv[i])) {
      std::ifstream be(ut, std::ios::binary);
      if (!be) {
        std::fprintf(stderr, "cannot read %s\n", ut.string().c_str());
        return 1;
      }
      const std::string tartalom{std::istreambuf_iterator<char>(be), {}};
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(tartalom.data()),
                             tartalom.size());
      ++db;
    }
  }
  std::printf("%zu inputs replayed\n", db);
  return db == 0 ? 1 : 0; // nothing to replay is a mistake in the command
}
