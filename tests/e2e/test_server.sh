# Sourced by the end-to-end scripts that play against a server: a temporary folder, and a lumen-server process
# in test mode on SQLite in it, stopped when the script ends. Needs $server (the lumen-server program) and $name
# (for messages).
tmp=$(mktemp -d)
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "$name e2e: $*" >&2; exit 1; }
db="sqlite:$tmp/server.db"
clock() { "$server" admin --db "$db" --test-mode clock set "$1" >/dev/null; }
# Starts the server on a port of its own choosing; sets $port and $url.
start_server() {
  "$server" --listen 127.0.0.1:0 --db "$db" --test-mode --port-file "$tmp/port" 2>"$tmp/server.log" &
  server_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/port" ] && break; sleep 0.1; done
  [ -s "$tmp/port" ] || fail "the server did not start"
  port=$(cat "$tmp/port")
  url="http://127.0.0.1:$port"
}
