#!/usr/bin/env bash
# How much of the portable form the saved fuzz inputs reach on this machine,
# with every choice of it made a form of its own (as the fuzz target has
# them): a clang build with coverage of the corpus replay, then llvm-cov's
# report for hordozhato.h, its lines and its branches.
#
#   fuzz/lefedettseg.sh [FILE ...]    the files to report (default: hordozhato.h)
set -euo pipefail
gyoker=$(cd "$(dirname "$0")/.." && pwd)
ki=$gyoker/build/lefedettseg
cmake -S "$gyoker" -B "$ki" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKORIDO_MINDEN_VALASZTAS=ON "-DCMAKE_CXX_FLAGS=-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate >/dev/null
cmake --build "$ki" --target korido_fuzz_replay >/dev/null
rm -f "$ki"/*.profraw
LLVM_PROFILE_FILE=$ki/visszajatszas.profraw "$ki/fuzz/korido_fuzz_replay" "$gyoker/fuzz/corpus"
llvm-profdata merge -o "$ki/visszajatszas.profdata" "$ki/visszajatszas.profraw"
if (($# == 0)); then set -- "$gyoker/src/gyors/vektor/hordozhato.h"; fi
llvm-cov report "$ki/fuzz/korido_fuzz_replay" -instr-profile="$ki/visszajatszas.profdata" \
  --show-branch-summary "$@"
