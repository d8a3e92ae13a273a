#!/usr/bin/env bash
# Usage: granted_and_name_test.sh LUMEN LUMEN_SERVER LUMEN_SAVE SCRIPT_DIR
# On the game's own backend: an operator's AddCardPack command (lumen-server admin) opens the granted-pack screen
# once and pays twice the fame when asked; a shop still named as a new player is named on the first-run screen,
# which refuses "ab" and keeps "Shop One".
set -euo pipefail
lumen=$1 server=$2 lumen_save=$3 here=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "collection e2e: $*" >&2; exit 1; }
play() {  # play DATA NAME: runs SCRIPT_DIR/NAME.play for the player in DATA, keeping its output in $tmp/NAME.out
  local data=$1 name=$2
  "$lumen" --headless --seed 11 --data "$data" --script "$here/$name.play" >"$tmp/$name.out" 2>"$tmp/$name.err" ||
    { tail -n 20 "$tmp/$name.err" >&2; fail "$name.play failed"; }
}
# A save of a player who has finished the tutorial, with the given shop name.
save() {
  mkdir -p "$1"
  echo "{\"m_HasFinishedTutorial\": true, \"m_PlayerName\": \"$2\"}" >"$tmp/save.json"
  "$lumen_save" write "$tmp/save.json" "$1/savedGames_Debug01.gd" >/dev/null
}

# The granted packs.
gift="$tmp/gift"
save "$gift" "Gift Shop"
play "$gift" first_start
player=$(grep '^{' "$tmp/first_start.out" | jq -r 'select(has("playerId")) | .playerId' | tail -n 1)
[ -n "$player" ] || fail "no player id"
"$server" admin --db "sqlite:$gift/server/lumen-server.db" command "$player" "AddCardPack_3_2_0" >/dev/null
play "$gift" granted_packs
dumps() { grep '^{' "$tmp/granted_packs.out" | jq -c "$1"; }
shown=$(dumps 'select(has("grantedPack")) | .grantedPack' | sed -n 2p)
paid=$(dumps 'select(has("grantedPack")) | .grantedPack' | sed -n 3p)
fame=$(dumps 'select(has("m_FamePoint")) | .m_FamePoint' | tail -n 1)
cards=$(jq '.cards | length' <<<"$shown")
total=$(jq '.totalFame' <<<"$shown")
[ "$cards" -ge 3 ] && [ "$cards" -le 12 ] || fail "three packs of up to four cards showed $cards"
[ "$total" -gt 0 ] || fail "the packs brought no fame"
[ "$(jq '.lastPaidFame' <<<"$paid")" -eq $((2 * total)) ] || fail "the double-fame button did not pay twice $total"
[ "$fame" -eq $((2 * total)) ] || fail "the player's fame is $fame, not twice $total"
play "$gift" granted_once

# The first-run name screen.
named="$tmp/named"
save "$named" "PlayerName"
play "$named" name_first_run
echo "granted-pack and name tests passed"
