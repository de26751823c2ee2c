#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a given time each, from the seeds in
# fuzz/corpus/<target>/. What a target finds is kept in <build>/fuzz-findings/<target>/
# (crash-*, timeout-*, oom-*); the inputs it learns go to <build>/fuzz-corpus/<target>/,
# so that the seeds in the repository stay small. Exit 1 when any target failed.
#
# Usage: run-fuzz.sh BUILD_DIR SECONDS [TARGET...]
set -u
build=$1
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS=detect_leaks=0:allow_user_segv_handler=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in "$build"/fuzz/*_fuzz; do
    targets+=("$(basename "$binary" _fuzz)")
  done
fi

failed=()
for target in "${targets[@]}"; do
  binary="$build/fuzz/${target}_fuzz"
  seeds="$source_dir/fuzz/corpus/$target"
  learned="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings/$target"
  mkdir -p "$learned" "$findings"
  echo "== $target: ${seconds}s"
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=70000 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$learned" "$seeds" \
      > "$build/fuzz-findings/$target.log" 2>&1; then
    failed+=("$target")
    tail -40 "$build/fuzz-findings/$target.log"
  fi
  grep -E "^stat::number_of_executed_units|^stat::new_units_added" \
    "$build/fuzz-findings/$target.log" | tr '\n' ' '
  echo
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz targets with findings: ${failed[*]} (inputs in $build/fuzz-findings/)"
  exit 1
fi
echo "every fuzz target ran ${seconds}s without a finding"
