#!/usr/bin/env bash
# usage: scripts/check_packages.sh    After a build, lists what the build and its programs use that packages.txt
# would not bring onto a fresh Debian: the packages of every header the compiler read and of every library the
# programs link, against what installing the list on an empty system would install. What a program opens only while
# it runs (the GL driver, fonts, the sound font) is not seen here.
source "$(dirname "$0")/common.sh"

[ -f "$build/build.ninja" ] || { announce "Build first: ./test"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The packages of the files on standard input. A file may be known by its own path or by the one its links lead to
# (/lib is /usr/lib); one that no package owns, such as a library built by hand, is noted as a fault of its own.
owners() {
  sort -u > "$work/files"
  { xargs -r dpkg -S < "$work/files" 2>/dev/null || true; } > "$work/owned"
  sed 's/.*: \//\//' "$work/owned" | sort -u | comm -23 "$work/files" - | while read -r file; do
    dpkg -S "$(realpath "$file")" 2>/dev/null || echo "$file" >> "$work/unowned"
  done >> "$work/owned"
  sed 's/: \/.*//; s/, /\n/g' "$work/owned" | sed 's/:[a-z0-9]*$//' | sort -u
}

ninja -C "$build" -t deps | sed -n 's/^ *\(\/.*\)/\1/p' | grep -v "^$root/" | owners > "$work/used"
for program in "$bin"/*; do ldd "$program"; done | awk '/=>/ {print $3}' | owners >> "$work/used"

: > "$work/status"
apt-get install --simulate --no-install-recommends -o Dir::State::status="$work/status" \
  $(sed 's/#.*//; /^\s*$/d' "$root/packages.txt") | awk '/^Inst/ {print $2}' | sort -u > "$work/installed"

if [ -s "$work/unowned" ]; then
  announce "Used, but no package owns it:"
  cat "$work/unowned"
  exit 1
fi
missing=$(sort -u "$work/used" | comm -23 - "$work/installed")
if [ -n "$missing" ]; then
  announce "Used but not brought by packages.txt:"
  echo "$missing"
  exit 1
fi
announce "packages.txt brings all $(sort -u "$work/used" | wc -l) packages that the build and its programs use"
