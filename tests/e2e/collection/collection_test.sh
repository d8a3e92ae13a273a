#!/usr/bin/env bash
# Usage: collection_test.sh LUMEN LUMEN_SAVE SCRIPT_DIR
set -euo pipefail
lumen=$1 lumen_save=$2 here=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A save that owns four kinds: monster 5 Gold five times, monster 9 foil Base three times, monster 20 Full Art
# twice and monster 83 EX once.
list=""
for i in $(seq 0 2599); do
  case $i in 63) n=5 ;; 114) n=3 ;; 245) n=2 ;; 1000) n=1 ;; *) n=0 ;; esac
  list+="${list:+,}$n"
done
mkdir -p "$data/album"
echo "{\"m_HasFinishedTutorial\": true, \"m_TutorialIndex\": 1, \"m_PlayerName\": \"Album Shop\", \"m_CardCollectedList\": [$list]}" > "$data/album.json"
"$lumen_save" write "$data/album.json" "$data/album/savedGames_Debug01.gd"
"$lumen" --headless --data "$data/album" --script "$here/album.play" > "$data/album.out"
"$lumen" --headless --data "$data/album" --script "$here/album_again.play" > "$data/album.out"

# The trade: one card fewer of the offered kind, one more of the trader's.
mkdir -p "$data/trade"
echo '{"m_HasFinishedTutorial": false, "m_TutorialSubgroupIndex": 18, "m_PlayerName": "Trade Shop", "m_CoinValue": {"notation": 0, "value": 500}}' \
  > "$data/trade.json"
"$lumen_save" write "$data/trade.json" "$data/trade/savedGames_Debug01.gd"
"$lumen" --headless --data "$data/trade" --script "$here/trade.play" > "$data/trade.out"
dumps() { sed -n "$1p" "$data/trade.out"; }
offered=$(dumps 1 | jq '.player[0].index')
received=$(dumps 1 | jq '.trader[.traderTabled[0]].index')
before_offered=$(dumps 2 | jq ".m_CardCollectedList[\"$offered\"] // 0")
before_received=$(dumps 2 | jq ".m_CardCollectedList[\"$received\"] // 0")
after_offered=$(dumps 4 | jq ".m_CardCollectedList[\"$offered\"] // 0")
after_received=$(dumps 4 | jq ".m_CardCollectedList[\"$received\"] // 0")
if [ "$offered" = "$received" ]; then
  test "$after_offered" -eq "$before_offered" || { echo "a like-for-like trade changed the count" >&2; exit 1; }
else
  test "$after_offered" -eq $((before_offered - 1)) || { echo "the offered card $offered was not taken" >&2; exit 1; }
  test "$after_received" -eq $((before_received + 1)) || { echo "the trader's card $received was not given" >&2; exit 1; }
fi
test "$(dumps 3 | jq -r '.playerTabled | length')" -eq 1
echo "collection tests passed"
