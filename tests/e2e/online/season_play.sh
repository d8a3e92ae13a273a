#!/usr/bin/env bash
# Usage: season_play.sh LUMEN LUMEN_SERVER LUMEN_SAVE SCRIPT_DIR
# A season end played by the game headless against a lumen-server process in test mode, whose clock the test
# moves: points earned in March rank the player first; in April the popup pays the ranked gems and the champion
# card once.
set -euo pipefail
lumen=$1 server=$2 lumen_save=$3 here=$4
name=season
. "$here/../test_server.sh"
play() {
  "$lumen" --headless --platform android --seed 3 --server "$url" --data "$tmp/device" --script "$here/$1.play" \
    >"$tmp/$1.out" 2>"$tmp/$1.err" || { tail -n 20 "$tmp/$1.err" >&2; fail "$1.play failed"; }
}
players() { grep '^{' "$tmp/$1.out" | jq -c 'select(has("m_GemAmount")) | [.m_GemAmount, (.m_ChampionCardCollectedList | length)]'; }

clock 2026-03-15T12:00:00Z
start_server

# A player past the tutorial with 50 season points earned on the device and not yet sent.
"$lumen" --headless --offline --data "$tmp/device" --script "$here/quit.play" >/dev/null 2>&1
"$lumen_save" dump "$tmp/device/savedGames_Debug01.gd" |
  jq '.m_HasFinishedTutorial = true | .m_TutorialIndex = 1 | .m_PlayerName = "Season Shop" | .m_HasRatedGame = true | .m_GlobalPointCached = 50' \
    >"$tmp/start.json"
"$lumen_save" write "$tmp/start.json" "$tmp/device/savedGames_Debug01.gd" >/dev/null
play season_points

clock 2026-04-02T12:00:00Z
play season_reward
before=$(players season_reward | sed -n 1p)
after=$(players season_reward | sed -n 2p)
[ "$(echo "$before" | jq '.[1]')" = 0 ] || fail "a champion card before the reward: $before"
[ "$(echo "$after" | jq '.[1]')" = 1 ] || fail "no champion card after Collect: $after"
[ "$(echo "$after" | jq '.[0]')" -gt "$(echo "$before" | jq '.[0]')" ] || fail "no gems paid: $before -> $after"

play season_again
again=$(players season_again | tail -n 1)
[ "$again" = "$after" ] || fail "the reward was paid again: $after -> $again"
echo "season play tests passed"
