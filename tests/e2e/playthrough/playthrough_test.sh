#!/usr/bin/env bash
# Usage: playthrough_test.sh LUMEN LUMEN_SAVE LUMEN_SERVER SCRIPT_DIR
# A newcomer's first session, stage by stage, each stage a separate start of the game on the same data folder.
set -euo pipefail
lumen=$1 lumen_save=$2 server=$3 here=$4
source "$here/operator.sh"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for stage in "$here"/[0-9]_*.play; do
  echo "stage $(basename "$stage")"
  run_operator_lines "$server" "$data/player" "$stage" "$data/out.jsonl"
  "$lumen" --headless --seed 42 --data "$data/player" --screenshots "$data" --script "$stage" >>"$data/out.jsonl"
  "$lumen_save" check "$data/player/savedGames_Debug01.gd" >/dev/null
done
# The server's ledger tells the same story as the player record: the daily gift, the grant, two purchases.
player=$(grep -o '"playerId":"[^"]*"' "$data/out.jsonl" | head -n 1 | cut -d'"' -f4)
"$server" admin --db "sqlite:$data/player/server/lumen-server.db" player show "$player" >"$data/ledger.json"
for want in '"gems": 50' '"reason": "daily reward"' '"reason": "operator grant"' '"reason": "shop Gold1"' \
            '"reason": "shop FoilBasicPack"' '"pendingGemGrant": 0'; do
  grep -qF "$want" "$data/ledger.json" || { echo "the server's record lacks $want:" >&2; cat "$data/ledger.json" >&2; exit 1; }
done
echo "playthrough passed"
