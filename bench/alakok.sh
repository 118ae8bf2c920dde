#!/usr/bin/env bash
# Times korido on every shape of race file the generator makes, paired: each
# round runs korido and the program it is held against one after the other,
# and the ratio of the two times is taken round by round, so that a machine
# whose speed drifts still compares them fairly. Per shape it prints the
# median ratio against the plain getline + istringstream report, against
# `wc -l` (five passes of the file, as one pass is too short to time) and,
# with OLD set, against another korido program.
#
#   bench/alakok.sh [BYTES]      BYTES of each shape (default 1e8)
#
# Settings through the environment:
#   ROUNDS=5          paired rounds per comparison; the median counts
#   SHAPES="..."      which shapes (default: every one of bench/generalo.h)
#   OLD=PATH          also pair korido against the program at PATH
#   CPU=3             run every timed program on that processor only
#   COPIES=4          copies of each program file, one a round in turn
#
# korido is the release build's program, the one the Debian package carries.
set -euo pipefail

gyoker=$(cd "$(dirname "$0")/.." && pwd)
build=$gyoker/build/bench
meret=$(printf '%.0f' "${1:-1e8}")
korok=${ROUNDS:-5}
alakok=${SHAPES:-realistic tenths hundredths subminute seconds hours manylaps crlf tabs mixed}
regi=${OLD:+$(realpath "$OLD")}
cpu=()
[[ -n ${CPU:-} ]] && cpu=(taskset -c "$CPU")

cmake -S "$gyoker" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORIDO_BENCH=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target generalo korido_alap >/dev/null
(cd "$gyoker" && cmake --preset release >/dev/null &&
  cmake --build --preset release --target korido >/dev/null)
korido=$gyoker/build/release/korido
alap=$build/bench/korido_alap

munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT

# Copies of each program file, taken a round each in turn: where a
# program's pages land in memory moved the time of one and the same program
# by up to 5% here, from one file to a copy of it.
kopiak=${COPIES:-4}
for ((c = 0; c < kopiak; c++)); do
  cp "$korido" "$munka/korido.$c"
  if [[ -n $regi ]]; then cp "$regi" "$munka/regi.$c"; fi
done

# ido CMD...: the wall time of one run of CMD in the race file's folder, in
# microseconds, its output thrown away (bash's own clock: no process of its
# own around the run).
ido() {
  local t0=$EPOCHREALTIME t1
  "${cpu[@]}" "$@" >/dev/null
  t1=$EPOCHREALTIME
  echo $((${t1/./} - ${t0/./}))
}
wcOtszor() { for _ in 1 2 3 4 5; do wc -l input.txt; done; }

# paros CMD...: the median over the rounds of korido's time / CMD's time
# (CMD "regi": the old program). The two take turns at going first: on this
# machine the first of two back-to-back runs is the faster by a few
# percent, whichever it is.
paros() {
  local i a b k masik
  for ((i = 0; i < korok; i++)); do
    k=$munka/korido.$((i % kopiak))
    masik=("$@")
    if [[ $1 == regi ]]; then masik=("$munka/regi.$((i % kopiak))"); fi
    if ((i % 2 == 0)); then
      a=$(ido "$k")
      b=$(ido "${masik[@]}")
    else
      b=$(ido "${masik[@]}")
      a=$(ido "$k")
    fi
    echo "$a $b"
  done | awk '{print $1 / $2}' | sort -g | awk '{r[NR] = $1} END {print r[int((NR + 1) / 2)]}'
}

printf '%-11s %10s %12s %12s' shape MB/s "plain/korido" "korido/wc-l"
[[ -n $regi ]] && printf '%12s' "korido/old"
echo
cd "$munka"
for alak in $alakok; do
  # In 1 MiB writes: a file written in small ones reads back slower here,
  # which would move every ratio.
  "$build/bench/generalo" "$alak" "$meret" 1 | dd of="$munka/input.txt" bs=1M iflag=fullblock status=none
  (cd "$munka" && "$korido" >"$munka/sajat.txt" && "$alap" >"$munka/alap.txt")
  cmp -s "$munka/sajat.txt" "$munka/alap.txt" || { echo "$alak: the reports differ" >&2; exit 1; }
  if [[ -n $regi ]]; then
    (cd "$munka" && "$regi" >"$munka/regi.txt")
    cmp -s "$munka/sajat.txt" "$munka/regi.txt" ||
      { echo "$alak: the report differs from the old program's" >&2; exit 1; }
  fi
  mbs=$(echo "$meret / $(ido "$korido")" | bc -l)
  plain=$(paros "$alap")
  wc=$(paros bash -c "$(declare -f wcOtszor); wcOtszor")
  printf '%-11s %10.0f %11.1fx %12.2f' "$alak" "$mbs" "$(echo "1 / $plain" | bc -l)" \
    "$(echo "$wc * 5" | bc -l)"
  if [[ -n $regi ]]; then
    printf '%12.3f' "$(paros regi)"
  fi
  echo
done
