#!/usr/bin/env bash
# Runs the program in a scratch copy of one case folder and compares its
# standard output byte for byte and its exit status with the expected ones.
#
# A case folder holds:
#   input.txt         the race file (absent: the file is missing)
#   expected_stdout   the exact bytes of standard output
#   expected_status   the exit status
#   expected_stderr   optional: the exact bytes of standard error
#   setup             optional: bash run in the scratch folder before the run
#   stdout_to         optional: a path standard output goes to (e.g. /dev/full)
#   read_fails_from   optional: "N" makes the Nth file read and all later ones
#                     fail with EIO, "N egyszer" only the Nth, "N eintr" only
#                     the Nth and with EINTR
#   memory_limit_kib  optional: the program's address space limit (ulimit -v);
#                     the case is skipped under the sanitizers, whose shadow
#                     memory needs far more address space
set -u
program=$(realpath "$1") case_dir=$(realpath "$2") shim=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$case_dir"/. "$work"/
cd "$work" || exit 1
if [[ -f setup ]]; then
  bash ./setup || { echo "setup failed"; exit 1; }
fi

out=$work/.stdout
[[ -f stdout_to ]] && out=$(<stdout_to)
run=("$program")
if [[ -f read_fails_from ]]; then
  # The shim comes before the sanitizer runtime in the library list.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
  read -r hanyadik mod <read_fails_from
  run=(env LD_PRELOAD="$shim" KORIDO_HIBAS_OLVASAS="$hanyadik" KORIDO_HIBAS_OLVASAS_MOD="${mod:-}"
    "$program")
fi
if [[ -f memory_limit_kib ]]; then
  if [[ -n ${KORIDO_SANITIZED:-} ]]; then
    echo "skipped: an address space limit cannot be combined with the sanitizers"
    exit 77
  fi
  limit=$(<memory_limit_kib)
fi

(
  if [[ -n ${limit:-} ]]; then ulimit -v "$limit"; fi
  exec timeout 20 "${run[@]}"
) >"$out" 2>"$work/.stderr" </dev/null
status=$?

fail=0
expected_status=$(<expected_status)
if [[ $status != "$expected_status" ]]; then
  echo "exit status: expected $expected_status, got $status"
  fail=1
fi
if [[ ! -f stdout_to ]] && ! cmp -s expected_stdout "$out"; then
  echo "standard output differs (expected, then actual):"
  od -c expected_stdout | head -20
  od -c "$out" | head -20
  fail=1
fi
if [[ -f expected_stderr ]] && ! cmp -s expected_stderr "$work/.stderr"; then
  echo "standard error differs (expected, then actual):"
  od -c expected_stderr | head -20
  od -c "$work/.stderr" | head -20
  fail=1
elif [[ -s $work/.stderr && ! -f expected_stderr ]]; then
  echo "unexpected standard error:"
  head -c 4000 "$work/.stderr"
  fail=1
fi
exit $fail
