#!/usr/bin/env bash
# Usage: menus_test.sh LUMEN SCRIPT_DIR
set -euo pipefail
lumen=$1 here=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$lumen" --headless --data "$data/pages" --script "$here/pages.play" >/dev/null
"$lumen" --headless --data "$data/settings" --script "$here/settings.play" >/dev/null
# The music stays off in the next run: the setting is saved with the game.
"$lumen" --headless --data "$data/settings" --script "$here/music_stays_off.play" >/dev/null
"$lumen" --headless --data "$data/back" --script "$here/back_key_desktop.play" >/dev/null
"$lumen" --headless --platform android --data "$data/android" --script "$here/back_key_android.play" >/dev/null
echo "menus play tests passed"
