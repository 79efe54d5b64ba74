#!/usr/bin/env bash
# usage: tools/sound/measure_live.sh [CHART] [FOLDER]
# Records a perfect live of CHART (24: song 2 at Expert) with every category, then with the music, the taps and the
# voices each alone, a live judged bad throughout and a medley, and measures them. A run repeats exactly, so the stems
# add up to the mix.
# Needs a build (./dev drive does one) and python3-numpy, python3-scipy and python3-matplotlib.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
chart=${1:-24}
out=$(realpath -m "${2:-$root/build/sound}")
mkdir -p "$out"
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# The volumes of SoundCategory, in its order.
declare -A volumes=(
  [mix]=0.7,0.7,0.7,0.7,0.7,0.7,0.7,0.7,0.7
  [music]=0,0,0,0.7,0,0,0,0,0
  [taps]=0,0,0,0,0.7,0,0,0,0
  [voice]=0,0,0,0,0,0.7,0,0,0
)
drive() {
  "$root/build/dev/bin/velk_tool" drive - --shots "$out" > "$out/$1.log" 2>&1 || { cat "$out/$1.log"; exit 1; }
}
for stem in mix music taps voice; do
  printf 'login\nsetting Volumes [%s]\nrestart\nlogin\nrecord %s\nlive %s voltage=1\nperform\nrecord stop\n' \
    "${volumes[$stem]}" "$stem" "$chart" | drive "$stem"
done
printf 'login\nrecord bad\nlive %s voltage=1\nperform early=150\nrecord stop\n' "$chart" | drive bad
printf 'login\nwait 2\nrecord medley\nlive 22 32 voltage=1\nperform\nrecord stop\n' | drive medley

measure="$python $root/tools/sound/measure.py"
$measure "$out/mix.wav" --music "$out/music.wav" --taps "$out/taps.wav" --voice "$out/voice.wav" --png "$out/mix.png"
$measure "$out/bad.wav" --png "$out/bad.png"
$measure "$out/medley.wav" --png "$out/medley.png"
