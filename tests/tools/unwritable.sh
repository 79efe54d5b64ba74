#!/usr/bin/env bash
# usage: unwritable.sh VELK_TOOL FOLDER
# A gallery or shots that cannot be written, in a folder that is a file or on a read-only disk: each run must fail
# with one plain line that names the folder and the reason, never the stack of the error, nor another reason.
tool=$1 folder=$2
rm -rf "$folder"
mkdir -p "$folder/readonly"
touch "$folder/file"
printf 'login\nshot home\n' >"$folder/shoots.drive"
failed=0
# TEXT COMMAND...: the exit status is not 0 and the output holds TEXT and no stack.
check() {
  local text=$1 output status
  shift
  output=$("$@" 2>&1)
  status=$?
  if [ "$status" = 0 ] || ! grep -qF -- "$text" <<<"$output" || grep -q '^  at ' <<<"$output"; then
    printf '%s: exit status %s, wanted a failure with "%s" and no stack; it said:\n%s\n' "$*" "$status" "$text" "$output"
    failed=1
  fi
}
check "cannot write the gallery's pictures in $folder/file: Not a directory" "$tool" gallery "$folder/file"
check "cannot write the gallery's pictures in $folder/file: Not a directory" \
  "$tool" drive "$folder/shoots.drive" --gallery "$folder/file" --shots "$folder/shots"
# A read-only disk needs a mount of its own, which only a process that may mount can make.
if unshare -m true 2>/dev/null; then
  readonly=$folder/readonly
  export -f check
  export tool folder readonly
  unshare -m bash -c '
    failed=0
    mount -t tmpfs -o ro none "$readonly" || exit 77
    check "cannot write the gallery'"'"'s pictures in $readonly: Read-only file system" \
      "$tool" drive "$folder/shoots.drive" --gallery "$readonly" --shots "$folder/shots"
    check "Cannot write $readonly/shots/home.png: Read-only file system" \
      "$tool" drive "$folder/shoots.drive" --shots "$readonly/shots"
    check "shot:     none (Cannot write $readonly/shots/failure.png: Read-only file system)" \
      "$tool" drive "$folder/shoots.drive" --shots "$readonly/shots"
    exit $failed' || { status=$?; [ "$status" = 77 ] || failed=1; }
fi
[ "$failed" = 0 ] && rm -rf "$folder"
exit $failed
