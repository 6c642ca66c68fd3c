#!/usr/bin/env bash
# Builds the browser game, checks that a game's record replays the same in WebAssembly as
# natively, and runs its end-to-end tests in each engine a phone uses (Debian's
# Chromium, Firefox ESR and WebKitGTK, side by side), then prints the page's budget figures (download size
# and time to interactive). An engine that is not installed fails the run. ENGINES chooses
# some of them ("chromium webkit"); the screenshots go to build/e2e-shots/<engine>/, and
# WebKit's beside Chromium's to build/e2e-shots/webkit-chromium/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build-web.sh"

# A game's record replays natively and in WebAssembly to the same world state, day by day.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# The native side is built in a folder of its own: the test command builds the debug folder in
# another lane at the same time.
cmake --build "$root/build/web" -j"$(nproc)" --target risveglio_replay_days >/dev/null
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" --target replay_days risveglio-service >/dev/null
node "$root/tests/replay/same_in_wasm.mjs" "$root/build/release/tests/replay_days" \
  "$root/build/web/web/bridge/risveglio_replay_days.js"

# The page once more, built for a game service at a placeholder origin that the service's
# end-to-end test writes its own service's origin over (the service is built above).
(cd "$root/web" && RISVEGLIO_SERVICE=http://service.invalid npx vite build --logLevel warn \
  --outDir "$root/build/web-online" --emptyOutDir)

cd "$root/web"

results="$root/build/e2e"
mkdir -p "$results"
rm -f "$results"/*.tap "$results"/*.log
# The engines run side by side, each two test files at a time (each file has a browser and a
# server of its own); each engine's report is printed whole once it is done.
engines=(${ENGINES:-chromium firefox webkit})
runs=()
for engine in "${engines[@]}"; do
  RISVEGLIO_ENGINE="$engine" node --test --test-concurrency=2 \
    --test-reporter=spec --test-reporter-destination="$results/$engine.log" \
    --test-reporter=tap --test-reporter-destination="$results/$engine.tap" \
    "$root/tests/e2e/" &
  runs+=($!)
done
failed=()
for i in "${!engines[@]}"; do
  wait "${runs[$i]}" || failed+=("${engines[$i]}")
  echo "== end-to-end tests in ${engines[$i]}"
  cat "$results/${engines[$i]}.log"
done

# Each engine's tally, and every test it skipped with the reason.
for tap in "$results"/*.tap; do
  engine="$(basename "$tap" .tap)"
  count() { sed -n "s/^# $1 //p" "$tap"; }
  echo "$engine: $(count tests) run, $(count pass) passed, $(count fail) failed, $(count skipped) skipped"
  sed -n 's/^ok [0-9]* - \(.*\) # SKIP \(.*\)$/  skipped: \1 (\2)/p' "$tap"
done
# WebKit's pictures beside Chromium's, for people to compare what each draws.
node scripts/side_by_side.mjs webkit chromium
if ((${#failed[@]})); then
  echo "end-to-end tests failed in: ${failed[*]}" >&2
  exit 1
fi
node scripts/budget.mjs --seconds 5
