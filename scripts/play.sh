#!/usr/bin/env bash
# Builds the game and plays a short scripted session on the console: a new game, a few weeks
# of game time, an event answered. Pass another script as the first argument to play it.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target risveglio-console
script=${1:-scripts/demo.console}
paste -d '\t' "$script" <(build/release/apps/console/risveglio-console <"$script") |
  awk -F'\t' '{ printf "> %s\n  %s\n", $1, $2 }'
