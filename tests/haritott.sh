#!/usr/bin/env bash
# Checks the hardening of the Debian package's program with devscripts'
# hardening-check: position-independent, stack protector, read-only
# relocations and immediate binding must be there. Three answers are let
# pass, each for its reason:
# - fortify: korido calls no C library function that _FORTIFY_SOURCE could
#   check (its copies have sizes known only at run time, into buffers whose
#   size the compiler cannot see), so "only unprotected functions" is all
#   there is to find, with the flag given;
# - stack clash: no function has a frame large or variable enough to need
#   probing, so the flag emits no probe to find;
# - control-flow integrity: Debian 12's C library start-up objects carry no
#   CET mark, so no program linked against them can be marked.
# Usage: haritott.sh PROGRAM
set -u
if ! command -v hardening-check >/dev/null; then
  echo "skipped: hardening-check is not installed (devscripts)"
  exit 77
fi
jelentes=$(hardening-check "$1")
echo "$jelentes"
hiba=0
for kell in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' \
  'Immediate binding'; do
  grep -q "^ $kell: yes" <<<"$jelentes" || { echo "missing: $kell"; hiba=1; }
done
grep -Eq '^ Fortify Source functions: (yes|no, only unprotected functions found!|unknown)' \
  <<<"$jelentes" || { echo "fortify: unexpected"; hiba=1; }
grep -Eq '^ Stack clash protection: (yes|unknown, no -fstack-clash-protection instructions found)' \
  <<<"$jelentes" || { echo "stack clash protection: unexpected"; hiba=1; }
exit $hiba
