#!/usr/bin/env bash
# The game service's figures, on this machine (Release build):
#   board queries (a rank, the top ten, a board call with the player's neighbours) with
#   ENTRIES entries (default "1000000 10000000") on SQLite and on a throwaway PostgreSQL;
#   with RECORDS (a file of records, one per line, e.g. from scripts/service-records.sh), on
#   SQLite and on a throwaway PostgreSQL: the requests per second and latencies of a mix of
#   reads and results (RESULTS_PER_100 of them results, default 10) with the service on one
#   core (CORE, default 2) over loopback, for each of CONNECTIONS (default "1 4 8") and RATES
#   (requests per second offered, default "0": each call as soon as the last is answered);
#   then a load of results killed with kill -9 in its middle, and what the database kept.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${BUILD_DIR:-$root/build/release}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target risveglio-service risveglio-service-bench >/dev/null
bench="$build/bench/service/risveglio-service-bench"
service="$build/apps/service/risveglio-service"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export RISVEGLIO_SERVICE_PER_ADDRESS=100000000 RISVEGLIO_SERVICE_PER_TOKEN=100000000

# Starts the service on one core on the database $1; prints its port.
start() {
  taskset -c "${CORE:-2}" "$service" --listen 127.0.0.1:0 --database "$1" >"$work/out" 2>"$work/err" &
  echo $! >"$work/pid"
  for _ in $(seq 100); do
    grep -q listening "$work/out" 2>/dev/null && break
    sleep 0.1
  done
  sed -E 's/.*:([0-9]+) .*/\1/' "$work/out"
}
stop() {
  kill "$(cat "$work/pid")"
  wait "$(cat "$work/pid")" 2>/dev/null || true
}

# A new empty database like $1 (sqlite: or the PostgreSQL database beside which this runs).
fresh() {
  case $1 in
    sqlite:*) echo "sqlite:$(mktemp -u "$work/XXXXXX.sqlite")" ;;
    *)
      local name="run$RANDOM$RANDOM"
      psql -q "$1" -c "CREATE DATABASE $name"
      echo "$1" | sed -E "s|@/[a-z0-9]+\?|@/$name?|"
      ;;
  esac
}

# The load figures, each run on a new database like $1.
loads() {
  for connections in ${CONNECTIONS:-1 4 8}; do
    for rate in ${RATES:-0}; do
      echo "$2: mix of reads and results (${RESULTS_PER_100:-10} in 100 a result), service on" \
        "one core, $connections connections, $([ "$rate" = 0 ] && echo "as fast as answered" ||
          echo "$rate requests/s offered"):"
      port=$(start "$(fresh "$1")")
      "$bench" load 127.0.0.1 "$port" "$RECORDS" "${SECONDS_OF_LOAD:-10}" "$connections" \
        "${RESULTS_PER_100:-10}" "$rate"
      # The service's own processor time: on a busy machine it says what one core would hold.
      awk '{printf "service processor time: %.2f s\n", ($14 + $15) / 100}' "/proc/$(cat "$work/pid")/stat"
      stop
    done
  done
}

# A load of results only on a new database like $1, the service killed with kill -9 after
# 3 s and started again: every result accepted before the kill is sent again and must be
# answered as the first time, and the database's counts must agree with its entries.
killed() {
  echo "$2: results only, the service killed with kill -9 after 3 s, then started again:"
  local database
  database=$(fresh "$1")
  port=$(start "$database")
  "$bench" load 127.0.0.1 "$port" "$RECORDS" 30 4 100 0 "$work/accepted" &
  loader=$!
  sleep 3
  kill -9 "$(cat "$work/pid")"
  wait "$loader" || true
  port=$(start "$database")
  "$bench" resend 127.0.0.1 "$port" "$RECORDS" "$work/accepted"
  "$bench" check "$database"
  stop
}

# Run again by the bench beside its PostgreSQL cluster: `postgresql PART…`.
if [ "${1:-}" = postgresql ]; then
  shift
  for part in "$@"; do "$part" "$RISVEGLIO_BENCH_DATABASE" PostgreSQL; done
  exit 0
fi

for entries in ${ENTRIES-1000000 10000000}; do
  "$bench" boards "$entries"
done

[ -n "${RECORDS:-}" ] || exit 0
loads sqlite: SQLite
killed sqlite: SQLite
"$bench" postgres "$0" postgresql loads killed
