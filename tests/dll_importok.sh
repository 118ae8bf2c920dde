#!/usr/bin/env bash
# Checks that a Windows program imports only DLLs that Windows itself ships,
# so that it runs with nothing installed beside it.
#
# Usage: dll_importok.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1 program=$2
importok=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
[[ -n $importok ]] || { echo "no imports found in $program"; exit 1; }
fail=0
while read -r dll; do
  case ${dll,,} in
  kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll | advapi32.dll | ntdll.dll | user32.dll)
    echo "ok: $dll" ;;
  *)
    echo "not a Windows DLL: $dll"
    fail=1 ;;
  esac
done <<<"$importok"
exit $fail
