#!/usr/bin/env bash
# Runs every example a page shows and compares the program's output with the
# page's. An example is a race file and the report the page gives for it,
# each a block after a marker: in Markdown an HTML comment
#
#   <!-- example: input -->       then a ``` block: input.txt
#   <!-- example: input FILE -->  the same, and the block must be FILE's text
#                                 (a path from the page's folder)
#   <!-- example: output 3 -->    then a ``` block: standard output, and the
#                                 exit status (0 when not given)
#
# in a manual page the same words in a roff comment (.\" example: input),
# the block between the next .nf and .fi. A page with no example fails.
#
#   tests/peldak.sh PROGRAM PAGE...
set -euo pipefail

program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT

hibak=0
for lap in "$@"; do
  rm -f "$munka"/input_* "$munka"/output_* "$munka"/status_* "$munka"/file_*
  # Each marked block into input_N, output_N (status_N).
  awk -v dir="$munka" '
    function kezd(szavak) {
      split(szavak, w, " ")
      if (w[1] == "input") { n++; cel = dir "/input_" n; if (w[2] != "") print w[2] > (dir "/file_" n) }
      else { cel = dir "/output_" n; print (w[2] == "" ? 0 : w[2]) > (dir "/status_" n) }
      printf "" > cel
      var = 1
    }
    /^<!-- example: .* -->$/ { s = $0; sub(/^<!-- example: /, "", s); sub(/ -->$/, "", s); kezd(s); md = 1; next }
    /^\.\\" example: / { s = $0; sub(/^\.\\" example: /, "", s); kezd(s); md = 0; next }
    var && md && /^```/ { if (benne) { benne = 0; var = 0; close(cel) } else benne = 1; next }
    var && !md && /^\.nf$/ { benne = 1; next }
    var && !md && /^\.fi$/ { benne = 0; var = 0; close(cel); next }
    benne {
      sor = $0
      if (!md) { gsub(/\\-/, "-", sor); gsub(/\\e/, "\\", sor) }
      print sor >> cel
    }
  ' "$lap"
  db=$(find "$munka" -name 'input_*' | wc -l)
  if [[ $db == 0 ]]; then
    echo "$lap: no example found"
    hibak=$((hibak + 1))
    continue
  fi
  for ((i = 1; i <= db; i++)); do
    if [[ -f $munka/file_$i ]]; then
      fajl=$(dirname "$lap")/$(cat "$munka/file_$i")
      if ! cmp -s "$munka/input_$i" "$fajl"; then
        echo "$lap, example $i: the race file shown is not $fajl"
        hibak=$((hibak + 1))
        continue
      fi
    fi
    mappa=$munka/futas_$i
    mkdir -p "$mappa"
    cp "$munka/input_$i" "$mappa/input.txt"
    allapot=0
    (cd "$mappa" && ${KORIDO_EMULATOR:-} "$program") >"$munka/kapott_$i" || allapot=$?
    if ! cmp -s "$munka/kapott_$i" "$munka/output_$i"; then
      echo "$lap, example $i: the program prints"
      cat "$munka/kapott_$i"
      echo "where the page shows"
      cat "$munka/output_$i"
      hibak=$((hibak + 1))
    elif [[ $allapot != "$(cat "$munka/status_$i")" ]]; then
      echo "$lap, example $i: exit status $allapot where the page gives $(cat "$munka/status_$i")"
      hibak=$((hibak + 1))
    else
      echo "$lap, example $i: as shown"
    fi
  done
done
exit $((hibak > 0))
