#!/usr/bin/env bash
# usage: gallery_shared.sh VELK_TOOL FOLDER [DRIVES]
# DRIVES drives (4 by default) sign in at once with one gallery folder and touch home again and again, so each
# pictures the same screens at about the same moments as the others, and again before each touch. Every one must pass,
# and the folder must hold whole pictures under the screens' names and nothing else of theirs, where a drive failed
# with "Cannot replace …png" when another's rename took the half-written picture that they shared.
# Every other drive plays on a tall screen, where the title has faults that it lacks on the others. Two drives that
# share nothing, one of each shape, say which screens have faults in which shape; each picture in the shared folder
# must lie beside the faults of its own shape, where one drive's picture could be left beside another's faults.
tool=$1 folder=$2 drives=${3:-4}
rm -rf "$folder"
mkdir -p "$folder/gallery" "$folder/alone-wide" "$folder/alone-tall"
drive() {
  { echo login; for _ in $(seq 10); do echo "tap 0.5,0.5"; done; } | "$tool" drive - --gallery "$1" --shots "$2" "${@:3}"
}
tall=(--screen 320 1280)
# A picture's height, from its header.
height() { od -An -tu1 -j 20 -N 4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
for drive in $(seq "$drives"); do
  shape=()
  [ $((drive % 2)) = 0 ] && shape=("${tall[@]}")
  drive "$folder/gallery" "$folder/shots-$drive" "${shape[@]}" >"$folder/output-$drive" 2>&1 &
done
drive "$folder/alone-wide" "$folder/shots-wide" >"$folder/output-wide" 2>&1 &
drive "$folder/alone-tall" "$folder/shots-tall" "${tall[@]}" >"$folder/output-tall" 2>&1 &
# While they play, the title's picture and whether faults lie beside it are looked at again and again, under the
# folder's lock, which a drive holds while it writes a picture and its faults.
exec 7<"$folder/gallery"
while [ -n "$(jobs -rp)" ]; do
  flock 7
  [ -f "$folder/gallery/TitlePresenter.png" ] &&
    echo "$(height "$folder/gallery/TitlePresenter.png") $([ -f "$folder/gallery/TitlePresenter.untidy.txt" ] && echo yes || echo no)"
  flock -u 7
  sleep 0.005
done >"$folder/looks"
exec 7<&-
# Each drive says "passed" as it ends well. The loop above asks for the running jobs, and that takes the ended ones
# out of the list of jobs, so a drive's status is not there to wait for: its failure went unseen, and waiting for it by
# its number failed as "not a child of this shell".
wait
failed=0
for drive in $(seq "$drives") wide tall; do
  grep -q '^passed$' "$folder/output-$drive" || { echo "drive $drive:"; cat "$folder/output-$drive"; failed=1; }
done
[ "$failed" = 0 ] || exit 1
for picture in "$folder"/gallery/*; do
  name=$(basename "$picture")
  case $name in
    *.untidy.txt) [[ $name =~ ^[A-Za-z0-9_]+\.untidy\.txt$ ]] || { echo "left behind: $name"; exit 1; } ;;
    *) [[ $name =~ ^[A-Za-z0-9_]+\.png$ ]] || { echo "left behind: $name"; exit 1; }
      [ "$(head -c 8 "$picture" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "not a picture: $name"; exit 1; } ;;
  esac
done
[ -f "$folder/gallery/TitlePresenter.png" ] || { echo "no picture of the title"; exit 1; }
# A screen that has faults in one shape and none in the other tells the drives apart: its picture of the other shape
# lies beside no faults.
told=0
for picture in "$folder"/gallery/*.png; do
  screen=$(basename "$picture" .png)
  wide=no tall=no
  [ -f "$folder/alone-wide/$screen.untidy.txt" ] && wide=yes
  [ -f "$folder/alone-tall/$screen.untidy.txt" ] && tall=yes
  [ "$wide" = "$tall" ] && continue
  told=$((told + 1))
  shape=wide tidy=$wide
  [ "$(height "$picture")" = 1280 ] && shape=tall tidy=$tall
  if [ "$tidy" = no ] && [ -f "$folder/gallery/$screen.untidy.txt" ]; then
    echo "$screen: a picture of the $shape screen lies beside the faults of the other"
    exit 1
  fi
done
[ "$told" -gt 0 ] || { echo "no screen has faults in one shape and not in the other, so nothing tells the drives apart"; exit 1; }
# So did the title's in every look while they played.
if [ ! -f "$folder/alone-wide/TitlePresenter.untidy.txt" ] && [ -f "$folder/alone-tall/TitlePresenter.untidy.txt" ]; then
  amiss=$(grep -cx "720 yes" "$folder/looks")
  [ "$amiss" = 0 ] || { echo "the title's wide picture lay beside the tall one's faults in $amiss of $(wc -l <"$folder/looks") looks"; exit 1; }
fi
rm -rf "$folder"
