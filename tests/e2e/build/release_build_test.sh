#!/usr/bin/env bash
# Usage: release_build_test.sh SOURCE_DIR CMAKE
# Configures the tree as a packager would (Release, default options: warnings are not errors) and as CI does
# (warnings as errors), and compiles a file in which GCC 12 at -O3 reports a false -Wrestrict inside
# std::string: it must still compile.
set -euo pipefail
src=$1 cmake=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
object=game/CMakeFiles/lumen_game.dir/cards/CardKind.cpp.o
for werror in default ON; do
  options=(-DCMAKE_BUILD_TYPE=Release -DLUMEN_BUILD_TESTS=OFF -DLUMEN_BUILD_BENCH=OFF)
  [ "$werror" = default ] || options+=(-DLUMEN_WERROR="$werror")
  "$cmake" -S "$src" -B "$tmp/$werror" -G Ninja "${options[@]}" >/dev/null
  if [ "$werror" = default ]; then
    if grep -q -- '-Werror' "$tmp/$werror/compile_commands.json"; then
      echo "warnings are errors by default" >&2
      exit 1
    fi
    continue
  fi
  "$cmake" --build "$tmp/$werror" --target "$object" >"$tmp/$werror.log" 2>&1 || {
    echo "a Release build with LUMEN_WERROR=$werror does not compile:" >&2
    tail -20 "$tmp/$werror.log" >&2
    exit 1
  }
done
echo "release build test passed"
