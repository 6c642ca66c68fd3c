#!/usr/bin/env bash
# Builds the game service and runs it alone: scripts/service.sh [--listen HOST:PORT]
# [--database sqlite:PATH | postgresql://…] (defaults 127.0.0.1:8740 and an SQLite file in the
# user's data folder; see the README).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --preset release -S "$root" >/dev/null
cmake --build --preset release -j "$(nproc)" --target risveglio-service >/dev/null
exec "$root/build/release/apps/service/risveglio-service" "$@"
