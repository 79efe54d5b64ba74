#!/usr/bin/env bash
# usage: dev_answers.sh ROOT
# What ./dev, ./test and ./play answer to a call for help and to a wrong word, as a table: the exit status, a text
# that the answer holds, the program and its words. None of them may build or run anything, so each has a few seconds;
# a clang-format here only says that it was called, so that a command that took a word for its own formats nothing.
root=$1
failed=0
stand_ins=$(mktemp -d)
trap 'rm -rf "$stand_ins"' EXIT
printf '#!/bin/sh\necho "clang-format was called" >&2\n' >"$stand_ins/clang-format-19"
chmod +x "$stand_ins/clang-format-19"
run() {
  local program=$1
  shift
  PATH="$stand_ins:$PATH" timeout 20 "$root/$program" "$@"
}
check() {
  local status=$1 text=$2 program=$3 output got
  shift 3
  output=$(run "$program" "$@" 2>&1)
  got=$?
  if [ "$got" != "$status" ] || ! grep -qF -- "$text" <<<"$output" || grep -q 'clang-format was called' <<<"$output"; then
    printf './%s %s: exit status %s, wanted %s with "%s"; it said:\n%s\n' "$program" "$*" "$got" "$status" "$text" \
      "$output"
    failed=1
  fi
}
# What help must not come with, such as the work of a run.
lacks() {
  local text=$1 program=$2 output
  shift 2
  output=$(run "$program" "$@" 2>&1)
  if grep -qF -- "$text" <<<"$output"; then
    printf './%s %s said "%s", which is not its help:\n%s\n' "$program" "$*" "$text" "$output"
    failed=1
  fi
}
# Asked for, the list goes to the standard output.
listed() {
  local output
  output=$(run "$@" 2>/dev/null)
  grep -q '^usage: ' <<<"$output" || { printf './%s printed no usage on the standard output\n' "$*"; failed=1; }
}

check 0 'usage: ./dev COMMAND' dev help
check 0 'usage: ./dev COMMAND' dev -h
check 0 'usage: ./dev COMMAND' dev --help
check 2 'usage: ./dev COMMAND' dev
check 2 'there is no command nonsense' dev nonsense
check 0 'usage: ./dev bench' dev bench --help
check 0 'usage: ./dev bench' dev bench -h
check 0 'usage: ./dev bench' dev bench help
check 2 'there is no option --fast' dev bench --fast
check 2 'one FILTER or game at most' dev bench game extra
check 2 'one FILTER or game at most' dev bench Drawing extra
check 0 'usage: ./dev format' dev format --help
check 2 'takes no words, where it was given: everything' dev format everything
check 0 'usage: ./dev packages' dev packages help
check 2 'takes no words, where it was given: -v' dev packages -v
check 0 'usage: ./dev fuzz [SECONDS]' dev fuzz --help
check 2 'where it was given: 0' dev fuzz 0
check 2 'where it was given: 60 more' dev fuzz 60 more
check 0 'usage: ./test [FILTER]' test --help
check 0 'usage: ./test [FILTER]' test -h
check 0 'usage: ./test [FILTER]' test help
check 2 'there is no option --verbose' test --verbose
check 2 'one FILTER at most, where it was given: Driver Tools' test Driver Tools
check 0 'usage: ./play [LINK] [--device FOLDER]' play --help
check 0 'usage: ./play [LINK] [--device FOLDER]' play -h
lacks 'content: ' dev server --help
lacks 'keep the machine quiet' dev bench rooms --help
listed dev help
listed dev bench --help
listed dev format --help
listed test --help
listed play --help
exit $failed
