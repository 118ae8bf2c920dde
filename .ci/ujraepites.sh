#!/usr/bin/env bash
# Builds the release twice, from two clones of this repository in different
# folders, one after the other, with another umask, time zone and locale, and
# compares the two SHA256SUMS. On a difference it prints diffoscope's report
# of each differing artifact and fails.
set -euo pipefail
forras=$(cd "$(dirname "$0")/.." && pwd)
munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT

epit() { # epit FOLDER UMASK TZ LOCALE
  git clone -q "$forras" "$1"
  (cd "$1" && umask "$2" && TZ=$3 LC_ALL=$4 cmake --workflow --preset release) >"$1.log" 2>&1 ||
    { tail -50 "$1.log"; echo "release build in $1 failed"; exit 1; }
}
a=$munka/a/korido b=$munka/masik/hely/k2
mkdir -p "$(dirname "$a")" "$(dirname "$b")"
epit "$a" 022 UTC C
epit "$b" 077 Pacific/Kiritimati C.UTF-8
cat "$a/build/release/dist/SHA256SUMS"
if cmp -s "$a/build/release/dist/SHA256SUMS" "$b/build/release/dist/SHA256SUMS"; then
  echo "both builds gave the same SHA256SUMS"
  exit 0
fi
diff "$a/build/release/dist/SHA256SUMS" "$b/build/release/dist/SHA256SUMS" || true
while read -r _ nev; do
  if ! cmp -s "$a/build/release/dist/$nev" "$b/build/release/dist/$nev"; then
    echo "== $nev differs:"
    diffoscope --no-progress --text - "$a/build/release/dist/$nev" "$b/build/release/dist/$nev" |
      head -150 || true
  fi
done <"$a/build/release/dist/SHA256SUMS"
exit 1
