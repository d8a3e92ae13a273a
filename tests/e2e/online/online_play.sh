#!/usr/bin/env bash
# Usage: online_play.sh LUMEN LUMEN_SERVER SCRIPT_DIR
# The game headless against a lumen-server process in test mode: a fresh install loads, the operator's grant
# arrives once, a second device restores the cloud copy, the maintenance notice shows at a month's start, a newer
# version on the server stops on the update panel, and a server that is down gives the no-connection path until
# the server comes back.
set -euo pipefail
lumen=$1 server=$2 here=$3
name=online
. "$here/../test_server.sh"
clock 2026-03-10T10:00:00Z
start_server

"$lumen" --headless --platform android --server "$url" --data "$tmp/device" --script "$here/fresh_install.play" \
  >"$tmp/fresh.out" 2>"$tmp/fresh.err" || { tail -n 20 "$tmp/fresh.err" >&2; fail "fresh_install.play failed"; }
player=$(grep '^{' "$tmp/fresh.out" | jq -r 'select(has("playerId")) | .playerId' | tail -n 1)
[ -n "$player" ] || fail "no player id in the backend dump"

"$server" admin --db "$db" --test-mode grant-gems "$player" 40 >/dev/null
for run in 1 2; do
  "$lumen" --headless --platform android --server "$url" --data "$tmp/device" --script "$here/operator_grant.play" \
    >"$tmp/grant$run.out" 2>"$tmp/grant$run.err" || { tail -n 20 "$tmp/grant$run.err" >&2; fail "grant run $run failed"; }
done

# A second device (a fresh data folder with the first one's id) restores the cloud copy.
"$server" admin --db "$db" --test-mode command "$player" AddFame_7 >/dev/null
"$lumen" --headless --platform android --server "$url" --data "$tmp/device" --script "$here/cloud_first.play" \
  >"$tmp/cloud1.out" 2>"$tmp/cloud1.err" || { tail -n 20 "$tmp/cloud1.err" >&2; fail "cloud_first.play failed"; }
fame=$(grep '^{' "$tmp/cloud1.out" | jq -r 'select(has("m_FamePoint")) | .m_FamePoint' | tail -n 1)
[ "${fame:-0}" -ge 7 ] || fail "the operator's fame did not arrive (fame ${fame:-none})"
mkdir -p "$tmp/second"
cp "$tmp/device/device_id" "$tmp/second/device_id"
"$lumen" --headless --platform android --server "$url" --data "$tmp/second" --script "$here/cloud_second.play" \
  >"$tmp/cloud2.out" 2>"$tmp/cloud2.err" || { tail -n 20 "$tmp/cloud2.err" >&2; fail "cloud_second.play failed"; }
second_player=$(grep '^{' "$tmp/cloud2.out" | jq -r 'select(has("playerId")) | .playerId' | tail -n 1)
second_fame=$(grep '^{' "$tmp/cloud2.out" | jq -r 'select(has("m_FamePoint")) | .m_FamePoint' | tail -n 1)
[ "$second_player" = "$player" ] || fail "the second device signed in as $second_player, not $player"
[ "$second_fame" = "$fame" ] || fail "the second device has fame $second_fame, the cloud copy $fame"

# The maintenance notice in the first half hour of a month.
clock 2026-04-01T00:10:00Z
"$lumen" --headless --platform android --server "$url" --data "$tmp/maintenance" --script "$here/maintenance.play" \
  >"$tmp/maintenance.out" 2>"$tmp/maintenance.err" || { tail -n 20 "$tmp/maintenance.err" >&2; fail "maintenance.play failed"; }
clock 2026-04-01T01:00:00Z

"$server" admin --db "$db" --test-mode version set 1 0.2 >/dev/null
"$lumen" --headless --platform android --server "$url" --data "$tmp/device" --script "$here/new_version.play" \
  >"$tmp/version.out" 2>"$tmp/version.err" || { tail -n 20 "$tmp/version.err" >&2; fail "new_version.play failed"; }

# The server goes away, the game plays offline, and the server comes back on its port while the game runs.
kill "$server_pid"; wait "$server_pid" 2>/dev/null || true; server_pid=
"$lumen" --headless --server "$url" --data "$tmp/offline" --script "$here/server_down.play" >"$tmp/down.out" \
  2>"$tmp/down.err" &
game_pid=$!
for _ in $(seq 600); do grep -q '"noInternetResetCountTotal":2' "$tmp/down.out" 2>/dev/null && break; sleep 0.1; done
grep -q '"noInternetResetCountTotal":2' "$tmp/down.out" || { kill "$game_pid"; fail "the game did not go offline"; }
"$server" --listen "127.0.0.1:$port" --db "$db" --test-mode 2>"$tmp/server2.log" &
server_pid=$!
wait "$game_pid" || { tail -n 20 "$tmp/down.err" >&2; fail "server_down.play failed"; }
echo "online play tests passed"
