#!/usr/bin/env bash
# Throw-away PostgreSQL 15 cluster for the backend tests.
#   pg_cluster.sh start DIR   creates DIR, starts a cluster on a free local port, writes DIR/url
#   pg_cluster.sh stop DIR    stops it and removes DIR
# PostgreSQL refuses to run as root, so as root the cluster runs as the postgres user.
set -euo pipefail

cmd=${1:-}
dir=${2:-}
if [[ -z "$cmd" || -z "$dir" ]]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 2
fi

bin=$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || true)
if [[ -z "$bin" ]]; then
  echo "pg_cluster: PostgreSQL 15 is not installed (run scripts/setup)" >&2
  exit 1
fi

as_owner() {
  if [[ "$(id -u)" -eq 0 ]]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# A port nobody listens on (when ss is missing, any: a taken one makes the start fail and try another).
free_port() {
  local port
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 40000))
    if ! command -v ss >/dev/null || ! ss -Htln "sport = :$port" | grep -q .; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

case "$cmd" in
  start)
    if [[ -f "$dir/url" ]] && as_owner "$bin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
      exit 0
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    [[ "$(id -u)" -eq 0 ]] && chown postgres: "$dir"
    chmod 700 "$dir"
    password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
    printf '%s\n' "$password" > "$dir/pwfile"
    [[ "$(id -u)" -eq 0 ]] && chown postgres: "$dir/pwfile"
    if ! as_owner "$bin/initdb" -D "$dir/data" -U lumen --pwfile="$dir/pwfile" --auth=scram-sha-256 \
      -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1; then
      echo "pg_cluster: initdb failed (the cluster's owner must be able to reach $dir):" >&2
      cat "$dir/initdb.log" >&2
      exit 1
    fi
    rm -f "$dir/pwfile"
    # Every test process may hold a couple of server instances with their pools; the tests run one per core.
    cores=$(nproc 2>/dev/null || echo 4)
    max_connections=$((cores * 40 > 300 ? cores * 40 : 300))
    for attempt in 1 2 3 4 5; do
      port=$(free_port)
      if as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
           -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c max_connections=$max_connections -c fsync=off" start \
           >/dev/null 2>&1; then
        as_owner env PGPASSWORD="$password" "$bin/psql" -h 127.0.0.1 -p "$port" -U lumen -d postgres -q \
          -c "CREATE DATABASE lumen_test" >/dev/null
        printf 'postgresql://lumen:%s@127.0.0.1:%s/lumen_test\n' "$password" "$port" > "$dir/url.tmp"
        chmod 644 "$dir/url.tmp"
        mv "$dir/url.tmp" "$dir/url"
        chmod 755 "$dir"
        exit 0
      fi
    done
    echo "pg_cluster: could not start PostgreSQL, see $dir/server.log" >&2
    exit 1
    ;;
  stop)
    if [[ -d "$dir/data" ]]; then
      as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
