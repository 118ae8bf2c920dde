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
#   linux_only        optional: the case needs a Linux facility, named inside;
#                     it is skipped for Windows
#
# Usage: e2e_futtat.sh PROGRAM CASE_DIR [READ_ERROR_SHIM]
# (without the shim, the read-error cases are skipped)
# From the environment: KORIDO_EMULATOR runs the program (wine for a Windows
# build, qemu for another processor; words split at spaces, so it may carry
# options); KORIDO_WINDOWS=1 expects CR LF line ends and skips the Linux-only
# cases; KORIDO_ENV_I=1 runs it with an empty environment; KORIDO_SANITIZED=1
# marks a sanitizer build; KORIDO_SKIP=REASON skips the case for that reason
# (the program's emulator is missing).
set -u
program=$(realpath "$1") case_dir=$(realpath "$2") shim=${3:+$(realpath "$3")}

# skip WHERE REASON: the case cannot run here; ctest counts status 77 as skipped.
skip() { echo "skipped${1:+ $1}: $2"; exit 77; }
[[ -n ${KORIDO_SKIP:-} ]] && skip "" "$KORIDO_SKIP"
if [[ -n ${KORIDO_WINDOWS:-} ]]; then
  [[ -f $case_dir/linux_only ]] && skip "on Windows" "$(<"$case_dir/linux_only")"
  [[ -f $case_dir/read_fails_from ]] && skip "on Windows" "read errors are injected with LD_PRELOAD"
  [[ -f $case_dir/memory_limit_kib ]] && skip "on Windows" "the memory limit is set with ulimit -v"
elif [[ -n ${KORIDO_EMULATOR:-} && -f $case_dir/memory_limit_kib ]]; then
  case ${KORIDO_EMULATOR%% *} in
  *valgrind*) skip "under valgrind" "valgrind's operator new aborts where it should throw std::bad_alloc" ;;
  *qemu*) skip "under qemu" "qemu's user mode keeps an address space limit from the program it runs" ;;
  *) skip "under ${KORIDO_EMULATOR%% *}" "an emulator keeps an address space limit from the program it runs" ;;
  esac
fi
# A static program, an ELF file without a program interpreter, loads no shim.
if [[ -z ${KORIDO_WINDOWS:-} && -f $case_dir/read_fails_from ]] && command -v readelf >/dev/null &&
  ! readelf -lW "$program" 2>/dev/null | grep -q 'program interpreter'; then
  skip "" "read errors are injected with LD_PRELOAD, which a static program never loads"
fi
[[ -z $shim && -f $case_dir/read_fails_from ]] &&
  skip "" "read errors are injected with LD_PRELOAD, and this run has no shim to load"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$case_dir"/. "$work"/
cd "$work" || exit 1
if [[ -f setup ]]; then
  bash ./setup || { echo "setup failed"; exit 1; }
fi

out=$work/.stdout
[[ -f stdout_to ]] && out=$(<stdout_to)
read -r -a emulator <<<"${KORIDO_EMULATOR:-}"
run=("${emulator[@]}" "$program")
[[ -n ${KORIDO_ENV_I:-} ]] && run=(env -i "${run[@]}")
limit_s=20
[[ -n ${KORIDO_EMULATOR:-} ]] && limit_s=120 # the emulator's start alone can take seconds

# Windows ends every line it writes with CR LF; the cases are written with LF.
line_ends() {
  if [[ -n ${KORIDO_WINDOWS:-} ]]; then perl -pe 's/\n/\r\n/g' "$1"; else cat "$1"; fi
}
expected=$work/.expected_stdout expected_err=$work/.expected_stderr
line_ends expected_stdout >"$expected"
[[ -f expected_stderr ]] && line_ends expected_stderr >"$expected_err"
if [[ -f read_fails_from ]]; then
  # The shim comes before the sanitizer runtime in the library list.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
  read -r hanyadik mod <read_fails_from
  run=(env LD_PRELOAD="$shim" KORIDO_HIBAS_OLVASAS="$hanyadik" KORIDO_HIBAS_OLVASAS_MOD="${mod:-}"
    "${run[@]}")
fi
if [[ -f memory_limit_kib ]]; then
  [[ -n ${KORIDO_SANITIZED:-} ]] && skip "" "an address space limit cannot be combined with the sanitizers"
  limit=$(<memory_limit_kib)
fi

(
  if [[ -n ${limit:-} ]]; then ulimit -v "$limit"; fi
  exec timeout "$limit_s" "${run[@]}"
) >"$out" 2>"$work/.stderr" </dev/null
status=$?

fail=0
expected_status=$(<expected_status)
if [[ $status != "$expected_status" ]]; then
  echo "exit status: expected $expected_status, got $status"
  fail=1
fi
if [[ ! -f stdout_to ]] && ! cmp -s "$expected" "$out"; then
  echo "standard output differs (expected, then actual):"
  od -c "$expected" | head -20
  od -c "$out" | head -20
  fail=1
fi
if [[ -f expected_stderr ]] && ! cmp -s "$expected_err" "$work/.stderr"; then
  echo "standard error differs (expected, then actual):"
  od -c "$expected_err" | head -20
  od -c "$work/.stderr" | head -20
  fail=1
elif [[ -s $work/.stderr && ! -f expected_stderr ]]; then
  echo "unexpected standard error:"
  head -c 4000 "$work/.stderr"
  fail=1
fi
exit $fail
