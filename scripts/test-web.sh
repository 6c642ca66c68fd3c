#!/usr/bin/env bash
# Builds the browser game and runs its end-to-end tests in Debian's Chromium, then prints the
# page's budget figures (download size and time to interactive).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build-web.sh"
cd "$root/web"
node --test --test-concurrency=1 "$root/tests/e2e/"
node scripts/budget.mjs --seconds 5
