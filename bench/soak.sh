#!/usr/bin/env bash
# Soak test, not run by CI: streams a long generated race file (10 GB by
# default) through FIFOs into korido and into the plain baseline at the same
# time, then checks that both printed the same bytes and that korido's peak
# memory at that size is no larger than on a small file.
#
#   bench/soak.sh [BYTES]
set -euo pipefail

gyoker=$(cd "$(dirname "$0")/.." && pwd)
build=$gyoker/build/bench
meret=$(printf '%.0f' "${1:-1e10}")

[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }
cmake -S "$gyoker" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORIDO_BENCH=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" >/dev/null

munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT
mkdir "$munka/korido" "$munka/alap" "$munka/kicsi"

# csucs DIR OUT CMD...: runs CMD in DIR, its output to OUT; prints peak KiB.
csucs() {
  local hely=$1 ki=$2
  shift 2
  (cd "$hely" && /usr/bin/time -f '%M' -o "$hely/.csucs" "$@" >"$ki")
  cat "$hely/.csucs"
}

"$build/bench/generalo" realistic 100000000 4 >"$munka/kicsi/input.txt"
kicsi=$(csucs "$munka/kicsi" /dev/null "$build/korido")

mkfifo "$munka/korido/input.txt" "$munka/alap/input.txt"
"$build/bench/generalo" realistic "$meret" 4 | tee "$munka/alap/input.txt" >"$munka/korido/input.txt" &
csucs "$munka/alap" "$munka/alap.out" "$build/bench/korido_alap" >"$munka/alap.kib" &
eleje=$(date +%s)
nagy=$(csucs "$munka/korido" "$munka/korido.out" "$build/korido")
wait
echo "$meret bytes through a FIFO in $(($(date +%s) - eleje)) s (the slowest of generator, baseline and korido)"
echo "korido peak: $nagy KiB at $meret bytes, $kicsi KiB at 100 MB; baseline peak $(cat "$munka/alap.kib") KiB"

if ! cmp -s "$munka/korido.out" "$munka/alap.out"; then
  echo "FAIL: korido and the baseline printed different reports" >&2
  exit 1
fi
echo "reports equal: $(wc -l <"$munka/korido.out") lines, ending: $(tail -n 1 "$munka/korido.out")"
if ((nagy > kicsi + 1024)); then
  echo "FAIL: peak memory grew with the input" >&2
  exit 1
fi
echo "memory flat"
