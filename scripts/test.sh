#!/usr/bin/env bash
# Checks the layout of the C++ files, builds the game with the debug and sanitizer presets (every
# warning an error) and runs every native test, a short soak among them; builds the fuzz targets
# with clang and runs each for a fixed number of inputs; runs clang-tidy over the tree; then
# builds the browser game and runs its end-to-end tests in Chromium, Firefox and WebKit.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/check-format.sh

jobs=$(nproc)
for preset in debug sanitizers fuzz; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
scripts/check-tidy.sh

scripts/test-web.sh
