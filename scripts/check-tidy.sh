#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every C++ source of the tree that the debug
# build compiles, headers of the tree included (as the build reaches them, through the include
# roots of the layers); any finding fails.
# Compiler warnings are left to the build, which fails on them. Needs the debug build's compile
# commands: cmake --preset debug.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# Only the findings are shown: the tool's own progress lines are dropped.
if ! run-clang-tidy -quiet -j "$(nproc)" -p build/debug -extra-arg=-Wno-everything \
  -header-filter="^$root/(src|apps|tests|bench|web|build/debug/src/include)/" \
  "^$root/(src|apps|tests|bench|web)/.*\.cpp$" >"$log" 2>&1; then
  grep -v -E '^(clang-tidy-[0-9]+ |[0-9]+ warnings? generated|Suppressed [0-9]+ warnings|Use -header-filter)' "$log"
  exit 1
fi
echo "clang-tidy: no findings"
