#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 300) each, side by side, from its committed seed
# corpus; what they find grows a corpus under build/fuzz/long/, kept between runs. Prints the
# inputs each target tried and stops with an error when one of them found a fault (the input
# that shows it is left beside its corpus, as crash-… or leak-…).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
targets=(documento_fuzz partita_fuzz console_fuzz testi_fuzz)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null

pids=()
for target in "${targets[@]}"; do
  work="build/fuzz/long/$target"
  mkdir -p "$work"
  build/fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -max_len=8192 -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work" "tests/fuzz/corpus/$target" \
    >"$work.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log="build/fuzz/long/$target.log"
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if ((status != 0)); then
    echo "$target: FAULT after ${runs:-?} inputs (see $log)"
    failed=1
  else
    echo "$target: ${runs:-?} inputs, no fault"
  fi
done
exit "$failed"
