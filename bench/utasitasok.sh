#!/usr/bin/env bash
# Counts the instructions korido and the plain getline + istringstream report
# execute on the same race files, one of each shape, on every processor the project
# builds for, under qemu's user mode: the same static, hardened Release build
# for each as the release ships (the project's cross toolchain), one line of qemu's log per executed guest
# instruction, counted through a FIFO (a 1 MB file makes a log of several GB,
# which never touches the disk). Counts repeat whatever else the machine is
# doing.
#
#   bench/utasitasok.sh [BYTES]      BYTES of each shape (default 1e6)
#
# Settings through the environment:
#   FORMS="x86_64 x86_64:Nehalem aarch64 ..."   which processors (and qemu
#                     -cpu models) to count; the default is every model of
#                     cmake/processzorok.cmake
#   PROFILE=N         also print the N functions korido spends most in
#   BASELINE=0        count korido only (the plain program's count does not
#                     change with korido's code)
#   SHAPES="realistic tenths manylaps subminute"   the shapes of race file
#                     (bench/generalo.h's profiles), each counted on every form
set -euo pipefail

gyoker=$(cd "$(dirname "$0")/.." && pwd)
meret=$(printf '%.0f' "${1:-1e6}")
profil=${PROFILE:-0}

# qemu's name of each processor, and every model, from the processor table.
declare -A qemu
mindet=()
while read -r nev _ q model _; do
  qemu[$nev]=$q
  if [[ $model == - ]]; then mindet+=("$nev"); else mindet+=("$nev:$model"); fi
done < <(cmake -P "$gyoker/cmake/processzorok.cmake")
formak=${FORMS:-${mindet[*]}}

# epit PROC: the static Release programs of PROC, in build/utasitasok/PROC.
epit() {
  local ki=$gyoker/build/utasitasok/$1 lanc=()
  if [[ $1 != x86_64 ]]; then
    lanc=(-DCMAKE_TOOLCHAIN_FILE="$gyoker/cmake/linux-cross.cmake" -DKORIDO_PROCESSZOR="$1")
  fi
  cmake -S "$gyoker" -B "$ki" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORIDO_BENCH=ON \
    -DBUILD_TESTING=OFF -DKORIDO_STATIC=ON -DKORIDO_HARDEN=ON "${lanc[@]}" >/dev/null
  cmake --build "$ki" --target korido korido_alap >/dev/null
}

munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT

# szamol PROC MODEL PROGRAM [PROFILE]: the instructions PROGRAM executes on
# the race file under PROC's qemu with -cpu MODEL (none: qemu's default);
# with PROFILE, the N functions with the most, after the total.
szamol() {
  local fifo=$munka/naplo cpu=()
  [[ -n $2 ]] && cpu=(-cpu "$2")
  rm -f "$fifo"
  mkfifo "$fifo"
  if [[ ${4:-0} != 0 ]]; then
    awk '/^Trace/ {c[$NF]++; n++} END {print n; for (f in c) print c[f], f}' "$fifo" >"$munka/db" &
  else
    wc -l <"$fifo" >"$munka/db" &
  fi
  (cd "$munka/futas" && "qemu-${qemu[$1]}-static" "${cpu[@]}" -singlestep -d nochain,exec -D "$fifo" "$3" \
    >"$munka/kimenet")
  wait
  if [[ ${4:-0} != 0 ]]; then
    head -1 "$munka/db"
    tail -n +2 "$munka/db" | sort -rn | head -n "$4" >"$munka/profil"
  else
    tr -d ' ' <"$munka/db"
  fi
}

cmake -S "$gyoker" -B "$gyoker/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORIDO_BENCH=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$gyoker/build/bench" --target generalo >/dev/null
mkdir -p "$munka/futas"
alakok=${SHAPES:-realistic tenths manylaps subminute}

echo "instructions executed on race files of $meret bytes of each shape (qemu user mode)"
printf '%-30s %-10s %14s %8s %14s %14s\n' form shape korido "a byte" "plain" "plain/korido"
for alak in $alakok; do
  "$gyoker/build/bench/bench/generalo" "$alak" "$meret" 1 >"$munka/futas/input.txt"
  valodi=$(stat -c %s "$munka/futas/input.txt")
  elso=
  for forma in $formak; do
    proc=${forma%%:*} model=
    [[ $forma == *:* ]] && model=${forma#*:}
    epit "$proc"
    ki=$gyoker/build/utasitasok/$proc
    k=$(szamol "$proc" "$model" "$ki/korido" "$profil")
    # Every form must print the same report.
    if [[ -z $elso ]]; then
      cp "$munka/kimenet" "$munka/elso"
      elso=$forma
    elif ! cmp -s "$munka/kimenet" "$munka/elso"; then
      echo "$forma, $alak: the report differs from that of $elso" >&2
      exit 1
    fi
    if [[ ${BASELINE:-1} != 0 ]]; then
      a=$(szamol "$proc" "$model" "$ki/bench/korido_alap")
      cmp -s "$munka/kimenet" "$munka/elso" ||
        { echo "$forma, $alak: the plain program's report differs" >&2; exit 1; }
      printf '%-30s %-10s %14d %8.2f %14d %13.1fx\n' "$forma" "$alak" "$k" \
        "$(echo "$k / $valodi" | bc -l)" "$a" "$(echo "$a / $k" | bc -l)"
    else
      printf '%-30s %-10s %14d %8.2f\n' "$forma" "$alak" "$k" "$(echo "$k / $valodi" | bc -l)"
    fi
    if [[ $profil != 0 ]]; then
      awk -v n="$k" '{printf "    %5.1f%%  %s\n", 100 * $1 / n, $2}' "$munka/profil"
    fi
  done
done
