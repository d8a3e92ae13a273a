#!/usr/bin/env bash
# Usage: playthrough_test.sh LUMEN LUMEN_SAVE SCRIPT_DIR
# A newcomer's first session, stage by stage, each stage a separate start of the game on the same data folder.
set -euo pipefail
lumen=$1 lumen_save=$2 here=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for stage in "$here"/[0-9]_*.play; do
  echo "stage $(basename "$stage")"
  "$lumen" --headless --seed 42 --data "$data/player" --screenshots "$data" --script "$stage" >"$data/out.jsonl"
  "$lumen_save" check "$data/player/savedGames_Debug01.gd" >/dev/null
done
echo "playthrough passed"
