#!/usr/bin/env bash
# Every check of the tree. The layout of the C++ files and the page's layout and lint first (the
# linter reads the page's types, so the contract the core writes for them is built before it);
# then three lanes side by side:
#   native: the debug build (every warning an error) with every native test, a short soak among
#     them, then clang-tidy over the tree;
#   checked: the sanitizer build (address and undefined behaviour) with the same tests, then
#     the fuzz targets built with clang, each run for a fixed number of inputs;
#   browser: the page's unit tests in Node, then the browser game built and its end-to-end
#     tests run in Chromium, Firefox and WebKit, which mostly wait on the browsers.
# The native lanes run at a lower priority: the builds take what the browsers leave, and the
# browsers' timing stays a player's. Each lane's output goes to build/logs/LANE.log and is
# printed whole when all are done, with the lane's time; any lane that fails fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/check-format.sh

jobs=$(nproc)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs" --target risveglio_contract_ts
[ -d web/node_modules ] || (cd web && npm ci --no-audit --no-fund)
(cd web && npm run --silent lint)
preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}
native() {
  renice -n 10 "$BASHPID" >/dev/null
  preset debug
  scripts/check-tidy.sh
}
checked() {
  renice -n 10 "$BASHPID" >/dev/null
  preset sanitizers
  preset fuzz
}
browser() {
  (cd web && npm run --silent unit)
  scripts/test-web.sh
}

logs=build/logs
mkdir -p "$logs"
lanes=(native checked browser)
pids=()
for lane in "${lanes[@]}"; do
  (
    # Not `lane || …`: that would switch off errexit inside the lane.
    set +e
    start=$SECONDS
    (set -e; "$lane") >"$logs/$lane.log" 2>&1
    status=$?
    echo "== $lane: $((SECONDS - start)) s, exit status $status" >>"$logs/$lane.log"
    exit "$status"
  ) &
  pids+=($!)
done
failed=()
for i in "${!lanes[@]}"; do
  wait "${pids[$i]}" || failed+=("${lanes[$i]}")
done
for lane in "${lanes[@]}"; do
  echo "==== ${lane} (build/logs/${lane}.log)"
  cat "$logs/$lane.log"
done
if ((${#failed[@]})); then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
