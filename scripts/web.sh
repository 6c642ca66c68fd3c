#!/usr/bin/env bash
# Builds the game for the browser and serves it on localhost with the game's own preview server
# (web/scripts/serve.mjs): open the URL it prints in a browser (a phone on the same machine's
# network needs --host). PORT chooses the page's port. The game service runs beside it on
# SQLite (build/service/service.sqlite), on SERVICE_PORT (8740), until the page's server stops.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The page is built to call the service it runs beside (a deployment setting: RISVEGLIO_SERVICE).
export RISVEGLIO_SERVICE="${RISVEGLIO_SERVICE:-http://127.0.0.1:${SERVICE_PORT:-8740}}"
bash "$root/scripts/build-web.sh"
"$root/scripts/service.sh" --listen "127.0.0.1:${SERVICE_PORT:-8740}" \
  --database "sqlite:$root/build/service/service.sqlite" &
service=$!
trap 'kill "$service" 2>/dev/null || true' EXIT
cd "$root/web"
node scripts/serve.mjs --port "${PORT:-8080}" "$@"
