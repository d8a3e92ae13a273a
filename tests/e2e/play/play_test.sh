#!/usr/bin/env bash
# Usage: play_test.sh LUMEN LUMEN_SAVE SCRIPT_DIR
set -euo pipefail
lumen=$1 lumen_save=$2 here=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$lumen" --headless --data "$data/a" --script "$here/fresh_player.play" >/dev/null
test -s "$data/a/savedGames_Debug01.gd"
test -s "$data/a/savedGames_RobotBackupFileKORVEL.gd"
"$lumen_save" check "$data/a/savedGames_Debug01.gd"
"$lumen" --headless --data "$data/a" --script "$here/second_start.play" >/dev/null

# A first start that ends without a save (no quit) still leaves the new player's data for the next one.
printf 'wait 1\ndump player\nexpect $.m_CoinAmount 50\nexpect $.m_EnergyPoint 5\nexpect $.m_PlayerName "PlayerName"\n' \
  > "$data/no_quit.play"
"$lumen" --headless --data "$data/d" --script "$data/no_quit.play" >/dev/null
"$lumen" --headless --data "$data/d" --script "$data/no_quit.play" >/dev/null

# A save torn by a crash (garbage main file) falls back to the backup.
mkdir -p "$data/b"
# A player past the tutorial: a save still at its very first step is a new player's, which the tutorial starts
# from default data.
echo '{"m_Gem": 42, "m_PlayerName": "Backup Shop", "m_CardCollectedList": [0, 1, 2], "m_TutorialIndex": 1,
      "m_HasFinishedTutorial": true}' > "$data/b.json"
"$lumen_save" write "$data/b.json" "$data/b/savedGames_RobotBackupFileKORVEL.gd"
head -c 200 /dev/urandom > "$data/b/savedGames_Debug01.gd"
if "$lumen_save" check "$data/b/savedGames_Debug01.gd" 2>/dev/null; then
  echo "garbage passed the save check" >&2
  exit 1
fi
"$lumen" --headless --data "$data/b" --script "$here/backup_fallback.play" >/dev/null

# A check that differs fails the run with exit 1.
printf 'wait 1\ndump player\nexpect $.m_GemAmount 1\n' > "$data/wrong.play"
set +e
"$lumen" --headless --data "$data/c" --script "$data/wrong.play" >/dev/null 2>&1
code=$?
set -e
test "$code" -eq 1
echo "play tests passed"
