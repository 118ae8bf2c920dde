#!/usr/bin/env bash
# The program runs on one thread: under strace, no clone that makes a thread,
# on a race file of several read blocks and on the example.
#
#   egy_szal.sh PROGRAM EXAMPLE
set -euo pipefail
program=$(realpath "$1") pelda=$2
command -v strace >/dev/null || { echo "skipped: strace is not installed"; exit 77; }
strace -o /dev/null true 2>/dev/null || { echo "skipped: strace cannot trace here"; exit 77; }
munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT
mkdir "$munka/nagy" "$munka/pelda"
cp "$pelda" "$munka/pelda/input.txt"
awk 'BEGIN { for (i = 0; i < 40000; i++) print "Ada Lin Zeta 1 1:31.2 2 1:30.9 3 1:30.4 " i " 1:29." i }' \
  >"$munka/nagy/input.txt"
for d in pelda nagy; do
  (cd "$munka/$d" && strace -f -qq -e trace=clone,clone3,vfork,fork -o "$munka/$d.strace" "$program" >/dev/null)
  if grep -E 'CLONE_THREAD|CLONE_VM' "$munka/$d.strace"; then
    echo "$d: the program started a thread"
    exit 1
  fi
  echo "$d ($(stat -c %s "$munka/$d/input.txt") bytes): no thread started"
done
