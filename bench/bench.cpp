// Bytes per second of the race enumerator against the plain getline +
// istringstream way, over the same generated realistic race file.
#include "alap.h"
#include "generalo.h"
#include "verseny/enor.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A realistic race file of about 64 MiB, made once for the whole run.
const std::string &versenyfajl() {
  static const std::string ut = [] {
    std::string nev = "/tmp/korido_bench_" + std::to_string(::getpid()) + ".txt";
    std::ofstream ki(nev, std::ios::binary);
    std::mt19937_64 r(7);
    std::string sor;
    for (std::uint64_t irt = 0; irt < (std::uint64_t{64} << 20); irt += sor.size()) {
      sor.clear();
      generalo::sort("realistic", 0, r, sor);
      ki << sor;
    }
    return nev;
  }();
  return ut;
}

std::int64_t meret(const std::string &ut) {
  std::ifstream f(ut, std::ios::binary | std::ios::ate);
  return static_cast<std::int64_t>(f.tellg());
}

// Walks every record the way the report does: Current, then the lap list.
template <class Felsorolo> void bejar(benchmark::State &state, Felsorolo &t) {
  std::size_t korok = 0;
  t.First();
  while (!t.End()) {
    auto v = t.Current();
    korok += v.kor.size();
    benchmark::DoNotOptimize(v);
    t.Next();
  }
  state.counters["laps"] = static_cast<double>(korok);
}

// One pass over the file with enumerator `Felsorolo`: the fast Enor or the
// plain getline + istringstream AlapEnor.
template <class Felsorolo> void BM_Bejaras(benchmark::State &state) {
  const std::string &ut = versenyfajl();
  for (auto _ : state) {
    Felsorolo t(ut);
    bejar(state, t);
  }
  state.SetBytesProcessed(state.iterations() * meret(ut));
}

BENCHMARK_TEMPLATE(BM_Bejaras, Enor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Bejaras, AlapEnor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(versenyfajl().c_str());
  return 0;
}
