#!/usr/bin/env bash
# usage: dev_answers.sh ROOT
# What ./dev answers to a call for help and to a wrong word, as a table: the exit status, a text that the answer holds
# and the words. None of them may build or run anything, so each has a few seconds.
root=$1
failed=0
check() {
  local status=$1 text=$2 output got
  shift 2
  output=$(timeout 20 "$root/dev" "$@" 2>&1)
  got=$?
  if [ "$got" != "$status" ] || ! grep -qF -- "$text" <<<"$output"; then
    printf './dev %s: exit status %s, wanted %s with "%s"; it said:\n%s\n' "$*" "$got" "$status" "$text" "$output"
    failed=1
  fi
}
# Asked for, the list goes to the standard output.
listed() {
  local output
  output=$(timeout 20 "$root/dev" "$@" 2>/dev/null)
  grep -q '^usage: ' <<<"$output" || { printf './dev %s printed no usage on the standard output\n' "$*"; failed=1; }
}

check 0 'usage: ./dev COMMAND' help
check 0 'usage: ./dev COMMAND' -h
check 0 'usage: ./dev COMMAND' --help
check 2 'usage: ./dev COMMAND'
check 2 'there is no command nonsense' nonsense
check 0 'usage: ./dev bench' bench --help
check 0 'usage: ./dev bench' bench -h
check 0 'usage: ./dev bench' bench help
check 2 'there is no option --fast' bench --fast
check 2 'one FILTER or game at most' bench game extra
check 2 'one FILTER or game at most' bench Drawing extra
listed help
listed bench --help
exit $failed
