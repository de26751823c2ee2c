#!/usr/bin/env bash
# Runs the program of a build headless through event storms of EVENTS events in all
# (mkstorm scripts of CHUNK events each, seeds 1, 2, ...; an input script is at most
# 1 MiB), JOBS at a time. Every run must end with exit code 0 and the farewell,
# without a sanitizer report or a hang. A failing script is kept in
# <build>/storm-findings/. Exit 1 when any run failed.
#
# Usage: run-storm.sh BUILD_DIR EVENTS [CHUNK [JOBS]]
set -u
build=$(cd "$1" && pwd)
events=$2
chunk=${3:-25000}
jobs=${4:-$(nproc 2> /dev/null || echo 2)}
export ASAN_OPTIONS=detect_leaks=0:allow_user_segv_handler=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings="$build/storm-findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"

runs=$(((events + chunk - 1) / chunk))
run_one() {
  local seed=$1 count=$2
  local script="$work/storm-$seed.txt"
  "$build/tools/mkstorm/mkstorm" "$seed" "$count" > "$script" || return 1
  local out rc
  out=$(cd "$work" && HULLCAT_VIDEO=headless HULLCAT_INPUT="$script" HULLCAT_SEED="$seed" \
    timeout 1800 "$build/hullcat" /t 2>&1)
  rc=$?
  if [ $rc -ne 0 ] || ! grep -q "Thank you for using Vantor." <<< "$out" ||
    grep -q "Sanitizer" <<< "$out"; then
    cp "$script" "$findings/"
    echo "storm $seed ($count events): exit $rc"
    echo "$out" | tail -20
    return 1
  fi
  echo "storm $seed ($count events): clean"
}
export -f run_one
export build work findings

failed=0
for ((seed = 1; seed <= runs; seed++)); do
  count=$chunk
  if [ $((seed * chunk)) -gt "$events" ]; then count=$((events - (seed - 1) * chunk)); fi
  echo "$seed $count"
done | xargs -P "$jobs" -n 2 bash -c 'run_one "$0" "$1"' || failed=1

if [ $failed -ne 0 ]; then
  echo "event storms failed (scripts in $findings/)"
  exit 1
fi
echo "$events events in $runs storms: every run ended cleanly"
