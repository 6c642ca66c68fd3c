#!/usr/bin/env bash
# Builds the game for the browser and serves it on localhost: open the URL it prints in a
# browser (a phone on the same machine's network needs --host). PORT chooses the port.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build-web.sh"
port="${PORT:-8080}"
echo "Risveglio is served at http://localhost:$port/"
cd "$root/web"
exec npx vite preview --port "$port" --strictPort "$@"
