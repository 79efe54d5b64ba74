#!/usr/bin/env bash
# usage: gallery_interrupted.sh VELK_TOOL FOLDER JOURNEYS
# A gallery of two journeys at a time, started in the background by a shell that has it ignore interrupts, is
# interrupted as its group would be by a Ctrl-C once its first two journeys play: it must launch no more, end with
# them, say that it was interrupted and leave no scratch folder behind, where it went on launching journeys that the
# interrupt had stopped at once. Its count of journeys leaves out every one under JOURNEYS/robustness/, where those of
# robustness/damaged_screens/ were played.
tool=$1 folder=$2 journeys=$3
rm -rf "$folder"
mkdir -p "$folder/tmp"
setsid sh -c 'trap "" INT; TMPDIR=$3/tmp exec "$1" gallery "$2" --jobs 2' sh "$tool" "$folder/gallery" "$folder" \
  >"$folder/output" 2>&1 &
gallery=$!
began() { find "$folder/gallery/journeys" -name drive.log 2>/dev/null | wc -l; }
for _ in $(seq 240); do
  [ "$(began)" -ge 2 ] && break
  sleep 0.5
done
kill -INT -- -"$gallery"
# One that was being launched as the interrupt came may still make its folder.
under_way=$(($(began) + 1))
failed=0
for _ in $(seq 120); do
  kill -0 "$gallery" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$gallery" 2>/dev/null; then
  echo "it went on for a minute after the interrupt"
  kill -TERM -- -"$gallery"
  failed=1
fi
wait "$gallery"
status=$?
[ "$status" != 0 ] || { echo "the interrupted gallery exited 0"; failed=1; }
[ "$(began)" -le "$under_way" ] || { echo "$(began) journeys began, where $under_way were under way at the interrupt"; failed=1; }
wanted=$(find "$journeys" -name '*.drive' -not -path "$journeys/robustness/*" | wc -l)
grep -q "^The gallery was interrupted by Interrupt before the end of its $wanted journeys\.$" "$folder/output" ||
  { echo "it did not say that it was interrupted before the end of its $wanted journeys"; failed=1; }
sleep 1
left=$(ls -A "$folder/tmp")
[ -z "$left" ] || { echo "left behind: $left"; failed=1; }
[ "$failed" = 0 ] || { echo "it said:"; cat "$folder/output"; exit 1; }
rm -rf "$folder"
