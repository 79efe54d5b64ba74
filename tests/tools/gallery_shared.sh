#!/usr/bin/env bash
# usage: gallery_shared.sh VELK_TOOL FOLDER [DRIVES]
# DRIVES drives (4 by default) sign in at once with one gallery folder and touch home again and again, so each
# pictures the same screens at about the same moments as the others, and again before each touch. Every one must pass, and the folder must hold whole pictures under the screens' names
# and nothing else of theirs, where a drive failed with "Cannot replace …png" when another's rename took the
# half-written picture that they shared.
tool=$1 folder=$2 drives=${3:-4}
rm -rf "$folder"
mkdir -p "$folder/gallery"
for drive in $(seq "$drives"); do
  { echo login; for _ in $(seq 10); do echo "tap 0.5,0.5"; done; } | "$tool" drive - --gallery "$folder/gallery" --shots "$folder/shots-$drive" >"$folder/output-$drive" 2>&1 &
done
failed=0
for drive in $(jobs -p); do
  wait "$drive" || failed=1
done
if [ "$failed" != 0 ]; then
  for drive in $(seq "$drives"); do
    grep -q '^passed$' "$folder/output-$drive" || { echo "drive $drive:"; cat "$folder/output-$drive"; }
  done
  exit 1
fi
for picture in "$folder"/gallery/*; do
  name=$(basename "$picture")
  case $name in
    *.untidy.txt) [[ $name =~ ^[A-Za-z0-9_]+\.untidy\.txt$ ]] || { echo "left behind: $name"; exit 1; } ;;
    *) [[ $name =~ ^[A-Za-z0-9_]+\.png$ ]] || { echo "left behind: $name"; exit 1; }
      [ "$(head -c 8 "$picture" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "not a picture: $name"; exit 1; } ;;
  esac
done
[ -f "$folder/gallery/TitlePresenter.png" ] || { echo "no picture of the title"; exit 1; }
rm -rf "$folder"
