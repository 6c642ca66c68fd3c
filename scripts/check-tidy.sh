#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every C++ source of the tree that the debug
# build compiles, headers of the tree included; any finding fails.
# Compiler warnings are left to the build, which fails on them. Needs the debug build's compile
# commands: cmake --preset debug.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
run-clang-tidy -quiet -j "$(nproc)" -p build/debug -extra-arg=-Wno-everything \
  -header-filter="^$root/(src|apps|tests|bench|web)/" \
  "^$root/(src|apps|tests|bench|web)/.*\.cpp$"
