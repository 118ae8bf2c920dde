#!/usr/bin/env bash
# Times the whole program against `wc -l` and against the plain getline +
# istringstream report on generated race files, and prints peak memory.
#
#   bench/meres.sh [BYTES]        BYTES of realistic race file (default 1e9)
#
# Settings through the environment:
#   RUNS=5            timed runs of each program; the median counts
#   FIFO_BYTES=4e9    size streamed through a FIFO for the memory check (0: skip)
#   LONG_BYTES=1e8    size of the single-line file (0: skip)
#   CALLGRIND=1       also count instructions on a 20 MB slice (slow: minutes)
#   EXAMPLE_RUNS=50   rounds of 20 runs each on example/input.txt (0: skip)
#   CPU=3             run every timed program on that processor only, so that
#                     no run loses its caches to a move between processors
#   WINDOWS=1         also time korido.exe and the baseline under wine (needs
#                     the release's Windows build, so mingw-w64 and wine)
#
# korido is the release build's program, the one the Debian package carries
# (cpack only strips it); the static x86-64 program of the release archives
# is timed on the example beside it.
set -euo pipefail

gyoker=$(cd "$(dirname "$0")/.." && pwd)
build=$gyoker/build/bench
meret=$(printf '%.0f' "${1:-1e9}")
futas=${RUNS:-5}
fifo_meret=$(printf '%.0f' "${FIFO_BYTES:-4e9}")
hosszu_meret=$(printf '%.0f' "${LONG_BYTES:-1e8}")

[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }

cmake -S "$gyoker" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORIDO_BENCH=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target generalo korido_alap >/dev/null
(cd "$gyoker" && cmake --preset release >/dev/null &&
  cmake --build --preset release --target korido kiadas_linux-x86_64 >/dev/null)
if [ "${WINDOWS:-0}" = 1 ]; then
  export WINEPREFIX=${WINEPREFIX:-$gyoker/build/wineprefix}
  eval "$(cmake -P "$gyoker/cmake/wine.cmake")"
  cmake -S "$gyoker" -B "$build-windows" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORIDO_BENCH=ON \
    -DBUILD_TESTING=OFF -DCMAKE_TOOLCHAIN_FILE="$gyoker/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$build-windows" --target korido_alap >/dev/null
  (cd "$gyoker" && cmake --build --preset release --target kiadas_win64 >/dev/null)
  winkorido=$gyoker/build/release/kiadas/win64-telepitve/korido.exe
  winalap=$build-windows/bench/korido_alap.exe
fi
generalo=$build/bench/generalo
korido=$gyoker/build/release/korido
statikus=$gyoker/build/release/kiadas/linux-x86_64-telepitve/bin/korido
alap=$build/bench/korido_alap

munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT
if [ "${WINDOWS:-0}" = 1 ]; then
  # One wine server for every run, so that none pays for starting it.
  wineserver -p
  trap 'wineserver -k; rm -rf "$munka"' EXIT
fi

# median FILE: the middle of the numbers in FILE.
median() { sort -g "$1" | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# ido OUT DIR CMD...: appends the wall seconds of CMD, run in DIR, to OUT.
ido() {
  local ki=$1 hely=$2 eleje vege
  shift 2
  eleje=$(date +%s%N)
  (cd "$hely" && ${CPU:+taskset -c "$CPU"} "$@" >/dev/null)
  vege=$(date +%s%N)
  awk -v d="$((vege - eleje))" 'BEGIN {printf "%.3f\n", d / 1e9}' >>"$ki"
}

# cpu OUT DIR CMD...: appends the user + system seconds of CMD, run in DIR,
# to OUT: steadier than wall time on a busy machine.
cpu() {
  local ki=$1 hely=$2
  shift 2
  (cd "$hely" && /usr/bin/time -f '%U %S' -o "$munka/cpu" ${CPU:+taskset -c "$CPU"} "$@" >/dev/null)
  awk '{printf "%.3f\n", $1 + $2}' "$munka/cpu" >>"$ki"
}

# csucs DIR CMD...: peak resident KiB of CMD run in DIR.
csucs() {
  local hely=$1
  shift
  (cd "$hely" && /usr/bin/time -f '%M' -o "$munka/csucs" "$@" >/dev/null)
  cat "$munka/csucs"
}

aranyok() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", a / b}'; }

# parosan A B: the median of the ratios A / B of the runs, line by line: each
# pair ran back to back, so the machine's noise cancels in each ratio.
parosan() {
  paste "$1" "$2" | awk '{printf "%.3f\n", $1 / $2}' >"$munka/aranyok"
  printf '%.1f' "$(median "$munka/aranyok")"
}

# harmas PROFILE BYTES LABEL: korido, the baseline and wc -l on one file,
# interleaved so that the machine's noise hits all three alike.
harmas() {
  local profil=$1 bajt=$2 cimke=$3 hely=$munka/$1
  mkdir -p "$hely"
  # In 1 MiB writes: a file written in small ones reads back slower here,
  # which would move every ratio.
  "$generalo" "$profil" "$bajt" 1 | dd of="$hely/input.txt" bs=1M iflag=fullblock status=none
  cat "$hely/input.txt" >/dev/null # into the page cache
  rm -f "$hely"/t.*
  for _ in $(seq "$futas"); do
    ido "$hely/t.wc" "$hely" wc -l input.txt
    ido "$hely/t.korido" "$hely" "$korido"
    ido "$hely/t.alap" "$hely" "$alap"
  done
  cmp -s <(cd "$hely" && "$korido") <(cd "$hely" && "$alap") ||
    { echo "$cimke: korido and the baseline disagree" >&2; exit 1; }
  if [ "$profil" = realistic ] && [ "${WINDOWS:-0}" = 1 ]; then windowson "$hely" "$cimke"; fi
  local w k a
  w=$(median "$hely/t.wc")
  k=$(median "$hely/t.korido")
  a=$(median "$hely/t.alap")
  echo "$cimke ($(stat -c %s "$hely/input.txt") bytes, median of $futas runs):"
  echo "  wc -l    $w s"
  echo "  korido   $k s   peak $(csucs "$hely" "$korido") KiB"
  echo "  baseline $a s"
  echo "  paired medians: baseline / korido = $(parosan "$hely/t.alap" "$hely/t.korido")x" \
    "  korido / wc -l = $(parosan "$hely/t.korido" "$hely/t.wc")x"
  rm -f "$hely/input.txt"
}

# peldan: the three programs on the bundled example, EXAMPLE_RUNS rounds of
# 20 runs each, interleaved; a round's time over 20 is one run's.
peldan() {
  local korok=$1 hely=$munka/pelda p
  mkdir -p "$hely"
  cp "$gyoker/example/input.txt" "$hely/"
  husz() { for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do "$@"; done; }
  rm -f "$hely"/t.*
  for _ in $(seq "$korok"); do
    ido "$hely/t.korido" "$hely" husz "$korido"
    ido "$hely/t.statikus" "$hely" husz "$statikus"
    ido "$hely/t.alap" "$hely" husz "$alap"
  done
  for p in korido statikus alap; do
    awk '{printf "%.3f\n", $1 * 1000 / 20}' "$hely/t.$p" >"$hely/ms.$p"
  done
  echo "example/input.txt (median of $korok rounds of 20 runs, one run's time):"
  echo "  korido (the package's)   $(median "$hely/ms.korido") ms"
  echo "  korido (static archive)  $(median "$hely/ms.statikus") ms"
  echo "  baseline                 $(median "$hely/ms.alap") ms"
  echo "  paired medians: package's / static = $(parosan "$hely/t.korido" "$hely/t.statikus")x" \
    "  baseline / static = $(parosan "$hely/t.alap" "$hely/t.statikus")x" \
    "  baseline / package's = $(parosan "$hely/t.alap" "$hely/t.korido")x"
}

# windowson DIR LABEL: korido.exe and the baseline built for Windows, under
# wine, on DIR's file and on the example, interleaved with the Linux build on
# DIR's file. Wine's start is the time on the example; what is left is the
# time the bytes take, set against the Linux build's: in processor time
# (user + system of the program's process; wine's server is a process
# apart), the steadiest figure, and in wall time.
windowson() {
  local hely=$1 cimke=$2 pelda=$munka/wpelda
  mkdir -p "$pelda"
  cp "$gyoker/example/input.txt" "$pelda/"
  rm -f "$hely"/w.* "$hely"/c.*
  for _ in $(seq "$futas"); do
    ido "$hely/w.korido" "$hely" wine "$winkorido"
    ido "$hely/w.korido_pelda" "$pelda" wine "$winkorido"
    ido "$hely/w.linux" "$hely" "$korido"
    cpu "$hely/c.korido" "$hely" wine "$winkorido"
    cpu "$hely/c.korido_pelda" "$pelda" wine "$winkorido"
    cpu "$hely/c.linux" "$hely" "$korido"
    ido "$hely/w.alap" "$hely" wine "$winalap"
    ido "$hely/w.alap_pelda" "$pelda" wine "$winalap"
  done
  cmp -s <(cd "$hely" && wine "$winkorido" | tr -d '\r') <(cd "$hely" && "$korido") ||
    { echo "$cimke: korido.exe and the Linux build disagree" >&2; exit 1; }
  perbajt() {
    paste "$hely/$1.korido" "$hely/$1.korido_pelda" "$hely/$1.linux" |
      awk '{printf "%.3f\n", ($1 - $2) / $3}' >"$munka/wbajt"
    printf '%.2f' "$(median "$munka/wbajt")"
  }
  echo "$cimke under wine (korido.exe of the release zip, median of $futas runs):"
  echo "  korido.exe  $(median "$hely/w.korido") s wall, $(median "$hely/c.korido") s cpu;" \
    "on the example $(median "$hely/w.korido_pelda") s wall, $(median "$hely/c.korido_pelda") s cpu"
  echo "  baseline    $(median "$hely/w.alap") s wall, on the example $(median "$hely/w.alap_pelda") s"
  echo "  Linux build $(median "$hely/w.linux") s wall, $(median "$hely/c.linux") s cpu"
  echo "  paired medians: per-byte time, korido.exe / Linux build = $(perbajt c)x cpu," \
    "$(perbajt w)x wall   baseline / korido.exe = $(parosan "$hely/w.alap" "$hely/w.korido")x"
}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
pelda_korok=${EXAMPLE_RUNS:-50}
if [ "$pelda_korok" -gt 0 ]; then peldan "$pelda_korok"; fi
harmas realistic "$meret" "realistic"
harmas accelerating "$((meret / 5))" "accelerating (one flushed line per driver)"

if [ "$fifo_meret" -gt 0 ]; then
  mkdir -p "$munka/fifo"
  mkfifo "$munka/fifo/input.txt"
  "$generalo" realistic "$fifo_meret" 2 >"$munka/fifo/input.txt" &
  echo "realistic through a FIFO ($fifo_meret bytes): korido peak $(csucs "$munka/fifo" "$korido") KiB"
  wait
fi

if [ "$hosszu_meret" -gt 0 ]; then
  mkdir -p "$munka/hosszu"
  "$generalo" longline "$hosszu_meret" 3 | dd of="$munka/hosszu/input.txt" bs=1M iflag=fullblock status=none
  k=$(csucs "$munka/hosszu" "$korido")
  echo "one line of $hosszu_meret bytes: korido peak $k KiB" \
    "= $(aranyok "$((k * 1024))" "$hosszu_meret")x the line"
fi

if [ "${CALLGRIND:-0}" = 1 ]; then
  mkdir -p "$munka/cg"
  "$generalo" realistic 20000000 1 | dd of="$munka/cg/input.txt" bs=1M iflag=fullblock status=none
  utasitas() {
    (cd "$munka/cg" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null) |
      sed -n 's/.*refs: *//p' | tr -d ,
  }
  k=$(utasitas "$korido")
  a=$(utasitas "$alap")
  echo "instructions on 20 MB: korido $k, baseline $a, baseline / korido = $(aranyok "$a" "$k")x"
fi
