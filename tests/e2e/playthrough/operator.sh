# Sourced by the playthrough runners. A stage may hold lines "# operator: COMMAND ARGS..." (comments to the game):
# before that stage starts, each runs as `lumen-server admin COMMAND PLAYER ARGS...` against the game's own server,
# as an operator would between two sessions of the player.
# Usage: run_operator_lines LUMEN_SERVER DATA_FOLDER STAGE_FILE GAME_OUTPUT
run_operator_lines() {
  local server=$1 data=$2 stage=$3 output=$4 player line
  grep -q '^# operator: ' "$stage" || return 0
  player=$(grep -o '"playerId":"[^"]*"' "$output" | head -n 1 | cut -d'"' -f4)
  test -n "$player" || { echo "no earlier stage dumped the backend's playerId" >&2; return 1; }
  while read -r line; do
    read -r -a words <<<"${line#\# operator: }"
    "$server" admin --db "sqlite:$data/server/lumen-server.db" "${words[0]}" "$player" "${words[@]:1}"
  done < <(grep '^# operator: ' "$stage")
}
