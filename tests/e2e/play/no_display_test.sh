#!/usr/bin/env bash
# Usage: no_display_test.sh LUMEN
# A display that does not answer must stop the game with a word, not leave it running unseen offscreen.
set -uo pipefail
lumen=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:59999 SDL_AUDIODRIVER=dummy \
  timeout 60 "$lumen" --data "$tmp/data" 2> "$tmp/err" > /dev/null
rc=$?
if [ "$rc" -eq 124 ]; then echo "the game ran on with no display for 60 s" >&2; exit 1; fi
if [ "$rc" -eq 0 ]; then echo "the game reported success with no display" >&2; cat "$tmp/err" >&2; exit 1; fi
grep -q "no display could be opened" "$tmp/err" || { echo "the error does not say the display is missing:" >&2; cat "$tmp/err" >&2; exit 1; }
echo "no-display test passed"
