#!/usr/bin/env bash
# Usage: package_test.sh BUILD_DIR CPACK
# Packs the install as a Debian package and checks what a player's apt would see of it.
set -euo pipefail
build=$1 cpack=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$build" && "$cpack" -G DEB -B "$tmp" >/dev/null)
deb=$(ls "$tmp"/lumen_*.deb)
test "$(dpkg-deb -f "$deb" Package)" = lumen
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libsqlite3-0 fonts-noto-core; do
  echo "$depends" | grep -q "$lib" || { echo "the package does not depend on $lib: $depends" >&2; exit 1; }
done
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/lumen ./usr/bin/lumen-server ./usr/bin/lumen-save ./usr/share/lumen/content/catalogue/monsters.json \
         ./usr/share/lumen/assets/sprites/sprites.json ./usr/share/applications/lumen.desktop \
         ./usr/share/icons/hicolor/256x256/apps/lumen.png; do
  echo "$files" | grep -qx "$f" || { echo "the package lacks $f" >&2; exit 1; }
done
# The packed program runs from the unpacked tree.
dpkg-deb -x "$deb" "$tmp/root"
"$tmp/root/usr/bin/lumen" --paths | grep -qx "content $tmp/root/usr/share/lumen/content"
echo "package test passed"
