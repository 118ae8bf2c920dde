#!/usr/bin/env bash
# Checks that a Windows program keeps its address-space randomization and
# data-execution prevention: DYNAMIC_BASE, HIGH_ENTROPY_VA and NX_COMPAT in
# its DllCharacteristics.
# Usage: pe_jelzok.sh OBJDUMP PROGRAM.exe
set -euo pipefail
fejlec=$("$1" -p "$2")
hiba=0
for jelzo in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
  if grep -Eq "^[[:space:]]+(IMAGE_DLL_CHARACTERISTICS_)?$jelzo[[:space:]]*$" <<<"$fejlec"; then
    echo "ok: $jelzo"
  else
    echo "missing: $jelzo"
    hiba=1
  fi
done
exit $hiba
