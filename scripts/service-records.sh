#!/usr/bin/env bash
# Writes COUNT records of games of about DAYS days (default 3000 of 1000), one per line, for the
# service's load figures (scripts/bench-service.sh): each game has its own seed and is played
# on the console (Release build) by answering every event with its second answer.
#   scripts/service-records.sh FILE [COUNT] [DAYS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
file=$1 count=${2:-3000} days=${3:-1000}
build=${BUILD_DIR:-$root/build/release}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target risveglio-console >/dev/null
console="$build/apps/console/risveglio-console"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each game's record goes to a file of its own (records are longer than one atomic write).
play() {
  {
    printf 'seed %s\ntoday 2026-03-01\nload 1\n' "$1"
    for ((i = 0; i < $2; i++)); do printf 'frame 100\npress Scelta2\n'; done
    printf 'record\n'
  } | "$3" | tail -n 1 >"$4/$1"
}
export -f play
seq 1 "$count" | xargs -P "$(nproc)" -I{} bash -c "play {} $days $console $work"
for ((seed = 1; seed <= count; seed++)); do cat "$work/$seed"; done >"$file"
echo "$(wc -l <"$file") records in $file"
