#!/usr/bin/env bash
# The quick tier, for while a change is made: the layout of the C++ files, the page's types,
# layout, lint (any finding fails) and unit tests, the debug build (every warning an error) and
# every native test. scripts/test.sh runs these and everything else.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/check-format.sh
jobs=$(nproc)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
# The page's types, against the contract the debug build just wrote from the core.
[ -d web/node_modules ] || (cd web && npm ci --no-audit --no-fund)
(cd web && npx tsc --noEmit)
(cd web && npm run --silent lint)
# The page's pure logic, in Node.
(cd web && npm run --silent unit)
ctest --preset debug -j "$jobs"
