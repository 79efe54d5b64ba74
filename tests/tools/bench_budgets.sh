#!/usr/bin/env bash
# usage: bench_budgets.sh BUDGETS_SH
# The tally that ends the game's table of ./dev bench, over small tables: what it ends with and its exit status.
tally=$1
failed=0
row() { printf '  %-68s %8s ms   budget %6s  %s\n' "$@"; }
check() {
  local status=$1 last=$2 table=$3 output got
  output=$(printf '%s' "$table" | "$tally")
  got=$?
  if [ "$got" != "$status" ] || [ "$(tail -n 1 <<<"$output")" != "$last" ]; then
    printf 'exit status %s, wanted %s ending "%s"; it said:\n%s\n' "$got" "$status" "$last" "$output"
    failed=1
  fi
  # Every row but the script's verdict goes through as it was.
  if [ "$(head -n -1 <<<"$output")" != "$(grep -vx passed <<<"$table")" ]; then
    printf 'the table did not go through whole:\n%s\n' "$output"
    failed=1
  fi
}

met=$(row "Home: rasterised frame, median" 4.1 16.67 ok)
missed=$(row "Song select: rasterised frame, median" 21 16.67 MISSED)
unbudgeted="  CPU over all cores, median                                            9.5 ms "
server="server: 304 friends
server: Normal #1: 0 0 0 0 0"

check 0 "passed: all 2 budgets met" "$met
$server
$unbudgeted
$met
passed
"
check 1 "1 of 3 budgets MISSED" "$met
$missed
$server
$met
passed
"
check 1 "The bench stopped before its end, with 0 of the 1 budgets that it reached MISSED" "$met
"
exit $failed
