#!/usr/bin/env bash
# Builds the browser game: the WebAssembly core (build/web) and the page (web/dist).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# Debian's Emscripten finds its JavaScript tools in Debian's Node.js module folder.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cmake --preset web -S "$root" >/dev/null
cmake --build "$root/build/web" -j"$(nproc)"

cd "$root/web"
[ -d node_modules ] || npm ci --no-audit --no-fund
npm run --silent build
