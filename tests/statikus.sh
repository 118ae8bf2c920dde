#!/usr/bin/env bash
# Fails unless PROGRAM is fully static: no program interpreter, no shared
# library needed, so it runs on any Linux of its processor.
# Usage: statikus.sh PROGRAM
set -u
fejlec=$(readelf -lW "$1") || exit 1
dinamikus=$(readelf -dW "$1") || exit 1
if grep -q 'program interpreter' <<<"$fejlec"; then
  echo "$1 asks for a program interpreter"
  exit 1
fi
if grep -q '(NEEDED)' <<<"$dinamikus"; then
  echo "$1 needs shared libraries:"
  grep '(NEEDED)' <<<"$dinamikus"
  exit 1
fi
echo "$1 is static"
