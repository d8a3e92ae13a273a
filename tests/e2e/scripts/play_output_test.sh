#!/usr/bin/env bash
# Usage: play_output_test.sh PLAY_SCRIPT
# scripts/play builds before it starts the game: the build's chatter must go to standard error, so what the game
# prints (a headless run's JSON dumps) is all that standard output carries. Setup, cmake and the game are
# stand-ins that talk on standard output the way the real ones do.
set -euo pipefail
play=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/tree/scripts" "$tmp/bin" "$tmp/tree/out/apps/lumen"
cp "$play" "$tmp/tree/scripts/play"
printf '#!/usr/bin/env bash\necho "setup: installing something"\n' > "$tmp/tree/scripts/setup"
printf '#!/usr/bin/env bash\necho "-- Configuring done"\necho "[1/2] Building CXX object apps/lumen/main.cpp.o"\n' > "$tmp/bin/cmake"
printf '#!/usr/bin/env bash\necho "{\\"m_CoinAmount\\": 50, \\"args\\": \\"$*\\"}"\n' > "$tmp/tree/out/apps/lumen/lumen"
chmod +x "$tmp/tree/scripts/play" "$tmp/tree/scripts/setup" "$tmp/bin/cmake" "$tmp/tree/out/apps/lumen/lumen"

out=$(PATH="$tmp/bin:$PATH" LUMEN_PLAY_BUILD=out "$tmp/tree/scripts/play" --headless --script run.play 2> "$tmp/err")
expected='{"m_CoinAmount": 50, "args": "--headless --script run.play"}'
if [ "$out" != "$expected" ]; then
  echo "standard output carried more than the game's own output:" >&2
  echo "$out" >&2
  exit 1
fi
grep -q "Building" "$tmp/err" || { echo "the build's progress was lost instead of going to standard error" >&2; exit 1; }
grep -q "setup: installing" "$tmp/err" || { echo "setup's report was lost" >&2; exit 1; }
echo "play output test passed"
