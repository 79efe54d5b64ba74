#!/bin/sh
# Usage: window_verdict.sh VELK_TOOL SCRIPT SHOTS [PLAYERS]
# Plays SCRIPT in a window on a virtual display of its own and prints what the driver said until every one of its
# PLAYERS (1 by default) gave its verdict, the run ended, or a minute went by; it fails if fewer said that they passed.
# The display is larger than the window, which may then grow.
# A window that has passed stays open, so the run is ended here once its output is read.
# Without a virtual display server there is nothing to play on, and the test is skipped.
command -v Xvfb >/dev/null || exit 77
players=${4:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
display=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
DISPLAY=:$(cat "$scratch/display") "$1" drive --window "$2" --shots "$3" >"$scratch/output" 2>&1 &
run=$!
passes() { grep -c 'passed; the window stays open until it is closed$' "$scratch/output"; }
for _ in $(seq 600); do
  [ "$(passes)" -ge "$players" ] && break
  kill -0 "$run" 2>/dev/null || break
  sleep 0.1
done
kill "$run" 2>/dev/null
wait "$run"
kill "$display"
wait "$display"
cat "$scratch/output"
[ "$(passes)" -ge "$players" ]
