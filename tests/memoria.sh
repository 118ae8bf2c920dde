#!/usr/bin/env bash
# A giant line of the densest laps ("1 9", four bytes a lap) peaks within the
# bound the README gives: 56 bytes a lap and 3 MiB. The bound holds only
# while the report keeps its three lap lists; a fourth (the first record
# copied where it is moved) breaks it.
# Usage: memoria.sh CSUCS PROGRAM
set -euo pipefail
csucs=$(realpath "$1") program=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
korok=1000000
{
  printf 'Ada Zeta '
  (yes '1 9' || true) | head -n "$korok" | tr '\n' ' '
  printf '\n'
} >input.txt
csucs_kib=$("$csucs" "$program")
korlat_kib=$(((56 * korok + 3 * 1024 * 1024) / 1024))
echo "peak $csucs_kib KiB for one line of $korok laps; the bound is $korlat_kib KiB"
((csucs_kib <= korlat_kib))
