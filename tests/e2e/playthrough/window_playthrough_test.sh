#!/usr/bin/env bash
# Usage: window_playthrough_test.sh LUMEN LUMEN_SERVER COMPARE SCRIPT_DIR REFERENCE_DIR [OUT_DIR]
# The first-session stages played in the window (SDL's offscreen driver, drawn by the software renderer as the
# other window tests are: it paints only what changed, for a quarter of the processor time), a screenshot at every
# stage, and the shots that have a reference image compared with it. OUT_DIR keeps the shots (to look at, or to
# renew the references: copy them into REFERENCE_DIR).
set -euo pipefail
lumen=$1 server=$2 compare=$3 here=$4 references=$5
source "$here/operator.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${6:-$work/shots}
mkdir -p "$shots"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for stage in "$here"/[0-9]_*.play; do
  run_operator_lines "$server" "$work/player" "$stage" "$work/out.jsonl"
  "$lumen" --software-renderer --seed 42 --size 540x960 --data "$work/player" --screenshots "$shots" --script "$stage" >>"$work/out.jsonl"
done
count=$(ls "$shots"/*.png | wc -l)
test "$count" -ge 4 || { echo "only $count screenshots were taken" >&2; exit 1; }
failed=0
for reference in "$references"/*.png; do
  name=$(basename "$reference")
  if [ ! -f "$shots/$name" ]; then
    echo "no screenshot $name was taken" >&2
    failed=1
    continue
  fi
  "$compare" "$reference" "$shots/$name" --tolerance 6 --diff "$shots/diff_$name" || failed=1
done
exit $failed
