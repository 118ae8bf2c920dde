#!/usr/bin/env bash
# Debian 13 ("trixie"): korido built and tested in a fresh root, made with
# debootstrap's minbase variant, that has only the packages the README's
# first screen installs, by the README's two commands. A compiler or CMake
# warning fails the step too. Where the root cannot be made (no debootstrap,
# not root, no route to Debian's archive) the step says why and is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
gyoker=$PWD
root=$gyoker/build/trixie
naplo=$gyoker/build/trixie.log
mkdir -p build

kihagy() {
  echo "skipped: $*"
  exit 0
}
command -v debootstrap >/dev/null || kihagy "debootstrap is not installed"
[[ $(id -u) == 0 ]] || kihagy "debootstrap and chroot need root"

# The mirror apt uses here, else Debian's own.
tukor=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[[ -n $tukor ]] || tukor=$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
[[ -n $tukor ]] || tukor=http://deb.debian.org/debian

# Unmounts what this script mounts; deletes the root only when nothing is
# mounted below it, and never crosses into another file system.
leszed() {
  if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
}
torol() {
  leszed
  if findmnt -rn -o TARGET | grep -qF "$root/"; then
    echo "something is still mounted below $root: not deleting it"
    return 1
  fi
  rm -rf --one-file-system "$root"
}
trap torol EXIT
torol

echo "making a Debian 13 root from $tukor"
if ! debootstrap --variant=minbase trixie "$root" "$tukor" >"$naplo" 2>&1; then
  kihagy "debootstrap could not make the root (build/trixie.log: $(tail -1 "$naplo"))"
fi
mount -t proc proc "$root/proc"

# The README's packages, read from its first code block.
csomagok=$(sed -n '/^```sh$/,/^```$/{/apt-get install/{s/.*apt-get install -y //;p;q}}' README.md)
echo "the README's packages: $csomagok"
benn() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"; }
benn apt-get update >>"$naplo" 2>&1
# shellcheck disable=SC2086 # one word a package
benn env DEBIAN_FRONTEND=noninteractive apt-get install -y $csomagok >>"$naplo" 2>&1

# This tree's files, as git lists them, with what they hold now.
mkdir "$root/korido"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$root/korido"
benn sh -c 'g++ --version | head -1; cmake --version | head -1'
benn sh -c 'cd /korido && cmake --workflow --preset run && cmake --workflow --preset default' 2>&1 |
  tee "$root/kimenet.txt" | grep -E 'tests passed|Failed|warning|Warning'
if grep -qE 'warning:|CMake Warning' "$root/kimenet.txt"; then
  echo "Debian 13 warned (above)"
  exit 1
fi
grep -q '100% tests passed' "$root/kimenet.txt"
echo "Debian 13: both README commands pass, without a warning"
