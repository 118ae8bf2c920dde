#!/usr/bin/env bash
# Writes the seeds that take the lap walk through its later 64-byte steps:
# a line of sixteen laps of the common shape, some 190 bytes from the first
# lap number on, broken once by a lap of another kind in the second step
# or in the third, then a line of laps after it. Each seed is named by its
# SHA-1, as libFuzzer names its inputs, so writing them again changes
# nothing.
#
#   fuzz/magok.sh [FOLDER]    the folder (default: fuzz/corpus)
set -euo pipefail
ki=${1:-$(dirname "$0")/corpus}

# A break: its name, and the lap it replaces (with its whitespace before).
toresek=(
  "three-digit number| 123 1:31.234"
  "nine-byte time| 7 1:31.2345"
  "tab| 7\t1:31.234"
  "CR LF|\r\n7 1:31.234"
)
# The laps the break replaces: the 6th ends in the walk's second step, the
# 12th in its third.
helyek=(6 12)

for tores in "${toresek[@]}"; do
  csere=${tores#*|}
  for hely in "${helyek[@]}"; do
    sor="Ada Zeta"
    for ((k = 1; k <= 16; k++)); do
      if ((k == hely)); then
        sor+=$(printf '%b' "$csere")
      else
        sor+=" $((k * 7 % 100)) 1:3$((k % 10)).$((100 + k))"
      fi
    done
    tartalom="$sor"$'\n'"Bo Kappa 1 1:30.001 2 1:29.999"
    nev=$(printf '%s' "$tartalom" | sha1sum | cut -d' ' -f1)
    printf '%s' "$tartalom" >"$ki/$nev"
  done
done
