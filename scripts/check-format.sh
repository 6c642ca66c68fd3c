#!/usr/bin/env bash
# Fails when a C++ file of the tree is not laid out as .clang-format says (fix: clang-format -i).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
