#!/usr/bin/env bash
# Usage: install_test.sh BUILD_DIR CMAKE
# Installs the build into a scratch prefix and checks that the installed game finds everything beside itself.
set -euo pipefail
build=$1 cmake=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/usr"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for f in bin/lumen bin/lumen-server bin/lumen-save \
         share/lumen/content/catalogue/monsters.json share/lumen/content/localization/en.json \
         share/lumen/content/shop/shop.json share/lumen/assets/sprites/sprites.json \
         share/lumen/assets/sounds/sounds.json share/applications/lumen.desktop \
         share/icons/hicolor/256x256/apps/lumen.png; do
  test -s "$prefix/$f" || { echo "missing from the install: $f" >&2; exit 1; }
done
grep -qx 'Exec=lumen' "$prefix/share/applications/lumen.desktop"
grep -qx 'Icon=lumen' "$prefix/share/applications/lumen.desktop"
# The icon is a real 256 x 256 PNG.
head -c 24 "$prefix/share/icons/hicolor/256x256/apps/lumen.png" | od -An -tx1 | tr -d ' \n' | grep -q '^89504e470d0a1a0a'
test "$(head -c 24 "$prefix/share/icons/hicolor/256x256/apps/lumen.png" | tail -c 8 | od -An -tu1 | tr -s ' ')" = " 0 0 1 0 0 0 1 0"

# The installed program reads its content and assets from the prefix, not from the build or the sources.
paths=$("$prefix/bin/lumen" --paths --data "$tmp/data")
echo "$paths" | grep -qx "content $prefix/share/lumen/content"
echo "$paths" | grep -qx "assets $prefix/share/lumen/assets"
"$prefix/bin/lumen" --version | grep -q '^lumen [0-9]'

# And it plays: a fresh start from the installed files writes its saves.
printf 'wait 1\ndump player\nexpect $.m_CoinAmount 50\nquit\n' > "$tmp/first.play"
"$prefix/bin/lumen" --headless --data "$tmp/data" --script "$tmp/first.play" >/dev/null
"$prefix/bin/lumen-save" check "$tmp/data/savedGames_Debug01.gd"
echo "install test passed"
