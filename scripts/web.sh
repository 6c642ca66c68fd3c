#!/usr/bin/env bash
# Builds the game for the browser and serves it on localhost with the game's own preview server
# (web/scripts/serve.mjs): open the URL it prints in a browser (a phone on the same machine's
# network needs --host). PORT chooses the port.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build-web.sh"
cd "$root/web"
exec node scripts/serve.mjs --port "${PORT:-8080}" "$@"
