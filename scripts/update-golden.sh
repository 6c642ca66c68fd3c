#!/usr/bin/env bash
# Regenerates the golden balance file, tests/golden/careful-d1.json, from the rules as they are.
# Run it when a change moves the balance on purpose, look at what moved (git diff), and commit
# the new file with the change. BUILD_DIR picks the build folder (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build/release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target risveglio-sim >/dev/null
"$build/apps/sim/risveglio-sim" --policy careful --difficulty 1 --games 100 --seed 7 \
  --max-days 360 --survey 40 --out tests/golden --quiet >/dev/null
rm -f tests/golden/careful-d1.html
git --no-pager diff --stat -- tests/golden 2>/dev/null || true
echo "wrote tests/golden/careful-d1.json"
