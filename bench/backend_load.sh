#!/usr/bin/env bash
# Backend load figures: the sign-in sequence, the cloud save, GET /healthz and the top-100 read of a season of
# 1,000,000 entries, on SQLite and on a throw-away PostgreSQL cluster; then wrk against a lumen-server process.
#   bench/backend_load.sh [BUILD_DIR]     (default build; builds lumen_bench_backend and lumen-server)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
ninja -C "$build" lumen_bench_backend lumen-server >/dev/null

work=$(mktemp -d)
chmod 755 "$work"  # the cluster runs as another user when we are root
cluster="$work/pg"
server_pid=""
cleanup() {
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  "$root/tests/backend/pg_cluster.sh" stop "$cluster" || true
  rm -rf "$work"
}
trap cleanup EXIT

"$root/tests/backend/pg_cluster.sh" start "$cluster"
echo "== in-process server, 16 client threads =="
LUMEN_BENCH_PG_URL=$(cat "$cluster/url") "$build/bench/lumen_bench_backend"

echo
echo "== wrk against a lumen-server process on SQLite: GET /healthz and POST /v1/data/get =="
"$build/apps/lumen-server/lumen-server" --listen 127.0.0.1:0 --db "sqlite:$work/wrk.db" \
  --port-file "$work/port" --log-level warn &
server_pid=$!
for _ in $(seq 100); do [[ -s "$work/port" ]] && break; sleep 0.05; done
port=$(cat "$work/port")
ticket=$(curl -s -X POST "http://127.0.0.1:$port/v1/auth/custom" -H 'Content-Type: application/json' \
  -d '{"customId":"wrk","createAccount":true}' | sed -n 's/.*"sessionTicket":"\([^"]*\)".*/\1/p')
wrk -t4 -c32 -d10s --latency "http://127.0.0.1:$port/healthz" | sed -n '/Latency Distribution/,/Transfer/p'
cat > "$work/get.lua" <<LUA
wrk.method = "POST"
wrk.body = '{"keys": ["m_FamePoint"]}'
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Authorization"] = "Bearer $ticket"
LUA
wrk -t4 -c32 -d10s --latency -s "$work/get.lua" "http://127.0.0.1:$port/v1/data/get" |
  sed -n '/Latency Distribution/,/Transfer/p'
