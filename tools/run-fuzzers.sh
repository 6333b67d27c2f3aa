#!/usr/bin/env bash
# Runs every fuzz harness in a folder for a number of seconds each, starting from its committed
# corpus, and reports the inputs that crashed one. Exit 1 when any harness crashed.
# Usage: tools/run-fuzzers.sh <folder of fuzz_* programs> <seconds>
set -uo pipefail
programs=$1
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
work="$programs/work"
failed=0
for program in "$programs"/fuzz_*; do
  [ -x "$program" ] || continue
  name=${program##*/fuzz_}
  mkdir -p "$work/$name/corpus" "$work/$name/crashes"
  echo "== fuzz_$name for ${seconds}s"
  if "$program" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/$name/crashes/" \
       "$work/$name/corpus" "$root/tests/fuzz/corpus/$name" > "$work/$name/log.txt" 2>&1; then
    grep -E "stat::number_of_executed_units" "$work/$name/log.txt" | sed "s/^/   /"
  else
    failed=1
    echo "   CRASH: see $work/$name/log.txt"
    ls "$work/$name/crashes" | sed "s|^|   input: $work/$name/crashes/|"
  fi
done
exit $failed
