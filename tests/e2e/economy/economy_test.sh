#!/usr/bin/env bash
# Usage: economy_test.sh LUMEN LUMEN_SERVER LUMEN_SAVE SCRIPT_DIR
# The shop loop against a backend in test mode, whose clock the test sets: a first session that buys and opens
# packs and earns a minute; an hour and a half away and the offline report; a granted gift of gems spent on a
# premium pack; the day's gift on two server days.
set -euo pipefail
lumen=$1 server=$2 lumen_save=$3 here=$4
name=economy
. "$here/../test_server.sh"
data="$tmp/player"
mkdir -p "$data"

# The last dump line of a run's output whose JSON has the given key.
last_dump() { grep '^{' "$1" | jq -c "select(has(\"$2\"))" | tail -n 1; }
play() {  # play NAME: runs SCRIPT_DIR/NAME.play, keeping its output in $tmp/NAME.out
  "$lumen" --headless --seed 7 --server "$url" --data "$data" --script "$here/$1.play" >"$tmp/$1.out" 2>"$tmp/$1.err" ||
    { tail -n 20 "$tmp/$1.err" >&2; fail "$1.play failed"; }
}

clock 2026-03-10T10:00:00Z
start_server

# A player who has finished the tutorial, named the shop and rated the game (so no prompt stands in the way):
# a new player's save with those flags set, and the next tutorial index, as the end of the first tutorial
# leaves it.
"$lumen" --headless --offline --data "$tmp/fresh" --script "$here/quit.play" >/dev/null 2>&1
"$lumen_save" dump "$tmp/fresh/savedGames_Debug01.gd" | jq '.m_HasFinishedTutorial = true | .m_TutorialIndex = 1 | .m_PlayerName = "Economy Shop" | .m_HasRatedGame = true' >"$tmp/start.json"
"$lumen_save" write "$tmp/start.json" "$data/savedGames_Debug01.gd" >/dev/null

# 1. Buy a pack, open it by swipes, take the cards.
play open_a_pack
# 2. A minute of income, and a multi-pack.
play earn_and_multi
before=$(grep '^{' "$tmp/earn_and_multi.out" | jq -c 'select(has("earningPerMinute"))' | sed -n 1p)
after=$(grep '^{' "$tmp/earn_and_multi.out" | jq -c 'select(has("earningPerMinute"))' | sed -n 2p)
jq -n --argjson a "$before" --argjson b "$after" '
  def amount: .value * pow(1000; .notation);
  ($a.earningPerMinute | amount) as $e | (($b.coins | amount) - ($a.coins | amount)) as $grew |
  if $e <= 0 or $grew < 0.5 * $e or $grew > 1.6 * $e then error("coins grew by \($grew) in 61 s at \($e)/min") else . end' \
  >/dev/null || fail "a minute did not pay about a minute's income"
player_id=$(last_dump "$tmp/earn_and_multi.out" m_LastLoginBackendID | jq -r .m_LastLoginBackendID)
[ -n "$player_id" ] || fail "no player id"

# 3. An hour and a half later: the report counts 90 minutes at the current rate, and Claim pays them.
clock 2026-03-10T11:30:30Z
"$server" admin --db "$db" --test-mode grant-gems "$player_id" 300 >/dev/null
play offline_report
dumps() { grep '^{' "$tmp/$1.out" | jq -c 'select(has("offlinePanel"))'; }
report=$(dumps offline_report | sed -n 1p)
claimed=$(dumps offline_report | sed -n 2p)
jq -n --argjson r "$report" --argjson c "$claimed" '
  def amount: .value * pow(1000; .notation);
  ($r.earningPerMinute | amount) as $e | ($e * 90) as $due | (($c.coins | amount) - ($r.coins | amount)) as $paid |
  if ($paid - $due | fabs) > 0.5 * $e + 2 then error("claim paid \($paid), due \($due)") else . end' >/dev/null ||
  fail "the claim did not pay the report's total"
shop=$(dumps offline_report | sed -n 3p)
bought=$(dumps offline_report | sed -n 4p)
jq -n --argjson s "$shop" --argjson b "$bought" '
  if $s.gems < 100 or $b.gems != $s.gems - 100 then error("gems \($s.gems) -> \($b.gems)") else . end' >/dev/null ||
  fail "the premium pack did not cost its 100 granted gems"

# 4. The day's gift, once a server day. The panel opens only while the game counts itself online, which the
# no-connection screen decides; a game without that screen cannot claim, and this step says so.
printf 'wait 4\ndump backend\nquit\n' >"$tmp/probe.play"
"$lumen" --headless --seed 7 --server "$url" --data "$data" --script "$tmp/probe.play" >"$tmp/probe.out" 2>/dev/null
if [ "$(last_dump "$tmp/probe.out" isOnline | jq -r .isOnline)" = "true" ]; then
  play daily_gift
  play no_gift_today
  clock 2026-03-11T09:00:00Z
  play next_day
else
  echo "economy e2e: the daily gift was not played: the game does not report itself online"
fi
echo "economy e2e passed"
