#!/usr/bin/env bash
# usage: interrupted.sh VELK_TOOL FOLDER
# A drive interrupted as a developer's Ctrl-C would, while its game plays: it must fail, say that it was interrupted
# and not blame the app, and leave no scratch folder or dev server behind. So must one interrupted at any moment of its
# start, as a gallery's journey is when the gallery is, where one interrupted while its dev server started ended at
# once and left its scratch folder behind, and one whose dev server the interrupt ended as it started left the
# server's data folder.
tool=$1 folder=$2
rm -rf "$folder"
mkdir -p "$folder/tmp"
printf 'login\nserver clock\nwait 600\n' >"$folder/long.drive"
TMPDIR=$folder/tmp "$tool" drive "$folder/long.drive" --shots "$folder/shots" >"$folder/output" 2>&1 &
drive=$!
for _ in $(seq 240); do
  grep -q '^server: ' "$folder/output" && break
  sleep 0.5
done
kill -INT "$drive"
wait "$drive"
status=$?
failed=0
[ "$status" != 0 ] || { echo "the interrupted drive exited 0"; failed=1; }
grep -q '^interrupted by ' "$folder/output" || { echo "it did not say that it was interrupted"; failed=1; }
if grep -q 'ended by a signal' "$folder/output"; then echo "it blamed the app"; failed=1; fi
sleep 1
left=$(ls -A "$folder/tmp")
[ -z "$left" ] || { echo "left behind: $left"; failed=1; }
if pgrep -f -- "--data $folder/tmp/" >/dev/null; then echo "a dev server was left running"; failed=1; fi
[ "$failed" = 0 ] || { echo "it said:"; cat "$folder/output"; exit 1; }

# A background job of a script ignores interrupts until it takes them itself; a gallery's journey does not. The
# interrupt reaches the drive's whole group, its dev server too, as a Ctrl-C or a gallery's does.
for delay in $(seq 0.02 0.02 0.4); do
  mkdir -p "$folder/tmp-$delay"
  TMPDIR=$folder/tmp-$delay setsid env --default-signal=INT "$tool" drive "$folder/long.drive" --shots "$folder/shots" \
    >"$folder/output-$delay" 2>&1 &
  drive=$!
  sleep "$delay"
  kill -INT -- -"$drive" 2>/dev/null
  wait "$drive"
  sleep 0.5
  left=$(ls -A "$folder/tmp-$delay")
  server=$(pgrep -f -- "--data $folder/tmp-$delay/")
  [ -z "$left" ] || { echo "interrupted after $delay s, it left behind: $left"; failed=1; }
  [ -z "$server" ] || { echo "interrupted after $delay s, it left a dev server running"; failed=1; }
  [ "$failed" = 0 ] || { echo "it said:"; cat "$folder/output-$delay"; exit 1; }
done
rm -rf "$folder"
