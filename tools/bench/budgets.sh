#!/usr/bin/env bash
# usage: velk_tool drive tools/bench/game.drive | budgets.sh
# Passes the table of the game's figures on as it comes, and ends it with how many of their budgets were missed, in
# place of the script's "passed": it fails when a budget was missed, or when the script stopped before its end.
met=0
missed=0
ran_through=false
budgeted='budget +[^ ]+ +(ok|MISSED)$'
while IFS= read -r line; do
  if [ "$line" = passed ]; then
    ran_through=true
    continue
  fi
  if [[ $line =~ $budgeted ]]; then
    if [ "${BASH_REMATCH[1]}" = ok ]; then met=$((met + 1)); else missed=$((missed + 1)); fi
  fi
  printf '%s\n' "$line"
done
budgets=$((met + missed))
if ! $ran_through; then
  echo "The bench stopped before its end, with $missed of the $budgets budgets that it reached MISSED"
  exit 1
fi
if [ "$missed" -gt 0 ]; then
  echo "$missed of $budgets budgets MISSED"
  exit 1
fi
echo "passed: all $budgets budgets met"
