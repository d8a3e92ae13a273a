#!/usr/bin/env bash
# Usage: tour_test.sh LUMEN LUMEN_SAVE LUMEN_SERVER SCRIPT_DIR [WIDTHxHEIGHT OUT_DIR]
# A tour of every screen of the game: a newcomer's first minute, then a player past the tutorial with coins
# waiting, through the menus' pages and every screen they open, and the back key on Android. Headless (the
# default) it checks that every screen opens and closes; with a size it plays in the window (SDL's offscreen
# driver) and leaves one picture per screen in OUT_DIR, to look at.
set -euo pipefail
lumen=$1 lumen_save=$2 server=$3 here=$4 size=${5:-} out=${6:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$size" ]; then
  mkdir -p "$out"
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  mode=(--size "$size" --screenshots "$out")
else
  mode=(--headless)
fi
run() {  # run DATA SCRIPT [ARGS...]
  local data=$1 script=$2
  shift 2
  "$lumen" "${mode[@]}" --seed 7 --data "$data" --script "$here/$script" "$@" >"$work/out.jsonl" 2>"$work/err.log" ||
    { grep -v '^\[' "$work/err.log" | tail -n 5 >&2; echo "tour: $script failed" >&2; exit 1; }
}

# A player past the tutorial who has never claimed $3.2K of an earlier absence, owns a few cards, holds $12.5K
# and was never asked for a rating.
list=""
for i in $(seq 0 2599); do
  case $i in 63 | 114 | 245 | 300 | 301 | 420 | 1000 | 1500) n=2 ;; *) n=0 ;; esac
  list+="${list:+,}$n"
done
echo "{\"m_HasFinishedTutorial\": true, \"m_TutorialIndex\": 1, \"m_PlayerName\": \"Tour Shop\",
  \"m_CoinValue\": {\"notation\": 1, \"value\": 12.5}, \"m_OfflineMoneyGathered\": {\"notation\": 1, \"value\": 3.2},
  \"m_CardCollectedList\": [$list]}" >"$work/player.json"
for folder in player android; do
  mkdir -p "$work/$folder"
  "$lumen_save" write "$work/player.json" "$work/$folder/savedGames_Debug01.gd" >/dev/null
done

run "$work/newcomer" 0_newcomer.play
run "$work/player" 1_first_look.play
run "$work/player" 2_screens.play
# The operator grants gems on the game's own server (its database lies in the player's folder).
player_id=$(grep '^{' "$work/out.jsonl" | jq -r 'select(has("m_LastLoginBackendID")) | .m_LastLoginBackendID' | tail -n 1)
[ -n "$player_id" ] || { echo "tour: no player id" >&2; exit 1; }
"$server" admin --db "sqlite:$work/player/server/lumen-server.db" grant-gems "$player_id" 300 >/dev/null
run "$work/player" 4_gems_received.play
if [ -z "$size" ]; then
  run "$work/android" 3_back_key.play --platform android
fi
echo "tour passed${out:+: the pictures are in $out}"
