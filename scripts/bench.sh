#!/usr/bin/env bash
# Builds Release, runs the benchmarks and the simulator, and prints a table of figures: the
# time of each benchmark, then game days per second per core and the speedup at 1, 2, 4 and
# all cores. BUILD_DIR picks the build folder (default build/release); GAMES_PER_THREAD the
# simulator's load (default 96 games of random play per thread, each up to 3650 days).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build/release}
per_thread=${GAMES_PER_THREAD:-96}
cores=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$cores" --target risveglio_bench risveglio-sim >/dev/null

"$build/bench/risveglio_bench" --benchmark_out="$work/bench.json" --benchmark_out_format=json \
  >/dev/null 2>&1 || echo "risveglio_bench failed; its figures may be missing" >&2

for threads in 1 2 4 "$cores"; do
  games=$((per_thread * threads))
  timing=$("$build/apps/sim/risveglio-sim" --policy random --seed 1 --max-days 3650 --quiet \
    --games "$games" --threads "$threads" --out "$work/sim")
  # "timing: DAYS game days in SECONDS s on THREADS threads: ..."
  read -r _ days _ _ _ seconds _ <<<"$timing"
  echo "$threads $games $days $seconds" >>"$work/sim.txt"
done

python3 - "$work/bench.json" "$work/sim.txt" "$cores" <<'PY'
import json, sys

bench_file, sim_file, cores = sys.argv[1], sys.argv[2], int(sys.argv[3])

def duration(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.2f} {unit}"
    return f"{ns:.1f} ns"

scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
standard = {"name", "family_index", "per_family_instance_index", "run_name", "run_type",
            "repetitions", "repetition_index", "threads", "iterations", "real_time", "cpu_time",
            "time_unit", "label", "error_occurred", "error_message"}
try:
    runs = json.load(open(bench_file))["benchmarks"]
except (OSError, ValueError, KeyError):
    runs = []
print(f"Benchmarks (Release, {cores} cores)")
print(f"  {'case':<40} {'time per operation':>20}")
for run in runs:
    if run.get("run_type") == "aggregate":
        continue
    name = run["name"] + (f" [{run['label']}]" if run.get("label") else "")
    if run.get("error_occurred"):
        print(f"  {name:<40} {'skipped: ' + run.get('error_message', ''):>20}")
        continue
    # A benchmark's own counters follow its time (the frame's allocations, six days' time
    # per frame).
    extra = "".join(
        f"  {key}={duration(value * 1e9) if key == 'per_frame' else f'{value:g}'}"
        for key, value in run.items() if key not in standard)
    print(f"  {name:<40} {duration(run['real_time'] * scale[run['time_unit']]):>20}{extra}")

print()
print("Simulator (policy random, up to 3650 days a game)")
print(f"  {'threads':>7} {'games':>7} {'game days':>11} {'seconds':>8} {'days/s':>11} "
      f"{'days/s per core':>16} {'speedup':>8}")
base = None
for line in open(sim_file):
    threads, games, days, seconds = line.split()
    threads, games, days, seconds = int(threads), int(games), int(days), float(seconds)
    rate = days / seconds if seconds > 0 else 0
    base = base or rate
    print(f"  {threads:>7} {games:>7} {days:>11} {seconds:>8.3f} {rate:>11.0f} "
          f"{rate / threads:>16.0f} {rate / base:>8.2f}")
PY
