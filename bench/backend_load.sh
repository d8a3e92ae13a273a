#!/usr/bin/env bash
# The backend's load figures beside their references, in one run:
#   1. GET /healthz at 64 and 1,000 keep-alive connections (wrk), lumen-server and nginx serving a small static
#      file, in turns;
#   2. the sign-in sequence, the cloud save and the top 100 of a 1,000,000-entry season, 64 clients, on SQLite
#      and on a throw-away PostgreSQL cluster, with that cluster's own select-only ceiling (pgbench -S);
#   3. scale-out: the sign-in sequence through nginx to 1, 2 and 4 lumen-server instances on one PostgreSQL.
#
#   bench/backend_load.sh [BUILD_DIR]       (default: build; builds lumen_bench_backend and lumen-server)
# LUMEN_SERVER_BIN runs another lumen-server binary; LUMEN_BENCH_COMPARE_BIN runs a second one (an older build)
# beside it, in turns, in every figure; LUMEN_BENCH_STAGES picks stages ("health sqlite postgresql scale", the
# default is all); LUMEN_BENCH_SECONDS is the length of a wrk or pgbench run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
ninja -C "$build" lumen_bench_backend lumen-server >/dev/null
server_bin=${LUMEN_SERVER_BIN:-$build/apps/lumen-server/lumen-server}
bins=("$server_bin")
[[ -n "${LUMEN_BENCH_COMPARE_BIN:-}" ]] && bins+=("$LUMEN_BENCH_COMPARE_BIN")
label() { [[ ${#bins[@]} -gt 1 ]] && echo "[${1#"$root"/}]" || true; }
bench_bin=$build/bench/lumen_bench_backend
stages=${LUMEN_BENCH_STAGES:-health sqlite postgresql scale}
seconds=${LUMEN_BENCH_SECONDS:-5}
wrk_threads=${LUMEN_BENCH_WRK_THREADS:-8}
echo "cores: $(nproc) ($(taskset -pc $$ | sed 's/.*: //')), load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
for tool in wrk nginx ss; do
  command -v "$tool" >/dev/null || { echo "backend_load: $tool is missing (run scripts/setup)" >&2; exit 1; }
done
pgbin=/usr/lib/postgresql/15/bin

work=$(mktemp -d)
chmod 755 "$work"  # the cluster runs as another user when we are root
cluster="$work/pg"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done
  if [[ -d "$cluster" ]]; then "$root/tests/backend/pg_cluster.sh" stop "$cluster" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

has_stage() { [[ " $stages " == *" $1 "* ]]; }

cat > "$work/server.json" <<'JSON'
{"rateLimit": {"maxFailuresPerIdentity": 100000000, "maxFailuresPerAddress": 100000000,
               "maxAccountsPerAddress": 100000000}}
JSON

# start_server NAME DB_URL: starts lumen-server on a free port; sets $port.
start_server() {
  rm -f "$work/$1.port"
  "$server_bin" --listen 127.0.0.1:0 --db "$2" --config "$work/server.json" --port-file "$work/$1.port" \
    --log-level warn 2>>"$work/$1.log" &
  pids+=($!)
  for _ in $(seq 600); do [[ -s "$work/$1.port" ]] && break; sleep 0.05; done
  port=$(cat "$work/$1.port")
}

stop_servers() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done
  pids=()
}

# A port nobody listens on, below the ephemeral range where servers started on port 0 (also other people's) land.
free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 12000))
    ss -Htan "sport = :$port" | grep -q . || { echo "$port"; return; }
  done
}

# start_nginx NAME BODY: nginx with the http block BODY (@PORT@ in it: a free port); sets $nginx_port.
# One worker per core this script may use (nginx's "auto" counts the machine's cores, not a taskset's). A port
# taken between the look and the bind makes it try another.
start_nginx() {
  mkdir -p "$work/$1"
  printf 'ok' > "$work/$1/healthz"
  for _ in 1 2 3 4 5; do
    nginx_port=$(free_port)
    cat > "$work/$1/nginx.conf" <<CONF
worker_processes $(nproc);
daemon off;
user root;
pid $work/$1/nginx.pid;
error_log $work/$1/error.log warn;
worker_rlimit_nofile 20000;
events { worker_connections 8192; }
http {
  access_log off;
  keepalive_requests 1000000;
  ${2//@PORT@/$nginx_port}
}
CONF
    nginx -p "$work/$1" -c "$work/$1/nginx.conf" -e "$work/$1/error.log" 2>/dev/null &
    local pid=$!
    for _ in $(seq 100); do
      if curl -s -o /dev/null "http://127.0.0.1:$nginx_port/"; then
        pids+=("$pid")
        return
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  echo "backend_load: nginx did not start, see $work/$1/error.log" >&2
  exit 1
}

# wrk_line LABEL URL CONNECTIONS: one line of requests/s and latency percentiles.
wrk_line() {
  local out
  out=$(wrk -t"$wrk_threads" -c"$3" -d"${seconds}s" --latency "$2")
  printf '%-70s %6s conns  %12s req/s  p50 %8s  p99 %8s\n' "$1" "$3" \
    "$(awk '/Requests\/sec/ {print $2}' <<<"$out")" "$(awk '$1 == "50%" {print $2}' <<<"$out")" \
    "$(awk '$1 == "99%" {print $2}' <<<"$out")"
  grep -E 'Socket errors|Non-2xx' <<<"$out" || true
}

# CPU seconds that the cluster's processes, the lumen-server processes and nginx use during a run (processes
# alive at its end, from a snapshot at its start), so that a scale-out line can say which of them ran out.
cpu_ticks() {  # pid, CPU time in clock ticks, name
  { cat /proc/[0-9]*/stat 2>/dev/null || true; } | sed -n 's/^\([0-9]*\) (\([^)]*\)) \(.*\)$/\1 \2 \3/p' |
    awk '{print $1, $14 + $15, $2}'
}
cpu_mark() { cpu_ticks > "$work/cpu.before"; }
cpu_report() {
  cpu_ticks | awk -v hz="$(getconf CLK_TCK)" -v cores="$(nproc)" -v load="$(cut -d' ' -f1 /proc/loadavg)" '
    NR == FNR { before[$1] = $2; next }
    { used[$3] += $2 - ($1 in before ? before[$1] : 0) }
    END { printf "CPU seconds during the run: PostgreSQL %.1f, lumen-server %.1f, nginx %.1f (of %d cores, load average %s)\n",
                 used["postgres"] / hz, used["lumen-server"] / hz, used["nginx"] / hz, cores, load }' "$work/cpu.before" -
}

run_bench() {  # run_bench URL FILTER
  LUMEN_BENCH_URL="$1" "$bench_bin" --benchmark_filter="$2" --benchmark_counters_tabular=true 2>&1 |
    grep -vE '^(Run on|CPU Caches|  L[123]|Load Average|\*\*\*|-{5,}|$)' || true
}

if has_stage health; then
  echo "== GET /healthz, wrk -t$wrk_threads, ${seconds}s per run, lumen-server and nginx in turns =="
  start_nginx static "server { listen 127.0.0.1:@PORT@; root $work/static; location / { } }"
  health_ports=()
  for bin in "${bins[@]}"; do
    server_bin=$bin start_server "health${#health_ports[@]}" "sqlite:$work/health${#health_ports[@]}.db"
    health_ports+=("$port")
  done
  for conns in 64 1000; do
    for i in "${!bins[@]}"; do
      wrk_line "lumen-server /healthz $(label "${bins[$i]}")" "http://127.0.0.1:${health_ports[$i]}/healthz" "$conns"
    done
    wrk_line "nginx static file" "http://127.0.0.1:$nginx_port/healthz" "$conns"
  done
  stop_servers
  echo
fi

if has_stage sqlite; then
  echo "== SQLite: sign-in sequence, cloud save, top 100 of 1,000,000 =="
  "$bench_bin" seed-top "sqlite:$work/load.db"
  for bin in "${bins[@]}"; do
    echo "-- lumen-server $(label "$bin")"
    server_bin=$bin start_server sqlite "sqlite:$work/load.db"
    run_bench "http://127.0.0.1:$port" '.'
    stop_servers
  done
  echo
fi

if has_stage postgresql || has_stage scale; then
  "$root/tests/backend/pg_cluster.sh" start "$cluster"
  pg_url=$(cat "$cluster/url")
  password=$(sed -n 's|postgresql://lumen:\([^@]*\)@.*|\1|p' <<<"$pg_url")
  pg_port=$(sed -n 's|.*@127.0.0.1:\([0-9]*\)/.*|\1|p' <<<"$pg_url")
  pg() { PGPASSWORD="$password" "$@" -h 127.0.0.1 -p "$pg_port" -U lumen; }
  pg "$pgbin/psql" -d postgres -q -c "CREATE DATABASE pgbench" >/dev/null
  pg "$pgbin/pgbench" -i -q -s 10 pgbench >/dev/null 2>&1
  pgbench_line() {
    local out
    out=$(pg "$pgbin/pgbench" -S -M prepared -c 64 -j 8 -T "$seconds" pgbench 2>&1)
    printf '%-70s %6s clients %12s tps  (latency average %s ms)\n' "pgbench -S (select-only ceiling)" 64 \
      "$(awk -F'= ' '/^tps/ {split($2, a, " "); print a[1]}' <<<"$out")" \
      "$(awk -F'= ' '/latency average/ {split($2, a, " "); print a[1]}' <<<"$out")"
  }
fi

if has_stage postgresql; then
  echo "== PostgreSQL: sign-in sequence, cloud save, top 100 of 1,000,000; pgbench -S on the same cluster =="
  pg "$pgbin/psql" -d postgres -q -c "CREATE DATABASE lumen_load" >/dev/null
  load_url=${pg_url%/*}/lumen_load
  "$bench_bin" seed-top "$load_url"
  # The sign-in players too, and the planner's statistics of every table as a database in service has them.
  start_server players "$load_url"
  LUMEN_BENCH_URL="http://127.0.0.1:$port" "$bench_bin" create-players
  stop_servers
  pg "$pgbin/psql" -d lumen_load -q -c "VACUUM ANALYZE" >/dev/null
  # The bulk load's pages are written out now rather than by a checkpoint in the middle of a measurement.
  pg "$pgbin/psql" -d lumen_load -q -c "CHECKPOINT" >/dev/null
  pgbench_line
  for bin in "${bins[@]}"; do
    echo "-- lumen-server $(label "$bin")"
    server_bin=$bin start_server postgresql "$load_url"
    run_bench "http://127.0.0.1:$port" '.'
    stop_servers
    pgbench_line
  done
  echo
fi

if has_stage scale; then
  echo "== scale-out: the sign-in sequence through nginx to 1, 2 and 4 instances on one PostgreSQL =="
  pg "$pgbin/psql" -d postgres -q -c "CREATE DATABASE lumen_scale" >/dev/null
  scale_url=${pg_url%/*}/lumen_scale
  start_server players "$scale_url"
  LUMEN_BENCH_URL="http://127.0.0.1:$port" "$bench_bin" create-players
  stop_servers
  pg "$pgbin/psql" -d lumen_scale -q -c "VACUUM ANALYZE" >/dev/null
  for n in 1 2 4; do
    upstream=""
    for i in $(seq "$n"); do
      start_server "scale$n-$i" "$scale_url"
      upstream+="server 127.0.0.1:$port; "
    done
    start_nginx "balancer$n" "upstream lumen { $upstream keepalive 256; }
      server { listen 127.0.0.1:@PORT@;
        location / { proxy_pass http://lumen; proxy_http_version 1.1; proxy_set_header Connection \"\"; } }"
    echo "-- $n instance(s)"
    cpu_mark
    run_bench "http://127.0.0.1:$nginx_port" 'SignInSequence'
    cpu_report
    stop_servers
  done
  pgbench_line
fi
