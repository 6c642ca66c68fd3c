#!/usr/bin/env bash
# The game service's figures, on this machine (Release build):
#   board queries (a rank, the top ten, a board call with the player's neighbours) with
#   ENTRIES entries (default "1000000 10000000") on SQLite and on a throwaway PostgreSQL;
#   with RECORDS (a file of records, one per line, e.g. from scripts/service-records.sh): the
#   requests per second and latencies of a mix of reads and results on one core over loopback,
#   and a load killed with kill -9 in its middle, then what the database kept.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${BUILD_DIR:-$root/build/release}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target risveglio-service risveglio-service-bench >/dev/null
bench="$build/bench/service/risveglio-service-bench"
service="$build/apps/service/risveglio-service"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for entries in ${ENTRIES-1000000 10000000}; do
  "$bench" boards "$entries"
done

[ -n "${RECORDS:-}" ] || exit 0
export RISVEGLIO_SERVICE_PER_ADDRESS=100000000 RISVEGLIO_SERVICE_PER_TOKEN=100000000
# Starts the service on one core; prints its port.
start() {
  taskset -c "${CORE:-2}" "$service" --listen 127.0.0.1:0 --database "$1" >"$work/out" 2>"$work/err" &
  echo $! >"$work/pid"
  for _ in $(seq 100); do
    grep -q listening "$work/out" 2>/dev/null && break
    sleep 0.1
  done
  sed -E 's/.*:([0-9]+) .*/\1/' "$work/out"
}

for connections in ${CONNECTIONS:-1 4}; do
  echo "mix of reads and results (${RESULTS_PER_100:-10} in 100 a result), service on one core," \
    "$connections connections:"
  port=$(start "sqlite:$work/load-$connections.sqlite")
  "$bench" load 127.0.0.1 "$port" "$RECORDS" "${SECONDS_OF_LOAD:-10}" "$connections" \
    "${RESULTS_PER_100:-10}"
  # The service's own processor time: on a busy machine it says what one core would hold.
  awk '{printf "service processor time: %.2f s\n", ($14 + $15) / 100}' "/proc/$(cat "$work/pid")/stat"
  kill "$(cat "$work/pid")"
  wait "$(cat "$work/pid")" 2>/dev/null || true
done

echo "results only, the service killed with kill -9 after 3 s, then started again:"
port=$(start "sqlite:$work/killed.sqlite")
"$bench" load 127.0.0.1 "$port" "$RECORDS" 30 4 100 "$work/accepted" &
loader=$!
sleep 3
kill -9 "$(cat "$work/pid")"
wait "$loader" || true
port=$(start "sqlite:$work/killed.sqlite")
"$bench" resend 127.0.0.1 "$port" "$RECORDS" "$work/accepted"
"$bench" check "sqlite:$work/killed.sqlite"
kill "$(cat "$work/pid")"
