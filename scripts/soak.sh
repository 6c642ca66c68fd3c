#!/usr/bin/env bash
# Plays FRAMES frames (default ten million) with the monkey at the controls, built with the
# address and undefined-behaviour sanitizers, checking what must hold after every bounds check.
# SEED (default 1) picks the monkey's moves and the game's draws.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j "$(nproc)" --target risveglio-soak >/dev/null
build/sanitizers/tests/soak/risveglio-soak "${1:-10000000}" "${2:-1}"
